/*
 * Paints one object of a document onto a page picture with QPainter, either for the screen or for
 * a print mode. DrawObject lays the object out with LayoutObject and stores the resulting box back
 * into the object's Rahmen in page fractions. It then draws the anchor line or connector, the
 * object itself and the selection marks, all between save and restore. The screen path handles
 * covered fields, open targets, content and exercise marks; the print path draws worksheet boxes
 * and, depending on the mode bits, the content. DrawingOrder and IsObjectShown decide which
 * objects are drawn and in what order.
 */
#include "page/objectpainter.h"

#include "common/rounding.h"
#include "document/objectkinds.h"
#include "page/crossconnector.h"
#include "page/fieldlabel.h"
#include "page/rendercache.h"
#include "page/symbolfont.h"
#include "page/viewstate.h"

#include <algorithm>
#include <QPainter>

namespace lw {

namespace {


// Covers: a light blue box with a darker blue line, the number on a white disc.
constexpr Colour kDeckFarbe = 0xFFE4CA;
constexpr Colour kDeckLinie = 0xBB7D46;
constexpr Colour kZielFarbe = 0xE8EBEC;
constexpr Colour kAuswahlFarbe = 0x0080FF;
constexpr Colour kUebungKnopfFarbe = 0xC0C0C0;

// At the reference width.
constexpr double kScheibe = 30.0;
// Character height of the question mark on a cover before scaling; the next constant is the height
// of the number on its disc.
constexpr double kFragezeichen = 22.0;
constexpr double kNummer = 20.0;

// Marks of the exercise, in points, next to the box's top left corner.
constexpr int kMarkeGroesse = 32;
// Centres of the tick and cross symbols, as offsets from the top left corner of the box.
const QPoint kHakenMitte(17, 22);
const QPoint kKreuzMitte(17, 20);
// Diameter of the grey disc of a blocked mark, unscaled.
constexpr int kSperrScheibe = 30;

// Everything a drawing helper needs, held by reference. It is built in DrawObject, and built again
// inside a cover sprite with the sprite's own painter.
struct Painting {
    QPainter& p;
    Document& doc;
    ObjDataTyp& obj;
    const ObjectLayout& layout;
    const DrawContext& ctx;
    RenderCache& cache;
};

QRectF centredOn(QPointF centre, qreal w, qreal h)
{
    return {centre.x() - w / 2.0, centre.y() - h / 2.0, w, h};
}

QPointF boxCentre(const QRect& box)
{
    // Fractional halves centre an odd-sized box exactly instead of rounding.
    return {box.left() + box.width() / 2.0, box.top() + box.height() / 2.0};
}

// A one-pixel outline along the inside of box.
void outline(QPainter& p, const QRect& box, const QColor& colour)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    // An aliased one-pixel rectangle covers one pixel more than its size in each direction, so
    // shrinking it by one keeps the outline inside box.
    p.drawRect(box.adjusted(0, 0, -1, -1));
}

void disc(QPainter& p, const QRectF& area, const QColor& fill, const QPen& pen)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(pen);
    p.setBrush(fill);
    // The outline is centred on the edge; keep it inside the area.
    const qreal inset = pen.style() == Qt::NoPen ? 0.0 : pen.widthF() / 2.0;
    p.drawEllipse(area.adjusted(inset, inset, -inset, -inset));
}

void drawAnchorLine(const Painting& d)
{
    // A thickness of zero or below still draws one pixel. The square caps extend each end by half
    // the width, which the margin in drawnBounds covers.
    const int width = std::max(1, d.obj.LinieDicke);
    QPen pen(ToQColor(d.obj.LinieFarbe), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    d.p.setRenderHint(QPainter::Antialiasing, false);
    d.p.setPen(pen);
    d.p.drawLine(d.layout.anchor, d.layout.position);
}

void drawSelection(const Painting& d)
{
    const QPoint a = d.layout.anchor;
    d.p.setRenderHint(QPainter::Antialiasing, false);
    // A 13-pixel filled square centred on the anchor, with a 5-pixel black outline at its centre.
    d.p.fillRect(QRect(a.x() - 6, a.y() - 6, 13, 13), ToQColor(kAuswahlFarbe));
    outline(d.p, QRect(a.x() - 2, a.y() - 2, 5, 5), Qt::black);
}

int alignmentOf(const ObjDataTyp& obj)
{
    // Gap fields are always centred. Other objects use TAusr: 1 is centred, 2 is right, and
    // anything else is left, all top-aligned.
    if (obj.Typ == kTypLueckenfeld)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    switch (obj.TAusr) {
    case 1:
        return Qt::AlignHCenter | Qt::AlignTop;
    case 2:
        return Qt::AlignRight | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}

// Grid cells shrink their text, a tenth or at least one pixel at a time, until it fits.
QFont fittedCellFont(const Painting& d)
{
    int height = d.layout.font.pixelSize();
    QFont font = d.layout.font;
    const QRect& box = d.layout.box;
    // Example: height 20 becomes 18, 16, 14, 13. When 0.9 times the height rounds back to the same
    // value, height − 1 still makes progress. The loop stops at 3 pixels even if the text still
    // does not fit.
    while (height > 3 &&
           d.cache.measure(font, d.layout.text, box.width()).height() > box.height()) {
        height = std::min(height - 1, roundHalfEven(height * 0.9));
        font = d.cache.font(d.doc.Schriftart, height, d.obj.Stil);
    }
    return font;
}

void drawText(const Painting& d)
{
    const QRect& box = d.layout.box;
    // HDeck is the background opacity in percent; below 1 no background is drawn.
    if (d.obj.HDeck >= 1)
        d.p.fillRect(box, ToQColor(d.obj.HFarbe, PercentToAlpha(d.obj.HDeck)));
    const QFont font =
        d.obj.Typ == kTypZelleAbfrageText && d.obj.MaxHoehe > 0 ? fittedCellFont(d) : d.layout.font;
    d.p.setPen(ToQColor(TextColour(d.doc, d.obj)));
    d.cache.drawText(d.p, box, alignmentOf(d.obj), font, d.layout.text);
}

void drawPicture(const Painting& d)
{
    const QImage scaled = d.cache.scaledPicture(d.obj.Bild, d.layout.box.size());
    // BildDeck is the picture's opacity in percent. The opacity is set back to 1 afterwards
    // because later steps use the same painter.
    d.p.setOpacity(PercentToAlpha(d.obj.BildDeck) / 255.0);
    d.p.drawImage(d.layout.box.topLeft(), scaled);
    d.p.setOpacity(1.0);
}

void drawPoint(const Painting& d)
{
    const QRect& box = d.layout.box;
    // The disc is filled with HFarbe at HDeck opacity and has a one-pixel outline in the line
    // colour.
    disc(d.p, box, ToQColor(d.obj.HFarbe, PercentToAlpha(d.obj.HDeck)),
         QPen(ToQColor(d.obj.LinieFarbe), 1));
    d.p.setPen(ToQColor(d.obj.Farbe));
    const QPointF centre = boxCentre(box);
    // The caption rectangle is four times the disc width, so a caption wider than the disc still
    // centres on it.
    const qreal wide = box.width() * 4.0;
    if (d.obj.PktCap2.isEmpty()) {
        d.cache.drawText(d.p, centredOn(centre, wide, box.height()), Qt::AlignCenter, d.layout.font,
                         d.obj.PktCap);
        return;
    }
    const qreal line = d.cache.measure(d.layout.font, QStringLiteral("X"), 0).height();
    // Each of the two caption lines sits 0.475 of a line height from the centre, one above and one
    // below.
    const qreal offset = 0.475 * line;
    d.cache.drawText(d.p, centredOn(centre - QPointF(0, offset), wide, line), Qt::AlignCenter,
                     d.layout.font, d.obj.PktCap);
    d.cache.drawText(d.p, centredOn(centre + QPointF(0, offset), wide, line), Qt::AlignCenter,
                     d.layout.font2, d.obj.PktCap2);
}

void drawButton(const Painting& d)
{
    // During an exercise, buttons use a fixed grey with white text; otherwise they use the
    // document's button colours. The outline is the fill darkened to 70 %.
    const Colour fill = d.ctx.exerciseRuns ? kUebungKnopfFarbe : d.doc.Header.FragBtnHtgdCol;
    const QColor background = ToQColor(fill);
    const QColor darker(roundHalfEven(background.red() * 0.7),
                        roundHalfEven(background.green() * 0.7),
                        roundHalfEven(background.blue() * 0.7));
    disc(d.p, d.layout.box, background, QPen(darker, 1));
    d.p.setPen(d.ctx.exerciseRuns ? QColor(Qt::white) : ToQColor(d.doc.Header.FragBtnTextCol));
    const QRect& box = d.layout.box;
    d.cache.drawText(d.p, centredOn(boxCentre(box), box.width() * 4.0, box.height()),
                     Qt::AlignCenter, d.layout.font, d.layout.text);
}

void drawContent(const Painting& d)
{
    switch (d.layout.form) {
    case Darstellung::Text:
        drawText(d);
        break;
    case Darstellung::Bild:
        drawPicture(d);
        break;
    case Darstellung::Punkt:
        drawPoint(d);
        break;
    case Darstellung::Knopf:
        drawButton(d);
        break;
    case Darstellung::Keine:
        break;
    }
}

// The field's label on a disc of the given size, centred on area.
void drawLabelDisc(const Painting& d, const QRect& area, int diameter, const QColor& fill,
                   const QPen& pen, double labelScale)
{
    // A disc size below 1 draws neither disc nor label.
    if (diameter < 1)
        return;
    const QRectF round = centredOn(boxCentre(area), diameter, diameter);
    disc(d.p, round, fill, pen);
    // The label's character height scales with the disc, so a shrunken target or cover keeps the
    // proportion of number to disc.
    const int height = roundHalfEven(Scaled(kNummer, d.ctx.s) * labelScale);
    d.p.setPen(QColor(Qt::red));
    d.cache.drawText(d.p, round.adjusted(-diameter, 0, diameter, 0), Qt::AlignCenter,
                     d.cache.font(kArial, height, 1), Label(d.obj, d.doc.Header.NumArt));
}

// Drawn once per look into a picture of its own: a page of covered fields is then
// mostly copies.
void drawCover(const Painting& d)
{
    const QRect& box = d.layout.box;
    const int diameter = Scaled(kScheibe, d.ctx.s);
    // A number below 1 draws no disc. Label would give "?", and the cover already shows one.
    const QString label = d.obj.Nummer < 1 ? QString() : Label(d.obj, d.doc.Header.NumArt);
    // Cloze gaps take the shrinking of their text.
    const int correction =
        d.obj.Typ == kTypLueckenfeld ? ClozeFontCorrection(d.doc, d.obj, d.ctx.s) : 0;
    // The key holds everything that changes the sprite's pixels: size, style, scale to 17
    // significant digits, correction and label. Fields that agree on all of these share one
    // picture.
    const QString key = QStringLiteral("cover|%1|%2|%3|%4|%5|%6|")
                            .arg(box.width())
                            .arg(box.height())
                            .arg(d.obj.Stil)
                            .arg(d.ctx.s, 0, 'g', 17)
                            .arg(correction)
                            .arg(label);
    const QImage sprite = d.cache.sprite(key, box.size(), [&](QPainter& p) {
        const QRect area(QPoint(0, 0), box.size());
        const Painting here{p, d.doc, d.obj, d.layout, d.ctx, d.cache};
        p.fillRect(area, ToQColor(kDeckFarbe));
        outline(p, area, ToQColor(kDeckLinie));

        // The question mark starts at its scaled height plus the cloze correction. It then drops
        // one pixel at a time until one line fits the box height, stopping at 1.
        int height = std::max(1, Scaled(kFragezeichen, d.ctx.s) + correction);
        QFont font = d.cache.font(kArial, height, d.obj.Stil);
        while (height > 1 && LineHeight(font, &d.cache) > area.height())
            font = d.cache.font(kArial, --height, d.obj.Stil);
        p.setPen(QColor(Qt::black));
        d.cache.drawText(p, area, Qt::AlignCenter, font, QStringLiteral("?"));

        if (label.isEmpty())
            return;
        // In a box lower than the disc, the disc keeps its diameter but is clipped to the box, and
        // the label shrinks by shown/diameter. Example: diameter 30 in a 20-pixel box gives a
        // label scale of 2/3.
        const int shown = std::min(diameter, area.height());
        p.setClipRect(area);
        drawLabelDisc(here, area, diameter, Qt::white, QPen(ToQColor(kDeckLinie), 1),
                      diameter > 0 ? double(shown) / diameter : 1.0);
    });
    // The sprite is drawn unscaled at the top left of the box.
    d.p.drawImage(box.topLeft(), sprite);
}

void drawSymbol(const Painting& d, unsigned char code, const QColor& colour, QPoint centre)
{
    d.p.setPen(colour);
    const QFont font = SymbolFont(kMarkeGroesse, &d.cache);
    // The symbol is centred in a 120-pixel square around the mark centre, measured from the top
    // left of the box.
    d.cache.drawText(d.p, centredOn(d.layout.box.topLeft() + centre, 120, 120), Qt::AlignCenter,
                     font, WingdingsSymbol(code));
}

void drawMark(const Painting& d)
{
    // Zustand -2 draws a green tick, -3 a red cross, and -4 a grey disc with an X; every other
    // state draws no mark.
    switch (d.obj.Zustand) {
    case -2:
        drawSymbol(d, kWingdingsHaken, QColor(0, 196, 0), kHakenMitte);
        break;
    case -3:
        drawSymbol(d, kWingdingsKreuz, QColor(220, 0, 0), kKreuzMitte);
        break;
    case -4: {
        const QRectF area =
            centredOn(d.layout.box.topLeft() + kKreuzMitte, kSperrScheibe, kSperrScheibe);
        disc(d.p, area, QColor(0xE0, 0xE0, 0xE0), QPen(QColor(0x80, 0x80, 0x80), 1));
        d.p.setPen(QColor(0x80, 0x80, 0x80));
        d.cache.drawText(d.p, area, Qt::AlignCenter, d.cache.font(kArial, 20, 1),
                         QStringLiteral("X"));
        break;
    }
    default:
        break;
    }
}

void drawOpenTarget(const Painting& d)
{
    // During an exercise, the target's size is the document's Zielpunktgroesse in percent;
    // otherwise it is full size. Example: 50 at s = 1 gives a 15-pixel disc and a label half the
    // usual height.
    const double size = d.ctx.exerciseRuns ? d.doc.Header.Zielpunktgroesse / 100.0 : 1.0;
    drawLabelDisc(d, d.layout.box, roundHalfEven(Scaled(kScheibe, d.ctx.s) * size),
                  ToQColor(kZielFarbe), Qt::NoPen, size);
}

void drawScreen(const Painting& d)
{
    // Covered query fields show the cover sprite instead of their content, and no mark.
    if (d.obj.Zustand == kZustandVerdeckt && kinds::isQueryField(d.obj.Typ)) {
        drawCover(d);
        return;
    }
    // Zustand -5 shows only the open target disc.
    if (d.obj.Zustand == -5) {
        drawOpenTarget(d);
        return;
    }
    drawContent(d);
    drawMark(d);
}

// The worksheet's empty field: wider or narrower by the box-size step, on the side
// away from the text position so the field keeps its alignment.
void drawWorksheetBox(const Painting& d)
{
    QRect box = d.layout.box;
    // Step 5 adds nothing, and each step away from it adds or removes 5 % of the box width.
    // Example: step 7 on a 100-pixel box gives extra = 10. A box on the right side then grows 20
    // to its right, and a centred one grows 10 on each side.
    const int extra = roundHalfEven((d.ctx.boxSizeStep - 5) * 0.05 * box.width());
    if (d.layout.side == kSeiteRechts)
        box.adjust(0, 0, 2 * extra, 0);
    else if (d.layout.side == kSeiteLinks)
        box.adjust(-2 * extra, 0, 0, 0);
    else
        box.adjust(-extra, 0, extra, 0);
    d.p.fillRect(box, Qt::white);
    outline(d.p, box, Qt::black);
    // Two one-pixel outlines, 2 pixels apart, make a double frame.
    outline(d.p, box.adjusted(2, 2, -2, -2), Qt::black);
}

void drawPrinted(const Painting& d)
{
    // Bit 1 of printMode selects the sheet and bit 2 the answers. The screen mode never reaches
    // this function.
    const bool sheet = (d.ctx.printMode & 1) != 0;
    const bool answers = (d.ctx.printMode & 2) != 0;
    // Objects without an answer appear only on the sheet, never on an answers-only print.
    if (!kinds::hasAnswer(d.obj.Typ)) {
        if (sheet)
            drawContent(d);
        return;
    }
    if (sheet && kinds::hasWorksheetBox(d.obj.Typ))
        drawWorksheetBox(d);
    // First-letter worksheets show the text of labelling queries in their box even when answers
    // are off.
    const bool firstLetters = d.ctx.printMode == kDruckArbeitsblatt && d.ctx.fieldTextInBox &&
                              d.obj.Typ == kTypAbfrageBeschriftung;
    if (answers || firstLetters)
        drawContent(d);
}

} // namespace

QColor ToQColor(Colour colour, int alpha)
{
    // Colour holds red in its lowest byte, green in the next and blue in the third.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, alpha);
}

int PercentToAlpha(int percent)
{
    // Example: 50 % gives 127.5 before rounding. The result is clamped to 0..255, so percentages
    // outside 0..100 saturate.
    return std::clamp(roundHalfEven(percent / 100.0 * 255.0), 0, 255);
}

QRect DrawObject(QPainter& painter, Document& doc, int index, const DrawContext& context)
{
    if (index < 0 || index >= doc.Objektliste.size())
        return {};
    // Declared here, this cache lives through every helper call below, so a caller without a cache
    // still gets one shared cache for the whole object.
    RenderCache once;
    DrawContext ctx = context;
    if (!ctx.cache)
        ctx.cache = &once;
    const ObjectLayout layout = LayoutObject(doc, index, ctx);
    ObjDataTyp& obj = doc.Objektliste[index];
    if (layout.form == Darstellung::Keine) {
        // An object that is not drawn gets -1 on all four sides of Rahmen, and HitTest then never
        // hits it.
        obj.Rahmen = {-1.0, -1.0, -1.0, -1.0};
        return {};
    }
    obj.Rahmen = ToFractions(layout.box, ctx.pageSize);

    const Painting d{painter, doc, obj, layout, ctx, *ctx.cache};
    painter.save();
    // Anchor lines appear on screen and on prints whose mode has bit 1 set.
    const bool sheet = ctx.printMode == kDruckBildschirm || (ctx.printMode & 1) != 0;
    if (sheet && obj.Sline == 1)
        drawAnchorLine(d);
    // Connectors are drawn before the content, so the box is painted over their ends.
    if (obj.Sline == kSlineVerbinder && ConnectorShown(obj, ctx))
        DrawConnector(painter, obj, layout, ctx);
    if (ctx.printMode == kDruckBildschirm)
        drawScreen(d);
    else
        drawPrinted(d);
    // Selection marks come last, so they lie over everything else.
    if (ctx.objectEditorOpen && ctx.selectedObject == index)
        drawSelection(d);
    painter.restore();
    return layout.bounds;
}

bool IsObjectShown(const ObjDataTyp& obj, const ViewState& state)
{
    // Wrong words of a cloze are offered in the exercise's card panel, never on the page.
    if (kinds::isNeverDrawn(obj.Typ) || obj.Typ == kTypFalschesWort || IsHiddenCrossTwin(obj))
        return false;
    // Information-point layers and types that are never printed stay off every print.
    if (state.printMode != kDruckBildschirm &&
        (kinds::isPrintedNever(obj.Typ) || obj.Ebene == kEbeneInfopunkte))
        return false;
    // Question layouts show the elements of the current question only.
    const bool questionElement =
        obj.Typ >= kTypFrageAntwort && obj.Typ <= kTypMCLink && obj.FrageNummer >= 1;
    // A current question below 1 shows the elements of every question.
    if (questionElement && state.currentQuestion >= 1 && obj.FrageNummer != state.currentQuestion)
        return false;
    if (state.exerciseRuns) {
        // During an exercise the layer switches are ignored. Only information points of kinds that
        // need PunktInUebung stay hidden, and only while it is 0.
        return !(obj.Ebene == kEbeneInfopunkte && kinds::needsPunktInUebung(obj.Typ) &&
                 obj.PunktInUebung == 0);
    }
    return state.layerOn(obj.Ebene);
}

QList<int> DrawingOrder(const Document& doc)
{
    QList<int> order(doc.Objektliste.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    // stable_sort keeps the list order within one ZIndex, so later objects of equal ZIndex are
    // drawn on top and HitTest finds them first.
    std::stable_sort(order.begin(), order.end(), [&doc](int a, int b) {
        return doc.Objektliste[a].ZIndex < doc.Objektliste[b].ZIndex;
    });
    return order;
}

} // namespace lw
