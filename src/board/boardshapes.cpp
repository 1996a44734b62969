/*
 * Builds the geometry the pens draw. ShapePath turns a pen number and the two drag points into a
 * filled area made of thick segments, round caps and polygons. RubberBandPath gives the thin
 * outline shown while dragging. Points name pixels, and centre shifts them by half a pixel onto
 * pixel centres. Filled parts go through addTurning, which orients them so that the winding fill
 * of the shared path joins overlapping parts and only a reversed part cuts a hole. ArrowHeadEnds,
 * NormalisedRect, TrianglePoints and EllipsePolygon supply the corners for both paths.
 */
#include "board/boardshapes.h"

#include "board/boardtools.h"
#include "common/rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lw {

namespace {

constexpr double kPfeilWinkel = 0.34906584; // 20° in radians
// Bounds on the ellipse's corner count: at least 24 however small the box, at most 720 however
// large.
constexpr int kEllipsePunkteMin = 24;
constexpr int kEllipsePunkteMax = 720;

QPointF centre(QPoint p)
{
    // A pixel p covers p .. p+1, so its centre is p + 0.5: pixel (3, 4) becomes (3.5, 4.5).
    return {p.x() + 0.5, p.y() + 0.5};
}

// Twice the signed area; positive when the corners turn clockwise on screen.
double signedArea(const QPolygonF& polygon)
{
    // Shoelace sum over consecutive corners. It counts the closing edge only because every polygon
    // passed here repeats its first corner at the end.
    double sum = 0.0;
    for (qsizetype i = 0; i + 1 < polygon.size(); ++i)
        sum += polygon[i].x() * polygon[i + 1].y() - polygon[i + 1].x() * polygon[i].y();
    return sum;
}

// Every part of a shape turns the same way, so that the winding rule fills where parts
// overlap instead of cancelling them out; a hole turns the other way.
void addTurning(QPainterPath& path, QPolygonF polygon, bool hole = false)
{
    // Reverses a part whose turning differs from the wanted one: a counter-clockwise part that is
    // not a hole, or a clockwise part that is one.
    if ((signedArea(polygon) < 0.0) != hole)
        std::reverse(polygon.begin(), polygon.end());
    path.addPolygon(polygon);
    // Closing ends the subpath, so the next part added to the same path starts its own subpath.
    path.closeSubpath();
}

QPolygonF ellipseAround(QPointF c, double rx, double ry)
{
    // About one corner every three pixels of the circumference.
    const double around = 2.0 * std::numbers::pi * std::max(rx, ry);
    // Radius 100 gives about 628 pixels around, so 209 corners. Radius 5 gives 10, raised to 24.
    // Radius 400 gives 837, capped at 720.
    const int n = std::clamp(int(around / 3.0), kEllipsePunkteMin, kEllipsePunkteMax);
    QPolygonF polygon;
    polygon.reserve(n + 1);
    for (int i = 0; i < n; ++i) {
        const double t = 2.0 * std::numbers::pi * i / n;
        polygon << QPointF(c.x() + rx * std::cos(t), c.y() + ry * std::sin(t));
    }
    // The repeated first corner closes the ring, which signedArea needs to count the closing edge.
    polygon << polygon.first();
    return polygon;
}

void addCap(QPainterPath& path, QPoint p, int width)
{
    // A cap is a filled circle whose diameter is the pen width, centred on the pixel.
    const double r = width / 2.0;
    addTurning(path, ellipseAround(centre(p), r, r));
}

// The outlines of the two heads' sides, each from e outwards.
void addHeadLines(QPainterPath& path, QPoint s, QPoint e, int headLength)
{
    // Each head side is its own open subpath starting at e, so the head lines do not join the
    // shaft's subpath.
    for (const QPoint end : ArrowHeadEnds(s, e, headLength)) {
        path.moveTo(centre(e));
        path.lineTo(centre(end));
    }
}

void addHeads(QPainterPath& path, QPoint s, QPoint e, int width, int headLength)
{
    // Only the outer end of each head side gets a cap; the tip at e already lies under the shaft's
    // cap, because every arrow shaft is drawn with Caps::Both.
    for (const QPoint end : ArrowHeadEnds(s, e, headLength))
        AddThickSegment(path, e, end, width, Caps::End);
}

QPolygonF closedPolygon(std::initializer_list<QPoint> points)
{
    QPolygonF polygon;
    for (const QPoint p : points)
        polygon << centre(p);
    polygon << polygon.first();
    return polygon;
}

QPolygonF rectPolygon(QPoint s, QPoint e)
{
    const QRect r = NormalisedRect(s, e);
    return closedPolygon({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

QPolygonF trianglePolygon(QPoint s, QPoint e)
{
    const auto t = TrianglePoints(s, e);
    return closedPolygon({t[0], t[1], t[2]});
}

// Each side of a closed polygon as a thick segment with a cap at its end.
void addOutline(QPainterPath& path, const QPolygonF& polygon, int width)
{
    for (qsizetype i = 1; i < polygon.size(); ++i) {
        // Subtracting the half pixel undoes centre(), so AddThickSegment can shift the points
        // again. Each side caps only its end, since its start is the previous side's end; the
        // closing side ends at the first corner, so every corner gets exactly one cap.
        const QPoint a = (polygon[i - 1] - QPointF(0.5, 0.5)).toPoint();
        const QPoint b = (polygon[i] - QPointF(0.5, 0.5)).toPoint();
        AddThickSegment(path, a, b, width, Caps::End);
    }
}

// An outline of the ellipse with the pen width: the ring between two ellipses half the
// width outside and inside the inscribed one.
void addEllipseRing(QPainterPath& path, const QRect& box, int width)
{
    const double half = width / 2.0;
    // A box from pixel 0 to 10 is 11 wide: its centre is 5.5, the middle of pixel 5, and rx 5.5
    // reaches the outer edges of pixels 0 and 10.
    const QPointF c = QRectF(box).center();
    const double rx = box.width() / 2.0;
    const double ry = box.height() / 2.0;
    addTurning(path, ellipseAround(c, rx + half, ry + half));
    // The hole is cut only while both inner radii stay positive; a box no larger than the pen
    // width gives a solid ellipse of the outer size.
    if (rx > half && ry > half)
        addTurning(path, ellipseAround(c, rx - half, ry - half), true);
}

} // namespace

double LineAngle(QPoint s, QPoint e)
{
    const double dx = e.x() - s.x();
    const double dy = e.y() - s.y();
    // Vertical lines: pointing down is π/2, pointing up is 3π/2, and s == e also gives π/2.
    if (dx == 0.0)
        return dy >= 0.0 ? std::numbers::pi / 2.0 : 3.0 * std::numbers::pi / 2.0;
    // atan gives −π/2 .. π/2. Lines pointing left add π, and lines pointing up and right add 2π.
    // Example: s (0,0), e (−1,−1) gives π/4 + π = 5π/4.
    double angle = std::atan(dy / dx);
    if (e.x() < s.x())
        angle += std::numbers::pi;
    else if (e.y() < s.y())
        angle += 2.0 * std::numbers::pi;
    return angle;
}

std::array<QPoint, 2> ArrowHeadEnds(QPoint s, QPoint e, int length)
{
    // The direction from e back to s, turned 20° either way; each end is rounded to whole pixels.
    const double back = LineAngle(s, e) + std::numbers::pi;
    const auto end = [&](double angle) {
        return QPoint(e.x() + roundHalfEven(length * std::cos(angle)),
                      e.y() + roundHalfEven(length * std::sin(angle)));
    };
    return {end(back - kPfeilWinkel), end(back + kPfeilWinkel)};
}

QRect NormalisedRect(QPoint s, QPoint e)
{
    // Both corners stay inside the rectangle, so s == e gives a 1 × 1 rectangle.
    return QRect(QPoint(std::min(s.x(), e.x()), std::min(s.y(), e.y())),
                 QPoint(std::max(s.x(), e.x()), std::max(s.y(), e.y())));
}

std::array<QPoint, 3> TrianglePoints(QPoint s, QPoint e)
{
    // The base lies at the larger y, lower on screen, and the apex at the smaller y, midway
    // between the two x.
    const int base = std::max(s.y(), e.y());
    return {QPoint(s.x(), base), QPoint(e.x(), base),
            QPoint(roundHalfEven((s.x() + e.x()) / 2.0), std::min(s.y(), e.y()))};
}

QPolygonF EllipsePolygon(const QRect& box)
{
    const double rx = box.width() / 2.0;
    const double ry = box.height() / 2.0;
    return ellipseAround(QPointF(box.left() + rx, box.top() + ry), rx, ry);
}

void AddThickSegment(QPainterPath& path, QPoint a, QPoint b, int width, Caps caps)
{
    const QPointF pa = centre(a);
    const QPointF pb = centre(b);
    const QPointF d = pb - pa;
    const double length = std::hypot(d.x(), d.y());
    if (length > 0.0) {
        // The unit normal scaled to half the width: with width 7 the rectangle reaches 3.5 pixels
        // to each side of the centre line.
        const QPointF n(-d.y() / length * width / 2.0, d.x() / length * width / 2.0);
        addTurning(path, QPolygonF({pa + n, pb + n, pb - n, pa - n, pa + n}));
    }
    if (caps == Caps::Start || caps == Caps::Both)
        addCap(path, a, width);
    if (caps == Caps::End || caps == Caps::Both)
        addCap(path, b, width);
}

QPainterPath ShapePath(int pen, QPoint s, QPoint e, int width, int headLength)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    switch (pen) {
    case kStiftLinie:
        AddThickSegment(path, s, e, width, Caps::Both);
        break;
    case kStiftPfeil:
        AddThickSegment(path, s, e, width, Caps::Both);
        addHeads(path, s, e, width, headLength);
        break;
    case kStiftDoppelpfeil:
        AddThickSegment(path, s, e, width, Caps::Both);
        addHeads(path, s, e, width, headLength);
        addHeads(path, e, s, width, headLength);
        break;
    case kStiftRechteck:
        // The corners stay in drag order; addTurning orients each side, so dragging in any
        // direction gives the same area.
        addOutline(path, closedPolygon({s, QPoint(e.x(), s.y()), e, QPoint(s.x(), e.y())}), width);
        break;
    case kStiftRechteckGefuellt:
        // The rectangle runs along pixel edges rather than centres, so both corner pixels are
        // covered whole.
        addTurning(path, QPolygonF(QRectF(NormalisedRect(s, e))));
        break;
    case kStiftEllipse:
        addEllipseRing(path, NormalisedRect(s, e), width);
        break;
    case kStiftEllipseGefuellt:
        addTurning(path, EllipsePolygon(NormalisedRect(s, e)));
        break;
    case kStiftDreieck:
        addOutline(path, trianglePolygon(s, e), width);
        break;
    case kStiftDreieckGefuellt:
        addTurning(path, trianglePolygon(s, e));
        break;
    default:
        // Freehand and unknown pens return an empty path.
        break;
    }
    return path;
}

QPainterPath RubberBandPath(int pen, QPoint s, QPoint e, int headLength)
{
    QPainterPath path;
    switch (pen) {
    case kStiftLinie:
    case kStiftPfeil:
    case kStiftDoppelpfeil:
        path.moveTo(centre(s));
        path.lineTo(centre(e));
        if (pen != kStiftLinie)
            addHeadLines(path, s, e, headLength);
        if (pen == kStiftDoppelpfeil)
            addHeadLines(path, e, s, headLength);
        break;
    case kStiftRechteck:
    case kStiftRechteckGefuellt:
        path.addPolygon(rectPolygon(s, e));
        break;
    case kStiftEllipse:
    case kStiftEllipseGefuellt: {
        const QRect box = NormalisedRect(s, e);
        // The ellipse polygon runs along pixel edges; the half-pixel shift moves it the same way
        // centre() moves the other rubber-band shapes.
        path.addPolygon(EllipsePolygon(box).translated(0.5, 0.5));
        break;
    }
    case kStiftDreieck:
    case kStiftDreieckGefuellt:
        path.addPolygon(trianglePolygon(s, e));
        break;
    default:
        break;
    }
    return path;
}

} // namespace lw
