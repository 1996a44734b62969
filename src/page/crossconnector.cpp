/*
 * Draws the connector lines of cross-assignment elements and works out which pixels they cover.
 * ConnectorPath turns the layout's anchor and text position into four corners. ConnectorBounds and
 * DrawConnector both build on ConnectorPath, so the bounds enclose whatever is drawn.
 * ConnectorShown decides from the object and the draw context whether a connector appears at all,
 * and IsHiddenCrossTwin picks out the middle twin that is never drawn.
 */
#include "page/crossconnector.h"

#include "common/rounding.h"
#include "document/document.h"
#include "document/objectkinds.h"
#include "page/objectgeometry.h"
#include "page/objectpainter.h"
#include "page/viewstate.h"

#include <algorithm>
#include <QPainter>

namespace lw {

namespace {

// The exercise state of an element the pupil has not connected yet.
constexpr qint32 kNochNichtVerbunden = 5;
constexpr int kStummel = 50; // pixels of each end of the connector
// Upper limit of the square brush's width. thickness() clamps LinieDicke into 1..5, so a thickness
// of zero or below still draws one pixel.
constexpr int kDickeMax = 5;

int thickness(const ObjDataTyp& obj)
{
    return std::clamp(obj.LinieDicke, 1, kDickeMax);
}

} // namespace

bool IsHiddenCrossTwin(const ObjDataTyp& obj)
{
    // Only types from kTypKreuzStatText to kTypKreuzBild qualify. The twin is recognised by being
    // inactive and by a BildKenn that starts with the second pairing mark.
    return obj.Typ >= kTypKreuzStatText && obj.Typ <= kTypKreuzBild && !obj.Aktiv &&
           obj.BildKenn.startsWith(kPaar2Kennung);
}

bool ConnectorShown(const ObjDataTyp& obj, const DrawContext& ctx)
{
    // The connector is hidden only when all three hold: an exercise runs, the page goes to the
    // screen, and the pupil has not connected the element yet.
    return !(ctx.exerciseRuns && ctx.printMode == kDruckBildschirm &&
             obj.Zustand == kNochNichtVerbunden);
}

std::array<QPoint, 4> ConnectorPath(const ObjDataTyp& obj, const ObjectLayout& layout,
                                    const DrawContext& ctx)
{
    // A centred box (the middle element) is reached at its left edge.
    const int d = obj.KAusr == kSeiteMittig && obj.MaxBreite > 0
                      ? roundHalfEven(obj.MaxBreite / 2.0 * ctx.pageSize.width())
                      : 0;
    // With d = 0 the corners are the anchor, 50 px to its right, 50 px left of the position, and
    // the position. Example: MaxBreite 0.2 on an 870-pixel page gives d = 87, so the last two
    // corners move 87 px left.
    const QPoint a = layout.anchor;
    const QPoint b = layout.position;
    return {a, a + QPoint(kStummel, 0), b - QPoint(kStummel + d, 0), b - QPoint(d, 0)};
}

QRect ConnectorBounds(const ObjDataTyp& obj, const ObjectLayout& layout, const DrawContext& ctx)
{
    const std::array<QPoint, 4> path = ConnectorPath(obj, layout, ctx);
    QRect bounds(path[0], path[0]);
    for (const QPoint& point : path)
        bounds |= QRect(point, point);
    // Beyond the smallest rectangle holding all four corners, the bounds are widened by the brush
    // width plus one pixel on every side, covering the offsets of the square brush.
    const int reach = thickness(obj) + 1;
    return bounds.adjusted(-reach, -reach, reach, reach);
}

void DrawConnector(QPainter& p, const ObjDataTyp& obj, const ObjectLayout& layout,
                   const DrawContext& ctx)
{
    const std::array<QPoint, 4> path = ConnectorPath(obj, layout, ctx);
    // Only query elements on a worksheet print lose the middle run; in every other case all three
    // segments are drawn.
    const bool stubsOnly = ctx.printMode == kDruckArbeitsblatt && kinds::isCrossQueryElement(obj.Typ);
    const int width = thickness(obj);
    // save and restore keep the antialiasing and pen changes away from the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(ToQColor(obj.LinieFarbe), 1));
    // A square brush: the one-pixel path once for every offset within the width.
    for (int i = -(width / 2); i < width - width / 2; ++i) {
        // Width 3 gives offsets -1, 0 and 1 in both directions, so each segment is drawn nine
        // times. Width 4 gives -2 to 1, so even widths lean up and left.
        for (int j = -(width / 2); j < width - width / 2; ++j) {
            const QPoint shift(i, j);
            p.drawLine(path[0] + shift, path[1] + shift);
            if (!stubsOnly)
                p.drawLine(path[1] + shift, path[2] + shift);
            p.drawLine(path[2] + shift, path[3] + shift);
        }
    }
    p.restore();
}

} // namespace lw
