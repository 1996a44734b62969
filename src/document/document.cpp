/*
 * Holds a document in memory: the header with its defaults, the object list and the base picture.
 * It also maps type codes to names, margins, and point captions and colours. The deleting methods
 * ask through Messages first. DeleteAuthoredObjects also has the host rerun the type's layout so
 * that generated objects are rebuilt, then marks the header changed and redraws.
 */
#include "document.h"

#include "document/documenttypes.h"
#include "documenthost.h"
#include "platform/messages.h"

namespace lw {

namespace {

// These five colours are cycled over the twelve column backgrounds.
constexpr std::array<Colour, 5> kSpaltenFarben = {0xBEFF7F, 0xBF7FFF, 0xFFC080, 0x7FBFFF, 0xFF7FBE};

const QString kFrageAlleLoeschen = QStringLiteral(
    "Wirklich alle Beschriftungs- und Bildobjekte sowie Infopunkte löschen?\r\n"
    "Ggf. vorhandene Inhalte eines anderen Dokumententyps (wie Lückentext, Einzelfragen, "
    "Multiple-Choice-Fragen, etc.) bleiben erhalten.");
const QString kKeineObjekte = QStringLiteral("Es sind keine zu löschenden Objekte vorhanden.");
const QString kFrageBasisbildLoeschen = QStringLiteral("Basisbild wirklich löschen?");

} // namespace

HeaderDataTyp::HeaderDataTyp()
{
    // Column i takes colour i % 5 with opacity 50. For example, column 7 takes the third colour.
    for (int i = 0; i < kSpaltenHtgdAnzahl; ++i)
        SpaltenHtgd[i] = {kSpaltenFarben[i % kSpaltenFarben.size()], 50};
}

void ObjDataTyp::resetWorkingState(bool objectEditorOpen)
{
    // With the object editor open, objects start uncovered. The -1 values mean that no number,
    // box, size limit or pair is set.
    Zustand = objectEditorOpen ? kZustandAufgedeckt : kZustandVerdeckt;
    Nummer = -1;
    ZielFehler = 0;
    KartenFehler = 0;
    Rahmen = {-1.0, -1.0, -1.0, -1.0};
    MaxBreite = -1.0;
    MaxHoehe = -1.0;
    UebungDaten = {0, 0, 0, 0};
    UebungPaar = {-1, -1};
}

Document::Document()
{
    NewDocument();
}

void Document::NewDocument(const SeitRatioVorgabe& vorgabe)
{
    // The header is replaced whole, so earlier header content is lost. Margins come from
    // DefaultMargins for type code 0.
    Header = HeaderDataTyp();
    Header.EinrueckRand = DefaultMargins(0);
    Header.Anordnung.SeitRatioArt = vorgabe.SeitRatioArt;
    Header.Anordnung.SeitRatioBreite = vorgabe.SeitRatioBreite;
    Header.Anordnung.SeitRatioHoehe = vorgabe.SeitRatioHoehe;
    SchriftartAusDatei = false;
    // Clearing FormatKennung means the document no longer reports the format of an earlier file.
    FormatKennung.clear();
}

void Document::ClearObjects()
{
    Objektliste.clear();
}

int Document::AddObject(qint32 typ, qint32 ebene, const QString& text, qint32 fsize, double sx,
                        double sy, double kx, double ky, qint32 frageNummer)
{
    ObjDataTyp obj;
    obj.Typ = typ;
    obj.Ebene = ebene;
    obj.Text = text;
    obj.Fsize = fsize;
    obj.Sx = sx;
    obj.Sy = sy;
    obj.Kx = kx;
    obj.Ky = ky;
    obj.FrageNummer = frageNummer;
    // New objects take the header's text colour. Points get a full background opacity of 100, and
    // other objects get 0.
    obj.Farbe = Header.TextCol;
    obj.HDeck = IsPoint(typ) ? 100 : 0;
    Objektliste.append(std::move(obj));
    // The new object is always appended, so its index is the last one.
    return static_cast<int>(Objektliste.size() - 1);
}

void Document::DeleteObject(int index)
{
    // An out-of-range index is ignored.
    if (index >= 0 && index < Objektliste.size())
        Objektliste.removeAt(index);
}

bool Document::DeleteAuthoredObjects(Messages& messages, DocumentHost& host)
{
    // With no objects, the user is told so and nothing is asked.
    if (Objektliste.isEmpty()) {
        messages.information(kKeineObjekte);
        return false;
    }
    if (messages.ask(kFrageAlleLoeschen, Messages::Buttons::YesNo) != Messages::Answer::Yes)
        return false;
    // Only objects typed below kTypErsterGenerierter are removed. The runLayout call with
    // createObjects then rebuilds the generated objects, before the change mark and the redraw.
    Objektliste.removeIf([](const ObjDataTyp& o) { return o.Typ < kTypErsterGenerierter; });
    host.runLayout(*this, true);
    Header.Geaendert = true;
    host.redraw();
    return true;
}

void Document::SetBasisbild(const QImage& bild)
{
    Basisbild = bild;
}

bool Document::ClearBasisbild(Messages& messages, const QImage& startbild)
{
    if (messages.ask(kFrageBasisbildLoeschen, Messages::Buttons::YesNo) != Messages::Answer::Yes)
        return false;
    // Without a start picture, the size falls back to 870 x 609.
    const QSize size = startbild.isNull() ? QSize(870, 609) : startbild.size();
    QImage bild(size, QImage::Format_RGB32);
    const Colour c = Header.HtgdCol;
    // Colour is 0x00BBGGRR. For example, 0xFF8000 gives red 0x00, green 0x80 and blue 0xFF.
    bild.fill(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    Basisbild = bild;
    return true;
}

bool Document::IsPresent() const
{
    // A subtype other than kUnterTypLueckentext also counts as content.
    return !Header.Dateiname.isEmpty() || Header.Geaendert || !Header.Titel.isEmpty() ||
           !Header.Lueckentext.isEmpty() || Header.DokUnterTyp != kUnterTypLueckentext ||
           !Header.Fragentext.isEmpty() || !Objektliste.isEmpty();
}

QString TypeName(qint32 dokTyp, qint32 dokUnterTyp)
{
    switch (dokTyp) {
    case kDokTypFreieZuordnung:
        return QStringLiteral("Freie Text-Bild-/Bild-Text-Zuordnung");
    case kDokTypLueckentext:
        // The subtype matters only for cloze documents.
        switch (dokUnterTyp) {
        case kUnterTypTabellarisch:
            return QStringLiteral("Tabellarische Text-Bild-/Bild-Text-Zuordnung");
        case kUnterTypCTest:
            return QStringLiteral("C-Test");
        case kUnterTypLueckentextFalschwoerter:
            return QStringLiteral("Lückentext mit Falschwörtern");
        case kUnterTypCTestFalschwoerter:
            return QStringLiteral("C-Test mit Falschwörtern");
        default:
            return QStringLiteral("Lückentext");
        }
    case kDokTypEinzelfragen:
        return QStringLiteral("Einzelfragen");
    case kDokTypMultipleChoice:
        return QStringLiteral("Multiple-Choice-Fragen");
    case kDokTypCluster:
        return QStringLiteral("Cluster-Übung");
    case kDokTypUeberKreuz:
        return QStringLiteral("Über-Kreuz-Zuordnung");
    case kDokTypKreuzwortraetsel:
        return QStringLiteral("Kreuzworträtsel");
    // Unknown types get an empty name.
    default:
        return {};
    }
}

RandTyp DefaultMargins(qint32 dokTyp)
{
    // The margins are fractions of the page in the order left, top, right, bottom. Unknown types
    // get no margins.
    switch (dokTyp) {
    case kDokTypLueckentext:
        return {0.035, 0.01, 0.035, 0.0};
    case kDokTypEinzelfragen:
        return {0.1, 0.165, 0.05, 0.195};
    case kDokTypMultipleChoice:
        return {0.05, 0.04, 0.05, 0.045};
    case kDokTypCluster:
    case kDokTypUeberKreuz:
        return {0.035, 0.03, 0.035, 0.03};
    case kDokTypKreuzwortraetsel:
        return {0.035, 0.035, 0.035, 0.035};
    default:
        return {0.0, 0.0, 0.0, 0.0};
    }
}

bool IsPoint(qint32 typ)
{
    return typ == kTypInfopunkt || typ == kTypLink || typ == kTypDokLink;
}

QString DefaultPointCaption(qint32 typ)
{
    switch (typ) {
    case kTypInfopunkt:
        return QStringLiteral("Info");
    case kTypLink:
        return QStringLiteral("Link");
    case kTypDokLink:
        return QStringLiteral("Dok.");
    default:
        return {};
    }
}

Colour DefaultPointBackground(qint32 typ)
{
    switch (typ) {
    case kTypInfopunkt:
        return 0xFD5F00;
    case kTypLink:
        return 0x2F35A4;
    case kTypDokLink:
        return 0x4A9829;
    default:
        // Non-point types get a white background.
        return 0xFFFFFF;
    }
}

bool HasCellTable(qint32 dokTyp, qint32 dokUnterTyp)
{
    return (dokTyp == kDokTypLueckentext && dokUnterTyp == kUnterTypTabellarisch) ||
           dokTyp == kDokTypCluster || dokTyp == kDokTypUeberKreuz;
}

} // namespace lw
