/*
 * Lets the user drag an object's anchor, its text position or its frame on the page.
 * ChooseDragMode tests a page pixel against the object and reports which handle was caught and the
 * rectangle to highlight. ApplyDrag then writes the dropped place back into the object. Objects
 * keep positions as fractions of the page, so both functions need the page size in pixels to
 * convert with ToPixels and ToFractions. An ApplyDrag that passes its checks marks the Document as
 * changed.
 */
#include "positiondrag.h"

#include "document/document.h"
#include "page/objectgeometry.h"

#include <cmath>

namespace lw {

namespace {

double roundToHundredth(double value, bool fine)
{
    // Unless fine is set, values snap to steps of 0.01; for example, 0.4567 becomes 0.46.
    return fine ? value : std::round(value * 100.0) / 100.0;
}

bool near(QPoint a, QPoint b)
{
    // The catch zone is a square: both axes must be within kFangAbstand pixels, the limit
    // included.
    return std::abs(a.x() - b.x()) <= kFangAbstand && std::abs(a.y() - b.y()) <= kFangAbstand;
}

QRect arrowAt(QPoint centre)
{
    return {centre.x() - kPfeilGroesse / 2, centre.y() - kPfeilGroesse / 2, kPfeilGroesse,
            kPfeilGroesse};
}

QRect pixelBox(const RandTyp& r, QSize page)
{
    const QPoint topLeft = ToPixels(QPointF(r.Links, r.Oben), page);
    const QPoint bottomRight = ToPixels(QPointF(r.Rechts, r.Unten), page);
    // QRect(topLeft, bottomRight) includes its bottom-right pixel, so one pixel is taken off to
    // keep the frame's right and bottom edges outside the box.
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

} // namespace

// Handles are tried in order: the anchor (only when Sline is 1), then the text position, then the
// inside of the frame. A negative Rahmen.Links means the object has no frame. A bad index or a
// miss returns a default DragArrow.
DragArrow ChooseDragMode(const Document& doc, int index, QPoint pagePixel, QSize pageSize)
{
    if (index < 0 || index >= doc.Objektliste.size())
        return {};
    const ObjDataTyp& o = doc.Objektliste.at(index);
    const QPoint anchor = ToPixels(QPointF(o.Sx, o.Sy), pageSize);
    const QPoint position = ToPixels(QPointF(o.Kx, o.Ky), pageSize);
    if (o.Sline == 1 && near(pagePixel, anchor))
        return {DragMode::Anker, index, arrowAt(anchor)};
    if (near(pagePixel, position))
        return {DragMode::Position, index, arrowAt(position)};
    if (o.Rahmen.Links >= 0.0) {
        const QRect box = pixelBox(o.Rahmen, pageSize);
        if (box.contains(pagePixel))
            return {DragMode::Rahmen, index, box.adjusted(-4, -4, 4, 4)};
    }
    return {};
}

void ApplyDrag(Document& doc, int index, DragMode mode, QPointF target, bool fine, QSize pageSize)
{
    // An empty page size returns here, which also keeps the aspect division below from dividing by
    // zero.
    if (index < 0 || index >= doc.Objektliste.size() || pageSize.isEmpty())
        return;
    ObjDataTyp& o = doc.Objektliste[index];
    const double aspect = double(pageSize.width()) / pageSize.height();
    // A KAusr outside kSeiteRechts..kSeiteMittig means the side is chosen automatically. After an
    // anchor or position move, KAusrLetzte is computed again from the new place.
    const bool automatic = o.KAusr < kSeiteRechts || o.KAusr > kSeiteMittig;
    switch (mode) {
    case DragMode::Anker:
        o.Sx = roundToHundredth(target.x(), fine);
        o.Sy = roundToHundredth(target.y(), fine);
        if (automatic)
            o.KAusrLetzte = AutomaticSide(o, aspect);
        break;
    case DragMode::Position:
        o.Kx = roundToHundredth(target.x(), fine);
        o.Ky = roundToHundredth(target.y(), fine);
        if (automatic)
            o.KAusrLetzte = AutomaticSide(o, aspect);
        break;
    case DragMode::Rahmen: {
        if (o.Rahmen.Links < 0.0)
            return;
        // Where the box is wanted, in pixels; the text position follows from its side.
        const QRect old = pixelBox(o.Rahmen, pageSize);
        // The box keeps its old pixel size, and its top-left corner moves to the target.
        const QRect box(ToPixels(target, pageSize), old.size());
        const int gap = Scaled(7.0, PageScale(pageSize));
        // The last automatic side is used, or kSeiteRechts when that value is below it.
        int side = o.KAusrLetzte >= kSeiteRechts ? o.KAusrLetzte : kSeiteRechts;
        // The text position that puts a box of this size exactly here on each side.
        const int middleX = box.left() + box.width() / 2;
        const int middleY = box.top() + box.height() / 2;
        auto positionFor = [&](int s) -> QPoint {
            switch (s) {
            case kSeiteRechts:
                // On the right side the text sits gap pixels left of the box, centred vertically.
                // For example, a box with left 200 and a gap of 10 gives x 190.
                return {box.left() - gap, middleY};
            case kSeiteOben:
                return {middleX, box.bottom() + 1 + gap};
            case kSeiteLinks:
                return {box.right() + 1 + gap, middleY};
            case kSeiteUnten:
                return {middleX, box.top() - gap};
            default:
                return {middleX, middleY};
            }
        };
        QPoint position = positionFor(automatic ? side : o.KAusr);
        if (automatic) {
            // A copy tries the computed position and asks AutomaticSide which side that place
            // would get. If it is another side, the position is built once more for that side.
            ObjDataTyp probe = o;
            const QPointF f = ToFractions(QPointF(position), pageSize);
            probe.Kx = f.x();
            probe.Ky = f.y();
            const int newSide = AutomaticSide(probe, aspect);
            if (newSide != side) {
                side = newSide;
                position = positionFor(side);
            }
            o.KAusrLetzte = side;
        }
        const QPointF f = ToFractions(QPointF(position), pageSize);
        o.Kx = roundToHundredth(f.x(), fine);
        o.Ky = roundToHundredth(f.y(), fine);
        break;
    }
    case DragMode::Keiner:
        break;
    }
    doc.Header.Geaendert = true;
}

} // namespace lw
