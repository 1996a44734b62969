#pragma once

#include "document/document.h"

#include <QString>

namespace lw {

struct SheetContext;

constexpr Colour kSchwarz = 0;
constexpr Colour kRotWert = 255;

// Text of the question bodies set by the rich-text renderer from x to 97 % of the page,
// line by line; drawn or only measured.
class RowText {
public:
    RowText(SheetContext& ctx, int charHeight);
    // Sets every line of text from top on and returns the y below the last.
    int set(const QString& text, int x, int top, bool draw, Colour colour);

private:
    SheetContext& m_ctx;
    int m_charHeight;
};

} // namespace lw
