/*
 * Computes where and how big each object is drawn on a page picture, in pixels scaled from a
 * reference width of 870. LayoutObject is the main path. It converts the object's fractional
 * anchor and text position to pixels, picks a form (point, button, picture or text) and measures
 * its size. It then resolves the side, places the box beside the text position and collects every
 * pixel the drawing may touch. Fonts and measurements go through the RenderCache of the
 * DrawContext, or through a temporary one when none is given. LayoutObject writes KAusrLetzte into
 * the document object, so it needs a mutable Document.
 */
#include "page/objectgeometry.h"

#include "common/rounding.h"
#include "document/objectkinds.h"
#include "page/crossconnector.h"
#include "page/rendercache.h"
#include "page/viewstate.h"

#include <algorithm>
#include <cmath>
#include <QFontMetricsF>

namespace lw {

namespace {


// Sizes at the reference width.
constexpr double kPunktDurchmesser = 30.0;
// Caption character heights of a point: the smaller one is used when a second caption line must
// fit into the same disc.
constexpr double kPunktSchrift = 12.0;
constexpr double kPunktSchriftZweizeilig = 10.0;
constexpr double kKnopfSchrift = 16.0;
// Gap between the text position and the near edge of the box.
constexpr double kAbstand = 7.0;

// Marks of the exercise are drawn at a fixed size next to the box's top left corner.
const QRect kMarkenBereich(17 - 32, 21 - 32, 64, 64);
// The selected object's anchor marks reach 7 pixels from the anchor point.
constexpr int kAuswahlRand = 8;

int toInt(double value)
{
    // Every conversion from double to pixels in this file goes through roundHalfEven, so all sizes
    // follow one rounding rule.
    return roundHalfEven(value);
}

QSize pictureBox(const ObjDataTyp& obj, const QFont& font, const DrawContext& ctx)
{
    // A picture is as tall as one text line of its font, capped by MaxHoehe times the page height
    // when MaxHoehe is set.
    int height = LineHeight(font, ctx.cache);
    if (obj.MaxHoehe > 0)
        height = std::min(height, toInt(obj.MaxHoehe * ctx.pageSize.height()));
    const QSize picture = obj.Bild.size();
    // Width follows the picture's aspect ratio, and max(1, …) keeps a zero-height picture from
    // dividing by zero. Example: a 200×100 picture at height 20 becomes 40 wide, and it is never
    // narrower than the scaled disc diameter.
    int width = toInt(double(height) * picture.width() / std::max(1, picture.height()));
    width = std::max(width, Scaled(kPunktDurchmesser, ctx.s));
    return {width, std::max(height, 1)};
}

QSize pointBox(const ObjDataTyp& obj, ObjectLayout& layout, const DrawContext& ctx)
{
    const int diameter = Scaled(kPunktDurchmesser, ctx.s);
    const bool twoLines = !obj.PktCap2.isEmpty();
    const int height = Scaled(twoLines ? kPunktSchriftZweizeilig : kPunktSchrift, ctx.s);
    layout.font = MakeFont(kArial, height, 1, ctx.cache);
    layout.font2 = layout.font;
    qreal captionWidth = MeasureText(layout.font, obj.PktCap, 0, ctx.cache).width();
    if (twoLines)
        captionWidth =
            std::max(captionWidth, MeasureText(layout.font, obj.PktCap2, 0, ctx.cache).width());
    // With two caption lines a caption of 3 characters already counts as long; with one line it
    // takes 5. Only long captions widen the box, to the wider caption plus the width of an X, and
    // never below the disc diameter.
    const qsizetype longCaption = twoLines ? 3 : 5;
    int width = diameter;
    if (obj.PktCap.size() >= longCaption) {
        const qreal x = MeasureText(layout.font, QStringLiteral("X"), 0, ctx.cache).width();
        width = std::max(width, BoxSize({captionWidth + x, 0}).width());
    }
    // The height always stays the disc diameter. Short captions may stand out sideways, and
    // drawnBounds accounts for that.
    return {width, diameter};
}

// Everything the drawing of the object may reach beyond its box.
QRect drawnBounds(const ObjDataTyp& obj, const ObjectLayout& layout, const DrawContext& ctx,
                  bool selected)
{
    // Italic text (style bit 2) may lean out of its box by up to a third of the pixel size. The
    // bounds grow by that amount left and right, plus 2 pixels all round.
    const int italicOverhang = (obj.Stil & 2) ? layout.font.pixelSize() / 3 : 0;
    QRect bounds = layout.box.adjusted(-2 - italicOverhang, -2, 2 + italicOverhang, 2);
    // Sline 1 is the straight anchor line. Its rectangle is widened by half the line width plus 2,
    // so the square caps drawn at its ends are included.
    if (obj.Sline == 1) {
        const int half = std::max(1, obj.LinieDicke) / 2 + 2;
        bounds |=
            QRect(layout.anchor, layout.position).normalized().adjusted(-half, -half, half, half);
    } else if (obj.Sline == kSlineVerbinder) {
        bounds |= ConnectorBounds(obj, layout, ctx);
    }
    if (layout.form == Darstellung::Punkt || layout.form == Darstellung::Knopf) {
        // A short caption is not measured into the disc and may stand out of it.
        qreal caption = MeasureText(layout.font, layout.text, 0, ctx.cache).width();
        if (layout.form == Darstellung::Punkt)
            caption =
                std::max(caption, MeasureText(layout.font2, obj.PktCap2, 0, ctx.cache).width());
        const int w = BoxSize({caption, 0}).width() + 4;
        bounds |= QRect(layout.box.center().x() - w / 2 - 1, layout.box.top(), w + 2,
                        layout.box.height());
    }
    // Zustand -2 to -5 carries an exercise mark next to the box's top left corner. Zustand -5 and
    // -1 also draw a disc of the point diameter plus 2, centred on the box.
    if (obj.Zustand <= -2 && obj.Zustand >= -5)
        bounds |= kMarkenBereich.translated(layout.box.topLeft());
    if (obj.Zustand == -5 || obj.Zustand == -1) {
        const int d = Scaled(kPunktDurchmesser, ctx.s) + 2;
        bounds |= QRect(layout.box.center().x() - d / 2, layout.box.center().y() - d / 2, d, d);
    }
    if (ctx.printMode != 0) {
        // The worksheet's wider boxes: at most 25 % on each side, or all of it on one.
        const int extra = layout.box.width() / 2 + 4;
        bounds |= layout.box.adjusted(-extra - 4, -4, extra + 4, 4);
    }
    if (selected) {
        // The selection square is drawn around the anchor, which may lie far from the box.
        bounds |= QRect(layout.anchor, layout.anchor)
                      .adjusted(-kAuswahlRand, -kAuswahlRand, kAuswahlRand, kAuswahlRand);
    }
    return bounds;
}

} // namespace

double DrawContext::pageAspect() const
{
    // A page without height counts as aspect 1, so callers never divide by zero.
    return pageSize.height() > 0 ? double(pageSize.width()) / pageSize.height() : 1.0;
}

DrawContext DrawContext::forPage(QSize pageSize, const ViewState& state, RenderCache* cache)
{
    DrawContext ctx;
    ctx.pageSize = pageSize;
    // s is the page width divided by 870. Example: a 1740-pixel page gives s = 2 and doubles every
    // size.
    ctx.s = PageScale(pageSize);
    ctx.printMode = state.printMode;
    ctx.exerciseRuns = state.exerciseRuns;
    ctx.objectEditorOpen = state.objectEditorOpen;
    ctx.selectedObject = state.selectedObject;
    ctx.cache = cache;
    return ctx;
}

double PageScale(QSize pageSize)
{
    return pageSize.width() / kReferenzBreite;
}

int Scaled(double units, double s)
{
    return toInt(units * s);
}

QPoint ToPixels(QPointF fractions, QSize pageSize)
{
    return {toInt(fractions.x() * pageSize.width()), toInt(fractions.y() * pageSize.height())};
}

QPointF ToFractions(QPointF pixels, QSize pageSize)
{
    // An empty page yields (0, 0) instead of dividing by zero.
    if (pageSize.isEmpty())
        return {};
    return {pixels.x() / pageSize.width(), pixels.y() / pageSize.height()};
}

RandTyp ToFractions(const QRect& box, QSize pageSize)
{
    const QPointF topLeft = ToFractions(QPointF(box.left(), box.top()), pageSize);
    // The right and bottom edges are left + width and top + height, one past the last pixel, so
    // the stored Rahmen covers the full extent of the box.
    const QPointF bottomRight =
        ToFractions(QPointF(box.left() + box.width(), box.top() + box.height()), pageSize);
    return {topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
}

int FontHeight(int fsize, double s)
{
    // Example: Fsize 5 at s = 1 gives 10 + 22 = 32 pixels; at s = 0.5 it gives 16.
    return toInt((2.0 * fsize + 22.0) * s);
}

int ClozeFontCorrection(const Document& doc, const ObjDataTyp& obj, double s)
{
    const bool shrinks = obj.Typ == kTypLueckenfeld || obj.Typ == kTypZelleAbfrageText;
    // Only gap fields and grid query texts of cloze documents with a text height set are
    // corrected. The stored height may be negative, so its magnitude is compared with the height
    // at Fsize 0. Example: TextHoehe -30 at s = 1 gives 30 − 22 = 8.
    if (doc.Header.DokTyp != kDokTypLueckentext || !shrinks || doc.Header.TextHoehe == 0)
        return 0;
    return std::abs(doc.Header.TextHoehe) - FontHeight(0, s);
}

QFont MakeFont(const QString& family, int charHeight, int stil, RenderCache* cache)
{
    if (cache)
        return cache->font(family, charHeight, stil);
    // Without a cache, a temporary RenderCache serves only this call and is destroyed when it
    // returns.
    RenderCache once;
    return once.font(family, charHeight, stil);
}

QSizeF MeasureText(const QFont& font, const QString& text, qreal wrapWidth, RenderCache* cache)
{
    if (cache)
        return cache->measure(font, text, wrapWidth);
    RenderCache once;
    return once.measure(font, text, wrapWidth);
}

QSize BoxSize(QSizeF extent)
{
    // Measured extents carry float noise; a hair over a whole pixel is not one more.
    constexpr double kNoise = 1e-4;
    // Example: 12.00003 becomes 12 and 12.2 becomes 13.
    return {int(std::ceil(extent.width() - kNoise)), int(std::ceil(extent.height() - kNoise))};
}

int LineHeight(const QFont& font, RenderCache* cache)
{
    return BoxSize(MeasureText(font, QStringLiteral("X"), 0, cache)).height();
}

int AutomaticSide(const ObjDataTyp& obj, double pageAspect)
{
    // Dividing by the page aspect (width/height) puts the vertical distance into the same units as
    // the horizontal one. Example: at aspect 1.5, a vertical distance of 0.3 counts as 0.2.
    const double vertical = (obj.Ky - obj.Sy) / (pageAspect > 0 ? pageAspect : 1.0);
    const double horizontal = obj.Kx - obj.Sx;
    // A smaller y at the text position than at the anchor means the text lies above. Ties go to
    // the horizontal branch, and Kx equal to Sx counts as right.
    if (std::abs(vertical) > std::abs(horizontal))
        return obj.Ky < obj.Sy ? kSeiteOben : kSeiteUnten;
    return obj.Kx >= obj.Sx ? kSeiteRechts : kSeiteLinks;
}

int ResolveSide(ObjDataTyp& obj, double pageAspect)
{
    // KAusrLetzte below 1 means the side is not yet settled. An explicit KAusr from kSeiteRechts
    // to kSeiteMittig is taken as it is; any other value falls to the automatic rule. A settled
    // value is not recomputed here.
    if (obj.KAusrLetzte < 1) {
        obj.KAusrLetzte = (obj.KAusr >= kSeiteRechts && obj.KAusr <= kSeiteMittig)
                              ? obj.KAusr
                              : AutomaticSide(obj, pageAspect);
    }
    // A stored value beyond kSeiteMittig is drawn on the right.
    return obj.KAusrLetzte > kSeiteMittig ? kSeiteRechts : obj.KAusrLetzte;
}

QRect PlaceBox(QPoint position, QSize size, int side, int gap)
{
    const int x = position.x();
    const int y = position.y();
    const int w = size.width();
    const int h = size.height();
    // Centring rounds the half pixel that odd sizes leave.
    const int centredLeft = toInt(x - w / 2.0);
    const int centredTop = toInt(y - h / 2.0);
    switch (side) {
    case kSeiteOben:
        return {centredLeft, y - gap - h, w, h};
    case kSeiteLinks:
        return {x - gap - w, centredTop, w, h};
    case kSeiteUnten:
        return {centredLeft, y + gap, w, h};
    case kSeiteMittig:
        return {centredLeft, centredTop, w, h};
    // The right side, and any unknown side, puts the box gap pixels to the right of the position,
    // centred vertically.
    default:
        return {x + gap, centredTop, w, h};
    }
}

ObjectLayout LayoutObject(Document& doc, int index, const DrawContext& ctx)
{
    ObjectLayout layout;
    // An index out of range, a type that is never drawn, or an empty page returns a layout of form
    // Keine. DrawObject treats that layout as not drawn.
    if (index < 0 || index >= doc.Objektliste.size())
        return layout;
    ObjDataTyp& obj = doc.Objektliste[index];
    if (kinds::isNeverDrawn(obj.Typ) || ctx.pageSize.isEmpty())
        return layout;
    // Outside multiple choice the "OK" of typed answers is a real button over the page.
    if (obj.Typ == kTypWeiterButton && doc.Header.DokTyp != kDokTypMultipleChoice)
        return layout;

    layout.anchor = ToPixels({obj.Sx, obj.Sy}, ctx.pageSize);
    layout.position = ToPixels({obj.Kx, obj.Ky}, ctx.pageSize);
    // The character height stays at least one pixel, even when the cloze correction is strongly
    // negative.
    const int height = std::max(1, FontHeight(obj.Fsize, ctx.s) + ClozeFontCorrection(doc, obj, ctx.s));
    const double pageWidth = ctx.pageSize.width();
    // MaxBreite is a fraction of the page width; a value of 0 or less means no wrapping.
    const double wrap = obj.MaxBreite > 0 ? obj.MaxBreite * pageWidth : 0.0;

    QSize size;
    if (kinds::isPointLike(obj.Typ)) {
        layout.form = Darstellung::Punkt;
        layout.text = obj.PktCap;
        size = pointBox(obj, layout, ctx);
    } else if (kinds::isQuestionButton(obj.Typ)) {
        layout.form = Darstellung::Knopf;
        layout.text = QuestionButtonSign(obj.Typ);
        layout.font = MakeFont(kArial, Scaled(kKnopfSchrift, ctx.s), 1, ctx.cache);
        const int diameter = Scaled(kPunktDurchmesser, ctx.s);
        size = {diameter, diameter};
    } else if (kinds::isPicture(obj.Typ) && !obj.Bild.isNull()) {
        layout.form = Darstellung::Bild;
        layout.font = MakeFont(kArial, height, obj.Stil, ctx.cache);
        size = pictureBox(obj, layout.font, ctx);
    } else {
        layout.form = Darstellung::Text;
        layout.font = MakeFont(doc.Schriftart, height, obj.Stil, ctx.cache);
        // Some kinds measure an empty text as one space, so their box keeps the height of a line
        // instead of collapsing.
        layout.text = obj.Text.isEmpty() && kinds::measuresEmptyAsBlank(obj.Typ)
                          ? QStringLiteral(" ")
                          : obj.Text;
        size = BoxSize(MeasureText(layout.font, layout.text, wrap, ctx.cache));
        if (obj.Typ == kTypZelleAbfrageText && obj.MaxHoehe > 0) {
            // Grid cells keep the box their layout gave; the text shrinks to fit it.
            if (wrap > 0)
                size.setWidth(toInt(wrap));
            size.setHeight(toInt(obj.MaxHoehe * ctx.pageSize.height()));
        }
    }

    // The side is resolved after the size because PlaceBox needs both. Resolving it also writes
    // KAusrLetzte into the object.
    layout.side = ResolveSide(obj, ctx.pageAspect());
    layout.box = PlaceBox(layout.position, size, layout.side, Scaled(kAbstand, ctx.s));
    // The selection marks only count when the object editor is open and this object is the
    // selected one.
    layout.bounds =
        drawnBounds(obj, layout, ctx, ctx.objectEditorOpen && ctx.selectedObject == index);
    return layout;
}

QString QuestionButtonSign(int typ)
{
    switch (typ) {
    case kTypFrageZurueck:
        return QStringLiteral("<");
    case kTypFrageVor:
        return QStringLiteral(">");
    case kTypFrageErste:
        return QStringLiteral("|<");
    case kTypFrageLetzte:
        return QStringLiteral(">|");
    case kTypFrageZufall:
        return QStringLiteral("?");
    default:
        // Any other type has no sign and gets an empty string.
        return {};
    }
}

Colour TextColour(const Document& doc, const ObjDataTyp& obj)
{
    if (obj.Typ == kTypLueckenfeld && doc.Header.DokTyp == kDokTypLueckentext)
        return doc.Header.LueckentextCol;
    return obj.Farbe;
}

} // namespace lw
