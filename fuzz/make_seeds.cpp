// Writes the seed corpus for fuzz_readdocument: one small document of every type in
// the current format, with every kind of object and picture the format carries, one
// file in an old format with the short key list, and high-score lists with the full and
// a short column list, and exercise series packages for fuzz_series. Deterministic, so
// running it again changes nothing.
//
//   fuzz_make_seeds DIR

#include "board/sheets.h"
#include "document/binaryio.h"
#include "document/document.h"
#include "document/documentformat.h"
#include "document/documentwriter.h"
#include "editors/layouts.h"
#include "editors/multiplechoice.h"
#include "editors/singlequestionlayout.h"
#include "exercise/highscores.h"
#include "network/netfolder.h"
#include "network/netmessages.h"
#include "network/netsettingsfile.h"
#include "platform/mailslotframe.h"
#include "platform/messages.h"

#include <cstdio>
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>

namespace {

// Builds a 2×2 picture from the two given colours in the top row and black and white in the bottom
// row. Format_RGB32 has no alpha channel, so the result is opaque whatever alpha the arguments
// carry; passing 0 as b, as the cell fillers do, gives a black pixel at (1, 0).
QImage opaquePicture(QRgb a, QRgb b)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, a);
    image.setPixel(1, 0, b);
    image.setPixel(0, 1, qRgb(0, 0, 0));
    image.setPixel(1, 1, qRgb(255, 255, 255));
    return image;
}

// Includes a fully transparent pixel with a colour, which a round trip must keep.
QImage alphaPicture()
{
    // Format_ARGB32 is not premultiplied, so each pixel keeps its colour exactly as given next to
    // its alpha: 255, 128, 0 and 1.
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 255, 0, 128));
    image.setPixel(0, 1, qRgba(0, 0, 255, 0));
    image.setPixel(1, 1, qRgba(40, 80, 120, 1));
    return image;
}

// Every seed document starts here: type and subtype, the default margins for that type, a title, a
// fixed author and remark, and a base picture. Every seed written from it therefore carries at
// least one picture and filled header strings.
lw::Document newDocument(qint32 dokTyp, qint32 dokUnterTyp, const QString& titel)
{
    lw::Document doc;
    doc.Header.DokTyp = dokTyp;
    doc.Header.DokUnterTyp = dokUnterTyp;
    doc.Header.EinrueckRand = lw::DefaultMargins(dokTyp);
    doc.Header.Titel = titel;
    doc.Header.Autor = QStringLiteral("Frau Müller");
    doc.Header.Bemerkung = QStringLiteral("Klasse 5b, 2. Halbjahr");
    doc.Basisbild = opaquePicture(qRgb(200, 220, 240), qRgb(90, 140, 60));
    return doc;
}

lw::ObjDataTyp& addObject(lw::Document& doc, qint32 typ, const QString& text, double x, double y)
{
    // The rectangle always spans 0.1 across and 0.05 down from (x, y), e.g. (0.2, 0.3) to (0.3,
    // 0.35). The returned index is turned into a reference so that callers can set a further field
    // in the same statement, before the next object is added.
    const int index = doc.AddObject(typ, 0, text, 12, x, y, x + 0.1, y + 0.05, -1);
    return doc.Objektliste[index];
}

// Fills rows × columns cells row by row, and the kinds repeat from arten by running cell number.
// For example, clozeTable's 3 × 2 with {0, 1, 2, 3} gives the kinds 0, 1, 2, 3, 0, 1. arten must
// not be empty, since its size is the divisor.
void fillCells(lw::Document& doc, int rows, int columns, const QList<qint32>& arten)
{
    doc.Header.LueckenTabelleZeilen = rows;
    doc.Header.LueckenTabelleSpalten = columns;
    int n = 0;
    for (int row = 0; row < rows; ++row) {
        // n is advanced in the inner loop's step, so it counts cells across all rows rather than
        // starting again in each row.
        for (int col = 0; col < columns; ++col, ++n) {
            lw::lueckentabellearrtyp& cell = doc.Header.Zellen[row][col];
            cell.Text = QStringLiteral("Zelle %1/%2").arg(row).arg(col);
            cell.Art = arten.at(n % arten.size());
            // Only cells that the document type treats as picture cells get picture fields, so
            // text cells are written without a picture.
            if (lw::IsPictureCell(doc.Header.DokTyp, cell.Art)) {
                // Odd cells get the partly transparent picture and even ones an opaque picture.
                // qRgb keeps only the low byte of each channel, so in the full table n = 100 gives
                // the blue value 300 & 0xFF = 44 rather than an error.
                cell.Bild = n % 2 ? alphaPicture() : opaquePicture(qRgb(n, 2 * n, 3 * n), 0);
                cell.BildKenn = QStringLiteral("B%1").arg(n);
                // Only kind 3 gets a linked document file; other picture cells carry an empty
                // name.
                cell.Datei = cell.Art == 3 ? QStringLiteral("tiere/katze.lwd") : QString();
                cell.InUebung = n % 2;
            }
        }
    }
    // The line setting comes last and applies to the whole table, whatever the cells hold.
    doc.Header.LueckenTabelleLinie = 1;
}

lw::Document freeAssignment()
{
    // A free assignment with one object of each free kind. The texts mix CR LF, commas, quotes and
    // umlauts so that the writer's string handling meets them all.
    lw::Document doc = newDocument(0, 0, QStringLiteral("Europa: Flüsse"));
    addObject(doc, lw::kTypAbfrageBeschriftung, QStringLiteral("Rhein\r\n(Köln)"), 0.2, 0.3);
    addObject(doc, lw::kTypFixeBeschriftung, QStringLiteral("Nordsee, \"Küste\""), 0.1, 0.1).Stil =
        3;
    addObject(doc, lw::kTypInfopunkt, QStringLiteral("Mehr zur Elbe"), 0.5, 0.5).PktCap =
        QStringLiteral("i");
    addObject(doc, lw::kTypLink, QStringLiteral("https://example.org/donau"), 0.6, 0.4);
    addObject(doc, lw::kTypDokLink, QStringLiteral("alpen.lwd"), 0.7, 0.2).PktCap2 =
        QStringLiteral("Alpen");
    // The reference is used only until the next addObject call, which follows after Bild and
    // BildKenn are set.
    lw::ObjDataTyp& query = addObject(doc, lw::kTypAbfrageBild, QStringLiteral("Wappen"), 0.3, 0.7);
    query.Bild = alphaPicture();
    query.BildKenn = QStringLiteral("W1");
    addObject(doc, lw::kTypFixesBild, QString(), 0.8, 0.8).Bild =
        opaquePicture(qRgb(10, 20, 30), qRgb(250, 240, 230));
    addObject(doc, lw::kTypBildLink, QStringLiteral("karte.lwd"), 0.9, 0.1).Bild = alphaPicture();
    return doc;
}

// A blackboard saved as a document: a ruled sheet with a drawing as the base picture,
// no margins, and a query field the teacher had covered.
lw::Document boardSheet()
{
    // Board seed: a generated ruled sheet stands in for the base picture that newDocument set.
    lw::Document doc = newDocument(0, 0, QStringLiteral("Tafelanschrieb Rom"));
    lw::SheetRequest request;
    request.ruling = lw::SheetRuling::Lineatur2;
    request.count = 2;
    QImage sheet = lw::MakeSheet(QSize(64, 48), request);
    // Draws a yellow stroke of 30 pixels, columns 10 to 39 on row 20, as the drawing on the sheet.
    for (int x = 10; x < 40; ++x)
        sheet.setPixel(x, 20, qRgb(255, 255, 0));
    doc.Basisbild = sheet;
    // Value-initialising RandErw gives the sheet no margins.
    doc.Header.RandErw = {};
    addObject(doc, lw::kTypAbfrageBeschriftung, QStringLiteral("Kolosseum"), 0.4, 0.5);
    return doc;
}

lw::Document cloze()
{
    // The gaps cover several forms: a gap with an alternative after '|', a gap inside a word, an
    // empty gap '<<>>', a line break and a bold tag outside any gap.
    lw::Document doc = newDocument(1, 0, QStringLiteral("Lückentext Wetter"));
    doc.Header.Lueckentext = QStringLiteral(
        "Im Herbst fallen die <<Blätter|Blaetter>> von den <<Bäumen>>.\r\nDer Wind <<weht>>, "
        "die Haus<<tür>> klappert, <<>> und <B>laut</B>.");
    doc.Header.MinLuecke = 4;
    return doc;
}

lw::Document clozeWrongWords()
{
    // Subtype 3 with wrong words in Fragentext. That list holds a line of spaces only and a word
    // wrapped in spaces, and the gap text has an empty line between its sentences.
    lw::Document doc = newDocument(1, 3, QStringLiteral("Lückentext mit Falschwörtern"));
    doc.Header.Lueckentext = QStringLiteral("Die Sonne geht im <<Osten>> auf.\r\n\r\nAm "
                                            "Abend geht sie im <<Westen>> unter.");
    doc.Header.Fragentext = QStringLiteral("Norden\r\n  \r\n Süden ");
    return doc;
}

lw::Document clozeTable()
{
    // Subtype 1 uses the cell table instead of a gap text; 3 × 2 cells with kinds 0 to 3 cycling.
    lw::Document doc = newDocument(1, 1, QStringLiteral("Tiere zuordnen"));
    fillCells(doc, 3, 2, {0, 1, 2, 3});
    return doc;
}

// Every cell of the largest table, of every kind, text cells with gaps.
lw::Document clozeFullTable()
{
    // The table has its largest size, so the writer and reader handle the last row and column of
    // Zellen.
    lw::Document doc = newDocument(1, 1, QStringLiteral("Große Tabelle"));
    fillCells(doc, lw::kZellenZeilen, lw::kZellenSpalten, {0, 4, 1, 0, 2, 3});
    // Gaps are added after fillCells, and only to cells of kind kZelleText, so picture cells keep
    // their plain text.
    for (auto& row : doc.Header.Zellen)
        for (lw::lueckentabellearrtyp& cell : row)
            if (cell.Art == lw::kZelleText)
                cell.Text += QStringLiteral(" mit <<Lücke|Luecke>>");
    return doc;
}

lw::Document singleQuestions()
{
    // Single questions with two question lines. The two query objects point at question 1 and
    // question 2 through FrageNummer, and the optional header fields (password, worksheet, footer,
    // logo, font) are all set so each one is written.
    lw::Document doc = newDocument(2, 0, QStringLiteral("Fragen zur Zelle"));
    doc.Header.Fragentext = QStringLiteral("Was ist ein Zellkern?\r\nWozu dient die Membran?");
    doc.Header.AnzFrageNummern = 2;
    doc.Header.NumArt = 1;
    doc.Header.BilderPasswort = QStringLiteral("geheim");
    doc.Header.Arbeitsblatt = QStringLiteral("Arbeitsblatt 3");
    doc.Header.Fusszeile = QStringLiteral("Biologie 7");
    doc.Header.LogoBild = alphaPicture();
    doc.Header.LogoGroesse = 0.15;
    doc.Schriftart = QStringLiteral("Liberation Sans");
    addObject(doc, lw::kTypAbfrageBeschriftung, QStringLiteral("Zellkern"), 0.4, 0.4).FrageNummer =
        1;
    addObject(doc, lw::kTypAbfrageBeschriftung, QStringLiteral("Membran"), 0.6, 0.6).FrageNummer =
        2;
    return doc;
}

lw::Document multipleChoice()
{
    // Multiple choice seed holding one text question and one picture question.
    lw::Document doc = newDocument(3, 0, QStringLiteral("Hauptstädte"));
    lw::ObjDataTyp& text =
        addObject(doc, lw::kTypMCFrage,
                  QStringLiteral("Hauptstadt von Frankreich?\r\n*Paris\r\nLyon"), 0.1, 0.1);
    // AntwortAnz matches the two answer lines under the question line, one of which starts with an
    // asterisk.
    text.AntwortAnz = 2;
    lw::ObjDataTyp& pictures =
        addObject(doc, lw::kTypMCFrageMitBild, QStringLiteral("Welche Flagge?"), 0.1, 0.5);
    pictures.Untertyp = 1;
    // Three answer pictures, matching AntwortAnz; the question picture and the first answer differ
    // in format, one opaque and one with alpha.
    pictures.AntwortAnz = 3;
    pictures.Bild = opaquePicture(qRgb(0, 0, 255), qRgb(255, 0, 0));
    pictures.BildAntw[0] = alphaPicture();
    pictures.BildAntw[1] = opaquePicture(qRgb(0, 0, 0), qRgb(255, 206, 0));
    pictures.BildAntw[2] = opaquePicture(qRgb(0, 146, 70), qRgb(206, 43, 55));
    pictures.MCInfoLinkData = {0x00FF00, 0x0000FF, 0x123456, 0x654321, 80, 90};
    return doc;
}

// Questions as the editor stores them, of both answer kinds, laid out.
lw::Document storedChoices()
{
    // Questions are built in the editor's own form and turned into objects by QuestionObject at
    // positions 0 and 1. RunDocumentLayout then lays them out, so the seed holds what the program
    // itself would save.
    lw::Document doc = newDocument(lw::kDokTypMultipleChoice, 0, QStringLiteral("Europa"));
    lw::TMultipleChoiceObj text;
    text.Fragetext = QStringLiteral("Welche Städte liegen an der \"Donau\", welche nicht?");
    // Answers start with '+' or '-'. The list contains an empty line and a '<br>' inside an
    // answer, which the layout must handle.
    text.Antworten = QStringLiteral("+ Wien\r\n+ Budapest<br>(Ungarn)\r\n- Prag\r\n\r\n- Rom");
    text.Infotext = QStringLiteral("Die Donau fließt <B>durch</B> zehn Länder.");
    text.Linkdatei = QStringLiteral("https://example.org/donau");
    text.Infotitel = QStringLiteral("Mehr");
    lw::TMultipleChoiceObj pictures;
    pictures.Fragetext = QStringLiteral("Welche Flaggen sind dreifarbig?");
    pictures.AntwortArt = lw::kAntwortArtBild;
    pictures.BildAntwAnz = 3;
    // One flag per answer picture; the three flags match BildAntwAnz.
    pictures.BildAntwZutreffend = {true, false, true};
    pictures.BildAntw[0] = opaquePicture(qRgb(0, 0, 0), qRgb(255, 206, 0));
    pictures.BildAntw[1] = alphaPicture();
    pictures.BildAntw[2] = opaquePicture(qRgb(0, 146, 70), qRgb(206, 43, 55));
    pictures.Fragebild = opaquePicture(qRgb(0, 0, 255), qRgb(255, 255, 255));
    doc.Objektliste.append(lw::QuestionObject(text, 0));
    doc.Objektliste.append(lw::QuestionObject(pictures, 1));
    lw::RunDocumentLayout(doc, true, lw::LayoutTarget{});
    return doc;
}

// Single questions with the objects their layout made, which a file keeps.
lw::Document laidOutQuestions()
{
    lw::Document doc = newDocument(lw::kDokTypEinzelfragen, 0, QStringLiteral("Planeten"));
    doc.Header.EinrueckRand = lw::DefaultMargins(lw::kDokTypEinzelfragen);
    // Questions with answers after '//', one with a third part, an empty line between them, and a
    // last line with no '//' at all.
    doc.Header.Fragentext =
        QStringLiteral("Größter Planet? // Jupiter\r\n\r\nRoter Planet? // Mars // (4.)\r\nOhne");
    // The layout adds the objects it makes to the document, and the file keeps them.
    lw::SingleQuestionLayout(doc, true);
    return doc;
}

lw::Document cluster()
{
    // Cluster in a 3 × 3 table with the kinds 0, 2 and 4 repeating. Only column 1 gets its own
    // colour pair.
    lw::Document doc = newDocument(4, 0, QStringLiteral("Obst und Gemüse"));
    fillCells(doc, 3, 3, {0, 2, 4});
    doc.Header.SpaltenHtgd[1] = {0x00FFFF, 30};
    return doc;
}

lw::Document crossAssignment()
{
    // Cross assignment in a 2 × 2 table with text and kind-3 cells alternating, so cell numbers 1
    // and 3 link a document file.
    lw::Document doc = newDocument(5, 0, QStringLiteral("Länder und Sprachen"));
    fillCells(doc, 2, 2, {0, 3});
    return doc;
}

lw::Document crossword()
{
    lw::Document doc = newDocument(6, 0, QStringLiteral("Kreuzworträtsel Wald"));
    // The first Gitter index moves along the across word and the second along the down word. Both
    // words start at [2][3] with the same letter E, so the down word writes over that cell with
    // the same value.
    const QString across = QStringLiteral("EICHE");
    for (int i = 0; i < across.size(); ++i)
        doc.Header.Gitter[2 + i][3] = across.at(i);
    const QString down = QStringLiteral("ELCH");
    for (int i = 0; i < down.size(); ++i)
        doc.Header.Gitter[2][3 + i] = down.at(i);
    doc.Header.BeschreibungW[0] = QStringLiteral("Baum mit Eicheln");
    doc.Header.BeschreibungS[0] = QStringLiteral("Großes Tier im Norden");
    return doc;
}

// Five baskets with headings, text and picture cards (with and without an id), lines
// and column colours, laid out as the program saves them.
lw::Document clusterBaskets()
{
    // Baskets are filled by hand, not through fillCells: row 0 holds headings and rows 1 to 3 hold
    // cards.
    lw::Document doc = newDocument(4, 0, QStringLiteral("Tiere nach Klassen"));
    doc.Header.LueckenTabelleZeilen = 4;
    doc.Header.LueckenTabelleSpalten = 5;
    doc.Header.LueckenTabelleLinie = 1;
    doc.Header.LueckenTabelleLinieCol = 0x3050A0;
    for (int col = 0; col < 5; ++col) {
        // Each column gets a different colour and a second value of 0, 20, 40, 60 or 80.
        doc.Header.SpaltenHtgd[col] = {0x102030 * (col + 1), col * 20};
        doc.Header.Zellen[0][col].Text = QStringLiteral("Korb %1").arg(col + 1);
        doc.Header.Zellen[0][col].Art = 0;
        for (int row = 1; row < 4; ++row) {
            lw::lueckentabellearrtyp& cell = doc.Header.Zellen[row][col];
            // Kinds cycle down and across: for row 1, column 2 the kind is (1 + 2) % 4 = 3, a
            // picture card. Kinds 2 and 3 get pictures.
            cell.Art = (row + col) % 4;
            cell.Text = QStringLiteral("Tier %1-%2").arg(row).arg(col);
            if (cell.Art >= 2) {
                cell.Bild = col % 2 ? alphaPicture() : opaquePicture(qRgb(row, col, 9), 0);
                // Only row 2 cards carry an id, so picture cards with and without one are both
                // written.
                cell.BildKenn = row == 2 ? QStringLiteral("Vogel") : QString();
                cell.Groesse = 5 * (row + col);
                cell.BildkarteAnpassen = col % 2;
            }
        }
    }
    lw::RunDocumentLayout(doc, true, lw::LayoutTarget{});
    return doc;
}

// Three columns: a heading row, text and picture pairings, laid out.
lw::Document crossPairs()
{
    // Three columns with a heading row. The middle column holds kind-3 picture cells of size 30,
    // and the other columns hold kind-1 cells.
    lw::Document doc = newDocument(5, 0, QStringLiteral("Wort, Bild, Sprache"));
    doc.Header.ABAufgabe = QStringLiteral("Aufgabe: Verbinde die einander zugehörigen Elemente!");
    doc.Header.LueckenTabelleZeilen = 4;
    doc.Header.LueckenTabelleSpalten = 3;
    doc.Header.LueckenTabelleLinieCol = 0;
    const QStringList heads{QStringLiteral("Deutsch"), QStringLiteral("Bild"),
                            QStringLiteral("Englisch")};
    for (int col = 0; col < 3; ++col) {
        doc.Header.Zellen[0][col].Text = heads[col];
        doc.Header.Zellen[0][col].Art = 0;
        for (int row = 1; row < 4; ++row) {
            lw::lueckentabellearrtyp& cell = doc.Header.Zellen[row][col];
            cell.Art = col == 1 ? 3 : 1;
            cell.Text = QStringLiteral("Wort %1/%2").arg(row).arg(col);
            if (cell.Art == 3) {
                cell.Bild = alphaPicture();
                cell.Groesse = 30;
            }
        }
    }
    lw::RunDocumentLayout(doc, true, lw::LayoutTarget{});
    return doc;
}

// Markers across, down and both in one cell, clues with gaps in their numbers.
lw::Document crosswordMarkers()
{
    lw::Document doc = newDocument(6, 0, QStringLiteral("Rätsel mit Markern"));
    // put writes a word from (col, row), along the first index when across and along the second
    // when down.
    const auto put = [&doc](int col, int row, const QString& word, bool across) {
        for (int i = 0; i < word.size(); ++i)
            doc.Header.Gitter[across ? col + i : col][across ? row : row + i] = word.at(i);
    };
    // A marker cell sits just before HAUS, which starts at [1][1].
    doc.Header.Gitter[0][1] = QStringLiteral("#W1");
    put(1, 1, QStringLiteral("HAUS"), true);
    doc.Header.Gitter[1][0] = QStringLiteral("#S2");
    // HUND starts in the same cell as HAUS, so both words share the H at [1][1].
    put(1, 1, QStringLiteral("HUND"), false);
    // One cell carries two markers, placed before OHR, which starts at [4][0].
    doc.Header.Gitter[3][0] = QStringLiteral("#W3S5");
    put(4, 0, QStringLiteral("OHR"), true);
    // A single letter at index 29 in both directions puts content in the corner that the other
    // seeds leave empty.
    doc.Header.Gitter[29][29] = QStringLiteral("Z");
    // Clue slots 0 and 2 across and 1, 4 and 29 down are filled; the others stay empty.
    doc.Header.BeschreibungW[0] = QStringLiteral("Darin wohnt man");
    doc.Header.BeschreibungW[2] = QStringLiteral("Damit hört man");
    doc.Header.BeschreibungS[1] = QStringLiteral("Bellt");
    doc.Header.BeschreibungS[4] = QStringLiteral("Fünf, \"senkrecht\"");
    doc.Header.BeschreibungS[29] = QStringLiteral("Die letzte");
    doc.Header.FeldschriftCol = 0x008000;
    lw::RunDocumentLayout(doc, true, lw::LayoutTarget{});
    return doc;
}

// A PNG datastream made by hand, for the colour types and chunks Qt's writer never
// produces. rows are the filtered scanlines, each with its filter byte.
class HandPng {
public:
    // IHDR must be the first chunk after the signature, so the constructor writes both. The header
    // holds width and height as four bytes each, most significant first, then depth and colour
    // type.
    HandPng(quint32 width, quint32 height, quint8 depth, quint8 colourType)
    {
        QByteArray ihdr;
        appendBigEndian(ihdr, width);
        appendBigEndian(ihdr, height);
        ihdr += char(depth);
        ihdr += char(colourType);
        ihdr += QByteArray(3, '\0'); // deflate, adaptive filters, no interlace
        // The eight-byte PNG signature; the explicit length keeps its zero-free bytes from being
        // cut short and makes the size fixed.
        m_bytes = QByteArray("\x89PNG\r\n\x1a\n", 8);
        addChunk("IHDR", ihdr);
    }

    // Chunk layout from the PNG standard: the data length, which leaves out type and CRC, then the
    // four type bytes and the data, then a CRC over type and data. Returning *this allows
    // chaining, as in pngVariants.
    HandPng& addChunk(const char* type, const QByteArray& data)
    {
        const QByteArray typed = QByteArray(type, 4) + data;
        appendBigEndian(m_bytes, quint32(data.size()));
        m_bytes += typed;
        appendBigEndian(m_bytes, crc32(typed));
        return *this;
    }

    // IDAT and IEND close the stream, so no chunk may be added after finish. Rows must already
    // carry one filter byte at the start of each scanline.
    QByteArray finish(const QByteArray& rows)
    {
        // qCompress puts a four-byte length before its zlib stream; PNG wants the zlib stream
        // alone, so the first four bytes are dropped.
        addChunk("IDAT", qCompress(rows).mid(4)); // without Qt's length prefix
        addChunk("IEND", {});
        return m_bytes;
    }

private:
    // Most significant byte first, as PNG requires: 13 becomes 00 00 00 0D.
    static void appendBigEndian(QByteArray& out, quint32 value)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            out += char((value >> shift) & 0xFF);
    }

    // The CRC-32 that PNG requires: start from all ones, process each byte bit by bit with the
    // reflected polynomial 0xEDB88320, and complement the result.
    static quint32 crc32(const QByteArray& bytes)
    {
        quint32 crc = 0xFFFFFFFFu;
        for (char c : bytes) {
            crc ^= quint8(c);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320u : 0u);
        }
        return ~crc;
    }

    QByteArray m_bytes;
};

// Each value is cut to one char, so values 0 to 255 map to exactly one byte each.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out += char(v);
    return out;
}

// Two by two pictures in the colour types and depths that decode differently.
QList<QByteArray> pngVariants()
{
    // Each row is one filter byte (0, no filter) plus width × bits per pixel rounded up to whole
    // bytes. For example, 8-bit grey 2 pixels wide gives 3 bytes a row and 6 in all, and 16-bit
    // RGBA 1 wide gives 9 a row. The palette holds three RGB entries.
    const QByteArray palette = bytesOf({255, 0, 0, 0, 255, 0, 0, 0, 255});
    return {
        // grey, 8 bits
        HandPng(2, 2, 8, 0).finish(bytesOf({0, 0, 255, 0, 128, 64})),
        // grey, 1 bit
        HandPng(2, 2, 1, 0).finish(bytesOf({0, 0x80, 0, 0x40})),
        // palette, 4 bits
        HandPng(2, 2, 4, 3).addChunk("PLTE", palette).finish(bytesOf({0, 0x01, 0, 0x21})),
        // palette with transparency: the picture still counts as opaque
        HandPng(2, 2, 8, 3)
            .addChunk("PLTE", palette)
            .addChunk("tRNS", bytesOf({0, 128}))
            .finish(bytesOf({0, 0, 1, 0, 2, 0})),
        // RGB with a transparent colour: opaque as well
        HandPng(2, 2, 8, 2)
            .addChunk("tRNS", bytesOf({0, 10, 0, 20, 0, 30}))
            .finish(bytesOf({0, 10, 20, 30, 1, 2, 3, 0, 4, 5, 6, 10, 20, 30})),
        // RGB, 16 bits
        HandPng(2, 1, 16, 2).finish(bytesOf({0, 1, 2, 3, 4, 5, 6, 255, 254, 253, 252, 251, 250})),
        // grey with alpha
        HandPng(2, 2, 8, 4).finish(bytesOf({0, 200, 0, 100, 255, 0, 50, 128, 25, 64})),
        // RGBA, 16 bits, with an ancillary chunk before the data
        HandPng(1, 2, 16, 6)
            .addChunk("tEXt", QByteArray("Comment\0seed", 12))
            .finish(bytesOf({0, 1, 2, 3, 4, 5, 6, 0, 0, 0, 255, 0, 255, 0, 255, 128, 128, 0})),
    };
}

// Writes a document into memory with the same writer the fuzz target checks, so the series
// packages can embed it.
QByteArray documentBytes(const lw::Document& doc)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    lw::WriteDocumentTo(doc, buffer);
    return bytes;
}

// An exercise series package holding the documents, built field by field. Records of
// version "01.00" have no query mode.
QByteArray seriesPackage(const char* version, const QList<lw::Document>& documents)
{
    // Header fields first, then one record per document, then every document's bytes in the same
    // order. The package reader has to find each document inside the file from what comes before
    // it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    lw::ByteWriter w(buffer);
    w.writeBytes("LWSUP-");
    w.writeBytes(version);
    w.writeBytes("");
    w.writeString(QStringLiteral("C:\\Schule\\Serie\\"));
    w.writeInt32(1);
    w.writeInt32(0);
    w.writeInt32(1);
    // The count must match the number of records written below.
    w.writeInt32(qint32(documents.size()));
    w.writeString(QStringLiteral("Probearbeit Biologie"));
    w.writeString(QStringLiteral("Klasse 7b<tab>Frau Groß"));
    for (qsizetype i = 0; i < documents.size(); ++i) {
        const QString name = QStringLiteral("teil%1.lwd").arg(i + 1);
        w.writeString(QStringLiteral("C:\\Schule\\Serie\\") + name);
        w.writeString(documents.at(i).Header.Titel);
        w.writeString(name);
        w.writeInt32(qint32(i + 1));
        w.writeInt32(qint32(i * 2));
        // QByteArray compares bytes in order, so "01.00" < "01.01" and only later versions get the
        // third number; for the third document that number is 2 % 4 = 2.
        if (QByteArray(version) >= "01.01")
            w.writeInt32(qint32(i % 4));
    }
    for (const lw::Document& doc : documents)
        w.writeBytes(documentBytes(doc));
    return bytes;
}

// The current format with an empty key list: every optional field left out, and
// pictures in every colour type the reader converts.
QByteArray pictureVariants()
{
    // The object count is written as one less than the number of PNGs: every PNG but the first
    // becomes an object, and the first comes last as the base picture.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    lw::ByteWriter w(buffer);
    w.writeBytes("LWD-2.21");
    w.writeBytes("");
    for (const char* text : {"1.00", "Bildformate", "", ""})
        w.writeString(QString::fromLatin1(text));
    const QList<QByteArray> pngs = pngVariants();
    w.writeInt32(qint32(pngs.size() - 1));
    for (qsizetype i = 1; i < pngs.size(); ++i) {
        // The rectangles sit side by side; for i = 3 the values are 0.3, 0.1, 0.35, 0.2.
        for (double value : {0.1 * i, 0.1, 0.1 * i + 0.05, 0.2})
            w.writeDouble(value);
        w.writeString(QString());
        for (qint32 value : {0, 0, 0, lw::kTypFixesBild, 0, 4, 0}) // KAusr .. KAusrLetzte
            w.writeInt32(value);
        // The PNG goes in raw rather than through writePicture, so the reader sees the hand-made
        // bytes unchanged.
        buffer.write(pngs.at(i));
    }
    buffer.write(pngs.front());
    return bytes;
}

// The short key list and field set of an old file: code page, the old spelling of
// the indent margins, picture sizes before they were stored as they are now.
QByteArray oldFormat()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    lw::ByteWriter w(buffer);
    w.writeBytes("QRF-2.10");
    // The literal is split after \xFC because 'c' is a hex digit and would otherwise extend the
    // escape; the key name keeps a single raw byte there.
    w.writeBytes("HD-CodePage,HD-DokTyp,HD-Einr\xFC"
                 "ckRand,HD-HtgdCol");
    w.writeInt32(1252);
    w.writeInt32(0);
    w.writeString(QStringLiteral("1.00"));
    w.writeString(QStringLiteral("Altes Dokument"));
    w.writeString(QStringLiteral("Herr Groß"));
    w.writeString(QString());
    w.writeInt32(0); // DokTyp
    w.writeRect({0.05, 0.05, 0.05, 0.05});
    w.writeInt32(0xE0E0E0);
    w.writeInt32(2);
    const qint32 kinds[] = {lw::kTypFixesBild, lw::kTypInfopunkt};
    // Two objects share the same rectangle and text; only the fixed-picture kind is followed by a
    // picture.
    for (qint32 typ : kinds) {
        w.writeDouble(0.25);
        w.writeDouble(0.5);
        w.writeDouble(0.3);
        w.writeDouble(0.55);
        w.writeString(QStringLiteral("Bild,\"mit Text\""));
        for (qint32 value : {0, 1, 0, typ, 0, 3, 0}) // KAusr .. KAusrLetzte
            w.writeInt32(value);
        if (typ == lw::kTypFixesBild)
            w.writePicture(opaquePicture(qRgb(1, 2, 3), qRgb(4, 5, 6)));
    }
    // The base picture comes after the objects.
    w.writePicture(opaquePicture(qRgb(220, 220, 220), qRgb(20, 20, 20)));
    return bytes;
}

lw::BestListDataTyp highScore(const QString& name, double performance, qint32 durationMs)
{
    // The same computer name and start value for every entry; the fields follow the order of
    // BestListDataTyp.
    return {name, QStringLiteral("RAUM-2"), 45356.625, durationMs, performance};
}

QByteArray highScores()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Only the first entry is written with the flag set, as the fuzz target's writer does. Both
    // entries have the same performance, so ranking meets a tie.
    lw::WriteHighScoreEntry(buffer, highScore(QStringLiteral("Jürgen"), 0.85, 130000), true);
    lw::WriteHighScoreEntry(buffer, highScore(QStringLiteral("(kein Name)"), 0.85, 115000), false);
    return bytes;
}

// Written by a program that kept fewer columns: no computer names, no start times.
QByteArray shortHighScores()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    lw::ByteWriter w(buffer);
    w.writeBytes(lw::kHighScoreMagic);
    // A shorter column list, and the one entry below gives its values in that order: a string, an
    // int32 and a double.
    w.writeBytes("|HSC-Name|HSC-Dauer|HSC-Leistung|");
    w.writeString(QStringLiteral("Anna"));
    w.writeInt32(61000);
    w.writeDouble(0.5);
    return bytes;
}

// Magic and the full column list with no entries; an empty list is read, and the fuzz target then
// stops before writing.
QByteArray emptyHighScores()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    lw::ByteWriter w(buffer);
    w.writeBytes(lw::kHighScoreMagic);
    w.writeBytes(lw::kHighScoreColumns);
    return bytes;
}


// The network exercise's inputs for fuzz_network: a first byte naming the reader, then
// datagrams or message files separated by 0x00 0xFF, or one settings file.
const QByteArray kPieceBreak("\x00\xFF", 2);

QStringList networkMessages()
{
    // All messages carry the same id, so the table sees a join followed by reports from the same
    // participant.
    const QString id = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCD");
    return {
        lw::MessageText({QStringLiteral("TN-INIT"), id, QStringLiteral("Jörg"),
                         QStringLiteral("10:15:00")}),
        lw::MessageText({QStringLiteral("TN-AKTION"), id, QStringLiteral("1"),
                         QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0"),
                         QStringLiteral("10:15:00"), QStringLiteral("2"), QStringLiteral("1"),
                         QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("00:42"),
                         QStringLiteral("33.3"), QStringLiteral("25.0"), QStringLiteral("5")}),
        lw::MessageText({QStringLiteral("TN-FERTIG"), id, QStringLiteral("1"),
                         QStringLiteral("01:10")}),
        lw::MessageText({QStringLiteral("TN-BESTLIST"), id, QStringLiteral("Jörg"),
                         QStringLiteral("PC-7"), QStringLiteral("46000,4375"),
                         QStringLiteral("70000"), QStringLiteral("0,75")}),
    };
}

QByteArray networkDatagrams()
{
    QByteArray out("D");
    for (const QString& text : networkMessages()) {
        // The framing adds the lines; the message's own text goes in as one line.
        QStringList lines = text.split(QStringLiteral("\r\n"));
        // The piece after the last CR LF is dropped before the lines go into the frame.
        lines.removeLast();
        // The mailbox name equals kMailBox in fuzz_network. The break follows every piece, the
        // last included, so the fuzz input ends with an empty piece.
        out += lw::MailslotDatagram(QStringLiteral("MASTER-1"), QStringLiteral("schueler"),
                                    QStringLiteral("PC-7"), lines) +
               kPieceBreak;
    }
    return out;
}

QByteArray networkFiles()
{
    QByteArray out("F");
    // File messages keep their full text and are only wrapped with user and computer names, unlike
    // the datagrams.
    for (const QString& text : networkMessages())
        out += lw::MessageFileBytes({QStringLiteral("schueler"), QStringLiteral("PC-7"), text}) +
               kPieceBreak;
    return out;
}

QByteArray networkSettings(bool allSections)
{
    lw::NetzUebungSettings s;
    s.header = lw::NetSettingsHeader({QStringLiteral("192.168.1.20")});
    s.initiatorComputer = QStringLiteral("LEHRER-PC");
    s.options.ZeitLimitSekunden = 300;
    s.options.RiFaRueckmeldung = 1;
    QByteArray bytes = lw::WriteNetSettings(s);
    if (allSections)
        return 'S' + bytes;
    // The fixed part only, with an empty key list.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    lw::ByteWriter out(buffer);
    out.writeString(s.header);
    out.writeString(QString());
    out.writeString(s.initiatorComputer);
    // Eight numbers for the fixed part, in the order the reader takes them when no keys follow.
    for (const qint32 v : {0, 1, 0, 1, 1, 0, 1, 300})
        out.writeInt32(v);
    return 'S' + buffer.data();
}

int writeNetworkSeeds(const QDir& dir)
{
    const std::pair<const char*, QByteArray> seeds[] = {
        {"datagrams.bin", networkDatagrams()},
        {"messagefiles.bin", networkFiles()},
        {"settings-all.bin", networkSettings(true)},
        {"settings-fixed.bin", networkSettings(false)},
    };
    // Stops at the first file that fails, and the files already written stay in place.
    for (const auto& [name, bytes] : seeds) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", name);
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the application is created, so no display is needed for the pictures and the
    // layout.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: fuzz_make_seeds DIR [NETWORK_DIR]\n");
        return 2;
    }
    // The network seeds are optional and go to their own folder, since they feed a different
    // target.
    if (argc == 3) {
        const QDir networkDir(QString::fromLocal8Bit(argv[2]));
        // mkpath(".") creates the folder with its parents and also succeeds when it already
        // exists.
        if (!networkDir.mkpath(QStringLiteral(".")) || writeNetworkSeeds(networkDir) != 0)
            return 1;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;

    // All seed documents are built before any file is written, layouts included.
    const std::pair<const char*, lw::Document> documents[] = {
        {"doktyp0-free.lwd", freeAssignment()},   {"doktyp1-cloze.lwd", cloze()},
        {"doktyp1-table.lwd", clozeTable()},      {"doktyp1-wrongwords.lwd", clozeWrongWords()},
        {"doktyp1-fulltable.lwd", clozeFullTable()},      {"doktyp2-questions.lwd", singleQuestions()},
        {"doktyp3-choice.lwd", multipleChoice()}, {"doktyp4-cluster.lwd", cluster()},
        {"doktyp5-cross.lwd", crossAssignment()}, {"doktyp6-crossword.lwd", crossword()},
        // Questions as the editors make them.
        {"doktyp3-stored.lwd", storedChoices()},
        {"doktyp2-laidout.lwd", laidOutQuestions()},
        {"doktyp4-baskets.lwd", clusterBaskets()}, {"doktyp5-pairs3.lwd", crossPairs()},
        {"doktyp6-markers.lwd", crosswordMarkers()},
        {"doktyp0-board.lwd", boardSheet()},
    };
    lw::SilentMessages messages;
    for (const auto& [name, document] : documents) {
        // A copy, because the binding is const and WriteDocument is handed a modifiable document.
        lw::Document doc = document;
        if (!lw::WriteDocument(doc, dir.filePath(QString::fromLatin1(name)), messages)) {
            std::fprintf(stderr, "cannot write %s\n", name);
            return 1;
        }
    }
    // Hand-built bytes are written as they are, without going through the document writer.
    const std::pair<const char*, QByteArray> handMade[] = {
        {"old-qrf210.lwd", oldFormat()},
        {"picture-variants.lwd", pictureVariants()},
        {"highscores.hsc", highScores()},
        {"highscores-short-columns.hsc", shortHighScores()},
        {"highscores-empty.hsc", emptyHighScores()},
        {"series-three-types.lwusp",
         seriesPackage("01.01", {freeAssignment(), cloze(), multipleChoice()})},
        {"series-old-0100.lwusp", seriesPackage("01.00", {crossword(), cluster()})},
    };
    for (const auto& [name, bytes] : handMade) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", name);
            return 1;
        }
    }
    return 0;
}
