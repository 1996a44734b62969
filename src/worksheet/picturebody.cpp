/*
 * Puts a document's picture onto the worksheet page below ctx.y. PlacePictureBody chooses the
 * start picture, the skipped objects and the layout run by document type, and has ObjectPicture
 * render it. placeScaled then places the result and advances ctx.y by its height.
 */
#include "common/rounding.h"
#include "document/document.h"
#include "worksheet/bodies.h"
#include "worksheet/objectpicture.h"
#include "worksheet/sheetcontext.h"

#include <algorithm>

namespace lw {

namespace {

// The picture across the page at y, or as high as the room left and centred.
void placeScaled(SheetContext& ctx, const QImage& picture)
{
    if (picture.isNull() || picture.width() < 1)
        return;
    // Full width first. For example, W 1000 and an 800 x 600 picture give a height of 750. If only
    // 500 is left, the height becomes 500, the width 667, and left becomes round(166.5) = 166.
    int width = ctx.W;
    int height = roundHalfEven(double(ctx.W) * picture.height() / picture.width());
    int left = 0;
    const int room = ctx.B - ctx.y;
    if (height > room) {
        height = std::max(0, room);
        width = roundHalfEven(double(height) * picture.width() / picture.height());
        left = roundHalfEven((ctx.W - width) / 2.0);
    }
    ctx.picture(QRect(left, ctx.y, width, height), picture);
    // A frame is drawn only on a full sheet.
    if (ctx.full)
        ctx.frame(0, ctx.y, ctx.W, ctx.y + height);
    ctx.y += height;
}

} // namespace

void PlacePictureBody(SheetContext& ctx)
{
    const qint32 typ = ctx.doc.Header.DokTyp;
    const bool crossword = typ == kDokTypKreuzwortraetsel;
    const bool drawings = typ == kDokTypFreieZuordnung && ctx.opt.drawings;
    PictureStart start = StartFor(ctx, ctx.opt.basePicture, drawings || crossword);
    // When the learning view is wanted but missing, crosswords and the base-picture option fall
    // back to the base picture; all other cases fall back to white.
    if (start == PictureStart::LearningView && ctx.extras.learningView.isNull())
        start = crossword || ctx.opt.basePicture ? PictureStart::BasePicture : PictureStart::White;
    const bool viewUsed = start == PictureStart::LearningView;
    ObjectPass pass;
    // Fixed pictures and picture links are skipped only when the learning view is the start.
    pass.accept = [viewUsed](const ObjDataTyp& obj) {
        return !(viewUsed && (obj.Typ == kTypFixesBild || obj.Typ == kTypBildLink));
    };
    // Cross-assignments and crosswords draw their connectors and grid with the layout.
    const LayoutUse layout =
        typ == kDokTypFreieZuordnung ? LayoutUse::None : LayoutUse::PlaceAndDraw;
    placeScaled(ctx, ObjectPicture(ctx, start, layout, {pass}));
}

} // namespace lw
