#pragma once

#include "document/document.h"

#include <QString>

namespace lw {

class Messages;

// The object editor gives positions in units of 1/10000 of the page.
inline constexpr double kEinheit = 10000.0;

inline const QString kKeinObjektMarkiert =
    QStringLiteral("Funktion nicht möglich, da kein Objekt markiert.");
inline const QString kNichtsKopiert =
    QStringLiteral("Einfügen nicht möglich, da zuvor kein Objekt kopiert wurde.");
inline const QString kFrageAllesAmRaster =
    QStringLiteral("Es ist kein Objekt markiert. Alle Objekte am Raster ausrichten?");
inline const QString kKeineTransformObjekte =
    QStringLiteral("Es sind keine zu transformierenden Objekte vorhanden.");

// The cascade counter of new objects runs 1..9 and starts again at 1.
constexpr int kKaskadeErste = 1;
int NextCascade(int n);

// What a new object takes from the editor's window besides its kind.
struct NeuesObjektVorgabe {
    // The part of the page the view shows, in fractions.
    RandTyp sichtbar{0.0, 0.0, 1.0, 1.0};
    int kaskade = kKaskadeErste;
    qint32 sline = 0;
    qint32 kausr = 0;
    QImage platzhalter; // the picture of a new picture object
};

// A new record of the given kind. Its anchor cascades inside the visible part of the
// page, so a new object never starts off screen while the view is zoomed.
ObjDataTyp NewObjectRecord(const Document& doc, qint32 typ, const NeuesObjektVorgabe& vorgabe);

// The picture a new picture object starts with: an empty card of our own that shows
// where the picture will go.
QImage EmptyPicturePlaceholder();

// The copy "&Duplizieren" inserts: labels are marked as a copy, and it sits one step
// lower on the page, at most at the bottom edge.
ObjDataTyp DuplicateRecord(const ObjDataTyp& obj);

// "Soll ... (ID n) wirklich gelöscht werden?"
QString DeleteQuestion(const ObjDataTyp& obj, int index);

// Moves the text position by whole units of 1/10000 of the page.
void NudgeRecord(ObjDataTyp& obj, int dxUnits, int dyUnits);
// Rounds the text position to the nearest multiple of 100 units.
void AlignRecordToGrid(ObjDataTyp& obj);
// Every object but the cloze gaps, which their layout places.
void AlignAllToGrid(Document& doc);

// The highest and lowest stacking values of the Document, kept in its header.
qint32 HighestZIndex(Document& doc);
qint32 LowestZIndex(Document& doc);

// A stored "Position zum Ankerpunkt": above 0 it is remembered as the last chosen side,
// "automatisch" forgets it.
void SetKAusr(ObjDataTyp& obj, qint32 kausr);

// Wraps a selection of an info point's text in a pair of tags ("b", "i", "u"): blanks at
// either end stay outside as one blank each, and a closing punctuation mark stays
// behind the closing tag.
QString WrapInTag(const QString& selection, const QString& tag);

// "&Transformieren...": factors and offsets (units of 1/10000 of the page).
struct ObjTransform {
    double fakX = 1.0;
    double fakY = 1.0;
    int offsetX = 0;
    int offsetY = 0;
};
// Authored objects (kinds below the generated ones, but the cloze gaps) take the
// transform, clamped to the page; their last drawn box is forgotten.
void TransformObjects(Document& doc, const ObjTransform& t);

} // namespace lw
