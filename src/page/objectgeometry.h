#pragma once

#include "document/document.h"

#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

namespace lw {

class RenderCache;
struct ViewState;

// Every size of an object is given for a page 870 pixels wide and scales with the page.
constexpr double kReferenzBreite = 870.0;

// The target DrawObject draws on and what it has to know about the view.
struct DrawContext {
    QSize pageSize;
    double s = 1.0; // page width / 870
    int printMode = 0;
    bool exerciseRuns = false;
    bool objectEditorOpen = false;
    int selectedObject = -1;
    // The worksheet's box-size choice; 5 keeps a field's width, each step 5 % per side.
    int boxSizeStep = 5;
    // Worksheets that give first letters: kind-0 fields draw their text in the box.
    bool fieldTextInBox = false;
    // Shared across redraws when given; otherwise each call measures afresh.
    RenderCache* cache = nullptr;

    double pageAspect() const;
    static DrawContext forPage(QSize pageSize, const ViewState& state, RenderCache* cache);
};

// The font of object texts and buttons.
inline const QString kArial = QStringLiteral("Arial");

double PageScale(QSize pageSize);
// round(units × s): every size given at the reference width.
int Scaled(double units, double s);
// Fractions of the page to pixels of the page picture and back.
QPoint ToPixels(QPointF fractions, QSize pageSize);
QPointF ToFractions(QPointF pixels, QSize pageSize);
RandTyp ToFractions(const QRect& box, QSize pageSize);
// The character height of an object's text: round((2 × Fsize + 22) × s).
int FontHeight(int fsize, double s);
// What the cloze layout's shrinking adds to the character height of its gaps and the
// grid's query texts: the layout's text height less the standard one; 0 elsewhere.
int ClozeFontCorrection(const Document& doc, const ObjDataTyp& obj, double s);
// The one place a character height becomes a QFont: the pixel size is the em height,
// which is what a character height counts. Style bits: 1 bold, 2 italic, 4 underlined.
QFont MakeFont(const QString& family, int charHeight, int stil, RenderCache* cache = nullptr);
// Width and height of text in font, wrapped at wrapWidth when above 0.
QSizeF MeasureText(const QFont& font, const QString& text, qreal wrapWidth,
                   RenderCache* cache = nullptr);
// The box size the measured extent takes up in whole pixels.
QSize BoxSize(QSizeF extent);
// Height of one line "X", the yardstick of pictures and covers.
int LineHeight(const QFont& font, RenderCache* cache = nullptr);

// The side the automatic rule gives: the larger of the vertical distance (divided by
// the page aspect) and the horizontal one decides; a tie goes to the horizontal side.
int AutomaticSide(const ObjDataTyp& obj, double pageAspect);
// The side the box is drawn on. Settles KAusrLetzte first when it is still unset.
int ResolveSide(ObjDataTyp& obj, double pageAspect);
// The box of size at the text position on side, gap pixels away from it.
QRect PlaceBox(QPoint position, QSize size, int side, int gap);

// How an object appears on the page.
enum class Darstellung { Keine, Text, Bild, Punkt, Knopf };

struct ObjectLayout {
    Darstellung form = Darstellung::Keine;
    QPoint anchor;   // Sx, Sy
    QPoint position; // Kx, Ky
    QRect box;       // the box the object is drawn in (stored as Rahmen)
    int side = kSeiteRechts;
    QFont font;   // text, "?" base or caption font
    QFont font2;  // second caption line of a point
    QString text; // what is laid out in the box
    QRect bounds; // every pixel drawing the object may touch
};

// The geometry of object index as DrawObject will draw it (settles KAusrLetzte).
ObjectLayout LayoutObject(Document& doc, int index, const DrawContext& ctx);

// The signs of the question buttons.
QString QuestionButtonSign(int typ);
// The text colour of an object: gap texts of cloze documents take LueckentextCol.
Colour TextColour(const Document& doc, const ObjDataTyp& obj);

} // namespace lw
