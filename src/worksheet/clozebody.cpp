/*
 * Sets the cloze body. The document's objects other than the cloze fields and table cells are
 * drawn into one picture, which is placed by the floating-picture fields. The cloze text is then
 * set inside that picture's top and bottom margins, either as running lines or, for the tabular
 * subtype, as a table. The text's size is the largest step from StartFontSize down whose measured
 * layout ends at or above the band's limit. The body then ends at the lower of the picture bottom
 * and the text bottom.
 */
#include "worksheet/clozebody.h"

#include "common/firstfitting.h"
#include "common/rounding.h"
#include "document/objectkinds.h"
#include "editors/clozepage.h"
#include "page/richtextline.h"
#include "worksheet/bodies.h"
#include "worksheet/floatingpicture.h"
#include "worksheet/objectpicture.h"
#include "worksheet/sheetcontext.h"
#include "worksheet/sheetunits.h"

#include <algorithm>
#include <QList>

namespace lw {

namespace {

constexpr double kKleinsteGroesse = 8.0;

RichTextLineInput clozeInput(SheetContext& ctx, const TextArea& area, int charHeight)
{
    RichTextLineInput in;
    in.painter = &ctx.p;
    in.fontFamily = ctx.fonts.family();
    in.rightEdge = area.left + area.width;
    in.mode = RichTextMode(ctx.opt.printMode());
    in.fontHeight = charHeight;
    in.x = area.left;
    in.minLuecke = ctx.doc.Header.MinLuecke;
    in.boxSizeIndex = ctx.opt.boxSize;
    return in;
}

} // namespace

double StartFontSize(int fontAdjust)
{
    // Example: fontAdjust 5 gives 5 / 0.625 + 48 = 56 before FontSizeStep rounds it to a step;
    // fontAdjust 0 gives 48.
    return FontSizeStep(fontAdjust / 0.625 + 48.0);
}

double SearchFontSize(double start, int limit, const std::function<int(int)>& bottomAt)
{
    // The sizes from the start down to the smallest, one per character height: the
    // layout depends on that height only, and neighbouring sizes often share it.
    // When none fits, the search ends at the smallest size.
    QList<double> sizes{start};
    double smallest = start;
    while (smallest > kKleinsteGroesse) {
        smallest = NextSmallerFontSize(smallest);
        if (CharHeightOfSize(smallest) != CharHeightOfSize(sizes.constLast()))
            sizes.append(smallest);
    }
    // The test is monotone along the list, from the largest size to the smallest. The result is
    // the first index that fits, or the list size when none does.
    const qsizetype first = FirstFitting(sizes.size(), [&](qsizetype i) {
        return bottomAt(CharHeightOfSize(sizes[i])) <= limit;
    });
    return first < sizes.size() ? sizes[first] : smallest;
}

TextBand BodyTextBand(const SheetContext& ctx, const FloatingPicture& picture, int bodyTop)
{
    TextBand band{bodyTop, ctx.B};
    if (ctx.opt.margins) {
        const RandTyp m = ClozeMargins(ctx.doc);
        // The margins are fractions of the placed picture's height, not of the page: a picture
        // 1000 high with Oben 0.1 moves the text top 100 down.
        band.top += roundHalfEven(picture.height * m.Oben);
        band.limit -= roundHalfEven(picture.height * m.Unten);
    }
    return band;
}

int SetRunningText(SheetContext& ctx, const TextBand& band)
{
    const QStringList lines = ClozeLines(ctx.doc.Header.Lueckentext);
    const TextArea area = BodyTextArea(ctx);
    const double size = SearchFontSize(StartFontSize(ctx.opt.fontAdjust), band.limit,
                                       [&](int charHeight) {
                                           RichTextLineInput in = clozeInput(ctx, area, charHeight);
                                           in.painter = nullptr;
                                           in.measureOnly = true;
                                           in.stopBelow = band.limit;
                                           return DrawClozeLines(lines, in, band.top);
                                       });
    // Drawing stops only at the page height, not at band.limit, so if even the smallest size does
    // not fit, the text runs past the limit.
    RichTextLineInput in = clozeInput(ctx, area, CharHeightOfSize(size));
    // Lines starting below the page would not show.
    in.stopBelow = ctx.H;
    return DrawClozeLines(lines, in, band.top);
}

void FrameBody(SheetContext& ctx, int bodyTop, int pictureBottom, int textBottom)
{
    if (ctx.full)
        ctx.frame(0, bodyTop, ctx.W, std::min(std::max(pictureBottom, textBottom), ctx.B));
}

void PlaceClozeBody(SheetContext& ctx)
{
    const int bodyTop = ctx.y;
    ObjectPass pass;
    // The cloze field and table-cell objects are left out of the picture because the text or the
    // table sets them.
    pass.accept = [](const ObjDataTyp& obj) {
        return !kinds::isOneOf(obj.Typ, {kTypLueckenfeld, kTypZelleFixesBild, kTypZelleAbfrageBild,
                                         kTypZelleBildLink, kTypZelleAbfrageText});
    };
    const QImage picture =
        ObjectPicture(ctx, StartFor(ctx, ctx.opt.basePicture, false), LayoutUse::None, {pass});
    const FloatingPicture placed = PlaceFloatingPicture(ctx, picture);
    const TextBand band = BodyTextBand(ctx, placed, bodyTop);
    const int textBottom = ctx.doc.Header.DokUnterTyp == kUnterTypTabellarisch
                               ? SetClozeGrid(ctx, band)
                               : SetRunningText(ctx, band);
    FrameBody(ctx, bodyTop, placed.bottom, textBottom);
    ctx.y = std::max(placed.bottom, textBottom);
}

} // namespace lw
