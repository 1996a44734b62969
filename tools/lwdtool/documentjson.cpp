/*
 * Turns a loaded document into JSON through JsonWriter. DocumentToJson writes the magic, the
 * header, every object and the base picture. HeaderToJson writes a small subset of keys from a
 * header read on its own. Pictures are never embedded; each is written as its size, an alpha flag
 * and a SHA-256 of its pixels. Layout::Line keeps small arrays and objects on one line.
 */
#include "documentjson.h"

#include "document/document.h"
#include "document/pictures.h"
#include "jsonwriter.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <QCryptographicHash>
#include <QImage>

namespace lwdtool {

using Layout = JsonWriter::Layout;

// Converting to RGBA8888 first means the same pixels give the same hash whatever format the
// picture was loaded in; the 32-byte digest comes back as 64 hex characters.
QByteArray PictureRgbaSha256(const QImage& picture)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // For a picture 3 pixels wide, 12 bytes per row are hashed, even if the stored row is longer.
    const qsizetype rowBytes = qsizetype(rgba.width()) * 4;
    // Rows are padded to bytesPerLine; only the pixels count.
    for (int y = 0; y < rgba.height(); ++y)
        hash.addData(
            QByteArrayView(reinterpret_cast<const char*>(rgba.constScanLine(y)), rowBytes));
    return hash.result().toHex();
}

void WritePicture(JsonWriter& json, const QImage& picture)
{
    // A missing picture becomes JSON null instead of an object.
    if (picture.isNull()) {
        json.null();
        return;
    }
    json.beginObject(Layout::Line);
    json.key(u"width").integer(picture.width());
    json.key(u"height").integer(picture.height());
    json.key(u"alpha").boolean(lw::PictureHasAlpha(picture));
    // The hex digest is plain ASCII, so the Latin-1 decoding keeps it unchanged.
    json.key(u"rgba_sha256").string(QString::fromLatin1(PictureRgbaSha256(picture)));
    json.endObject();
}

namespace {

// The margins are written in the order left, top, right, bottom.
void writeRand(JsonWriter& json, const lw::RandTyp& rand)
{
    json.beginArray(Layout::Line);
    json.number(rand.Links).number(rand.Oben).number(rand.Rechts).number(rand.Unten);
    json.endArray();
}

// A template, so it takes any container of QString, such as a grid column or a description list.
template <typename Strings> void writeStrings(JsonWriter& json, const Strings& strings)
{
    json.beginArray(Layout::Line);
    for (const QString& text : strings)
        json.string(text);
    json.endArray();
}

void writeCell(JsonWriter& json, const lw::lueckentabellearrtyp& cell)
{
    json.beginObject(Layout::Line);
    json.key(u"Text").string(cell.Text);
    json.key(u"Art").integer(cell.Art);
    json.key(u"Bild");
    WritePicture(json, cell.Bild);
    json.key(u"BildKenn").string(cell.BildKenn);
    json.key(u"Datei").string(cell.Datei);
    json.key(u"Groesse").integer(cell.Groesse);
    json.key(u"BildkarteAnpassen").integer(cell.BildkarteAnpassen);
    json.key(u"InUebung").integer(cell.InUebung);
    json.endObject();
}

// Only the rows and columns in use, and only for the types that keep a table.
void writeZellen(JsonWriter& json, const lw::HeaderDataTyp& header)
{
    json.beginArray();
    if (lw::HasCellTable(header.DokTyp, header.DokUnterTyp)) {
        // Clamping keeps the indices inside the Zellen array: a negative count writes no rows, and
        // a count above kZellenZeilen is capped at it.
        const int rows = std::clamp(header.LueckenTabelleZeilen, 0, lw::kZellenZeilen);
        const int columns = std::clamp(header.LueckenTabelleSpalten, 0, lw::kZellenSpalten);
        for (int r = 0; r < rows; ++r) {
            json.beginArray();
            for (int c = 0; c < columns; ++c)
                writeCell(json, header.Zellen[r][c]);
            json.endArray();
        }
    }
    // For document types without a cell table, "Zellen" is an empty array, not null.
    json.endArray();
}

void writeHeader(JsonWriter& json, const lw::Document& doc)
{
    const lw::HeaderDataTyp& h = doc.Header;
    json.beginObject();
    json.key(u"DokVersion").string(h.DokVersion);
    json.key(u"Titel").string(h.Titel);
    json.key(u"Autor").string(h.Autor);
    json.key(u"Bemerkung").string(h.Bemerkung);
    json.key(u"Lueckentext").string(h.Lueckentext);
    json.key(u"Fragentext").string(h.Fragentext);

    json.key(u"AnzFrageNummern").integer(h.AnzFrageNummern);
    json.key(u"DokTyp").integer(h.DokTyp);
    json.key(u"DokUnterTyp").integer(h.DokUnterTyp);
    json.key(u"NumArt").integer(h.NumArt);
    // GeordnetArt lives in the nested Anordnung but is written flat among the other header fields.
    json.key(u"GeordnetArt").integer(h.Anordnung.GeordnetArt);
    json.key(u"HtgdCol").integer(h.HtgdCol);
    json.key(u"BasisbildDeck").integer(h.BasisbildDeck);
    json.key(u"MinLuecke").integer(h.MinLuecke);
    json.key(u"LueckenTabelleZeilen").integer(h.LueckenTabelleZeilen);
    json.key(u"LueckenTabelleSpalten").integer(h.LueckenTabelleSpalten);
    json.key(u"LueckenTabelleLinie").integer(h.LueckenTabelleLinie);
    json.key(u"LueckenTabelleLinieCol").integer(h.LueckenTabelleLinieCol);
    json.key(u"TextCol").integer(h.TextCol);
    json.key(u"FragBtnHtgdCol").integer(h.FragBtnHtgdCol);
    json.key(u"FragBtnTextCol").integer(h.FragBtnTextCol);
    json.key(u"LueckentextCol").integer(h.LueckentextCol);
    json.key(u"LogoAusricht").integer(h.LogoAusricht);
    json.key(u"FusszeileAusricht").integer(h.FusszeileAusricht);
    json.key(u"Zielpunktgroesse").integer(h.Zielpunktgroesse);
    json.key(u"FeldHtgdCol").integer(h.FeldHtgdCol);
    json.key(u"FeldRandCol").integer(h.FeldRandCol);
    json.key(u"WortAnkerCol").integer(h.WortAnkerCol);
    json.key(u"FeldschriftCol").integer(h.FeldschriftCol);
    json.key(u"BeschreibungCol").integer(h.BeschreibungCol);
    json.key(u"BeschreibungTitelCol").integer(h.BeschreibungTitelCol);

    json.key(u"RandErw");
    writeRand(json, h.RandErw);
    json.key(u"EinrueckRand");
    writeRand(json, h.EinrueckRand);

    json.key(u"Zellen");
    writeZellen(json, h);

    // Each background column becomes a pair of colour and opacity.
    json.key(u"SpaltenHtgd").beginArray(Layout::Line);
    for (const lw::SpaltenHtgdTyp& spalte : h.SpaltenHtgd)
        json.beginArray().integer(spalte.Farbe).integer(spalte.Deckkraft).endArray();
    json.endArray();

    // Gitter[column][row]: one line per column.
    json.key(u"Gitter").beginArray();
    for (const auto& spalte : h.Gitter)
        writeStrings(json, spalte);
    json.endArray();
    json.key(u"BeschreibungW");
    writeStrings(json, h.BeschreibungW);
    json.key(u"BeschreibungS");
    writeStrings(json, h.BeschreibungS);

    // The password guards the pictures; the dump only tells whether there is one.
    json.key(u"BilderPasswortGesetzt").boolean(!h.BilderPasswort.isEmpty());
    json.key(u"Schriftart");
    // Null when the font was not taken from the file.
    if (doc.SchriftartAusDatei)
        json.string(doc.Schriftart);
    else
        json.null();
    json.key(u"Arbeitsblatt").string(h.Arbeitsblatt);
    json.key(u"ABAufgabe").string(h.ABAufgabe);
    json.key(u"Fusszeile").string(h.Fusszeile);
    json.key(u"LogoBild");
    WritePicture(json, h.LogoBild);
    // Written as a number, not an integer, unlike the other sizes here.
    json.key(u"LogoGroesse").number(h.LogoGroesse);
    json.endObject();
}

// The keys mirror the object fields one to one, so a dump can be matched against the stored record
// field by field.
void writeObject(JsonWriter& json, const lw::ObjDataTyp& o)
{
    json.beginObject();
    json.key(u"Sx").number(o.Sx);
    json.key(u"Sy").number(o.Sy);
    json.key(u"Kx").number(o.Kx);
    json.key(u"Ky").number(o.Ky);
    json.key(u"Text").string(o.Text);
    json.key(u"KAusr").integer(o.KAusr);
    json.key(u"TAusr").integer(o.TAusr);
    json.key(u"Ebene").integer(o.Ebene);
    json.key(u"Typ").integer(o.Typ);
    json.key(u"Sline").integer(o.Sline);
    json.key(u"Fsize").integer(o.Fsize);
    json.key(u"KAusrLetzte").integer(o.KAusrLetzte);
    json.key(u"FrageNummer").integer(o.FrageNummer);
    json.key(u"Stil").integer(o.Stil);
    json.key(u"Farbe").integer(o.Farbe);
    json.key(u"LinieFarbe").integer(o.LinieFarbe);
    json.key(u"LinieDicke").integer(o.LinieDicke);
    json.key(u"Untertyp").integer(o.Untertyp);
    json.key(u"AntwortAnz").integer(o.AntwortAnz);
    json.key(u"ZIndex").integer(o.ZIndex);
    json.key(u"HFarbe").integer(o.HFarbe);
    json.key(u"HDeck").integer(o.HDeck);
    json.key(u"BildDeck").integer(o.BildDeck);
    json.key(u"BildkarteAnpassen").integer(o.BildkarteAnpassen);
    json.key(u"PunktInUebung").integer(o.PunktInUebung);
    json.key(u"PktCap").string(o.PktCap);
    json.key(u"PktCap2").string(o.PktCap2);
    json.key(u"BildKenn").string(o.BildKenn);
    json.key(u"Bild");
    WritePicture(json, o.Bild);
    json.key(u"BildAntw").beginArray(Layout::Line);
    // Each answer picture is written in turn; empty ones show up as null entries in the array.
    for (const QImage& antwort : o.BildAntw)
        WritePicture(json, antwort);
    json.endArray();
    json.key(u"MCInfoLinkData").beginArray(Layout::Line);
    // The link data is written as plain integers, in stored order.
    for (const qint32 wert : o.MCInfoLinkData)
        json.integer(wert);
    json.endArray();
    json.endObject();
}

} // namespace

QByteArray DocumentToJson(const lw::Document& doc)
{
    JsonWriter json;
    json.beginObject();
    // The magic bytes are decoded as Windows-1252 so any byte outside ASCII still reaches the JSON
    // as text.
    json.key(u"magic").string(lw::fromCp1252(doc.FormatKennung));
    json.key(u"header");
    writeHeader(json, doc);
    json.key(u"objects").beginArray();
    // Objects keep their order in Objektliste.
    for (const lw::ObjDataTyp& o : doc.Objektliste)
        writeObject(json, o);
    json.endArray();
    json.key(u"Basisbild");
    WritePicture(json, doc.Basisbild);
    json.endObject();
    return json.result();
}

// The magic is passed in separately because it comes from ReadHeader, not from a loaded document.
// These keys use the same names as the full dump, so the two outputs can be compared directly.
QByteArray HeaderToJson(const lw::HeaderDataTyp& header, const QByteArray& magic)
{
    JsonWriter json;
    json.beginObject();
    json.key(u"magic").string(lw::fromCp1252(magic));
    json.key(u"DokVersion").string(header.DokVersion);
    json.key(u"Titel").string(header.Titel);
    json.key(u"Autor").string(header.Autor);
    json.key(u"Bemerkung").string(header.Bemerkung);
    json.key(u"Lueckentext").string(header.Lueckentext);
    json.key(u"Fragentext").string(header.Fragentext);
    json.key(u"AnzFrageNummern").integer(header.AnzFrageNummern);
    json.key(u"DokTyp").integer(header.DokTyp);
    json.endObject();
    return json.result();
}

} // namespace lwdtool
