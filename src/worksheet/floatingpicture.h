#pragma once

#include <QImage>

namespace lw {

struct SheetContext;

// Where the picture of a cloze or cluster body landed on the page.
struct FloatingPicture {
    int height = 0; // its whole height, also the part cut off
    int bottom = 0; // the lowest page line it reaches, at most the bottom limit
};

// Places the picture by the size and position fields: centred, moved by the offsets,
// cut off above ctx.y and below the bottom limit. After a change of orientation it is
// first fitted to the page, which sets the size field and clears the Y offset.
FloatingPicture PlaceFloatingPicture(SheetContext& ctx, const QImage& picture);

// Left edge and width of the body's text, inside the document's margins when asked.
struct TextArea {
    int left = 0;
    int width = 0;
};
TextArea BodyTextArea(const SheetContext& ctx);

} // namespace lw
