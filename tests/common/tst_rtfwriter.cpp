/*
 * Checks the RTF writer in three layers. RtfEscape turns text into cp1252 RTF bytes. RtfDocument
 * builds a header, a font table, an optional colour table and the paragraphs into exact bytes.
 * WriteRtfFile puts those bytes on disk. Each test adds all paragraphs before calling toRtf,
 * because the colour table in the header depends on colours used by later runs. The last test has
 * LibreOffice read the file and compares the text it returns.
 */
#include "common/rtfwriter.h"
#include "support/tempfiles.h"
#include "support/wordprocessor.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lw;
using namespace Qt::StringLiterals;

class TestRtfWriter : public QObject {
    Q_OBJECT
private slots:
    void escape_data();
    void escape();
    void documentBytes();
    void coloursAreSharedAndNumberedInOrder();
    void paragraphTabStopsAndOwnSize();
    void writesFile();
    void wordProcessorReadsTheText();
};

void TestRtfWriter::escape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("rtf");
    QTest::newRow("plain") << u"Hallo Welt"_s << QByteArray("Hallo Welt");
    // Backslash and braces are RTF syntax, so each one gets a backslash in front of it.
    QTest::newRow("backslash and braces") << u"a\\b{c}"_s << QByteArray("a\\\\b\\{c\\}");
    // Characters inside cp1252 become \'hh with their cp1252 byte in hex: ü is 0xFC, ß is 0xDF.
    QTest::newRow("umlauts") << u"Grüße ÄÖÜ"_s << QByteArray("Gr\\'fc\\'dfe \\'c4\\'d6\\'dc");
    // The euro sign and the typographic quotes sit in cp1252's 0x80–0x9F block, so they are
    // written with those byte positions, not their Unicode code points.
    QTest::newRow("euro and quotes") << u"€ „x“"_s << QByteArray("\\'80 \\'84x\\'93");
    QTest::newRow("tab") << u"A\tB"_s << QByteArray("A\\tab B");
    // CRLF and a lone LF both become one \par; the newline after it is only line wrapping in the
    // file.
    QTest::newRow("line breaks") << u"x\r\ny\nz"_s << QByteArray("x\\par\ny\\par\nz");
    QTest::newRow("outside cp1252") << u"Ω≠"_s << QByteArray("\\u937?\\u8800?");
    QTest::newRow("question mark stays") << u"wer?"_s << QByteArray("wer?");
    // A character beyond the BMP is two UTF-16 surrogates, each written as a signed 16-bit number,
    // so values above 32767 turn negative: 0xD83D is 55357, and 55357 − 65536 = −10179.
    QTest::newRow("beyond the BMP")
        << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray("\\u-10179?\\u-8704?");
    // Control characters other than tab and line ends are dropped.
    QTest::newRow("control characters dropped") << u"a\u0001b"_s << QByteArray("ab");
    // A code point that cp1252 leaves undefined is still written as its own byte value.
    QTest::newRow("undefined cp1252 byte kept") << u"\u0081"_s << QByteArray("\\'81");
}

void TestRtfWriter::escape()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, rtf);
    QCOMPARE(RtfEscape(text), rtf);
}

void TestRtfWriter::documentBytes()
{
    // Font f0 is the default, and 12 points becomes \fs24 because RTF counts font sizes in half
    // points.
    RtfDocument document(u"Times New Roman"_s, 12);
    RtfFormat red;
    red.italic = true;
    red.underline = true;
    red.pointSize = 14;
    red.colour = QColor(255, 0, 0);
    RtfFormat bold;
    bold.bold = true;
    document.addParagraph(RtfParagraph{{RtfRun{u"Normal "_s, {}}, RtfRun{u"fett"_s, bold},
                                        RtfRun{u" und "_s, {}}, RtfRun{u"rot"_s, red}}});
    // The space after \fs24 only ends the control word, so a paragraph that starts with a blank
    // shows two spaces in the bytes.
    document.addParagraph(u" eingerückt{"_s);
    const QByteArray expected = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                                "{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}\n"
                                "{\\colortbl;\\red255\\green0\\blue0;}\n"
                                "\\pard\\plain\\f0\\fs24 Normal {\\b fett} und "
                                "{\\i\\ul\\fs28\\cf1 rot}\\par\n"
                                "\\pard\\plain\\f0\\fs24  einger\\'fcckt\\{\\par\n"
                                "}\n";
    QCOMPARE(document.toRtf(), expected);
}

void TestRtfWriter::coloursAreSharedAndNumberedInOrder()
{
    RtfDocument document;
    RtfFormat blue;
    blue.colour = QColor(0, 0, 255);
    RtfFormat green;
    green.colour = QColor(0, 128, 0);
    document.addParagraph(u"a"_s, blue);
    document.addParagraph(u"b"_s, green);
    document.addParagraph(u"c"_s, blue);
    const QByteArray rtf = document.toRtf();
    // A colour used twice gets one table entry, and entries are numbered by first use, so blue is
    // 1 and green is 2.
    QVERIFY(rtf.contains("{\\colortbl;\\red0\\green0\\blue255;\\red0\\green128\\blue0;}"));
    QVERIFY(rtf.contains("{\\cf1 a}"));
    QVERIFY(rtf.contains("{\\cf2 b}"));
    QVERIFY(rtf.contains("{\\cf1 c}"));
    // Without colours there is no table at all.
    RtfDocument plain;
    plain.addParagraph(u"x"_s);
    QVERIFY(!plain.toRtf().contains("colortbl"));
}

// An empty paragraph with its own size is a gap of that height: its end mark carries it.
void TestRtfWriter::paragraphTabStopsAndOwnSize()
{
    // 9 points becomes \fs18.
    RtfDocument document(u"Arial"_s, 9);
    RtfParagraph tabbed;
    tabbed.runs = {RtfRun{u"A:\tB"_s, {}}};
    // Tab stops are written as \tx values in the given order, between \plain and the font.
    tabbed.tabStops = {3200, 4000};
    document.addParagraph(tabbed);
    RtfParagraph gap;
    // The gap paragraph has no runs; its own size of 4 points becomes \fs8 just before \par.
    gap.pointSize = 4;
    document.addParagraph(gap);
    const QByteArray expected = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                                "{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\n"
                                "\\pard\\plain\\tx3200\\tx4000\\f0\\fs18 A:\\tab B\\par\n"
                                "\\pard\\plain\\f0\\fs8 \\par\n"
                                "}\n";
    QCOMPARE(document.toRtf(), expected);
}

void TestRtfWriter::writesFile()
{
    QTemporaryDir dir;
    RtfDocument document;
    document.addParagraph(u"Übung"_s);
    const QString path = dir.filePath(u"a.rtf"_s);
    // The file holds the bytes of toRtf unchanged, so reading it back must match them exactly.
    QVERIFY(WriteRtfFile(path, document));
    QCOMPARE(lwtest::readFile(path), document.toRtf());
    // A path inside a folder that does not exist makes WriteRtfFile return false.
    QVERIFY(!WriteRtfFile(dir.filePath(u"missing/folder/a.rtf"_s), document));
}

// The proof that the bytes are RTF as others read it: LibreOffice turns the file back
// into the same text.
void TestRtfWriter::wordProcessorReadsTheText()
{
    if (!lwtest::HaveWordProcessor())
        QSKIP("soffice (package libreoffice-writer-nogui) is not installed; scripts/test "
              "installs it");
    QTemporaryDir dir;
    RtfDocument document;
    RtfFormat bold;
    bold.bold = true;
    bold.pointSize = 16;
    bold.colour = QColor(0, 0, 160);
    document.addParagraph(u"Überschrift {mit} Klammern"_s, bold);
    document.addParagraph(RtfParagraph{
        {RtfRun{u"Grüße für 5 € – „Zitat“ "_s, {}}, RtfRun{u"C:\\Pfad\\Datei"_s, {}}}});
    document.addParagraph(u"Spalte 1\tSpalte 2"_s);
    // A null string makes an empty paragraph, which comes back as an empty line.
    document.addParagraph(QString());
    document.addParagraph(u"Ω ≈ π"_s);
    const QString rtfPath = dir.filePath(u"text.rtf"_s);
    QVERIFY(WriteRtfFile(rtfPath, document));

    QString error;
    // RtfAsPlainText returns empty text on failure and fills error, which becomes the failure
    // message.
    const QString text = lwtest::RtfAsPlainText(rtfPath, dir.path(), &error);
    QVERIFY2(!text.isEmpty(), qPrintable(error));
    const QString expected = u"Überschrift {mit} Klammern\n"
                             u"Grüße für 5 € – „Zitat“ C:\\Pfad\\Datei\n"
                             u"Spalte 1\tSpalte 2\n"
                             u"\n"
                             u"Ω ≈ π\n"_s;
    QCOMPARE(text, expected);
}

QTEST_GUILESS_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
