// Reading document files built byte by byte: defaults of absent keys, the conditions
// that decide which fields exist, versions, embedding, and every kind of broken file.
#include "document/document.h"
#include "document/documentreader.h"
#include "document/pictureprefetch.h"
#include "support/bytebuilder.h"
#include "support/pngbuilder.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"
#include "testhost.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using lwtest::ByteBuilder;
using lwtest::RecordingMessages;
namespace png = lwtest::png;

namespace {

// Error text expected when the magic names a newer version than the reader accepts; it comes
// before the general unreadable message.
const QString kNewer = QStringLiteral(
    "Das ausgewählte Dokument wurde mit einer neueren Programmversion erstellt und kann "
    "deshalb mit der vorliegenden Lernwerk-Version nicht geöffnet werden.");

// General read error, expected after the specific message of a rejected magic and on its own for
// cut or malformed files; path is the file that read() stored.
QString unreadable(const QString& path)
{
    return QStringLiteral("Die Datei \"") + path +
           QStringLiteral("\" kann nicht gelesen werden. Mögliche Ursachen:\r\n"
                          "- Datei existiert nicht\r\n- Ungültiges Dateiformat\r\n"
                          "- Fehlende Lesezugriffsberechtigung im Netzwerk");
}

// Base picture that closes every document here; at 4 x 2 pixels it is easy to tell apart from the
// 8 x 6 start picture of an empty Document.
QByteArray basePng()
{
    return png::rgb(4, 2, {0x102030, 0x405060, 0x708090, 0xA0B0C0, 1, 2, 3, 4});
}

// One-pixel picture for objects, cells and logos, green by default, so each test can tell which
// bytes were taken for which picture.
QByteArray tinyPng(quint32 colour = 0x00FF00)
{
    return png::rgb(1, 1, {colour});
}

// Magic, key list and the four strings that every file has.
ByteBuilder docStart(QByteArrayView keys, QByteArrayView magic = "LWD-2.21")
{
    // str writes byte strings such as the magic and the key list, and text writes QStrings; the
    // key list decides which optional fields the reader expects later in the file.
    ByteBuilder b;
    b.str(magic).str(keys).text(QStringLiteral("1.00")).text(QStringLiteral("Titel"));
    b.text(QStringLiteral("Autor")).text(QStringLiteral("Bemerkung"));
    return b;
}

// The fields every object record has, in file order.
void objectFixed(ByteBuilder& b, qint32 typ, QByteArrayView text = "x", qint32 fsize = 0)
{
    // Four doubles, the text, then seven ints, with the type in the fourth int and the font size
    // in the sixth, which is where the picture size tests put their 10.
    b.f64(0.1).f64(0.2).f64(0.3).f64(0.4).str(text);
    b.i32(1).i32(0).i32(1).i32(typ).i32(0).i32(fsize).i32(2);
}

// A document with one object picture and a base picture, and a PNG signature inside
// its title that begins no picture.
ByteBuilder prefetchDoc(QRgb objectColour, QRgb baseColour)
{
    // The key list is empty, so only fixed fields follow, and the title is the eight PNG signature
    // bytes, at which no picture begins.
    ByteBuilder b;
    b.str("LWD-2.21").str("").text(QStringLiteral("1.00"));
    b.str(QByteArrayView(lw::kPngSignature, 8)).text(QStringLiteral("Autor"));
    b.text(QStringLiteral("Bemerkung"));
    // One object of type 7, whose picture follows its fixed fields, then the 2 x 1 base picture.
    b.i32(1);
    objectFixed(b, 7);
    b.raw(tinyPng(objectColour));
    b.raw(png::rgb(2, 1, {baseColour, baseColour}));
    return b;
}

} // namespace

class tst_DocumentReader : public QObject {
    Q_OBJECT

private:
    // Every file a test stores lives here and is removed together with the test object.
    QTemporaryDir m_dir;
    // Numbers the stored files, so each store call writes a fresh doc<n>.lwd instead of
    // overwriting a file an earlier step still refers to.
    int m_counter = 0;

    QString store(QByteArrayView bytes)
    {
        return lwtest::writeFile(m_dir.filePath(QStringLiteral("doc%1.lwd").arg(++m_counter)),
                                 bytes);
    }

    // Reads bytes as a file; the messages and host are the test's to inspect.
    bool read(QByteArrayView bytes, lw::Document& doc, RecordingMessages& msgs, TestHost& host,
              QString* path = nullptr, qint64 offset = 0)
    {
        const QString p = store(bytes);
        if (path)
            *path = p;
        // offset is the position inside the file where the document starts, as embeddedAtAnOffset
        // uses it.
        return lw::ReadDocument(doc, p, true, offset, msgs, host);
    }

private slots:
    // With no keys listed, only the fixed parts are in the file, so every keyed field must come
    // out at its default.
    void emptyKeyListTakesEveryDefault()
    {
        ByteBuilder b = docStart("");
        // Four objects of types 2, 4, 5 and 7; only the type 7 object is followed by picture
        // bytes.
        b.i32(4);
        objectFixed(b, 2);
        objectFixed(b, 4);
        objectFixed(b, 5);
        objectFixed(b, 7);
        b.raw(tinyPng());
        // The base picture follows the last object's picture directly.
        b.raw(basePng());

        lw::Document doc;
        RecordingMessages msgs;
        TestHost host;
        QString path;
        QVERIFY(read(b.bytes(), doc, msgs, host, &path));
        QVERIFY2(msgs.entries.isEmpty(), qPrintable(msgs.texts().join(u'|')));
        const lw::HeaderDataTyp& h = doc.Header;
        QCOMPARE(h.Titel, QStringLiteral("Titel"));
        QCOMPARE(h.MinLuecke, 3);
        QCOMPARE(h.DokTyp, 0);
        QCOMPARE(h.HtgdCol, 0xFFFFFF);
        QCOMPARE(h.BasisbildDeck, 100);
        QCOMPARE(h.Zielpunktgroesse, 100);
        QCOMPARE(h.ABAufgabe, QStringLiteral("Aufgabe: Fülle die freien Felder aus!"));
        QCOMPARE(h.EinrueckRand, lw::RandTyp{});
        // The header keeps the path the document was read from, and a freshly read document starts
        // unchanged.
        QCOMPARE(h.Dateiname, path);
        QVERIFY(!h.Geaendert);
        // There is no HD-Schriftart key, so the font is not marked as coming from the file.
        QVERIFY(!doc.SchriftartAusDatei);
        QCOMPARE(doc.Objektliste.size(), 4);

        // Types 2, 4 and 5, in that order, get these captions and background colours, together
        // with full opacity and a white foreground.
        const QStringList captions = {QStringLiteral("Info"), QStringLiteral("Link"),
                                      QStringLiteral("Dok.")};
        const QList<lw::Colour> backgrounds = {0xFD5F00, 0x2F35A4, 0x4A9829};
        for (int i = 0; i < 3; ++i) {
            const lw::ObjDataTyp& o = doc.Objektliste.at(i);
            QCOMPARE(o.PktCap, captions.at(i));
            QCOMPARE(o.HDeck, 100);
            QCOMPARE(o.Farbe, 0xFFFFFF);
            QCOMPARE(o.HFarbe, backgrounds.at(i));
        }
        const lw::ObjDataTyp& pic = doc.Objektliste.at(3);
        // The picture object gets none of these: no caption, a clear white background, and -1 for
        // its numbers and state.
        QCOMPARE(pic.PktCap, QString());
        QCOMPARE(pic.HDeck, 0);
        QCOMPARE(pic.HFarbe, 0xFFFFFF);
        QCOMPARE(pic.FrageNummer, -1);
        QCOMPARE(pic.LinieDicke, 1);
        QCOMPARE(pic.BildDeck, 100);
        QCOMPARE(pic.Zustand, -1);
        QCOMPARE(pic.Nummer, -1);
        QCOMPARE(pic.Rahmen.Links, -1.0);
        QCOMPARE(pic.Bild.size(), QSize(1, 1));
        QCOMPARE(pic.Bild.pixel(0, 0), qRgb(0, 0xFF, 0));
        QCOMPARE(pic.KAusr, 1);
        QCOMPARE(pic.KAusrLetzte, 2);
        // 0.3 is the third double that objectFixed writes.
        QCOMPARE(pic.Kx, 0.3);
        QCOMPARE(doc.Basisbild.size(), QSize(4, 2));
        // Pixel (1, 0) of the base picture is the second colour given to basePng.
        QCOMPARE(doc.Basisbild.pixel(1, 0), qRgb(0x40, 0x50, 0x60));
    }

    // The host hears about the read in this order: remember gets the name of the document being
    // replaced, and folder gets the new path last.
    void hostSeesTheReadInOrder()
    {
        ByteBuilder b = docStart("HD-DokTyp");
        // DokTyp 3, no objects, then the base picture; the 3 comes back as the first number of the
        // layout call.
        b.i32(3).i32(0).raw(basePng());
        lw::Document doc;
        doc.Header.Dateiname = QStringLiteral("/old/one.lwd");
        RecordingMessages msgs;
        TestHost host;
        QString path;
        QVERIFY(read(b.bytes(), doc, msgs, host, &path));
        const QStringList expected = {
            QStringLiteral("resetDrawingTool"), QStringLiteral("remember:/old/one.lwd"),
            QStringLiteral("clearTopicMark"),   QStringLiteral("resetZoom"),
            QStringLiteral("renumber"),         QStringLiteral("layout:3:1"),
            QStringLiteral("folder:") + path};
        QCOMPARE(host.calls, expected);
    }

    // With the object editor open, the read drops the editor's selection, and the object's Zustand
    // comes out 0.
    void objectEditorOpenUncoversObjects()
    {
        ByteBuilder b = docStart("");
        b.i32(1);
        objectFixed(b, 0);
        b.raw(basePng());
        lw::Document doc;
        RecordingMessages msgs;
        TestHost host;
        host.editorOpen = true;
        QVERIFY(read(b.bytes(), doc, msgs, host));
        QVERIFY(host.calls.contains(QStringLiteral("dropEditorSelection")));
        QCOMPARE(doc.Objektliste.at(0).Zustand, 0);
    }

    // LWD up to 2.21 and QRF-1.01 are read, LWD-2.22 and QRF-3.00 count as newer, and other
    // letters, lower case or an empty magic count as an invalid format.
    void magicAndVersion_data()
    {
        QTest::addColumn<QByteArray>("magic");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("specific");
        QTest::newRow("current") << QByteArray("LWD-2.21") << true << QString();
        QTest::newRow("old format") << QByteArray("QRF-1.01") << true << QString();
        QTest::newRow("older version text") << QByteArray("LWD-1.99") << true << QString();
        QTest::newRow("newer") << QByteArray("LWD-2.22") << false << kNewer;
        QTest::newRow("newer old format") << QByteArray("QRF-3.00") << false << kNewer;
        QTest::newRow("other letters")
            << QByteArray("XYZ-2.21") << false << QStringLiteral("Ungültiges Dateiformat.");
        QTest::newRow("lower case")
            << QByteArray("lwd-2.21") << false << QStringLiteral("Ungültiges Dateiformat.");
        QTest::newRow("empty magic")
            << QByteArray() << false << QStringLiteral("Ungültiges Dateiformat.");
    }

    void magicAndVersion()
    {
        QFETCH(QByteArray, magic);
        QFETCH(bool, accepted);
        QFETCH(QString, specific);
        ByteBuilder b = docStart("", magic);
        b.i32(0).raw(basePng());
        lw::Document doc;
        doc.Header.Titel = QStringLiteral("vorher");
        RecordingMessages msgs;
        TestHost host;
        QString path;
        QCOMPARE(read(b.bytes(), doc, msgs, host, &path), accepted);
        if (accepted) {
            QVERIFY(msgs.entries.isEmpty());
            // An accepted magic is kept byte for byte in FormatKennung.
            QCOMPARE(QString::fromLatin1(doc.FormatKennung), QString::fromLatin1(magic));
            return;
        }
        // A rejected magic yields exactly two errors: the specific one first, then the general
        // one.
        QCOMPARE(msgs.errors(), QStringList({specific, unreadable(path)}));
        // A failed read leaves the empty Document with the start picture.
        QCOMPARE(doc.Header.Titel, QString());
        QCOMPARE(doc.Header.Dateiname, QString());
        // 8 x 6 is the start picture of an empty Document, not the 4 x 2 base picture in the file.
        QCOMPARE(doc.Basisbild.size(), QSize(8, 6));
        QVERIFY(doc.Objektliste.isEmpty());
    }

    // Unlike a failed read, a missing file leaves the document as it was, with its title and its
    // object.
    void missingFileLeavesTheDocument()
    {
        lw::Document doc;
        doc.Header.Titel = QStringLiteral("bleibt");
        doc.AddObject(lw::kTypAbfrageBeschriftung, 1, QStringLiteral("a"), 0, 0, 0, 0, 0, -1);
        RecordingMessages msgs;
        TestHost host;
        const QString path = m_dir.filePath(QStringLiteral("gibtsnicht.lwd"));
        QVERIFY(!lw::ReadDocument(doc, path, false, 0, msgs, host));
        // Only the message that the file does not exist appears, without the general unreadable
        // one.
        QCOMPARE(msgs.errors(), QStringList{QStringLiteral("Die Datei \"") + path +
                                            QStringLiteral("\" existiert nicht.")});
        QCOMPARE(doc.Header.Titel, QStringLiteral("bleibt"));
        QCOMPARE(doc.Objektliste.size(), 1);
    }

    // Of the tested types, only the tabular cloze (1 with subtype 1), the cluster (4) and the
    // cross-assignment (5) store a cell table; the others must not consume its bytes.
    void cellTableOnlyForTypesThatHaveOne_data()
    {
        QTest::addColumn<int>("dokTyp");
        QTest::addColumn<int>("unterTyp");
        QTest::addColumn<bool>("hasCells");
        QTest::newRow("single questions") << 2 << 0 << false;
        QTest::newRow("cloze") << 1 << 0 << false;
        QTest::newRow("cloze C-test") << 1 << 2 << false;
        QTest::newRow("tabular cloze") << 1 << 1 << true;
        QTest::newRow("cluster") << 4 << 0 << true;
        QTest::newRow("cross-assignment") << 5 << 3 << true;
    }

    void cellTableOnlyForTypesThatHaveOne()
    {
        QFETCH(int, dokTyp);
        QFETCH(int, unterTyp);
        QFETCH(bool, hasCells);
        ByteBuilder b = docStart("HD-DokTyp,HD-DokUnterTyp,HD-LueckenTabelleZeilen,"
                                 "HD-LueckenTabelleSpalten");
        b.i32(dokTyp).i32(unterTyp);
        // Row count, column count and cell texts are written only for types that have a table; for
        // the others the next int must be read as the object count 0.
        if (hasCells) {
            b.i32(1).i32(2).text(QStringLiteral("links")).text(QStringLiteral("rechts"));
        }
        b.i32(0).raw(basePng());
        lw::Document doc;
        RecordingMessages msgs;
        TestHost host;
        QVERIFY2(read(b.bytes(), doc, msgs, host), qPrintable(msgs.texts().join(u'|')));
        if (hasCells) {
            QCOMPARE(doc.Header.LueckenTabelleZeilen, 1);
            // Cells are indexed row first: with one row and two columns, the second text lands in
            // Zellen[0][1].
            QCOMPARE(doc.Header.Zellen[0][1].Text, QStringLiteral("rechts"));
        } else {
            // Without a table, the row count keeps its default of 5.
            QCOMPARE(doc.Header.LueckenTabelleZeilen, 5);
        }
    }

    void pictureCellsOfACluster()
    {
        // Two rows, two columns; cells of kind 2 and 3 carry a picture with its link.
        ByteBuilder b = docStart("HD-DokTyp,HD-LueckenTabelleZeilen,HD-LueckenTabelleSpalten,"
                                 "HD-LueckenTabelleBildLink,HD-LueckenTabelleLinieCol,"
                                 "HD-LueckentabelleSpaltenHtgd");
        // DokTyp 4 selects the cluster, followed by two rows and two columns.
        b.i32(4);
        b.i32(2).i32(2);
        // Cell [0][0] holds a text and kind 0, and nothing else.
        b.text(QStringLiteral("Text")).i32(0);
        // Cell [0][1] is kind 2: its picture, then BildKenn.
        b.text(QStringLiteral("Bild")).i32(2).raw(tinyPng(0x0000FF)).text(QStringLiteral("k1"));
        // Groesse 45 and BildkarteAnpassen 1, then the file name and InUebung 1.
        b.i32(45).i32(1).text(QStringLiteral("datei.pdf")).i32(1);
        // Kind 1 is a static picture only in the cloze family: no picture bytes here.
        b.text(QStringLiteral("statisch")).i32(1);
        // Cell [1][1] is kind 3: a picture, an empty BildKenn, the ints 20 and 0, then the file
        // name and 0.
        b.text(QStringLiteral("Link")).i32(3).raw(tinyPng()).text(QString()).i32(20).i32(0);
        b.text(QStringLiteral("mehr.html")).i32(0);
        // After the cells come LueckenTabelleLinie 1 and its colour.
        b.i32(1).i32(0x123456);
        // One colour and opacity pair per table column: 30 for column 0 and 70 for column 1.
        b.i32(0x00FF00).i32(30).i32(0xFF0000).i32(70);
        // No objects follow, and the base picture closes the file.
        b.i32(0).raw(basePng());

        lw::Document doc;
        RecordingMessages msgs;
        TestHost host;
        QVERIFY2(read(b.bytes(), doc, msgs, host), qPrintable(msgs.texts().join(u'|')));
        const auto& z = doc.Header.Zellen;
        QCOMPARE(z[0][1].Art, 2);
        QCOMPARE(z[0][1].Bild.pixel(0, 0), qRgb(0, 0, 0xFF));
        QCOMPARE(z[0][1].BildKenn, QStringLiteral("k1"));
        QCOMPARE(z[0][1].Groesse, 45);
        QCOMPARE(z[0][1].BildkarteAnpassen, 1);
        QCOMPARE(z[0][1].Datei, QStringLiteral("datei.pdf"));
        QCOMPARE(z[0][1].InUebung, 1);
        QCOMPARE(z[1][0].Art, 1);
        QVERIFY(z[1][0].Bild.isNull());
        QCOMPARE(z[1][1].Art, 3);
        QCOMPARE(z[1][1].Bild.pixel(0, 0), qRgb(0, 0xFF, 0));
        QCOMPARE(z[1][1].Datei, QStringLiteral("mehr.html"));
        QCOMPARE(doc.Header.LueckenTabelleLinie, 1);
        QCOMPARE(doc.Header.LueckenTabelleLinieCol, 0x123456);
        QCOMPARE(doc.Header.SpaltenHtgd[1].Farbe, 0xFF0000);
        QCOMPARE(doc.Header.SpaltenHtgd[1].Deckkraft, 70);
        // Columns beyond the table keep their defaults.
        QCOMPARE(doc.Header.SpaltenHtgd[2].Deckkraft, 50);
    }

    // A table of 17 rows or 13 columns, a negative row count and a row count of 2^31-1 each make
    // the read fail with the general error only.
    void cellTableBeyondItsBoundsFails_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("17 rows") << 17 << 2;
        QTest::newRow("13 columns") << 1 << 13;
        QTest::newRow("negative rows") << -1 << 2;
        QTest::newRow("huge rows") << 0x7FFFFFFF << 12;
    }

    void cellTableBeyondItsBoundsFails()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        ByteBuilder b = docStart("HD-DokTyp,HD-LueckenTabelleZeilen,HD-LueckenTabelleSpalten");
        b.i32(5).i32(rows).i32(columns);
        // The 208 filler texts give the smaller tables enough bytes, so their failure comes from
        // the bounds and not from the file ending early.
        for (int i = 0; i < 16 * 13; ++i)
            b.text(QStringLiteral("z"));
        b.i32(0).raw(basePng());
        lw::Document doc;
        RecordingMessages msgs;
        TestHost host;
        QString path;
        QVERIFY(!read(b.bytes(), doc, msgs, host, &path));
        QCOMPARE(msgs.errors(), QStringList{unreadable(path)});
    }

    // A 2.21 file stores six colours after the crossword data and a 2.17 file five; for 2.17 the
    // heading colour then equals the fifth colour.
    void crosswordHeadingColourByVersion_data()
    {
        QTest::addColumn<QByteArray>("magic");
        QTest::addColumn<int>("colours");
        QTest::newRow("2.17 has five colours") << QByteArray("LWD-2.17") << 5;
        QTest::newRow("2.21 has six") << QByteArray("LWD-2.21") << 6;
    }

    void crosswordHeadingColourByVersion()
    {
        QFETCH(QByteArray, magic);
        QFETCH(int, colours);
        ByteBuilder b = docStart("HD-DokTyp", magic);
        // DokTyp 6 is followed by two counts and the grid.
        b.i32(6);
        // The two 99s do not size the grid: 30 x 30 texts follow regardless, and the read succeeds
        // only if exactly that many are taken.
        b.i32(99).i32(99);
        // The outer loop is the column, so the text at column 2, row 5 comes back as Gitter[2][5].
        for (int col = 0; col < 30; ++col)
            for (int row = 0; row < 30; ++row)
                b.text(col == 2 && row == 5 ? QStringLiteral("Q") : QString());
        // A count, then 30 across descriptions, the second of which holds quer.
        b.i32(99);
        for (int i = 0; i < 30; ++i)
            b.text(i == 1 ? QStringLiteral("quer") : QString());
        // Another count, then 30 down descriptions, the fourth of which holds runter.
        b.i32(99);
        for (int i = 0; i < 30; ++i)
            b.text(i == 3 ? QStringLiteral("runter") : QString());
        // Colours 0x10, 0x20 and so on: FeldHtgdCol takes the first and BeschreibungCol the fifth.
        for (int i = 1; i <= colours; ++i)
            b.i32(i * 0x10);
        b.i32(0).raw(basePng());
        lw::Document doc;
        RecordingMessages msgs;
        TestHost host;
        QVERIFY2(read(b.bytes(), doc, msgs, host), qPrintable(msgs.texts().join(u'|')));
        const lw::HeaderDataTyp& h = doc.Header;
        QCOMPARE(h.Gitter[2][5], QStringLiteral("Q"));
        QCOMPARE(h.BeschreibungW[1], QStringLiteral("quer"));
        QCOMPARE(h.BeschreibungS[3], QStringLiteral("runter"));
        QCOMPARE(h.FeldHtgdCol, 0x10);
        QCOMPARE(h.BeschreibungCol, 0x50);
        QCOMPARE(h.BeschreibungTitelCol, colours == 6 ? 0x60 : 0x50);
        // A crossword gets the margins DefaultMargins gives for type 6, not the empty margins a
        // type 0 document keeps.
        QCOMPARE(h.EinrueckRand, lw::DefaultMargins(6));
    }

    void headerFieldsInOrder()
    {
        // Every header key, with values that tell each field apart.
        ByteBuilder b;
        // The keys come in the order the reader takes the fields; the \xFC byte of the EinrückRand
        // key sits in its own literal, because the hex escape would otherwise swallow the
        // following c as another hex digit.
        b.str("LWD-2.21")
            .str("HD-CodePage,HD-lueckentext,HD-fragentext,HD-AnzFrageNummern,"
                 "HD-DokTyp,HD-RandErw,HD-NumArt,HD-GeordnetArt,"
                 "HD-Einr\xFC"
                 "ckRand,HD-HtgdCol,HD-BasisbildDeck,HD-MinLuecke,"
                 "HD-DokUnterTyp,HD-BilderPasswort,HD-Schriftart,"
                 "HD-Arbeitsblatt,HD-ABAufgabe,HD-TextCol,HD-FragBtnHtgdCol,"
                 "HD-FragBtnTextCol,HD-LueckentextCol,HD-ABLogo,"
                 "HD-Zielpunktgroesse");
        // With HD-CodePage listed, the file carries 1252 and a further int ahead of the version
        // text and the other fixed strings.
        b.i32(1252).i32(0).text(QStringLiteral("1.00")).text(QStringLiteral("Titel"));
        b.text(QStringLiteral("Autor")).text(QStringLiteral("Bemerkung"));
        b.text(QStringLiteral("Der <<Hund>> bellt.")).text(QStringLiteral("Frage?"));
        // AnzFrageNummern 7, DokTyp 1, the RandErw rectangle, NumArt 1, GeordnetArt 1 and the
        // EinrueckRand rectangle.
        b.i32(7).i32(1).rect(0.1, 0.2, 0.3, 0.0).i32(1).i32(1).rect(0.01, 0.02, 0.03, 0.04);
        // HtgdCol, BasisbildDeck 60, MinLuecke 5 and DokUnterTyp 3.
        b.i32(0x00EEDD).i32(60).i32(5).i32(3);
        QByteArray pw = "Geheim\xFC";
        // Each password byte is stored XORed with 0xA7; the reader undoes this and returns the
        // bytes as text, so \xFC arrives as ü.
        for (char& c : pw)
            c = char(c ^ 0xA7);
        // The font goes to the document rather than the header and is marked as read from the
        // file; the worksheet text follows it.
        b.str(pw).text(QStringLiteral("Verdana")).text(QStringLiteral("AB-Daten"));
        // The worksheet task, then TextCol, FragBtnHtgdCol, FragBtnTextCol and LueckentextCol.
        b.text(QStringLiteral("Aufgabe X")).i32(0x11).i32(0x22).i32(0x33).i32(0x44);
        // Logo flag 1 brings a picture, then LogoGroesse 0.25, LogoAusricht 1, the footer text and
        // its alignment 2.
        b.i32(1).raw(tinyPng(0xABCDEF)).f64(0.25).i32(1).text(QStringLiteral("Fuß")).i32(2);
        // Zielpunktgroesse is the last of the header fields.
        b.i32(70);
        b.i32(0).raw(basePng());

        lw::Document doc;
        RecordingMessages msgs;
        TestHost host;
        QVERIFY2(read(b.bytes(), doc, msgs, host), qPrintable(msgs.texts().join(u'|')));
        const lw::HeaderDataTyp& h = doc.Header;
        QCOMPARE(h.Lueckentext, QStringLiteral("Der <<Hund>> bellt."));
        QCOMPARE(h.Fragentext, QStringLiteral("Frage?"));
        QCOMPARE(h.AnzFrageNummern, 7);
        QCOMPARE(h.DokTyp, 1);
        QCOMPARE(h.RandErw, (lw::RandTyp{0.1, 0.2, 0.3, 0.0}));
        QCOMPARE(h.NumArt, 1);
        QCOMPARE(h.Anordnung.GeordnetArt, 1);
        QCOMPARE(h.EinrueckRand, (lw::RandTyp{0.01, 0.02, 0.03, 0.04}));
        QCOMPARE(h.HtgdCol, 0x00EEDD);
        QCOMPARE(h.BasisbildDeck, 60);
        QCOMPARE(h.MinLuecke, 5);
        QCOMPARE(h.DokUnterTyp, 3);
        QCOMPARE(h.BilderPasswort, QStringLiteral("Geheimü"));
        QCOMPARE(doc.Schriftart, QStringLiteral("Verdana"));
        QVERIFY(doc.SchriftartAusDatei);
        QCOMPARE(h.Arbeitsblatt, QStringLiteral("AB-Daten"));
        QCOMPARE(h.ABAufgabe, QStringLiteral("Aufgabe X"));
        QCOMPARE(h.TextCol, 0x11);
        QCOMPARE(h.FragBtnHtgdCol, 0x22);
        QCOMPARE(h.FragBtnTextCol, 0x33);
        QCOMPARE(h.LueckentextCol, 0x44);
        QCOMPARE(h.LogoBild.pixel(0, 0), qRgb(0xAB, 0xCD, 0xEF));
        QCOMPARE(h.LogoGroesse, 0.25);
        QCOMPARE(h.LogoAusricht, 1);
        QCOMPARE(h.Fusszeile, QStringLiteral("Fuß"));
        QCOMPARE(h.FusszeileAusricht, 2);
        QCOMPARE(h.Zielpunktgroesse, 70);

        // The page choices reproduce the stored margins on the 4 x 2 picture.
        const lw::AnordnungTyp& a = h.Anordnung;
        QCOMPARE(a.SeitRatioArt, 1);
        QCOMPARE(a.SeitRatioBreite, 6); // round(1.4 * 4) = round(5.6)
        QCOMPARE(a.SeitRatioHoehe, 2);  // round(1.2 * 2) = round(2.4)
        // BildPosX 25 fits 0.1 of the 0.4 extra width lying on the left, and BildPosY 100 fits all
        // 0.2 of the extra height lying on top.
        QCOMPARE(a.BildPosX, 25.0);
        QCOMPARE(a.BildPosY, 100.0);
        QCOMPARE(a.BildGroesse, 100.0);
    }

    // Any logo flag other than 1 means no picture bytes follow; the size, alignment and footer are
    // read straight after the flag.
    void logoFlagOtherThanOneCarriesNoPicture()
    {
        ByteBuilder b = docStart("HD-ABLogo");
        b.i32(2).f64(0.3).i32(0).text(QStringLiteral("F")).i32(1);
        b.i32(0).raw(basePng());
        lw::Document doc;
        RecordingMessages msgs;
        TestHost host;
        QVERIFY(read(b.bytes(), doc, msgs, host));
        QVERIFY(doc.Header.LogoBild.isNull());
        QCOMPARE(doc.Header.LogoGroesse, 0.3);
        QCOMPARE(doc.Header.Fusszeile, QStringLiteral("F"));
    }

    // A key counts as listed when the key list contains it as a substring, so OB-PktCap2 alone
    // also turns on OB-PktCap.
    void keysAreSubstrings_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<bool>("captionRead");
        QTest::addColumn<bool>("secondRead");
        QTest::newRow("both") << QByteArray("OB-PktCap,OB-PktCap2") << true << true;
        QTest::newRow("only the longer one") << QByteArray("OB-PktCap2") << true << true;
        QTest::newRow("only the shorter one") << QByteArray("OB-PktCap") << true << false;
        QTest::newRow("no separator needed") << QByteArray("xxOB-PktCap2yy") << true << true;
        QTest::newRow("none") << QByteArray("HD-TextCol") << false << false;
    }

    void keysAreSubstrings()
    {
        QFETCH(QByteArray, keys);
        QFETCH(bool, captionRead);
        QFETCH(bool, secondRead);
        ByteBuilder b = docStart(keys);
        // The TextCol value is in the file only for the row that lists its key.
        if (keys.contains("HD-TextCol"))
            b.i32(0x0000FF);
        b.i32(2);
        for (int i = 0; i < 2; ++i) {
            // Object 0 is a type 2 point and object 1 a type 1 label; each carries one text per
            // caption key found.
            objectFixed(b, i == 0 ? 2 : 1);
            if (captionRead)
                b.text(QStringLiteral("Cap%1").arg(i));
            if (secondRead)
                b.text(QStringLiteral("Zwei%1").arg(i));
        }
        b.raw(basePng());
        lw::Document doc;
        RecordingMessages msgs;
        TestHost host;
        QVERIFY2(read(b.bytes(), doc, msgs, host), qPrintable(msgs.texts().join(u'|')));
        const lw::ObjDataTyp& point = doc.Objektliste.at(0);
        const lw::ObjDataTyp& label = doc.Objektliste.at(1);
        // Without the caption key, the point falls back to the Info caption of type 2 and the
        // label to an empty one.
        QCOMPARE(point.PktCap, captionRead ? QStringLiteral("Cap0") : QStringLiteral("Info"));
        QCOMPARE(label.PktCap, captionRead ? QStringLiteral("Cap1") : QString());
        QCOMPARE(label.PktCap2, secondRead ? QStringLiteral("Zwei1") : QString());
        // Without a caption key a point takes the default colours.
        QCOMPARE(point.HFarbe, captionRead ? 0xFFFFFF : 0xFD5F00);
    }

    // The OB-HDeck value is read for every object, but a type 5 object takes it only when
    // OB-PktHtgdDeck is listed as well; otherwise it keeps 100.
    void pointOpacityAsReadOnlyWithItsKey_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<int>("pointHDeck");
        QTest::addColumn<int>("labelHDeck");
        QTest::newRow("without OB-PktHtgdDeck") << QByteArray("OB-HDeck") << 100 << 30;
        QTest::newRow("with OB-PktHtgdDeck") << QByteArray("OB-HDeck,OB-PktHtgdDeck") << 30 << 30;
    }

    void pointOpacityAsReadOnlyWithItsKey()
    {
        QFETCH(QByteArray, keys);
        QFETCH(int, pointHDeck);
        QFETCH(int, labelHDeck);
        ByteBuilder b = docStart(keys);
        b.i32(2);
        objectFixed(b, 5);
        // This value has to be consumed even when the point does not use it, or the next object
        // would be read from the wrong position.
        b.i32(30);
        objectFixed(b, 1);
        b.i32(30);
        b.raw(basePng());
        lw::Document doc;
        RecordingMessages msgs;
        TestHost host;
        QVERIFY(read(b.bytes(), doc, msgs, host));
        QCOMPARE(doc.Objektliste.at(0).HDeck, pointHDeck);
        QCOMPARE(doc.Objektliste.at(1).HDeck, labelHDeck);
    }

    // Every object key is listed, so each record carries all its optional fields in the order
    // checked below.
    void objectFieldsInOrder()
    {
        ByteBuilder b = docStart("OB-FrageNummer,OB-Stil,OB-Farbe,OB-LinieFarbe,OB-LinieDicke,"
                                 "OB-Untertyp,OB-AntwortAnz,OB-ZIndex,OB-HFarbe,OB-HDeck,"
                                 "OB-PktHtgdDeck,OB-PktCap2,OB-BildKenn,OB-BildDeck,"
                                 "OB-BildkarteAnpassen,OB-PunktInUebung,OB-BildAntw,"
                                 "OB-MCInfoLinkData");
        b.i32(2);
        // A multiple-choice question with a picture and two of its picture answers.
        objectFixed(b, 21, "\"Frage eins\",A,B");
        // FrageNummer 3, Stil 5, Farbe, LinieFarbe, LinieDicke 4, Untertyp 1, AntwortAnz 2 and
        // ZIndex -7.
        b.i32(3).i32(5).i32(0x0000FF).i32(0x00FF00).i32(4).i32(1).i32(2).i32(-7);
        // HFarbe, HDeck 40 and the two captions.
        b.i32(0xEEEEEE).i32(40).text(QStringLiteral("Kap")).text(QStringLiteral("Kap2"));
        // BildKenn, BildDeck 80, BildkarteAnpassen 1 and PunktInUebung 1.
        b.text(QStringLiteral("kenn")).i32(80).i32(1).i32(1);
        // The object's picture, then two answer pictures, matching AntwortAnz 2; the third answer
        // slot stays null.
        b.raw(tinyPng(0x111111)).raw(tinyPng(0x222222)).raw(tinyPng(0x333333));
        // Six MCInfoLinkData ints follow for this multiple-choice object.
        b.i32(1).i32(2).i32(3).i32(4).i32(5).i32(6);
        // A label: no picture, no answer pictures, no info-link data.
        objectFixed(b, 0, "Wort");
        // The same fields in the same order, from FrageNummer -1 to ZIndex 9.
        b.i32(-1).i32(0).i32(0).i32(0).i32(1).i32(1).i32(3).i32(9);
        b.i32(0xFFFFFF).i32(0).text(QString()).text(QString()).text(QString());
        // BildDeck 100 and two zero flags; no pictures and no info-link data follow for this type
        // 0 label.
        b.i32(100).i32(0).i32(0);
        b.raw(basePng());

        lw::Document doc;
        RecordingMessages msgs;
        TestHost host;
        QVERIFY2(read(b.bytes(), doc, msgs, host), qPrintable(msgs.texts().join(u'|')));
        const lw::ObjDataTyp& q = doc.Objektliste.at(0);
        // The quoted first field keeps its space, the commas split the rest, and the lines are
        // joined with CR LF.
        QCOMPARE(q.Text, QStringLiteral("Frage eins\r\nA\r\nB"));
        QCOMPARE(q.FrageNummer, 3);
        QCOMPARE(q.Stil, 5);
        QCOMPARE(q.Farbe, 0x0000FF);
        QCOMPARE(q.LinieFarbe, 0x00FF00);
        QCOMPARE(q.LinieDicke, 4);
        QCOMPARE(q.Untertyp, 1);
        QCOMPARE(q.AntwortAnz, 2);
        QCOMPARE(q.ZIndex, -7);
        QCOMPARE(q.HFarbe, 0xEEEEEE);
        QCOMPARE(q.HDeck, 40);
        QCOMPARE(q.PktCap, QStringLiteral("Kap"));
        QCOMPARE(q.PktCap2, QStringLiteral("Kap2"));
        QCOMPARE(q.BildKenn, QStringLiteral("kenn"));
        QCOMPARE(q.BildDeck, 80);
        QCOMPARE(q.BildkarteAnpassen, 1);
        QCOMPARE(q.PunktInUebung, 1);
        QCOMPARE(q.Bild.pixel(0, 0), qRgb(0x11, 0x11, 0x11));
        QCOMPARE(q.BildAntw[0].pixel(0, 0), qRgb(0x22, 0x22, 0x22));
        QCOMPARE(q.BildAntw[1].pixel(0, 0), qRgb(0x33, 0x33, 0x33));
        QVERIFY(q.BildAntw[2].isNull());
        QCOMPARE(q.MCInfoLinkData, (std::array<qint32, 6>{1, 2, 3, 4, 5, 6}));
        const lw::ObjDataTyp& label = doc.Objektliste.at(1);
        QCOMPARE(label.Text, QStringLiteral("Wort"));
        QCOMPARE(label.ZIndex, 9);
        // Without stored info-link data, the label gets defaults: two whites, the Info and Link
        // backgrounds seen for points, and two opacities of 100.
        QCOMPARE(label.MCInfoLinkData,
                 (std::array<qint32, 6>{0xFFFFFF, 0xFFFFFF, 0xFD5F00, 0x2F35A4, 100, 100}));
        // ZIndexMin and ZIndexMax span the ZIndex values of all read objects, here -7 and 9.
        QCOMPARE(doc.Header.ZIndexMin, -7);
        QCOMPARE(doc.Header.ZIndexMax, 9);
    }

    // Object text is stored as comma-separated fields: unquoted fields also split at blanks,
    // quotes keep blanks and commas, a doubled quote stands for one quote, and the fields become
    // CR LF separated lines.
    void objectTextCoding_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("quoted space and comma")
            << QByteArray("\"a b\",\"c,d\"") << QStringLiteral("a b\r\nc,d");
        QTest::newRow("same unquoted splits")
            << QByteArray("a b,c,d") << QStringLiteral("a\r\nb\r\nc\r\nd");
        QTest::newRow("doubled quote")
            << QByteArray("\"sag \"\"hi\"\"\"") << QStringLiteral("sag \"hi\"");
        QTest::newRow("empty line between commas")
            << QByteArray("a,,b") << QStringLiteral("a\r\n\r\nb");
        QTest::newRow("comma at the end adds nothing") << QByteArray("a,") << QStringLiteral("a");
        QTest::newRow("leading blanks skipped") << QByteArray("  \t a") << QStringLiteral("a");
        QTest::newRow("trailing empty lines removed")
            << QByteArray("a,\"\",\"\"") << QStringLiteral("a");
        QTest::newRow("windows-1252")
            << QByteArray("\"Gr\xFC\xDF \x80\"") << QStringLiteral("Grüß €");
    }

    void objectTextCoding()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        ByteBuilder b = docStart("");
        b.i32(1);
        objectFixed(b, 1, stored);
        b.raw(basePng());
        lw::Document doc;
        RecordingMessages msgs;
        TestHost host;
        QVERIFY(read(b.bytes(), doc, msgs, host));
        QCOMPARE(doc.Objektliste.at(0).Text, text);
    }

    // Picture objects in files before 2.17, with either magic, get their font size rescaled by a
    // factor that depends on the document's font, while 2.17 keeps it.
    void oldFilesConvertPictureSizes_data()
    {
        QTest::addColumn<QByteArray>("magic");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("pictureSize");
        // ((2 * 10 + 22) * f - 22) / 2, rounded half to even
        QTest::newRow("2.16 Arial Black")
            << QByteArray("LWD-2.16") << QStringLiteral("Arial Black") << 16; // 15.527
        // Arial keeps 10, so its factor f in ((2 * 10 + 22) * f - 22) / 2 is close enough to 1 to
        // round back to 10.
        QTest::newRow("2.16 Arial") << QByteArray("LWD-2.16") << QStringLiteral("Arial") << 10;
        QTest::newRow("1.01 Times")
            << QByteArray("QRF-1.01") << QStringLiteral("Times New Roman") << 10; // 9.811
        QTest::newRow("half to even") << QByteArray("LWD-2.00") << QStringLiteral("Cambria Math")
                                      << 94; // ((42 * 4.9955) - 22) / 2 = 93.9055
        QTest::newRow("2.17 unchanged")
            << QByteArray("LWD-2.17") << QStringLiteral("Arial Black") << 10;
    }

    void oldFilesConvertPictureSizes()
    {
        QFETCH(QByteArray, magic);
        QFETCH(QString, font);
        QFETCH(int, pictureSize);
        ByteBuilder b = docStart("HD-Schriftart", magic);
        b.text(font).i32(2);
        // Font size 10 in the sixth int of a type 7 object, followed by its picture.
        objectFixed(b, 7, "x", 10);
        b.raw(tinyPng());
        // A type 1 object with the same size shows that only picture objects are converted.
        objectFixed(b, 1, "x", 10);
        b.raw(basePng());
        lw::Document doc;
        RecordingMessages msgs;
        TestHost host;
        QVERIFY(read(b.bytes(), doc, msgs, host));
        QCOMPARE(doc.Objektliste.at(0).Fsize, pictureSize);
        QCOMPARE(doc.Objektliste.at(1).Fsize, 10); // text sizes stay
    }

    // Without HD-Schriftart, the host's program font replaces the font left from the previous
    // document and drives the conversion, so 10 becomes 16 as for Arial Black in 2.16.
    void fileWithoutFontUsesTheProgramFont()
    {
        ByteBuilder b = docStart("", "LWD-2.16");
        b.i32(1);
        objectFixed(b, 7, "x", 10);
        b.raw(tinyPng());
        b.raw(basePng());
        lw::Document doc;
        doc.Schriftart = QStringLiteral("Verdana"); // from an earlier document
        RecordingMessages msgs;
        TestHost host;
        host.font = QStringLiteral("Arial Black");
        QVERIFY(read(b.bytes(), doc, msgs, host));
        QCOMPARE(doc.Schriftart, QStringLiteral("Arial Black"));
        QVERIFY(!doc.SchriftartAusDatei);
        QCOMPARE(doc.Objektliste.at(0).Fsize, 16);
    }

    // The document may start inside a larger file: 5000 bytes of J come first, and junk follows
    // the base picture.
    void embeddedAtAnOffset()
    {
        ByteBuilder b;
        b.raw(QByteArray(5000, 'J'));
        const ByteBuilder doc1 = [] {
            ByteBuilder d = docStart("");
            d.i32(0).raw(basePng());
            return d;
        }();
        b.raw(doc1.bytes());
        b.raw("TRAILING JUNK that is never read");
        lw::Document doc;
        RecordingMessages msgs;
        TestHost host;
        // From offset 5000 the read succeeds, and the trailing text is left unread.
        QVERIFY(read(b.bytes(), doc, msgs, host, nullptr, 5000));
        QCOMPARE(doc.Header.Titel, QStringLiteral("Titel"));
        QCOMPARE(doc.Basisbild.size(), QSize(4, 2));

        QString path;
        RecordingMessages msgs2;
        // Offset 4999 starts on a J instead of the magic, and an offset past the end finds no
        // document; each failure adds one error.
        QVERIFY(!read(b.bytes(), doc, msgs2, host, &path, 4999));
        QVERIFY(!read(b.bytes(), doc, msgs2, host, &path, b.size() + 10));
        QCOMPARE(msgs2.errors().size(), 2);
    }

    // Every proper prefix of a valid file, down to the empty file, is rejected with the general
    // error last and leaves no objects.
    void everyTruncationFails()
    {
        ByteBuilder b = docStart("HD-DokTyp,HD-LueckenTabelleZeilen,HD-LueckenTabelleSpalten,"
                                 "HD-LueckenTabelleBild,OB-PktCap");
        // A cluster table of one row and two columns; the first cell is kind 2 with a picture,
        // BildKenn k and the ints 20 and 0.
        b.i32(4).i32(1).i32(2).text(QStringLiteral("a")).i32(2).raw(tinyPng());
        // The second cell is a plain text of kind 0.
        b.text(QStringLiteral("k")).i32(20).i32(0).text(QStringLiteral("b")).i32(0);
        // One type 7 object with its OB-PktCap caption and its picture.
        b.i32(1);
        objectFixed(b, 7);
        b.text(QStringLiteral("cap")).raw(tinyPng());
        b.raw(basePng());
        const QByteArray full = b.bytes();
        {
            lw::Document doc;
            RecordingMessages msgs;
            TestHost host;
            // The whole file must read, so that each failure below comes from the cut alone.
            QVERIFY(read(full, doc, msgs, host));
        }
        // The cuts fall inside every field and every PNG, so a picture missing its tail must fail
        // too.
        for (qsizetype n = 0; n < full.size(); ++n) {
            lw::Document doc;
            RecordingMessages msgs;
            TestHost host;
            QString path;
            QVERIFY2(!read(full.left(n), doc, msgs, host, &path),
                     qPrintable(QStringLiteral("prefix %1 accepted").arg(n)));
            QCOMPARE(msgs.errors().last(), unreadable(path));
            QVERIFY(doc.Objektliste.isEmpty());
        }
    }

    // Each row claims a length or count the file cannot back, or ends without a usable base
    // picture.
    void hostileLengthsFailWithoutAllocating_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray base = basePng();
        // The magic's length is 2^31-1, while only eight bytes follow it.
        QTest::newRow("magic length 2^31-1")
            << ByteBuilder().i32(0x7FFFFFFF).raw("LWD-2.21").bytes();
        QTest::newRow("negative string length")
            << ByteBuilder().str("LWD-2.21").str("").i32(-5).bytes();
        QTest::newRow("title length beyond the file")
            << ByteBuilder().str("LWD-2.21").str("").text(QStringLiteral("1")).i32(1 << 30).bytes();
        // 2^31-1 objects are promised, with only the base picture behind them.
        QTest::newRow("object count 2^31-1") << docStart("").i32(0x7FFFFFFF).raw(base).bytes();
        QTest::newRow("negative object count") << docStart("").i32(-1).raw(base).bytes();
        QTest::newRow("no base picture") << docStart("").i32(0).bytes();
        QTest::newRow("base picture not a PNG")
            << docStart("").i32(0).raw("GIF89a and more bytes here").bytes();
        QByteArray badCrcData = base;
        badCrcData[badCrcData.indexOf("IDAT") + 6] ^= 0x55; // damage the image data
        QTest::newRow("damaged image data") << docStart("").i32(0).raw(badCrcData).bytes();
        QByteArray noEnd = base;
        noEnd.chop(12); // drop IEND
        QTest::newRow("PNG without IEND") << docStart("").i32(0).raw(noEnd).bytes();
        // 60000 x 60000 pixels promised by a few bytes of compressed data.
        QByteArray bomb = png::build(60000, 60000, 2, 8, QByteArray(3, '\0'));
        QTest::newRow("picture bigger than its data") << docStart("").i32(0).raw(bomb).bytes();
    }

    void hostileLengthsFailWithoutAllocating()
    {
        QFETCH(QByteArray, bytes);
        lw::Document doc;
        RecordingMessages msgs;
        TestHost host;
        QString path;
        QVERIFY(!read(bytes, doc, msgs, host, &path));
        QCOMPARE(msgs.errors().last(), unreadable(path));
        // Each failure leaves the start picture of an empty Document.
        QCOMPARE(doc.Basisbild.size(), QSize(8, 6));
    }

    // Nothing after the end of the base picture is taken, so a second picture and three 0xFF bytes
    // change nothing.
    void nothingAfterTheBasePictureIsRead()
    {
        ByteBuilder b = docStart("");
        b.i32(0).raw(basePng()).raw(basePng()).raw("\xFF\xFF\xFF");
        lw::Document doc;
        RecordingMessages msgs;
        TestHost host;
        QVERIFY(read(b.bytes(), doc, msgs, host));
    }

    // Pictures decoded ahead on the second thread are the pictures the reader would
    // decode, are handed out once, for the unchanged file only, and go with the read.
    void picturesDecodedAhead()
    {
        const ByteBuilder b = prefetchDoc(0x112233, 0x445566);
        const QString path = store(b.bytes());
        // The base picture starts at the last PNG signature in the file; the title's signature and
        // the object's picture both come earlier.
        const qint64 baseAt = b.bytes().lastIndexOf(QByteArray(lw::kPngSignature, 8));
        lw::PngStreamInfo base;
        // ScanPngStream describes the PNG at that offset; the offset and this description together
        // select a prefetched picture.
        QVERIFY(lw::ScanPngStream(QByteArrayView(b.bytes()).sliced(baseAt), base));

        lw::PrefetchPictures(path);
        // A wrong offset yields nothing and does not use up the picture, since the next call still
        // gets it.
        QVERIFY(lw::TakePrefetchedPicture(path, baseAt + 1, base).isNull());
        const QImage taken = lw::TakePrefetchedPicture(path, baseAt, base);
        QCOMPARE(taken.size(), QSize(2, 1));
        QCOMPARE(taken.pixel(1, 0), qRgb(0x44, 0x55, 0x66));
        // Prefetched pictures come in Format_RGB32.
        QCOMPARE(taken.format(), QImage::Format_RGB32);
        // A picture is handed out once, so asking again yields null.
        QVERIFY(lw::TakePrefetchedPicture(path, baseAt, base).isNull());

        // Read with the pictures decoded ahead: the same document as without.
        lw::PrefetchPictures(path);
        lw::Document doc;
        RecordingMessages msgs;
        TestHost host;
        QVERIFY(lw::ReadDocument(doc, path, true, 0, msgs, host));
        QCOMPARE(doc.Objektliste.size(), 1);
        QCOMPARE(doc.Objektliste.at(0).Bild.pixel(0, 0), qRgb(0x11, 0x22, 0x33));
        QCOMPARE(doc.Basisbild.pixel(0, 0), qRgb(0x44, 0x55, 0x66));
        // After the read, nothing is left to take.
        QVERIFY(lw::TakePrefetchedPicture(path, baseAt, base).isNull());

        // The file changes after its pictures were decoded ahead: it is read as it is now.
        lw::PrefetchPictures(path);
        const ByteBuilder changed = prefetchDoc(0x778899, 0xAABBCC);
        // The changed file has the same size, so only its content and its modification time tell
        // it apart.
        QCOMPARE(changed.size(), b.size());
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(changed.bytes()), changed.size());
            // The modification time is moved five seconds ahead, so the rewrite differs in time as
            // well as in content, even where file time stamps are coarse.
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                     QFileDevice::FileModificationTime));
        }
        QVERIFY(lw::ReadDocument(doc, path, true, 0, msgs, host));
        QCOMPARE(doc.Objektliste.at(0).Bild.pixel(0, 0), qRgb(0x77, 0x88, 0x99));
        QCOMPARE(doc.Basisbild.pixel(0, 0), qRgb(0xAA, 0xBB, 0xCC));
        // The changed file reads without any message.
        QVERIFY2(msgs.entries.isEmpty(), qPrintable(msgs.texts().join(u'|')));

        // Nothing is decoded ahead for a folder or a missing file.
        lw::PrefetchPictures(m_dir.path());
        lw::PrefetchPictures(m_dir.filePath(QStringLiteral("fehlt.lwd")));
        QVERIFY(lw::TakePrefetchedPicture(path, baseAt, base).isNull());
    }

    // ReadHeader needs the fixed strings and the header fields up to DokTyp, and anything after
    // them may be missing.
    void readHeader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<int>("dokTyp");
        const QByteArray keys = "HD-lueckentext,HD-fragentext,HD-AnzFrageNummern,HD-DokTyp";
        ByteBuilder head = docStart(keys);
        head.text(QStringLiteral("L")).text(QStringLiteral("F")).i32(4).i32(3);
        // The header alone is enough: nothing after DokTyp is needed.
        QTest::newRow("header only") << head.bytes() << true << QStringLiteral("Titel") << 3;
        // Unlike ReadDocument, ReadHeader accepts a newer version and still reports its header.
        QTest::newRow("newer version listed") << [&] {
            ByteBuilder b = docStart("HD-DokTyp", "LWD-9.99");
            return b.i32(2).bytes();
        }() << true << QStringLiteral("Titel") << 2;
        // A file that does not start with a document magic fails.
        QTest::newRow("not a document")
            << QByteArray("PK\x03\x04 zip file") << false << QString() << 0;
        // Thirty bytes end before the header is complete.
        QTest::newRow("cut in the title") << head.bytes().left(30) << false << QString() << 0;
        // A cloze text longer than the first read still comes through.
        ByteBuilder longText = docStart(keys);
        longText.text(QString(300000, u'x')).text(QString()).i32(0).i32(1);
        QTest::newRow("long cloze text")
            << longText.bytes() << true << QStringLiteral("Titel") << 1;
    }

    void readHeader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(QString, titel);
        QFETCH(int, dokTyp);
        lw::HeaderDataTyp h;
        QByteArray magic;
        QCOMPARE(lw::ReadHeader(store(bytes), h, &magic), ok);
        if (!ok)
            return;
        QCOMPARE(h.Titel, titel);
        QCOMPARE(h.DokTyp, dokTyp);
        // The magic that was read is handed back through the pointer.
        QVERIFY(magic.startsWith("LWD-"));
    }

    void readHeaderOfAMissingFile()
    {
        lw::HeaderDataTyp h;
        // The magic pointer may be left out.
        QVERIFY(!lw::ReadHeader(m_dir.filePath(QStringLiteral("nix.lwd")), h));
    }
};

QTEST_GUILESS_MAIN(tst_DocumentReader)
#include "tst_documentreader.moc"
