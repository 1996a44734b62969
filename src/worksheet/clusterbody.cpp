/*
 * Builds the cluster body as a single picture. Objects other than the cluster kinds are drawn in
 * the first pass, and the cluster kinds in a second pass without z-order. On full sheets, a
 * writing line is drawn into the picture under each basket cell that takes an answer, along with
 * the column lines, before the picture is placed. No text is set separately, so the body ends at
 * the picture's bottom.
 */
#include "common/rounding.h"
#include "document/objectkinds.h"
#include "editors/clozepage.h"
#include "page/objectpainter.h"
#include "worksheet/bodies.h"
#include "worksheet/clozebody.h"
#include "worksheet/floatingpicture.h"
#include "worksheet/objectpicture.h"
#include "worksheet/sheetcontext.h"

#include <algorithm>
#include <QPainter>

namespace lw {

namespace {

bool isClusterKind(int typ)
{
    // This check relies on the basket kinds having consecutive values from kTypKorbStatText to
    // kTypKorbBild.
    return typ >= kTypKorbStatText && typ <= kTypKorbBild;
}

// A cell that pupils write into: a text basket with a text, or a picture basket.
bool takesWriting(const lueckentabellearrtyp& cell)
{
    return (cell.Art == 1 && !cell.Text.trimmed().isEmpty()) || cell.Art == 3;
}

// The basket grid on the picture, in its own pixels: a writing line in every basket
// cell that takes an answer, and the column lines when the grid shows lines.
void markBaskets(SheetContext& ctx, QImage& picture)
{
    const HeaderDataTyp& h = ctx.doc.Header;
    const int rows = std::clamp(h.LueckenTabelleZeilen, 1, kZellenZeilen);
    const int columns = std::clamp(h.LueckenTabelleSpalten, 1, kZellenSpalten);
    const RandTyp m = ClozeMargins(ctx.doc);
    const double pw = picture.width();
    const double ph = picture.height();
    // The top 5% of the picture height is kept free above the rows.
    const int header = roundHalfEven(ph * 0.05);
    const double columnWidth = (1.0 - m.Links - m.Rechts) * pw / columns;
    const double rowHeight = ((1.0 - m.Oben - m.Unten) * ph - header) / rows;
    const double left = m.Links * pw;
    const double top = m.Oben * ph + header;

    QPainter p(&picture);
    p.setPen(QPen(Qt::black, 1));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (!takesWriting(h.Zellen[r][c]))
                continue;
            // Example: a picture 1000 wide with side margins of 0.1 and 4 columns gives
            // columnWidth 200 and left 100, so column 1 has its centre at 400 and a line from 320
            // to 480.
            const int centre = roundHalfEven(left + (c + 0.5) * columnWidth);
            const int half = roundHalfEven(columnWidth * 0.4);
            // The line sits at 95% of the row height, near the row's foot.
            const int y = roundHalfEven(top + (r + 0.95) * rowHeight);
            p.drawLine(centre - half, y, centre + half, y);
            // Drawn twice, one pixel apart, to give a two-pixel line.
            p.drawLine(centre - half, y + 1, centre + half, y + 1);
        }
    }
    if (h.LueckenTabelleLinie == 0)
        return;
    p.setPen(QPen(ToQColor(h.LueckenTabelleLinieCol), 1));
    // Column lines span from margin to margin, including the header strip.
    const int from = roundHalfEven(m.Oben * ph);
    const int to = roundHalfEven((1.0 - m.Unten) * ph);
    for (int c = 1; c < columns; ++c) {
        const int x = roundHalfEven(left + c * columnWidth);
        p.drawLine(x, from, x, to);
        p.drawLine(x + 1, from, x + 1, to);
    }
}

} // namespace

void PlaceClusterBody(SheetContext& ctx)
{
    const int bodyTop = ctx.y;
    ObjectPass others;
    others.accept = [](const ObjDataTyp& obj) { return !isClusterKind(obj.Typ); };
    ObjectPass cluster;
    cluster.accept = [](const ObjDataTyp& obj) { return isClusterKind(obj.Typ); };
    cluster.zOrder = false;
    QImage picture = ObjectPicture(ctx, StartFor(ctx, ctx.opt.basePicture, false),
                                   LayoutUse::Place, {others, cluster});
    if (ctx.full && !picture.isNull())
        markBaskets(ctx, picture);
    const FloatingPicture placed = PlaceFloatingPicture(ctx, picture);
    FrameBody(ctx, bodyTop, placed.bottom, placed.bottom);
    ctx.y = placed.bottom;
}

} // namespace lw
