/*
 * Maps a document type and a query mode to the one-line instruction shown above the cards. The
 * outer switch picks the type, and for three groups of types an inner switch picks the wording by
 * query mode 0, 1 or 2. Any other type, and any other mode in most groups, yields an empty string.
 */
#include "exercise/tasklines.h"

#include "document/documenttypes.h"

using namespace Qt::StringLiterals;

namespace lw {

QString TaskLine(qint32 dokTyp, int abfrageModus)
{
    // Einzelfragen and MultipleChoice ignore the mode and get one fixed line each. Unknown types
    // fall to the empty default, and the exercise panel then draws no task line.
    switch (dokTyp) {
    case kDokTypFreieZuordnung:
    case kDokTypKreuzwortraetsel:
        switch (abfrageModus) {
        case 0:
            return u"Ziehe die Kärtchen an die jeweils richtige Position!"_s;
        case 1:
            return u"Ziehe das Kärtchen an die richtige Position!"_s;
        case 2:
            return u"Ziehe das richtige Kärtchen an die markierte Position!"_s;
        default:
            return {};
        }
    case kDokTypLueckentext:
        switch (abfrageModus) {
        case 0:
            return u"Ziehe die Lückentexte an die jeweils richtige Position!"_s;
        case 1:
            return u"Ziehe den Lückentext an die richtige Position!"_s;
        case 2:
            return u"Ziehe den richtigen Lückentext an die markierte Position!"_s;
        default:
            // Unlike the other groups, a cloze document never gets an empty line: any mode other
            // than 0 to 2, e.g. 3, gives the fill-the-gaps line instead of a drag instruction.
            return u"Fülle die Textlücken richtig aus!"_s;
        }
    case kDokTypEinzelfragen:
        return u"Klicke auf die richtige Antwort!"_s;
    case kDokTypMultipleChoice:
        return u"Markiere alle zutreffenden Antworten!"_s;
    case kDokTypCluster:
        switch (abfrageModus) {
        case 0:
            return u"Ziehe die Kärtchen in den jeweils richtigen Korb!"_s;
        case 1:
            return u"Ziehe das Kärtchen in den richtigen Korb!"_s;
        case 2:
            return u"Ziehe ein passendes Kärtchen an die markierte Position!"_s;
        default:
            return {};
        }
    case kDokTypUeberKreuz:
        return u"Klicke zusammen- gehörige Elemente nacheinander an, um diese mit einer Linie zu "
               u"verbinden!"_s;
    default:
        return {};
    }
}

} // namespace lw
