/*
 * Reads document files in a keyed binary format into a Document, and reads only their leading
 * header for menus. ReadDocument resets the document through DocumentHost, opens the file at an
 * optional offset and lets parseDocument check the magic string and its version before
 * DocumentParser reads every section in a fixed order. Just after the magic comes a key list, and
 * each optional field is read only when its key appears there; a missing key leaves a default. One
 * ByteReader carries the position and the failure state through all sections. On failure the
 * document is closed to the empty state; on success the margins are turned into page aspect
 * choices and the host renumbers and lays out the document. ReadHeaderAt reads the header from a
 * probe of the file that grows until the header fits.
 */
#include "documentreader.h"

#include "binaryio.h"
#include "commatext.h"
#include "common/rounding.h"
#include "document.h"
#include "document/documenttypes.h"
#include "documentformat.h"
#include "documenthost.h"
#include "fileerrors.h"
#include "fontfactor.h"
#include "pictureprefetch.h"
#include "platform/cp1252.h"
#include "platform/messages.h"

#include <algorithm>
#include <QFile>
#include <QFileInfo>

namespace lw {

namespace {

const QString kUngueltigesFormat = QStringLiteral("Ungültiges Dateiformat.");
const QString kNeuereVersion = QStringLiteral(
    "Das ausgewählte Dokument wurde mit einer neueren Programmversion erstellt und kann "
    "deshalb mit der vorliegenden Lernwerk-Version nicht geöffnet werden.");

// ReadHeader starts with this much of the file and reads on only for long headers.
constexpr qint64 kHeaderProbeBytes = 64 * 1024;

// Both prefixes are accepted; characters 4 to 7 of the magic are its version.
bool hasMagic(const QByteArray& magic)
{
    return magic.startsWith("LWD-") || magic.startsWith("QRF-");
}

// has reports whether the key text occurs anywhere in the stored list bytes; the list is not split
// at its commas.
class KeyList {
public:
    explicit KeyList(QByteArray list)
        : m_list(std::move(list))
    {}
    bool has(const char* key) const { return m_list.contains(key); }

private:
    QByteArray m_list;
};

// Items from the key list through DokTyp; shared by the full and the header read.
void readLeadingHeader(ByteReader& r, const KeyList& keys, HeaderDataTyp& h)
{
    // The two code page values are skipped.
    if (keys.has(keys::CodePage)) {
        r.readInt32();
        r.readInt32();
    }
    // These four strings are present in every file, whatever its keys.
    h.DokVersion = r.readString();
    h.Titel = r.readString();
    h.Autor = r.readString();
    h.Bemerkung = r.readString();
    if (keys.has(keys::Lueckentext))
        h.Lueckentext = r.readString();
    if (keys.has(keys::Fragentext))
        h.Fragentext = r.readString();
    if (keys.has(keys::AnzFrageNummern))
        h.AnzFrageNummern = r.readInt32();
    if (keys.has(keys::DokTyp))
        h.DokTyp = r.readInt32();
}

// One forward pass over the fields after the magic.
class DocumentParser {
public:
    // Initialising keys reads the key list from the reader, so a parser must be made right after
    // the magic has been read.
    DocumentParser(ByteReader& reader, Document& doc, const QByteArray& version,
                   bool objectEditorOpen)
        : r(reader)
        , keys(reader.readBytes())
        , d(doc)
        , h(doc.Header)
        , version(version)
        , editorOpen(objectEditorOpen)
    {}

    bool parse()
    {
        // The order of the sections is the order the writer stores them in; moving a call shifts
        // every later field.
        readLeadingHeader(r, keys, h);
        readLayoutHeader();
        // Sections that loop check r.ok() first; parse returns r.ok() after everything, so a
        // failure anywhere makes the whole read fail.
        if (r.ok() && HasCellTable(h.DokTyp, h.DokUnterTyp))
            readCellTable();
        if (r.ok() && h.DokTyp == kDokTypCluster && keys.has(keys::SpaltenHtgd))
            readColumnBackgrounds();
        if (r.ok() && h.DokTyp == kDokTypKreuzwortraetsel)
            readCrossword();
        readWorksheetHeader();
        readObjects();
        d.Basisbild = r.readPicture();
        return r.ok();
    }

private:
    void readLayoutHeader()
    {
        if (keys.has(keys::RandErw))
            h.RandErw = r.readRect();
        if (keys.has(keys::NumArt))
            h.NumArt = r.readInt32();
        if (keys.has(keys::GeordnetArt))
            h.Anordnung.GeordnetArt = r.readInt32();
        // Either margin key reads a rect; without one the margins follow DokTyp, which the leading
        // header has already read.
        if (keys.has(keys::EinrueckRand) || keys.has(keys::EinrueckRandAlt))
            h.EinrueckRand = r.readRect();
        else
            h.EinrueckRand = DefaultMargins(h.DokTyp);
        if (keys.has(keys::HtgdCol))
            h.HtgdCol = r.readInt32();
        if (keys.has(keys::BasisbildDeck))
            h.BasisbildDeck = r.readInt32();
        if (keys.has(keys::MinLuecke))
            h.MinLuecke = r.readInt32();
        if (keys.has(keys::DokUnterTyp))
            h.DokUnterTyp = r.readInt32();
    }

    void readCellTable()
    {
        if (keys.has(keys::TabelleZeilen))
            h.LueckenTabelleZeilen = r.readInt32();
        if (keys.has(keys::TabelleSpalten))
            h.LueckenTabelleSpalten = r.readInt32();
        // The limits guard the indexing into Zellen below; a count out of range, e.g. one row more
        // than kZellenZeilen, fails the read. The check also applies to counts left from before
        // when the keys are absent.
        if (h.LueckenTabelleZeilen < 0 || h.LueckenTabelleZeilen > kZellenZeilen ||
            h.LueckenTabelleSpalten < 0 || h.LueckenTabelleSpalten > kZellenSpalten) {
            r.fail();
            return;
        }
        // Without the TabelleBild key a cell carries its text only.
        const bool withArt = keys.has(keys::TabelleBild);
        const bool withLink = keys.has(keys::TabelleBildLink);
        for (int row = 0; row < h.LueckenTabelleZeilen && r.ok(); ++row) {
            for (int col = 0; col < h.LueckenTabelleSpalten && r.ok(); ++col) {
                lueckentabellearrtyp& cell = h.Zellen[row][col];
                cell.Text = r.readString();
                if (!withArt)
                    continue;
                cell.Art = r.readInt32();
                // Only picture cells carry picture, identifier, size and fitting, and only with
                // TabelleBildLink also a file and a practice flag.
                if (!IsPictureCell(h.DokTyp, cell.Art))
                    continue;
                cell.Bild = r.readPicture();
                cell.BildKenn = r.readString();
                cell.Groesse = r.readInt32();
                cell.BildkarteAnpassen = r.readInt32();
                if (withLink) {
                    cell.Datei = r.readString();
                    cell.InUebung = r.readInt32();
                }
            }
        }
        if (keys.has(keys::TabelleLinie))
            h.LueckenTabelleLinie = r.readInt32();
        if (keys.has(keys::TabelleLinieCol))
            h.LueckenTabelleLinieCol = r.readInt32();
    }

    void readColumnBackgrounds()
    {
        // One colour and one opacity per column, for as many columns as the header gives.
        for (int col = 0; col < h.LueckenTabelleSpalten && r.ok(); ++col) {
            h.SpaltenHtgd[col].Farbe = r.readInt32();
            h.SpaltenHtgd[col].Deckkraft = r.readInt32();
        }
    }

    void readCrossword()
    {
        // The stored grid dimensions are skipped; each loop reads as many strings as the fixed
        // grid and clue arrays hold.
        r.readInt32();
        r.readInt32();
        for (auto& column : h.Gitter) {
            for (auto& cell : column)
                cell = r.readString();
        }
        r.readInt32();
        for (auto& clue : h.BeschreibungW)
            clue = r.readString();
        r.readInt32();
        for (auto& clue : h.BeschreibungS)
            clue = r.readString();
        h.FeldHtgdCol = r.readInt32();
        h.FeldRandCol = r.readInt32();
        h.WortAnkerCol = r.readInt32();
        h.FeldschriftCol = r.readInt32();
        h.BeschreibungCol = r.readInt32();
        // Files older than kVersionAktuell have no title colour, so the title takes the
        // description colour. version is compared byte by byte.
        h.BeschreibungTitelCol = version >= kVersionAktuell ? r.readInt32() : h.BeschreibungCol;
    }

    void readWorksheetHeader()
    {
        // The writer stores toCp1252 bytes passed through scramblePassword; reading passes them
        // through scramblePassword again and decodes cp1252.
        if (keys.has(keys::BilderPasswort))
            h.BilderPasswort = fromCp1252(scramblePassword(r.readBytes()));
        if (keys.has(keys::Schriftart)) {
            d.Schriftart = r.readString();
            // Marks that the font came from the file; otherwise the program's font set in
            // ReadDocument stays.
            d.SchriftartAusDatei = true;
        }
        if (keys.has(keys::Arbeitsblatt))
            h.Arbeitsblatt = r.readString();
        if (keys.has(keys::ABAufgabe))
            h.ABAufgabe = r.readString();
        if (keys.has(keys::TextCol))
            h.TextCol = r.readInt32();
        if (keys.has(keys::FragBtnHtgdCol))
            h.FragBtnHtgdCol = r.readInt32();
        if (keys.has(keys::FragBtnTextCol))
            h.FragBtnTextCol = r.readInt32();
        if (keys.has(keys::LueckentextCol))
            h.LueckentextCol = r.readInt32();
        if (keys.has(keys::ABLogo)) {
            // Only the value 1 is followed by a picture; any other value leaves LogoBild as the
            // reset document had it, while size, alignment and footer are always read.
            if (r.readInt32() == 1)
                h.LogoBild = r.readPicture();
            h.LogoGroesse = r.readDouble();
            h.LogoAusricht = r.readInt32();
            h.Fusszeile = r.readString();
            h.FusszeileAusricht = r.readInt32();
        }
        if (keys.has(keys::Zielpunktgroesse))
            h.Zielpunktgroesse = r.readInt32();
    }

    void readObjects()
    {
        // Each object takes at least kMinObjektBytes, so a count that cannot fit in the remaining
        // bytes, or a negative one, fails before anything is appended.
        const qint32 count = r.readInt32();
        if (count < 0 || count > r.remaining() / kMinObjektBytes) {
            r.fail();
            return;
        }
        for (qint32 i = 0; i < count && r.ok(); ++i)
            d.Objektliste.append(readObject());
        if (!r.ok())
            return;
        // The z-range is widened from whatever the header holds to cover every object read.
        for (const ObjDataTyp& o : std::as_const(d.Objektliste)) {
            h.ZIndexMin = std::min(h.ZIndexMin, o.ZIndex);
            h.ZIndexMax = std::max(h.ZIndexMax, o.ZIndex);
        }
        // The conversion depends on d.Schriftart, which readWorksheetHeader has set before the
        // objects are read.
        if (version < kVersionBildgroessen)
            convertOldPictureSizes();
    }

    ObjDataTyp readObject()
    {
        ObjDataTyp o;
        o.Sx = r.readDouble();
        o.Sy = r.readDouble();
        o.Kx = r.readDouble();
        o.Ky = r.readDouble();
        o.Text = decodeObjectText(r.readString());
        o.KAusr = r.readInt32();
        o.TAusr = r.readInt32();
        o.Ebene = r.readInt32();
        o.Typ = r.readInt32();
        o.Sline = r.readInt32();
        o.Fsize = r.readInt32();
        o.KAusrLetzte = r.readInt32();
        const bool point = IsPoint(o.Typ);
        // Absent keys give defaults: question number -1, line width 1, white background, picture
        // opacity 100, the rest 0.
        o.FrageNummer = keys.has(keys::FrageNummer) ? r.readInt32() : -1;
        o.Stil = keys.has(keys::Stil) ? r.readInt32() : 0;
        o.Farbe = keys.has(keys::Farbe) ? r.readInt32() : 0;
        o.LinieFarbe = keys.has(keys::LinieFarbe) ? r.readInt32() : 0;
        o.LinieDicke = keys.has(keys::LinieDicke) ? r.readInt32() : 1;
        o.Untertyp = keys.has(keys::Untertyp) ? r.readInt32() : 0;
        o.AntwortAnz = keys.has(keys::AntwortAnz) ? r.readInt32() : 0;
        o.ZIndex = keys.has(keys::ZIndex) ? r.readInt32() : 0;
        o.HFarbe = keys.has(keys::HFarbe) ? r.readInt32() : 0xFFFFFF;
        o.HDeck = keys.has(keys::HDeck) ? r.readInt32() : 0;
        // Points of files without PktHtgdDeck get an opaque background.
        if (point && !keys.has(keys::PktHtgdDeck))
            o.HDeck = 100;
        o.PktCap = keys.has(keys::PktCap) ? r.readString() : DefaultPointCaption(o.Typ);
        if (keys.has(keys::PktCap2))
            o.PktCap2 = r.readString();
        // Files without PktCap give points white text and their kind's background, overriding
        // colours read above.
        if (point && !keys.has(keys::PktCap)) {
            o.Farbe = 0xFFFFFF;
            o.HFarbe = DefaultPointBackground(o.Typ);
        }
        if (keys.has(keys::BildKenn))
            o.BildKenn = r.readString();
        o.BildDeck = keys.has(keys::BildDeck) ? r.readInt32() : 100;
        if (keys.has(keys::BildkarteAnpassen))
            o.BildkarteAnpassen = r.readInt32();
        if (keys.has(keys::PunktInUebung))
            o.PunktInUebung = r.readInt32();
        if (CarriesPicture(o.Typ))
            o.Bild = r.readPicture();
        // Picture answers exist only for MC questions with Untertyp 1, at most kBildAntwAnzahl and
        // AntwortAnz of them; the writer uses the same bounds.
        if (keys.has(keys::BildAntw) && IsMCQuestion(o.Typ) && o.Untertyp == 1) {
            for (int i = 0; i < kBildAntwAnzahl && i < o.AntwortAnz && r.ok(); ++i)
                o.BildAntw[i] = r.readPicture();
        }
        if (keys.has(keys::MCInfoLinkData) && IsMCQuestion(o.Typ)) {
            for (qint32& value : o.MCInfoLinkData)
                value = r.readInt32();
        }
        // Clears the object's working state, which depends on whether the object editor is open.
        o.resetWorkingState(editorOpen);
        return o;
    }

    // Before the current sizes, picture sizes were steps of the document font's height.
    void convertOldPictureSizes()
    {
        // Example: Fsize 3 with f 1.5 gives ((6 + 22) × 1.5 − 22) / 2 = 10; with f 1.0 the size
        // stays 3.
        const double f = FontHeightFactor(d.Schriftart);
        for (ObjDataTyp& o : d.Objektliste) {
            if (o.Typ == kTypAbfrageBild || o.Typ == kTypFixesBild || o.Typ == kTypBildLink)
                o.Fsize = roundHalfEven(((2.0 * o.Fsize + 22.0) * f - 22.0) / 2.0);
        }
    }

    ByteReader& r;
    KeyList keys;
    Document& d;
    HeaderDataTyp& h;
    QByteArray version;
    bool editorOpen;
};

// The page aspect choices that make the canvas layout reproduce the stored margins.
void deriveAnordnung(Document& doc)
{
    // The canvas is the picture grown by its margins. Example: picture 800×600, margins left 0.1,
    // right 0.1, top 0, bottom 0.2: canvas 960×720, BildPosX 50, BildPosY 0, BildGroesse 100 ×
    // max(800/960, 600/720) ≈ 83.3.
    HeaderDataTyp& h = doc.Header;
    const RandTyp& m = h.RandErw;
    const double w = doc.Basisbild.width();
    const double ht = doc.Basisbild.height();
    const int cw = roundHalfEven((1.0 + m.Links + m.Rechts) * w);
    const int ch = roundHalfEven((1.0 + m.Oben + m.Unten) * ht);
    AnordnungTyp& a = h.Anordnung;
    a.SeitRatioArt = 1;
    a.SeitRatioBreite = cw;
    a.SeitRatioHoehe = ch;
    const double horizontal = m.Links + m.Rechts;
    const double vertical = m.Oben + m.Unten;
    // Without margins on an axis the picture is centred on it.
    a.BildPosX = horizontal > 0.0 ? 100.0 * m.Links / horizontal : 50.0;
    a.BildPosY = vertical > 0.0 ? 100.0 * m.Oben / vertical : 50.0;
    // Only broken margins make the canvas vanish; the picture then fills it.
    a.BildGroesse = (cw > 0 && ch > 0) ? 100.0 * std::max(w / cw, ht / ch) : 100.0;
}

// The state a failed read leaves: a new document without objects showing the host's start picture.
void closeToEmpty(Document& doc, DocumentHost& host)
{
    doc.NewDocument(host.seitRatioVorgabe());
    doc.ClearObjects();
    doc.Basisbild = host.startPicture();
}

// Parses the file from its position on; specific receives a message to show before the
// general one.
bool parseDocument(Document& doc, QFile& file, qint64 length, bool editorOpen,
                   DocumentHost& host, QString& specific)
{
    // The reader may use the rest of the file from its position, or length bytes when that is
    // less, so an embedded document cannot run into the next one.
    const qint64 rest = file.size() - file.pos();
    ByteReader r(file, length >= 0 ? std::min(length, rest) : rest);
    const QByteArray magic = r.readBytes();
    if (!r.ok())
        return false;
    if (!hasMagic(magic)) {
        specific = kUngueltigesFormat;
        return false;
    }
    // A version above kVersionAktuell is refused with its own message before anything of doc is
    // changed.
    const QByteArray version = magic.mid(4, 4);
    if (version > kVersionAktuell) {
        specific = kNeuereVersion;
        return false;
    }
    // The busy state begins only after magic and version pass; ReadDocument clears it on both
    // outcomes.
    host.setBusy(true);
    doc.ClearObjects();
    doc.FormatKennung = magic;
    DocumentParser parser(r, doc, version, editorOpen);
    return parser.parse();
}

// The file is read as it is parsed rather than loaded whole first, which would copy
// every picture once more before decoding it.
bool openAt(QFile& file, qint64 startOffset)
{
    // An offset of 0 or less reads from the start; one past the end of the file fails.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return startOffset <= 0 || (startOffset <= file.size() && file.seek(startOffset));
}

} // namespace

// Resets doc before parsing, so a failed read never leaves a part of the old document. The
// remembered file name is taken before NewDocument resets the header.
bool ReadDocument(Document& doc, const QString& path, bool takeFolder, qint64 startOffset,
                  Messages& messages, DocumentHost& host, qint64 length)
{
    // Pictures decoded ahead at start-up serve the first document read only.
    const struct DropPrefetchAtEnd {
        // Runs on every return, the early one for a missing file included.
        ~DropPrefetchAtEnd() { DropPrefetchedPictures(); }
    } dropPrefetch;
    host.resetDrawingTool();
    if (!QFileInfo(path).isFile()) {
        messages.error(FileMissingMessage(path));
        return false;
    }
    const bool editorOpen = host.objectEditorOpen();
    if (editorOpen)
        host.dropEditorSelection();
    host.rememberPreviousDocument(doc.Header.Dateiname);
    doc.NewDocument(host.seitRatioVorgabe());
    doc.ClearObjects();
    // A file without a font of its own is shown in the program's font.
    doc.Schriftart = host.currentFontName();

    QString specific;
    QFile file(path);
    const bool ok =
        openAt(file, startOffset) && parseDocument(doc, file, length, editorOpen, host, specific);
    file.close();
    if (!ok) {
        host.setBusy(false);
        // The specific message comes first, the general one for the path always.
        if (!specific.isEmpty())
            messages.error(specific);
        messages.error(FileUnreadableMessage(path));
        closeToEmpty(doc, host);
        return false;
    }

    doc.Header.Dateiname = path;
    // The aspect choices need the margins and the base picture, so they follow a complete read.
    deriveAnordnung(doc);
    host.clearTopicMark();
    host.resetZoom();
    host.renumber(doc);
    // Single questions keep the objects of the file, which an author may have placed
    // anew; their layout makes objects only on the editor's OK.
    host.runLayout(doc, doc.Header.DokTyp != kDokTypEinzelfragen);
    if (takeFolder)
        host.takeFolder(path);
    host.resetLastMousePosition();
    // Cleared after renumbering and layout, so a freshly read document counts as unchanged.
    doc.Header.Geaendert = false;
    host.setBusy(false);
    return true;
}

bool ReadHeader(const QString& path, HeaderDataTyp& header, QByteArray* magic)
{
    return ReadHeaderAt(path, 0, -1, header, magic);
}

// Fails silently on a missing or irregular file, a negative offset or an offset past the end.
bool ReadHeaderAt(const QString& path, qint64 offset, qint64 length, HeaderDataTyp& header,
                  QByteArray* magic)
{
    // Only a regular file: opening a named pipe would wait for a writer forever.
    if (!QFileInfo(path).isFile() || offset < 0)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || offset > file.size())
        return false;
    const qint64 available = file.size() - offset;
    // A negative length allows the rest of the file from offset.
    const qint64 limit = length >= 0 ? std::min(length, available) : available;
    qint64 want = std::min(kHeaderProbeBytes, limit);
    while (true) {
        if (!file.seek(offset))
            return false;
        const QByteArray data = file.read(want);
        ByteReader r(data);
        HeaderDataTyp h;
        const QByteArray first = r.readBytes();
        // A readable first string that is no magic fails at once; a first string cut off by the
        // probe gets a larger probe.
        if (r.ok() && !hasMagic(first))
            return false;
        const KeyList keys(r.readBytes());
        readLeadingHeader(r, keys, h);
        if (r.ok()) {
            header = std::move(h);
            if (magic)
                *magic = first;
            return true;
        }
        // A long header: read on, but never more than the file or the document holds.
        if (!r.ranOut() || data.size() < want || want >= limit)
            return false;
        // Each retry quadruples the probe, capped at the limit.
        want = std::min(want * 4, limit);
    }
}

} // namespace lw
