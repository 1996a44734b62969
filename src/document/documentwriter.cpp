/*
 * Serializes a Document in the current format, in the section and field order that the reader in
 * this program expects. DocumentSerializer writes the magic, a fixed key list, the header, the
 * type-specific sections, the worksheet header, every object and the base picture through one
 * ByteWriter, whose state decides the result. WriteDocumentTo writes to any device; WriteDocument
 * writes to a path through writeFileAtomically and only on success records the path and marks the
 * document unchanged.
 */
#include "documentwriter.h"

#include "binaryio.h"
#include "commatext.h"
#include "document.h"
#include "document/documenttypes.h"
#include "documentformat.h"
#include "documentreader.h"
#include "fileerrors.h"
#include "platform/atomicfile.h"
#include "platform/cp1252.h"
#include "platform/messages.h"

#include <algorithm>
#include <QIODevice>

namespace lw {

namespace {

// Every key the writer announces; the fields follow in the same order.
QByteArray fullKeyList()
{
    static const char* const all[] = {
        keys::Lueckentext,     keys::Fragentext,     keys::AnzFrageNummern,
        keys::DokTyp,          keys::RandErw,        keys::NumArt,
        keys::GeordnetArt,     keys::EinrueckRand,   keys::HtgdCol,
        keys::BasisbildDeck,   keys::MinLuecke,      keys::DokUnterTyp,
        keys::TabelleZeilen,   keys::TabelleSpalten, keys::TabelleBildLink,
        keys::TabelleLinieCol, keys::SpaltenHtgd,    keys::BilderPasswort,
        keys::Schriftart,      keys::Arbeitsblatt,   keys::ABAufgabe,
        keys::TextCol,         keys::FragBtnHtgdCol, keys::FragBtnTextCol,
        keys::LueckentextCol,  keys::ABLogo,         keys::Zielpunktgroesse,
        keys::FrageNummer,     keys::Stil,           keys::Farbe,
        keys::LinieFarbe,      keys::LinieDicke,     keys::Untertyp,
        keys::AntwortAnz,      keys::ZIndex,         keys::HFarbe,
        keys::HDeck,           keys::PktHtgdDeck,    keys::PktCap2,
        keys::BildKenn,        keys::BildDeck,       keys::BildkarteAnpassen,
        keys::PunktInUebung,   keys::BildAntw,       keys::MCInfoLinkData,
    };
    QByteArray list;
    for (const char* key : all) {
        // Keys are joined with commas between them and none at the end: "a,b,c".
        if (!list.isEmpty())
            list += ',';
        list += key;
    }
    return list;
}

class DocumentSerializer {
public:
    DocumentSerializer(const Document& doc, QIODevice& device)
        : d(doc)
        , h(doc.Header)
        , w(device)
    {}

    bool write()
    {
        // The reader compares bytes 4 to 7 of this magic with its current version.
        w.writeBytes(kDokumentMagic);
        w.writeBytes(fullKeyList());
        w.writeString(h.DokVersion);
        w.writeString(h.Titel);
        w.writeString(h.Autor);
        w.writeString(h.Bemerkung);
        w.writeString(h.Lueckentext);
        w.writeString(h.Fragentext);
        w.writeInt32(h.AnzFrageNummern);
        w.writeInt32(h.DokTyp);
        w.writeRect(h.RandErw);
        w.writeInt32(h.NumArt);
        w.writeInt32(h.Anordnung.GeordnetArt);
        w.writeRect(h.EinrueckRand);
        w.writeInt32(h.HtgdCol);
        w.writeInt32(h.BasisbildDeck);
        w.writeInt32(h.MinLuecke);
        w.writeInt32(h.DokUnterTyp);
        // The same tests as the reader's decide the sections, so both agree on which are present.
        if (HasCellTable(h.DokTyp, h.DokUnterTyp))
            writeCellTable();
        if (h.DokTyp == kDokTypCluster)
            writeColumnBackgrounds();
        if (h.DokTyp == kDokTypKreuzwortraetsel)
            writeCrossword();
        writeWorksheetHeader();
        w.writeInt32(static_cast<qint32>(d.Objektliste.size()));
        for (const ObjDataTyp& o : d.Objektliste)
            writeObject(o);
        w.writePicture(d.Basisbild);
        return w.ok();
    }

private:
    // Clamping keeps indexing of Zellen and SpaltenHtgd inside the arrays; a count of -3 writes 0
    // and no cells. The clamped counts are written, so the reader's range check passes.
    int rows() const { return std::clamp(h.LueckenTabelleZeilen, 0, kZellenZeilen); }
    int columns() const { return std::clamp(h.LueckenTabelleSpalten, 0, kZellenSpalten); }

    void writeCellTable()
    {
        w.writeInt32(rows());
        w.writeInt32(columns());
        for (int row = 0; row < rows(); ++row) {
            for (int col = 0; col < columns(); ++col) {
                const lueckentabellearrtyp& cell = h.Zellen[row][col];
                w.writeString(cell.Text);
                // Every cell stores its kind; only picture cells add picture, identifier, size,
                // fitting, file and practice flag.
                w.writeInt32(cell.Art);
                if (!IsPictureCell(h.DokTyp, cell.Art))
                    continue;
                w.writePicture(cell.Bild);
                w.writeString(cell.BildKenn);
                w.writeInt32(cell.Groesse);
                w.writeInt32(cell.BildkarteAnpassen);
                w.writeString(cell.Datei);
                w.writeInt32(cell.InUebung);
            }
        }
        w.writeInt32(h.LueckenTabelleLinie);
        w.writeInt32(h.LueckenTabelleLinieCol);
    }

    void writeColumnBackgrounds()
    {
        // One colour and one opacity per clamped column.
        for (int col = 0; col < columns(); ++col) {
            w.writeInt32(h.SpaltenHtgd[col].Farbe);
            w.writeInt32(h.SpaltenHtgd[col].Deckkraft);
        }
    }

    void writeCrossword()
    {
        // The reader skips these counts and reads as many strings as its fixed arrays hold.
        w.writeInt32(kGitterGroesse);
        w.writeInt32(kGitterGroesse);
        for (const auto& column : h.Gitter) {
            for (const QString& cell : column)
                w.writeString(cell);
        }
        w.writeInt32(kGitterGroesse);
        for (const QString& clue : h.BeschreibungW)
            w.writeString(clue);
        w.writeInt32(kGitterGroesse);
        for (const QString& clue : h.BeschreibungS)
            w.writeString(clue);
        w.writeInt32(h.FeldHtgdCol);
        w.writeInt32(h.FeldRandCol);
        w.writeInt32(h.WortAnkerCol);
        w.writeInt32(h.FeldschriftCol);
        w.writeInt32(h.BeschreibungCol);
        // Always written; the reader takes it only for files of version kVersionAktuell or later.
        w.writeInt32(h.BeschreibungTitelCol);
    }

    void writeWorksheetHeader()
    {
        // The password goes to cp1252 and through scramblePassword; the reader reverses both.
        w.writeBytes(scramblePassword(toCp1252(h.BilderPasswort)));
        w.writeString(d.Schriftart);
        w.writeString(h.Arbeitsblatt);
        w.writeString(h.ABAufgabe);
        w.writeInt32(h.TextCol);
        w.writeInt32(h.FragBtnHtgdCol);
        w.writeInt32(h.FragBtnTextCol);
        w.writeInt32(h.LueckentextCol);
        // Flag 1 precedes a picture; without a logo flag 0 stands alone and size, alignment and
        // footer follow either way.
        const bool logo = !h.LogoBild.isNull();
        w.writeInt32(logo ? 1 : 0);
        if (logo)
            w.writePicture(h.LogoBild);
        w.writeDouble(h.LogoGroesse);
        w.writeInt32(h.LogoAusricht);
        w.writeString(h.Fusszeile);
        w.writeInt32(h.FusszeileAusricht);
        w.writeInt32(h.Zielpunktgroesse);
    }

    void writeObject(const ObjDataTyp& o)
    {
        w.writeDouble(o.Sx);
        w.writeDouble(o.Sy);
        w.writeDouble(o.Kx);
        w.writeDouble(o.Ky);
        w.writeString(encodeObjectText(o.Text));
        w.writeInt32(o.KAusr);
        w.writeInt32(o.TAusr);
        w.writeInt32(o.Ebene);
        w.writeInt32(o.Typ);
        w.writeInt32(o.Sline);
        w.writeInt32(o.Fsize);
        w.writeInt32(o.KAusrLetzte);
        // Every optional object field is written, so the reader's defaults apply only to files
        // that lack their keys.
        w.writeInt32(o.FrageNummer);
        w.writeInt32(o.Stil);
        w.writeInt32(o.Farbe);
        w.writeInt32(o.LinieFarbe);
        w.writeInt32(o.LinieDicke);
        w.writeInt32(o.Untertyp);
        w.writeInt32(o.AntwortAnz);
        w.writeInt32(o.ZIndex);
        w.writeInt32(o.HFarbe);
        w.writeInt32(o.HDeck);
        w.writeString(o.PktCap);
        w.writeString(o.PktCap2);
        w.writeString(o.BildKenn);
        w.writeInt32(o.BildDeck);
        w.writeInt32(o.BildkarteAnpassen);
        w.writeInt32(o.PunktInUebung);
        if (CarriesPicture(o.Typ))
            w.writePicture(o.Bild);
        // The same bounds as the reader: with AntwortAnz above kBildAntwAnzahl, kBildAntwAnzahl
        // pictures are written.
        if (IsMCQuestion(o.Typ) && o.Untertyp == 1) {
            for (int i = 0; i < kBildAntwAnzahl && i < o.AntwortAnz; ++i)
                w.writePicture(o.BildAntw[i]);
        }
        // Link data belongs to every MC question, whatever its Untertyp.
        if (IsMCQuestion(o.Typ)) {
            for (qint32 value : o.MCInfoLinkData)
                w.writeInt32(value);
        }
    }

    const Document& d;
    const HeaderDataTyp& h;
    ByteWriter w;
};

} // namespace

bool WriteDocumentTo(const Document& doc, QIODevice& device)
{
    // False when any write of the serializer failed.
    return DocumentSerializer(doc, device).write();
}

bool WriteDocument(Document& doc, const QString& path, Messages& messages)
{
    const bool ok = writeFileAtomically(
        path, [&doc](QIODevice& device) { return WriteDocumentTo(doc, device); });
    // On failure the document keeps its old file name and changed flag.
    if (!ok) {
        messages.error(FileUnwritableMessage(path));
        return false;
    }
    doc.Header.Dateiname = path;
    doc.Header.Geaendert = false;
    return true;
}

} // namespace lw
