/*
 * Converts between a Document's header and the fields of the properties dialog. PropertiesOf fills
 * the dialog from the header when it opens, and ApplyProperties writes the edited fields back on
 * "OK", reporting through PropertiesApplied whether the window must redraw or renumber. The target
 * point size is mapped to a list index and back, and the logo size between a page-width fraction
 * and a percent text.
 */
#include "document/documentproperties.h"

#include "common/rounding.h"
#include "document/document.h"
#include "document/picturepassword.h"

#include <algorithm>
#include <cmath>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// The last list index: the entry after the "100%" .. "10%" steps.
constexpr int kUnsichtbar = 10;

// A changed text takes the control's value and marks the Document changed.
void Take(QString& field, const QString& value, HeaderDataTyp& header)
{
    // An equal text is left alone, so an unedited field neither reassigns nor marks the header.
    if (field == value)
        return;
    field = value;
    header.Geaendert = true;
}

} // namespace

int ZielpunktIndexOf(qint32 zielpunktgroesse)
{
    // Integer division drops the units: 100 → 0, 35 → 7, 5 → 10, and sizes above 100 or below 0
    // clamp to 0 or 10.
    return std::clamp(kUnsichtbar - zielpunktgroesse / 10, 0, kUnsichtbar);
}

qint32 ZielpunktgroesseOf(int index)
{
    // Index 7 gives 30, so a stored 35 comes back as 30 after a round trip; indices outside 0..10
    // clamp first.
    return 100 - 10 * std::clamp(index, 0, kUnsichtbar);
}

QString LogoGroesseText(double logoGroesse)
{
    // The fraction is shown as a percent: 0.25 → "25.0" or "25,0", by the current locale.
    return QLocale().toString(logoGroesse * 100.0, 'f', 1);
}

double LogoGroesseOf(const QString& text)
{
    QString number = text.trimmed();
    number.replace(u',', u'.');
    bool ok = false;
    const double percent = number.toDouble(&ok);
    // Text that is no number, NaN or infinity yields 0.
    return ok && std::isfinite(percent) ? percent / 100.0 : 0.0;
}

DocumentProperties PropertiesOf(const HeaderDataTyp& h)
{
    DocumentProperties p;
    p.Titel = h.Titel;
    p.Autor = h.Autor;
    p.Bemerkung = h.Bemerkung;
    p.NumArt = h.NumArt;
    p.GeordnetArt = h.Anordnung.GeordnetArt;
    p.ZielpunktIndex = ZielpunktIndexOf(h.Zielpunktgroesse);
    p.PendingPasswort = h.BilderPasswort;
    p.Logo = h.LogoBild;
    p.LogoGroesseText = LogoGroesseText(h.LogoGroesse);
    p.LogoAusricht = h.LogoAusricht;
    p.Fusszeile = h.Fusszeile;
    p.FusszeileAusricht = h.FusszeileAusricht;
    return p;
}

PropertiesApplied ApplyProperties(Document& doc, const DocumentProperties& p, bool orderedNumbering)
{
    HeaderDataTyp& h = doc.Header;
    PropertiesApplied applied;
    Take(h.Titel, p.Titel, h);
    Take(h.Autor, p.Autor, h);
    Take(h.Bemerkung, p.Bemerkung, h);
    if (h.NumArt != p.NumArt) {
        h.NumArt = p.NumArt;
        h.Geaendert = true;
        applied.redraw = true;
    }
    if (h.Anordnung.GeordnetArt != p.GeordnetArt) {
        h.Anordnung.GeordnetArt = p.GeordnetArt;
        h.Geaendert = true;
        // A changed order asks for renumbering only while the view numbers its fields in order.
        applied.renumber = orderedNumbering;
    }
    if (const qint32 size = ZielpunktgroesseOf(p.ZielpunktIndex); size != h.Zielpunktgroesse) {
        h.Zielpunktgroesse = size;
        h.Geaendert = true;
    }
    TakePicturePassword(h, p.PendingPasswort);
    h.LogoBild = p.Logo;
    h.LogoGroesse = LogoGroesseOf(p.LogoGroesseText);
    h.LogoAusricht = p.LogoAusricht;
    h.Fusszeile = p.Fusszeile;
    h.FusszeileAusricht = p.FusszeileAusricht;
    // Logo and footer are taken without comparison, and the header counts as changed whatever the
    // fields above did.
    h.Geaendert = true;
    return applied;
}

QString TitleWithType(const QString& title, const QString& typeName)
{
    // "Atlas" and "Cluster-Übung" give "Atlas - Cluster-Übung".
    return title + u" - "_s + typeName;
}

} // namespace lw
