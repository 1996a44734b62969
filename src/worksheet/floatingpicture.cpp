/*
 * Draws a body picture scaled to the width percentage in ctx.opt, centred and moved by the offsets
 * in centimetres, and reports its height and lowest page line. Only the slice between ctx.y and
 * ctx.B is drawn. freshFit may first rewrite the size and Y offset. BodyTextArea gives the
 * horizontal range the cloze setters use.
 */
#include "worksheet/floatingpicture.h"

#include "common/rounding.h"
#include "editors/clozepage.h"
#include "worksheet/sheetcontext.h"

#include <algorithm>
#include <QPainter>

namespace lw {

namespace {

void freshFit(SheetContext& ctx, const QImage& picture)
{
    int width = ctx.W;
    int height = roundHalfEven(double(width) * picture.height() / picture.width());
    // Example: W 1000 and a 2000×3000 picture give height 1500; with only 1200 left, the height
    // becomes 1200, the width 800, and pictureSize 80.
    if (height > ctx.B - ctx.y) {
        height = std::max(1, ctx.B - ctx.y);
        width = roundHalfEven(double(height) * picture.width() / picture.height());
    }
    ctx.opt.pictureSize = double(width) / ctx.W * 100.0;
    ctx.opt.pictureY = 0.0;
}

} // namespace

FloatingPicture PlaceFloatingPicture(SheetContext& ctx, const QImage& picture)
{
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1)
        return {0, ctx.y};
    if (ctx.opt.freshFit)
        freshFit(ctx, picture);
    int width = roundHalfEven(ctx.opt.pictureSize * ctx.W / 100.0);
    // The height follows the size field, so fullWidth below stretches only the width and changes
    // the aspect.
    const int height = roundHalfEven(double(width) * picture.height() / picture.width());
    const int top = ctx.y + roundHalfEven(ctx.opt.pictureY * kEinheitenProCm);
    if (ctx.opt.fullWidth)
        width = ctx.W;
    const int left =
        roundHalfEven((ctx.W - width) / 2.0) + roundHalfEven(ctx.opt.pictureX * kEinheitenProCm);
    if (width < 1 || height < 1)
        return {0, ctx.y};

    // Only the part between y and the bottom limit is stretched onto the page.
    const int shownTop = std::max(top, ctx.y);
    const int shownBottom = std::min(top + height, ctx.B);
    if (shownBottom > shownTop) {
        // Source rows per page unit. A 600-row picture shown 300 high gives 2, so a top 50 above
        // ctx.y starts the source at row 100.
        const double perUnit = double(picture.height()) / height;
        const QRectF source(0, (shownTop - top) * perUnit, picture.width(),
                            (shownBottom - shownTop) * perUnit);
        const QRect target(left, shownTop, width, shownBottom - shownTop);
        ctx.p.save();
        ctx.p.setClipRect(QRect(0, 0, ctx.W, ctx.H));
        // The white fill hides whatever lies under the transparent parts of the picture.
        ctx.p.fillRect(target, Qt::white);
        ctx.p.drawImage(QRectF(target), picture, source);
        ctx.p.restore();
    }
    return {height, std::clamp(shownBottom, ctx.y, ctx.B)};
}

TextArea BodyTextArea(const SheetContext& ctx)
{
    TextArea area{roundHalfEven(0.02 * ctx.W), roundHalfEven(0.97 * ctx.W)};
    if (ctx.opt.margins) {
        const RandTyp m = ClozeMargins(ctx.doc);
        area.left = std::max(area.left, roundHalfEven(ctx.W * m.Links));
        area.width = std::min(area.width, roundHalfEven((1.0 - m.Links - m.Rechts) * ctx.W));
    }
    return area;
}

} // namespace lw
