#pragma once

#include <QString>
#include <QStringList>

namespace lw {

// What the dialog makes of the document, by the item of its " Was soll erstellt werden ".
enum class SheetKind : int {
    Arbeitsblatt = 0,  // everything, answers left empty
    Loesungsblatt = 1, // everything, answers filled in
    Auflegefolie = 2,  // only the answers, where the worksheet has them
    Ausschneideblatt = 3, // title, answer cards to cut out, footer
};

// The items of the box-size list: "50 %" to "200 %" in steps of 10.
QStringList BoxSizeItems();
constexpr int kBoxSizeStandard = 6; // "110 %"

// Every choice of the worksheet dialog that shapes the page.
struct WorksheetOptions {
    SheetKind kind = SheetKind::Arbeitsblatt;
    bool name = true;
    bool klasse = true;
    bool datum = true;
    bool fach = false;
    bool blattNr = false;
    QString title;
    QString task;
    bool answerTexts = true;   // "Antworttexte vorgeben"
    bool firstLetters = false; // "ersten Buchstaben voreintragen"
    int boxSize = kBoxSizeStandard;
    int firstQuestion = 1; // "Ab Frage Nr.:"
    bool basePicture = true;
    bool drawings = false; // "Zeichnungen einbinden (wie Lernansicht)"
    bool margins = true;   // "Ränder für Lückentext übernehmen"
    int fontAdjust = 0;    // "Schriftanpassung:" -10..10
    bool moreObjects = true; // "Weitere Objekte zeigen"
    double pictureX = 0.0;   // cm, -20..20
    double pictureY = 0.0;   // cm, at least -20
    double pictureSize = 100.0; // percent of the page width, at most 300
    bool fullWidth = false;
    bool landscape = false;
    int columns = 1; // "Spalten:" 1..20
    // Set by a change of orientation: the next build fits the picture to the page.
    bool freshFit = false;

    bool full() const { return kind == SheetKind::Arbeitsblatt || kind == SheetKind::Loesungsblatt; }
    bool solution() const
    {
        return kind == SheetKind::Loesungsblatt || kind == SheetKind::Auflegefolie;
    }
    bool cutOut() const { return kind == SheetKind::Ausschneideblatt; }
    // The object renderer's print mode of the body.
    int printMode() const;
};

// Brings the position and size fields into their ranges, as leaving them does.
void ClampPictureFields(WorksheetOptions& options);

// The options string a document keeps: ten fields, each followed by "|". A field that
// is missing or unreadable counts as 0; a first field that names no box size keeps the
// box size chosen now.
void ApplyOptionsString(const QString& text, WorksheetOptions& options);
QString OptionsString(const WorksheetOptions& options);

} // namespace lw
