/*
 * Sizes and places the input field in which a pupil types an answer. The width is the font's
 * advance of the normalised expected text with a leading space, raised to fixed minimums and, for
 * wide fields, to the document's minimum gap. PlaceTypedField builds the font from the object's
 * size and the page scale. It then puts a field of that width either on the drawn gap frame or
 * centred on the object's text position.
 */
#include "exercise/typedfields.h"

#include "document/document.h"
#include "exercise/exerciserun.h"
#include "exercise/normalizedtext.h"
#include "page/objectgeometry.h"

#include <algorithm>
#include <QFontMetrics>

using namespace Qt::StringLiterals;

namespace lw {

QString CharacterCountHint(const QString& expected)
{
    // Counts the normalised text, the same text TypedFieldWidth measures; an answer that
    // normalises to five characters gives "<5>".
    return u'<' + QString::number(NormalizedText(expected).size()) + u'>';
}

int TypedFieldWidth(const QFont& font, const QString& expected, int minGap, bool wide)
{
    const QFontMetrics fm(font);
    const QString text = u' ' + NormalizedText(expected);
    // A wide field is the largest of two X's, the answer, and minGap X's (a negative minGap counts
    // as none), each after a space. 2 px come off whichever is widest.
    if (wide)
        return std::max({fm.horizontalAdvance(u" XX"_s), fm.horizontalAdvance(text),
                         fm.horizontalAdvance(u' ' + QString(std::max(0, minGap), u'X'))}) -
               2;
    return std::max(fm.horizontalAdvance(u" X"_s), fm.horizontalAdvance(text)) - 2;
}

TypedFieldPlace PlaceTypedField(const Document& doc, const ExerciseRun& run, int entry, QSize page)
{
    // An out-of-range entry, a target beyond the object list or an empty page gives a default
    // place with an empty rect.
    if (entry < 0 || entry >= run.queries.size() || page.isEmpty())
        return {};
    const int object = run.queries[entry].target;
    if (object < 0 || object >= doc.Objektliste.size())
        return {};
    const ObjDataTyp& obj = doc.Objektliste[object];
    TypedFieldPlace place;
    // A cloze gap types in the size its shrunk text has.
    const double s = PageScale(page);
    place.font = MakeFont(doc.Schriftart,
                          std::max(1, FontHeight(obj.Fsize, s) + ClozeFontCorrection(doc, obj, s)), 0);
    const bool wide = doc.Header.DokTyp == kDokTypLueckentext || run.options.AnzZeichenVorgeben;
    const int width =
        std::max(8, TypedFieldWidth(place.font, obj.Text, doc.Header.MinLuecke, wide));
    const int height = QFontMetrics(place.font).height() + 4;
    const RandTyp& box = obj.Rahmen;
    // Only a gap object whose frame has a non-negative left edge, and a right edge not left of it,
    // uses the drawn frame. The field starts at the frame's left and is centred on it vertically,
    // keeping its own width.
    if (obj.Typ == kTypLueckenfeld && box.Links >= 0.0 && box.Rechts >= box.Links) {
        const QRect drawn(ToPixels({box.Links, box.Oben}, page),
                          ToPixels({box.Rechts, box.Unten}, page));
        place.rect = QRect(drawn.left(), drawn.center().y() - height / 2, width, height);
        return place;
    }
    // Every other object gets the field centred on its Kx/Ky point.
    const QPoint centre = ToPixels({obj.Kx, obj.Ky}, page);
    place.rect = QRect(centre.x() - width / 2, centre.y() - height / 2, width, height);
    return place;
}

} // namespace lw
