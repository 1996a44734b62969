#pragma once

#include <QRectF>

namespace lw {

class Document;
struct ExerciseRun;
struct ObjDataTyp;

// Whether the view drew the object the last time it drew the page; its Rahmen then holds
// the box it was drawn in.
bool WasDrawn(const ObjDataTyp& o);

// Whether object `index` takes a card now and the view drew it, so that a card can be
// put on it.
bool IsOpenTarget(const Document& doc, const ExerciseRun& run, int index);

// The open target a card held at cardOnPage (fractions of the page) lies over: first an
// object whose drawn box holds the midpoint of the card's left edge, else the first one
// the card overlaps; -1 when there is none. Boxes are those the view drew last.
int FindDropTarget(const Document& doc, const ExerciseRun& run, const QRectF& cardOnPage);

// The open target whose drawn box holds a point of the page; -1 when there is none.
int TargetAtPoint(const Document& doc, const ExerciseRun& run, QPointF onPage);

} // namespace lw
