#pragma once

#include "document/documentlayout.h"
#include "page/richtextline.h"

#include <functional>
#include <QStringList>

namespace lw {

// The page width at which the cloze sizes are given; other widths scale them.
constexpr double kReferenceWidth = 870.0;

class Document;

// Below this character height a cloze stops shrinking and may run past its margin.
constexpr int kClozeMinFontHeight = 9;

// The page a cloze layout works on: its size and its margins in pixels.
struct ClozePage {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The document's margins as fractions the page can hold: each between 0 and 1 (a damaged
// file's non-finite margin counts as 0), and the two of an axis leaving room between them.
RandTyp ClozeMargins(const Document& doc);
// The same for any stored margins; every layout of the special types takes its
// margins through here.
RandTyp LayoutMargins(const RandTyp& stored);

// The page of the target, or the canvas at its own size when the target has none.
ClozePage ClozePageFor(const Document& doc, const LayoutTarget& target);

// The text height of a cloze on a page W pixels wide, as the negative character height
// the renderer takes: -(round(W / 870 x 22) + shrink).
int ClozeFontHeight(int pageWidth, int shrink);

// The font height at which a text fits: starting without shrink, while the text's
// bottom (as bottomAt gives it for a font height) lies below limit and the character
// height is still 9 or more, the shrink grows by 10 % of the height (at least 1 pixel).
int FitClozeFontHeight(int pageWidth, int limit, const std::function<int(int)>& bottomAt);

// The renderer's input for one line of cloze text in page mode, at the given height.
RichTextLineInput ClozeLineInput(const Document& doc, const LayoutTarget& target, int pageWidth,
                                 int pageHeight, int fontHeight);

// The lines of a cloze text, split at line breaks and each right-trimmed.
QStringList ClozeLines(const QString& text);

// Draws (or measures) the lines from y on and returns the y below the last; stops once
// a line would start below input.stopBelow.
int DrawClozeLines(const QStringList& lines, RichTextLineInput input, int y);

} // namespace lw
