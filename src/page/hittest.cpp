/*
 * Finds the topmost object under a page point. It walks the drawing order backwards and tests each
 * object's last drawn box, Rahmen, which DrawObject stores in page fractions.
 */
#include "page/hittest.h"

#include "document/document.h"
#include "page/objectpainter.h"
#include "page/viewstate.h"

namespace lw {

namespace {

bool wasDrawn(const RandTyp& r)
{
    // DrawObject sets all four edges to -1 for an object it did not draw, and such an object is
    // never hit.
    return !(r.Links == -1.0 && r.Oben == -1.0 && r.Rechts == -1.0 && r.Unten == -1.0);
}

bool contains(const RandTyp& r, QPointF p)
{
    return p.x() >= r.Links && p.x() <= r.Rechts && p.y() >= r.Oben && p.y() <= r.Unten;
}

} // namespace

int HitTest(const Document& doc, const ViewState& state, QPointF pageFractions,
            const std::function<bool(const ObjDataTyp&)>& eligible)
{
    // The reverse of the drawing order: what lies on top is found first.
    const QList<int> order = DrawingOrder(doc);
    for (auto it = order.crbegin(); it != order.crend(); ++it) {
        const ObjDataTyp& obj = doc.Objektliste.at(*it);
        // During an exercise the layer switches are ignored.
        if (!state.exerciseRuns && !state.layerOn(obj.Ebene))
            continue;
        if (!wasDrawn(obj.Rahmen) || !contains(obj.Rahmen, pageFractions))
            continue;
        if (!eligible || eligible(obj))
            return *it;
    }
    return -1;
}

} // namespace lw
