#pragma once

#include "document/document.h"
#include "page/objectgeometry.h"

#include <QColor>
#include <QList>
#include <QRect>

class QPainter;

namespace lw {

struct ViewState;

// The colours of a Document (0x00BBGGRR) as the painter takes them.
QColor ToQColor(Colour colour, int alpha = 255);
// round(percent / 100 × 255)
int PercentToAlpha(int percent);

// Draws object index onto the page picture by its kind, its state and the print mode
// of ctx, and stores the box it was drawn in as the object's Rahmen (-1 each when
// the object has no appearance). Returns the pixels the drawing may have touched.
QRect DrawObject(QPainter& painter, Document& doc, int index, const DrawContext& ctx);

// Whether the view draws the object: the layer switches outside an exercise, the
// points' own switch during one, and the print modes' omissions.
bool IsObjectShown(const ObjDataTyp& obj, const ViewState& state);

// Object indexes from the lowest ZIndex to the highest, within one ZIndex in list order.
QList<int> DrawingOrder(const Document& doc);

} // namespace lw
