#pragma once

#include <array>
#include <QPainterPath>
#include <QPoint>
#include <QPolygonF>
#include <QRect>

namespace lw {

// The geometry of what the pens draw, in view pixels. A point names a pixel; the paths
// run through pixel centres, so odd pen widths cover whole pixel rows and columns.

enum class Caps { None, Start, End, Both };

// The angle of the line from s to e in radians, 0 .. 2π, y pointing down.
double LineAngle(QPoint s, QPoint e);
// The two ends of an arrow head at e for the line from s to e: 20° to either side of
// the direction pointing back from e to s, each `length` pixels long.
std::array<QPoint, 2> ArrowHeadEnds(QPoint s, QPoint e, int length);
// Left ≤ right and top ≤ bottom, both corners included.
QRect NormalisedRect(QPoint s, QPoint e);
// Base corners at the lower of the two y and the apex in the middle at the upper one.
std::array<QPoint, 3> TrianglePoints(QPoint s, QPoint e);
// The ellipse inscribed in the box (corners included), as a polygon of at least 24
// points; larger ellipses get more points so that their outline stays round.
QPolygonF EllipsePolygon(const QRect& box);

// Adds a segment from a to b widened by half the width on each side, with round caps
// of the pen width at the chosen ends.
void AddThickSegment(QPainterPath& path, QPoint a, QPoint b, int width, Caps caps);
// The area a pen's final shape covers, for pens 2 to 10.
QPainterPath ShapePath(int pen, QPoint s, QPoint e, int width, int headLength);
// The one-pixel outline of the shape being dragged (the rubber band).
QPainterPath RubberBandPath(int pen, QPoint s, QPoint e, int headLength);

} // namespace lw
