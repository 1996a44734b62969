// Writing documents: the bytes of the layout, a lossless round trip for every document
// type, and saving that never loses the old file.
#include "document/document.h"
#include "document/documentreader.h"
#include "document/documentwriter.h"
#include "support/bytebuilder.h"
#include "support/faildevice.h"
#include "support/imagecompare.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"
#include "testhost.h"

#include <csignal>
#include <QBuffer>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>
#include <sys/resource.h>

using lwtest::ByteBuilder;
using lwtest::RecordingMessages;

namespace {

// Builds the exact error text the writer must report for a path it cannot write. The path is
// quoted inside and the lines are joined with CRLF, and the tests compare against it word for
// word.
QString unwritable(const QString& path)
{
    return QStringLiteral("Die Datei \"") + path +
           QStringLiteral("\" kann nicht geschrieben werden. Mögliche Ursachen:\r\n"
                          "- Ungültiger Ordner oder Dateiname\r\n"
                          "- Fehlende Schreibzugriffsberechtigung im Netzwerk");
}

// Makes a random picture from a seed, so the same seed always gives the same pixels and a failing
// test repeats exactly. With alpha the format is ARGB32, so the alpha byte of each generated value
// is kept.
QImage noise(int w, int h, bool alpha, quint32 seed)
{
    QRandomGenerator rng(seed);
    QImage img(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            QRgb p = rng.generate();
            // RGB32 has no real alpha, so the top byte is forced to opaque. That way the source
            // image equals what a reader gives back.
            if (!alpha)
                p |= 0xFF000000u;
            else if (x % 3 == 0)
                p &= 0x00FFFFFFu; // fully transparent, with a colour that must survive
            line[x] = p;
        }
    }
    return img;
}

// A document whose every stored field holds a value that tells it apart.
lw::Document richDocument(int dokTyp, int unterTyp)
{
    lw::Document doc;
    lw::HeaderDataTyp& h = doc.Header;
    // Every value here differs from what a fresh Document holds (layoutBytes shows the default
    // version "1.00"). A field that the writer or reader skips therefore shows up as a mismatch
    // instead of passing by chance.
    h.DokVersion = QStringLiteral("3.14");
    h.Titel = QStringLiteral("Titel mit Ümlaut €");
    h.Autor = QStringLiteral("Frau Müller");
    // The CRLF inside header strings checks that line breaks survive the trip.
    h.Bemerkung = QStringLiteral("Zeile 1\r\nZeile 2");
    h.Lueckentext = QStringLiteral("Der <<Hund|Köter>> bellt.");
    h.Fragentext = QStringLiteral("Frage 1\r\nFrage 2");
    h.AnzFrageNummern = 2;
    h.DokTyp = dokTyp;
    h.DokUnterTyp = unterTyp;
    // Each edge gets a different fraction, so swapping two edges in the file is caught.
    h.RandErw = {0.05, 0.1, 0.15, 0.2};
    h.NumArt = 1;
    h.Anordnung.GeordnetArt = 1;
    h.EinrueckRand = {0.011, 0.022, 0.033, 0.044};
    h.HtgdCol = 0x123456;
    h.BasisbildDeck = 70;
    h.MinLuecke = 7;
    h.LueckenTabelleZeilen = 3;
    h.LueckenTabelleSpalten = 4;
    h.LueckenTabelleLinie = 1;
    h.LueckenTabelleLinieCol = 0x0A0B0C;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Art cycles through 0 to 4 as (r*4+c)%5. For example, row 1, column 2 gives 6 % 5 =
            // 1, so every kind occurs somewhere in the 3×4 table.
            lw::lueckentabellearrtyp& cell = h.Zellen[r][c];
            cell.Text = QStringLiteral("Zelle %1/%2").arg(r).arg(c);
            cell.Art = (r * 4 + c) % 5;
            // Pictures and their extra fields are filled only for cell kinds that carry a picture,
            // and only when the type has a cell table at all. For a cloze these are the kinds from
            // kZelleFixesBild to kZelleBildLink; for other types they are kZelleStatBild and
            // kZelleFrageBild.
            if (lw::HasCellTable(dokTyp, unterTyp) &&
                ((dokTyp == lw::kDokTypLueckentext && cell.Art >= lw::kZelleFixesBild &&
                  cell.Art <= lw::kZelleBildLink) ||
                 (dokTyp != lw::kDokTypLueckentext &&
                  (cell.Art == lw::kZelleStatBild || cell.Art == lw::kZelleFrageBild)))) {
                // Even columns get alpha and odd ones don't, and the seed r*10+c gives each cell
                // its own pixels.
                cell.Bild = noise(3, 2, c % 2 == 0, r * 10 + c);
                cell.BildKenn = QStringLiteral("id%1").arg(c);
                cell.Groesse = 35;
                cell.BildkarteAnpassen = 1;
                cell.Datei = QStringLiteral("datei%1.html").arg(r);
                cell.InUebung = 1;
            }
        }
    }
    // Fills every column-colour slot. For example, slot 2 gets colour 0x030303 and opacity 20, and
    // i % 10 keeps opacities between 0 and 90.
    for (int i = 0; i < lw::kSpaltenHtgdAnzahl; ++i)
        h.SpaltenHtgd[i] = {0x010101 * (i + 1), 10 * (i % 10)};
    h.BilderPasswort = QStringLiteral("Geheim!");
    h.Arbeitsblatt = QStringLiteral("AB=1;Loesung=0");
    h.ABAufgabe = QStringLiteral("Ordne zu!");
    h.TextCol = 0x000080;
    h.FragBtnHtgdCol = 0x008000;
    h.FragBtnTextCol = 0x800000;
    h.LueckentextCol = 0x808000;
    h.LogoBild = noise(5, 4, true, 99);
    // A third has no exact binary form, so it only comes back equal if the writer stores the full
    // double.
    h.LogoGroesse = 0.3333333333333333;
    h.LogoAusricht = 1;
    h.Fusszeile = QStringLiteral("Schule am See");
    h.FusszeileAusricht = 2;
    h.Zielpunktgroesse = 60;
    // Filling opposite corners of the grid catches a swapped row and column order or a grid
    // written short.
    h.Gitter[0][0] = QStringLiteral("H");
    h.Gitter[29][29] = QStringLiteral("Z");
    h.BeschreibungW[1] = QStringLiteral("Tier");
    h.BeschreibungS[2] = QStringLiteral("Farbe");
    h.FeldHtgdCol = 1;
    h.FeldRandCol = 2;
    h.WortAnkerCol = 3;
    h.FeldschriftCol = 4;
    h.BeschreibungCol = 5;
    h.BeschreibungTitelCol = 6;
    doc.Schriftart = QStringLiteral("Verdana");

    // Object type codes, one object each. compareStored pairs objects by index, so the writer must
    // keep this order.
    const QList<int> kinds = {0, 1, 2, 4, 5, 6, 7, 8, 20, 21, 3, 34};
    for (int i = 0; i < kinds.size(); ++i) {
        // AddObject returns the index into Objektliste. Its arguments vary with i so that no two
        // objects share values.
        const int k = doc.AddObject(kinds[i], i % 4, QStringLiteral("Zeile a, b\r\n\"zwei\""),
                                    i - 3, 0.1 * i, 0.2, 0.5 + i, -0.25, i);
        lw::ObjDataTyp& o = doc.Objektliste[k];
        // Replaces the Kx set by AddObject with 1/3, 1/4 and so on, fractions that test double
        // precision like LogoGroesse does.
        o.Kx = 1.0 / (i + 3);
        o.PktCap = QStringLiteral("Kap %1").arg(i);
        o.PktCap2 = QStringLiteral("Kap2 %1").arg(i);
        o.BildKenn = QStringLiteral("|a|b|");
        o.KAusr = i % 6;
        o.TAusr = i % 3;
        o.Untertyp = (kinds[i] == 21) ? 1 : 0;
        o.Sline = i % 2;
        o.Stil = 7;
        o.Farbe = 0x00FF00 + i;
        o.LinieFarbe = 0x0000FF;
        o.HFarbe = 0xFEDCBA;
        o.HDeck = 30;
        o.LinieDicke = 3;
        // AntwortAnz bounds compareStored's loop over BildAntw. So for type 21 the three answer
        // pictures set below are all checked, and for other types none are.
        o.AntwortAnz = (kinds[i] == 21) ? 3 : 0;
        o.KAusrLetzte = 4;
        o.ZIndex = i - 5;
        o.BildDeck = 90;
        o.BildkarteAnpassen = 1;
        o.PunktInUebung = 1;
        o.MCInfoLinkData = {i, 2, 3, 4, 5, 6};
        // Only these types get an object picture; compareStored compares a picture only where the
        // source has one.
        if (kinds[i] == 6 || kinds[i] == 7 || kinds[i] == 8 || kinds[i] == 21)
            o.Bild = noise(7, 5, i % 2 == 0, i);
        if (kinds[i] == 21) {
            for (int a = 0; a < 3; ++a)
                o.BildAntw[a] = noise(2, 2, a == 1, 100 + a);
        }
    }
    // The base picture is larger than the others and has alpha, so transparent pixels with colour
    // also reach the main picture.
    doc.Basisbild = noise(40, 30, true, 7);
    return doc;
}

void compareImages(const QImage& a, const QImage& b, const char* what)
{
    // Receives the text sameImage gives when the images differ, and it is added to the failure
    // message.
    QString why;
    QVERIFY2(lwtest::sameImage(a, b, 0, &why), qPrintable(QString::fromLatin1(what) + u' ' + why));
    // Pixel equality alone would accept an opaque image coming back with an alpha channel, or the
    // reverse.
    QCOMPARE(a.hasAlphaChannel(), b.hasAlphaChannel());
}

// Compares every stored field, with a as the written document and b as the one read back. Fields
// tied to a document type are compared only for that type, and Header.Dateiname and Geaendert are
// left out because they are save state.
void compareStored(const lw::Document& a, const lw::Document& b)
{
    const lw::HeaderDataTyp& x = a.Header;
    const lw::HeaderDataTyp& y = b.Header;
    QCOMPARE(y.DokVersion, x.DokVersion);
    QCOMPARE(y.Titel, x.Titel);
    QCOMPARE(y.Autor, x.Autor);
    QCOMPARE(y.Bemerkung, x.Bemerkung);
    QCOMPARE(y.Lueckentext, x.Lueckentext);
    QCOMPARE(y.Fragentext, x.Fragentext);
    QCOMPARE(y.AnzFrageNummern, x.AnzFrageNummern);
    QCOMPARE(y.DokTyp, x.DokTyp);
    QCOMPARE(y.DokUnterTyp, x.DokUnterTyp);
    QCOMPARE(y.RandErw, x.RandErw);
    QCOMPARE(y.NumArt, x.NumArt);
    QCOMPARE(y.Anordnung.GeordnetArt, x.Anordnung.GeordnetArt);
    QCOMPARE(y.EinrueckRand, x.EinrueckRand);
    QCOMPARE(y.HtgdCol, x.HtgdCol);
    QCOMPARE(y.BasisbildDeck, x.BasisbildDeck);
    QCOMPARE(y.MinLuecke, x.MinLuecke);
    // Cells are compared only for types with a table, and only inside the Zeilen × Spalten part in
    // use.
    if (lw::HasCellTable(x.DokTyp, x.DokUnterTyp)) {
        QCOMPARE(y.LueckenTabelleZeilen, x.LueckenTabelleZeilen);
        QCOMPARE(y.LueckenTabelleSpalten, x.LueckenTabelleSpalten);
        QCOMPARE(y.LueckenTabelleLinie, x.LueckenTabelleLinie);
        QCOMPARE(y.LueckenTabelleLinieCol, x.LueckenTabelleLinieCol);
        for (int r = 0; r < x.LueckenTabelleZeilen; ++r) {
            for (int c = 0; c < x.LueckenTabelleSpalten; ++c) {
                const auto& p = x.Zellen[r][c];
                const auto& q = y.Zellen[r][c];
                QCOMPARE(q.Text, p.Text);
                QCOMPARE(q.Art, p.Art);
                QCOMPARE(q.BildKenn, p.BildKenn);
                QCOMPARE(q.Groesse, p.Groesse);
                QCOMPARE(q.BildkarteAnpassen, p.BildkarteAnpassen);
                QCOMPARE(q.Datei, p.Datei);
                QCOMPARE(q.InUebung, p.InUebung);
                // Cells without a source picture are not compared by image.
                if (!p.Bild.isNull())
                    compareImages(p.Bild, q.Bild, "cell");
            }
        }
    }
    // Column colours are checked only for a cluster, and only as many as there are columns.
    if (x.DokTyp == lw::kDokTypCluster) {
        for (int c = 0; c < x.LueckenTabelleSpalten; ++c) {
            QCOMPARE(y.SpaltenHtgd[c].Farbe, x.SpaltenHtgd[c].Farbe);
            QCOMPARE(y.SpaltenHtgd[c].Deckkraft, x.SpaltenHtgd[c].Deckkraft);
        }
    }
    // The grid, the two description lists and the six field colours belong to the crossword block
    // only.
    if (x.DokTyp == lw::kDokTypKreuzwortraetsel) {
        QCOMPARE(y.Gitter, x.Gitter);
        QCOMPARE(y.BeschreibungW, x.BeschreibungW);
        QCOMPARE(y.BeschreibungS, x.BeschreibungS);
        QCOMPARE(y.FeldHtgdCol, x.FeldHtgdCol);
        QCOMPARE(y.FeldRandCol, x.FeldRandCol);
        QCOMPARE(y.WortAnkerCol, x.WortAnkerCol);
        QCOMPARE(y.FeldschriftCol, x.FeldschriftCol);
        QCOMPARE(y.BeschreibungCol, x.BeschreibungCol);
        QCOMPARE(y.BeschreibungTitelCol, x.BeschreibungTitelCol);
    }
    QCOMPARE(y.BilderPasswort, x.BilderPasswort);
    QCOMPARE(b.Schriftart, a.Schriftart);
    QCOMPARE(y.Arbeitsblatt, x.Arbeitsblatt);
    QCOMPARE(y.ABAufgabe, x.ABAufgabe);
    QCOMPARE(y.TextCol, x.TextCol);
    QCOMPARE(y.FragBtnHtgdCol, x.FragBtnHtgdCol);
    QCOMPARE(y.FragBtnTextCol, x.FragBtnTextCol);
    QCOMPARE(y.LueckentextCol, x.LueckentextCol);
    compareImages(x.LogoBild, y.LogoBild, "logo");
    QCOMPARE(y.LogoGroesse, x.LogoGroesse);
    QCOMPARE(y.LogoAusricht, x.LogoAusricht);
    QCOMPARE(y.Fusszeile, x.Fusszeile);
    QCOMPARE(y.FusszeileAusricht, x.FusszeileAusricht);
    QCOMPARE(y.Zielpunktgroesse, x.Zielpunktgroesse);

    // Checking the count first keeps the index loop below from reading past the end of b.
    QCOMPARE(b.Objektliste.size(), a.Objektliste.size());
    for (int i = 0; i < a.Objektliste.size(); ++i) {
        const lw::ObjDataTyp& p = a.Objektliste.at(i);
        const lw::ObjDataTyp& q = b.Objektliste.at(i);
        QCOMPARE(q.Sx, p.Sx);
        QCOMPARE(q.Sy, p.Sy);
        QCOMPARE(q.Kx, p.Kx);
        QCOMPARE(q.Ky, p.Ky);
        QCOMPARE(q.Text, p.Text);
        QCOMPARE(q.PktCap, p.PktCap);
        QCOMPARE(q.PktCap2, p.PktCap2);
        QCOMPARE(q.BildKenn, p.BildKenn);
        QCOMPARE(q.KAusr, p.KAusr);
        QCOMPARE(q.TAusr, p.TAusr);
        QCOMPARE(q.Ebene, p.Ebene);
        QCOMPARE(q.Typ, p.Typ);
        QCOMPARE(q.Untertyp, p.Untertyp);
        QCOMPARE(q.Sline, p.Sline);
        QCOMPARE(q.Fsize, p.Fsize);
        QCOMPARE(q.Stil, p.Stil);
        QCOMPARE(q.Farbe, p.Farbe);
        QCOMPARE(q.LinieFarbe, p.LinieFarbe);
        QCOMPARE(q.HFarbe, p.HFarbe);
        QCOMPARE(q.HDeck, p.HDeck);
        QCOMPARE(q.LinieDicke, p.LinieDicke);
        QCOMPARE(q.FrageNummer, p.FrageNummer);
        QCOMPARE(q.AntwortAnz, p.AntwortAnz);
        QCOMPARE(q.KAusrLetzte, p.KAusrLetzte);
        QCOMPARE(q.BildDeck, p.BildDeck);
        QCOMPARE(q.ZIndex, p.ZIndex);
        QCOMPARE(q.BildkarteAnpassen, p.BildkarteAnpassen);
        QCOMPARE(q.PunktInUebung, p.PunktInUebung);
        // MCInfoLinkData is compared only for the two multiple-choice object types.
        if (p.Typ == lw::kTypMCFrage || p.Typ == lw::kTypMCFrageMitBild)
            QCOMPARE(q.MCInfoLinkData, p.MCInfoLinkData);
        if (!p.Bild.isNull())
            compareImages(p.Bild, q.Bild, "object picture");
        for (int a2 = 0; a2 < p.AntwortAnz; ++a2)
            compareImages(p.BildAntw[a2], q.BildAntw[a2], "answer picture");
    }
    compareImages(a.Basisbild, b.Basisbild, "base picture");
}

} // namespace

class tst_DocumentWriter : public QObject {
    Q_OBJECT

private:
    // Scratch folder shared by the tests that write files; it is removed together with the test
    // object.
    QTemporaryDir m_dir;

private slots:
    // Pins the byte layout of a minimal free document: the title with umlauts, one object with a
    // two-line text, and a uniform 3×2 base picture.
    void layoutBytes()
    {
        lw::Document doc;
        doc.Header.Titel = QStringLiteral("Grüße");
        const int k =
            doc.AddObject(lw::kTypAbfrageBeschriftung, 1, QStringLiteral("a b\r\nc"), 2, 0.5, 0.25, 0.75, 0.125, -1);
        doc.Objektliste[k].KAusr = 1;
        doc.Basisbild = QImage(3, 2, QImage::Format_RGB32);
        doc.Basisbild.fill(qRgb(1, 2, 3));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(lw::WriteDocumentTo(doc, buffer));
        const QByteArray bytes = buffer.data();

        // Magic and key list: every key of the format is announced.
        QCOMPARE(bytes.mid(0, 12), ByteBuilder().str("LWD-2.21").bytes());
        const qint32 keyLength = qFromLittleEndian<qint32>(bytes.constData() + 12);
        const QByteArray keyList = bytes.mid(16, keyLength);
        const char* const allKeys[] = {"HD-lueckentext",
                                       "HD-fragentext",
                                       "HD-AnzFrageNummern",
                                       "HD-DokTyp",
                                       "HD-RandErw",
                                       "HD-NumArt",
                                       "HD-GeordnetArt",
                                       "HD-EinrueckRand",
                                       "HD-HtgdCol",
                                       "HD-BasisbildDeck",
                                       "HD-MinLuecke",
                                       "HD-DokUnterTyp",
                                       "HD-LueckenTabelleZeilen",
                                       "HD-LueckenTabelleSpalten",
                                       "HD-LueckenTabelleBild",
                                       "HD-LueckenTabelleBildLink",
                                       "HD-LueckenTabelleLinie",
                                       "HD-LueckenTabelleLinieCol",
                                       "HD-LueckentabelleSpaltenHtgd",
                                       "HD-BilderPasswort",
                                       "HD-Schriftart",
                                       "HD-Arbeitsblatt",
                                       "HD-ABAufgabe",
                                       "HD-TextCol",
                                       "HD-FragBtnHtgdCol",
                                       "HD-FragBtnTextCol",
                                       "HD-LueckentextCol",
                                       "HD-ABLogo",
                                       "HD-Zielpunktgroesse",
                                       "OB-FrageNummer",
                                       "OB-Stil",
                                       "OB-Farbe",
                                       "OB-LinieFarbe",
                                       "OB-LinieDicke",
                                       "OB-Untertyp",
                                       "OB-AntwortAnz",
                                       "OB-ZIndex",
                                       "OB-HFarbe",
                                       "OB-HDeck",
                                       "OB-PktHtgdDeck",
                                       "OB-PktCap",
                                       "OB-PktCap2",
                                       "OB-BildKenn",
                                       "OB-BildDeck",
                                       "OB-BildkarteAnpassen",
                                       "OB-PunktInUebung",
                                       "OB-BildAntw",
                                       "OB-MCInfoLinkData"};
        // Only checks that each key appears somewhere in the list, not its order or separators.
        for (const char* key : allKeys)
            QVERIFY2(keyList.contains(key), key);

        ByteBuilder expected;
        // The expected body starts with a fresh document's defaults, such as "1.00" as the version
        // and "Arial" as the font, around the title set above.
        expected.text(QStringLiteral("1.00")).text(QStringLiteral("Grüße")).text({}).text({});
        expected.text({}).text({}).i32(0).i32(0).rect(0, 0, 0, 0).i32(0).i32(0);
        expected.rect(0, 0, 0, 0).i32(0xFFFFFF).i32(100).i32(3).i32(0);
        // No cell table, column colours or crossword block for a free document.
        expected.str("").text(QStringLiteral("Arial")).text({});
        expected.text(QStringLiteral("Aufgabe: Fülle die freien Felder aus!"));
        expected.i32(0).i32(0xFF0000).i32(0xFFFFFF).i32(0xFF0000);
        expected.i32(0).f64(0.2).i32(2).text({}).i32(0).i32(100);
        // The 1 follows the header fields and matches the one object added; that object's record
        // comes next.
        expected.i32(1);
        // The four doubles passed to AddObject come first, in the same order. The text "a b\r\nc"
        // is expected as "\"a b\",c": the lines are joined by a comma, and the one containing a
        // space is quoted.
        expected.f64(0.5).f64(0.25).f64(0.75).f64(0.125).str("\"a b\",c");
        expected.i32(1).i32(0).i32(1).i32(0).i32(0).i32(2).i32(0);
        expected.i32(-1).i32(0).i32(0).i32(0).i32(1).i32(0).i32(0).i32(0).i32(0xFFFFFF).i32(0);
        expected.text({}).text({}).text({}).i32(100).i32(0).i32(0);
        // Takes exactly as many bytes as expected after the key list. Comparing them as spaced hex
        // makes a failure show where the bytes part.
        const QByteArray body = bytes.mid(16 + keyLength, expected.size());
        QCOMPARE(body.toHex(' '), expected.bytes().toHex(' '));

        // Then the base picture as one PNG, and nothing after it.
        const QByteArray picture = bytes.mid(16 + keyLength + expected.size());
        // Checking both the start and the end of the remaining bytes makes any trailing data fail.
        // Pixel (2, 1) is the last pixel, so it proves the fill colour was stored.
        QVERIFY(picture.startsWith("\x89PNG\r\n\x1a\n"));
        QVERIFY(picture.endsWith(QByteArray::fromHex("0000000049454e44ae426082")));
        QCOMPARE(QImage::fromData(picture, "PNG").pixel(2, 1), qRgb(1, 2, 3));
    }

    // Covers types 0 to 6, plus cloze subtypes 1 and 4 besides subtype 0.
    void roundTripPerType_data()
    {
        QTest::addColumn<int>("dokTyp");
        QTest::addColumn<int>("unterTyp");
        QTest::newRow("free") << 0 << 0;
        QTest::newRow("cloze") << 1 << 0;
        QTest::newRow("tabular cloze") << 1 << 1;
        QTest::newRow("C-test with wrong words") << 1 << 4;
        QTest::newRow("single questions") << 2 << 0;
        QTest::newRow("multiple choice") << 3 << 0;
        QTest::newRow("cluster") << 4 << 0;
        QTest::newRow("cross-assignment") << 5 << 0;
        QTest::newRow("crossword") << 6 << 0;
    }

    void roundTripPerType()
    {
        QFETCH(int, dokTyp);
        QFETCH(int, unterTyp);
        lw::Document doc = richDocument(dokTyp, unterTyp);
        // Set here so the test can see a successful save clear the flag and record the path in
        // Dateiname.
        doc.Header.Geaendert = true;
        RecordingMessages msgs;
        const QString path =
            m_dir.filePath(QStringLiteral("rt%1-%2.lwd").arg(dokTyp).arg(unterTyp));
        QVERIFY(lw::WriteDocument(doc, path, msgs));
        // A successful save must leave no message at all, not even a warning.
        QVERIFY(msgs.entries.isEmpty());
        QCOMPARE(doc.Header.Dateiname, path);
        QVERIFY(!doc.Header.Geaendert);

        lw::Document back;
        TestHost host;
        // On failure, the recorded messages joined with '|' become the failure text.
        QVERIFY2(lw::ReadDocument(back, path, false, 0, msgs, host),
                 qPrintable(msgs.texts().join(u'|')));
        compareStored(doc, back);

        // Writing what was read gives the same bytes again.
        QBuffer first, second;
        first.open(QIODevice::WriteOnly);
        second.open(QIODevice::WriteOnly);
        QVERIFY(lw::WriteDocumentTo(doc, first));
        QVERIFY(lw::WriteDocumentTo(back, second));
        QCOMPARE(second.data().size(), first.data().size());
        QVERIFY(second.data() == first.data());
    }

    void passwordIsNotStoredInTheClear()
    {
        lw::Document doc;
        doc.Header.BilderPasswort = QStringLiteral("Sesam123");
        // Gives the otherwise empty document a 1×1 base picture.
        doc.Basisbild = QImage(1, 1, QImage::Format_RGB32);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(lw::WriteDocumentTo(doc, buffer));
        // Only the plain password text is searched for; how the writer stores it instead is not
        // checked here.
        QVERIFY(!buffer.data().contains("Sesam123"));
    }

    void everyFailedWriteIsReported()
    {
        // A rich cluster document serves as a large sample with pictures.
        lw::Document doc = richDocument(4, 0);
        QBuffer full;
        full.open(QIODevice::WriteOnly);
        QVERIFY(lw::WriteDocumentTo(doc, full));
        const qint64 size = full.data().size();
        // Probes about 97 evenly spaced byte counts, stepping by size/97 but at least 1. For a
        // size of 9700 the step is 100, so n runs 0, 100 … 9600, and each FailDevice(n) must make
        // the write report failure.
        for (qint64 n = 0; n < size; n += std::max<qint64>(1, size / 97)) {
            lwtest::FailDevice device(n);
            QVERIFY2(!lw::WriteDocumentTo(doc, device), qPrintable(QString::number(n)));
        }
        // The stepping can skip size − 1, the last count below the full size, so it is probed on
        // its own.
        lwtest::FailDevice last(size - 1);
        QVERIFY(!lw::WriteDocumentTo(doc, last));
    }

    void unwritablePathGivesTheMessage_data()
    {
        QTest::addColumn<QString>("name");
        // One row has parent folders that don't exist; the other names a path that is an existing
        // directory.
        QTest::newRow("missing folder") << QStringLiteral("fehlt/ordner/neu.lwd");
        QTest::newRow("a folder") << QStringLiteral("ordner");
    }

    void unwritablePathGivesTheMessage()
    {
        QFETCH(QString, name);
        // Created for both rows; the missing-folder row simply doesn't use it.
        QDir(m_dir.path()).mkpath(QStringLiteral("ordner"));
        lw::Document doc;
        // A prior file name and modified flag that a failed save must leave as they are. The
        // document then still points at its previous file and still counts as unsaved.
        doc.Header.Dateiname = QStringLiteral("/bisher.lwd");
        doc.Header.Geaendert = true;
        RecordingMessages msgs;
        const QString path = m_dir.filePath(name);
        QVERIFY(!lw::WriteDocument(doc, path, msgs));
        // Exactly one error must be reported, and it must equal the expected text.
        QCOMPARE(msgs.errors(), QStringList{unwritable(path)});
        QCOMPARE(doc.Header.Dateiname, QStringLiteral("/bisher.lwd"));
        QVERIFY(doc.Header.Geaendert);
    }

    void oldFileSurvivesAFailedSave()
    {
        // Uses its own folder so the file listing at the end sees only this test's files, not the
        // ones left in m_dir.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("alt.lwd"));
        lw::Document small;
        small.Header.Titel = QStringLiteral("alt");
        small.Basisbild = QImage(2, 2, QImage::Format_RGB32);
        small.Basisbild.fill(Qt::white);
        RecordingMessages msgs;
        QVERIFY(lw::WriteDocument(small, path, msgs));
        const QByteArray before = lwtest::readFile(path);
        // The old file must stay below the 4096-byte limit set below; otherwise the limit would
        // block this file too.
        QVERIFY(before.size() < 4096);

        // The disk "fills up" while the big document is written.
        lw::Document big;
        // 300×300 random opaque pixels barely compress, so this picture's PNG is far above 4096
        // bytes.
        big.Basisbild = noise(300, 300, false, 3);
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring
        // the signal makes the write fail with an error instead.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = old;
        // Only the soft limit is lowered, so the old limits can be set back.
        tight.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
        const bool written = lw::WriteDocument(big, path, msgs);
        // Restored before any check, because a failing QVERIFY returns at once and would leave the
        // limit and handler in place for later tests.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!written);
        QCOMPARE(msgs.errors(), QStringList{unwritable(path)});
        // The old content must be unchanged byte for byte, and the folder must hold only the
        // original file, with no partial or temporary file left beside it.
        QVERIFY(lwtest::readFile(path) == before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.lwd")});
    }
};

QTEST_GUILESS_MAIN(tst_DocumentWriter)
#include "tst_documentwriter.moc"
