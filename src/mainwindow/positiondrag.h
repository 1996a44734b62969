#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace lw {

class Document;

// What dragging the selected object's arrow moves.
enum class DragMode { Keiner, Anker, Position, Rahmen };

// The arrow shown over an object while the object editor is open: on the anchor point
// (within 5 pixels of it, lines only), on the text position (within 5 pixels), or as a
// frame 4 pixels around the last drawn box. Positions are pixels of the page picture.
struct DragArrow {
    DragMode mode = DragMode::Keiner;
    int index = -1;
    QRect rect; // the 13 x 13 arrow, or the frame in box mode
};

inline constexpr int kPfeilGroesse = 13;
inline constexpr int kFangAbstand = 5;

// The mode a mouse at pagePixel chooses over object index (the object under the mouse).
DragArrow ChooseDragMode(const Document& doc, int index, QPoint pagePixel, QSize pageSize);

// Moves object index for the dragged arrow. For the anchor and position modes target is
// where the arrow's centre now is; for the box mode it is where the box's top left corner
// should be. Fractions of the page; unless fine, rounded to multiples of 0.01. A box on
// the automatic side takes the side the new place gives, and its text position is put
// where that side keeps the box under the mouse.
void ApplyDrag(Document& doc, int index, DragMode mode, QPointF target, bool fine, QSize pageSize);

} // namespace lw
