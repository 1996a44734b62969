#pragma once

#include <QImage>
#include <QString>

namespace lw {

class Document;
struct HeaderDataTyp;
class ProgressReporter;
struct WorksheetBranding;

// What the properties dialog holds when "OK" is pressed: the Document's descriptive and
// presentation fields as edited, the pending picture password and the worksheet logo
// and footer.
struct DocumentProperties {
    QString Titel;
    QString Autor;
    QString Bemerkung;
    qint32 NumArt = 0;
    qint32 GeordnetArt = 0;
    int ZielpunktIndex = 0; // entry of the list "100%" .. "10%", "unsichtbar"
    QString PendingPasswort;
    QImage Logo;             // none when the preview is empty
    QString LogoGroesseText; // percent of the page width, "," or "." as decimal point
    qint32 LogoAusricht = 2;
    QString Fusszeile;
    qint32 FusszeileAusricht = 0;
};

// The dialog's controls as the Document fills them when it opens.
DocumentProperties PropertiesOf(const HeaderDataTyp& header);

// The list entry of a target point size (100 → 0, ..., 0 → 10) and back.
int ZielpunktIndexOf(qint32 zielpunktgroesse);
qint32 ZielpunktgroesseOf(int index);

// "Größe des Logos" as the dialog shows it: one decimal with the locale's separator; and
// the part of the page width a typed text gives ("," and "." both read as the decimal
// point, anything that is no number as 0).
QString LogoGroesseText(double logoGroesse);
double LogoGroesseOf(const QString& text);

// What "OK" changed that the window must follow.
struct PropertiesApplied {
    bool redraw = false;   // the numbering style changed: covered fields show anew
    bool renumber = false; // the order changed while fields are numbered in order
};

// "OK": the fields in their order, each changed one marking the Document changed, the
// password taken over, logo and footer always; the Document counts as changed in any
// case. orderedNumbering: the learning view numbers its fields in order.
PropertiesApplied ApplyProperties(Document& doc, const DocumentProperties& p,
                                  bool orderedNumbering);

// What the properties dialog needs of the program around it.
class PropertiesHost {
public:
    virtual ~PropertiesHost() = default;
    virtual Document& document() = 0;
    // Whether the learning view numbers its query fields in order, and numbering them
    // in order anew.
    virtual bool numberedInOrder() const = 0;
    virtual void renumberInOrder() = 0;
    // "Für alle Dokumente des aktuellen Ordners übernehmen"; false when it ended early.
    virtual bool ApplyBrandingToFolder(const WorksheetBranding& branding,
                                       ProgressReporter& progress) = 0;
};

// "Dok.typ an Titel anfügen".
QString TitleWithType(const QString& title, const QString& typeName);

} // namespace lw
