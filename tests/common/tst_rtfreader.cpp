// Reading rich text from outside: what a note keeps of a file from our own writer, from
// LibreOffice and from damaged or hostile bytes.
#include "common/rtfreader.h"
#include "common/rtfwriter.h"
#include "support/tempfiles.h"
#include "support/wordprocessor.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lw;
using namespace Qt::StringLiterals;

namespace {

// One line per paragraph, runs separated by "|", each run's format before a ":" in
// letters b, i, u, the size and the colour: "bi14#ff0000:text". Plain runs have no ":".
QString describe(const RtfContent& content)
{
    // describe() turns the reader's result into one string so each data row can state its
    // expectation briefly. The format letters are appended in a fixed order (b, i, u, size,
    // colour), so an expected "bi20:x" must be written in that order and never as "ib20:x".
    QStringList lines;
    for (const RtfParagraph& p : content.paragraphs) {
        QStringList runs;
        for (const RtfRun& r : p.runs) {
            QString f;
            if (r.format.bold)
                f += u'b';
            if (r.format.italic)
                f += u'i';
            if (r.format.underline)
                f += u'u';
            // A size of zero or less counts as unset and prints nothing; "\fs40" arrives as 20 and
            // prints "20".
            if (r.format.pointSize > 0)
                f += QString::number(r.format.pointSize);
            // An invalid colour prints nothing. This is how the automatic \cf0 entry and an
            // unknown index such as \cf9 show up in the colour-table rows.
            if (r.format.colour.isValid())
                f += r.format.colour.name();
            runs.append(f.isEmpty() ? r.text : f + u':' + r.text);
        }
        // Runs are joined with "|". An expectation with no "|" between two pieces, such as
        // "autounbekannt", therefore requires the reader to hand back a single run for both.
        lines.append(runs.join(u'|'));
    }
    // Paragraphs become lines, so an empty trailing paragraph would leave a final "\n" in the
    // output.
    return lines.join(u'\n');
}

} // namespace

class TestRtfReader : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void fontTable();
    void ourWriterRoundTrip();
    void libreOfficeFormatting();
    void boundsHold_data();
    void boundsHold();
    void plainText_data();
    void plainText();
    void recognisesRtf_data();
    void recognisesRtf();
};

// Each row pairs raw RTF bytes with the describe() string the reader must produce.
void TestRtfReader::reads_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    // The final \par before the closing brace must not add an empty third paragraph, or the
    // expectation would end in "\n".
    QTest::newRow("paragraphs and tab")
        << QByteArray("{\\rtf1\\ansi eins\\par zwei\\tab drei\\par}") << u"eins\nzwei\tdrei"_s;
    QTest::newRow("bold, italic, underline switched off again")
        << QByteArray("{\\rtf1 a\\b b\\i c\\b0 d\\i0\\ul e\\ulnone f}") << u"a|b:b|bi:c|i:d|u:e|f"_s;
    QTest::newRow("group restores the format")
        << QByteArray("{\\rtf1 {\\b fett}normal}") << u"b:fett|normal"_s;
    QTest::newRow("plain resets")
        << QByteArray("{\\rtf1\\b\\i\\fs40 x\\plain y}") << u"bi20:x|y"_s;
    // 21 half points is 10.5 pt and is expected as 11.
    QTest::newRow("sizes in half points")
        << QByteArray("{\\rtf1\\fs24 zwoelf\\fs21 zehnhalb}") << u"12:zwoelf|11:zehnhalb"_s;
    // The leading ";" makes entry 0 automatic, so \cf1 is red and \cf2 is dark blue. \cf0 and the
    // out-of-range \cf9 both give no colour.
    QTest::newRow("colour table with automatic first entry")
        << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue160;}"
                      "\\cf1 rot\\cf2 blau\\cf0 auto\\cf9 unbekannt}")
        << u"#ff0000:rot|#0000a0:blau|autounbekannt"_s;
    // Without the empty first entry, index 0 is the green colour itself.
    QTest::newRow("colour table without automatic entry")
        << QByteArray("{\\rtf1{\\colortbl\\red0\\green128\\blue0;}\\cf0 gruen}")
        << u"#008000:gruen"_s;
    // In Windows-1252, 0x80 is the euro sign and 0x93/0x94 are curly double quotes.
    QTest::newRow("hex bytes are Windows-1252")
        << QByteArray("{\\rtf1 Gr\\'fc\\'dfe \\'80 \\'93x\\'94}") << u"Grüße € “x”"_s;
    // A control byte written as \'hh is no text; once it came through as a line break
    // that a rewrite turned into a paragraph.
    QTest::newRow("control bytes in hex escapes dropped, tab kept")
        << QByteArray("{\\rtf1 a\\'0db\\'0a\\'00c\\'09d}") << u"abc\td"_s;
    QTest::newRow("control characters from unicode dropped")
        << QByteArray("{\\rtf1 a\\u13?b\\u9?c}") << u"ab\tc"_s;
    QTest::newRow("unicode with its fallback skipped")
        << QByteArray("{\\rtf1\\uc1 \\u937?\\u8776 ? \\u-3913?}") << u"Ω≈ \uF0B7"_s;
    QTest::newRow("uc2 skips two, a hex byte counts one")
        << QByteArray("{\\rtf1\\uc2\\u960\\'3f\\'3fx}") << u"πx"_s;
    QTest::newRow("uc in a group ends with it")
        << QByteArray("{\\rtf1{\\uc0\\u960}\\u960?y}") << u"ππy"_s;
    // The two values give 0xD83D and 0xDE00 (each is 65536 plus the negative number), and they
    // must combine into the single character U+1F600.
    QTest::newRow("surrogate pair") << QByteArray("{\\rtf1\\u-10179?\\u-8704?}")
                                    << QString::fromUtf16(u"\U0001F600");
    QTest::newRow("escaped braces and backslash")
        << QByteArray("{\\rtf1 \\{a\\}\\\\b}") << u"{a}\\b"_s;
    QTest::newRow("line breaks in the file are no text")
        << QByteArray("{\\rtf1 ab\r\ncd\n}") << u"abcd"_s;
    // Picture, object and \* groups are dropped together with all their nested text.
    QTest::newRow("picture, object and star destinations skipped")
        << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e47}b{\\object{\\objdata 0102}}c"
                      "{\\*\\generator Writer;}{\\*\\unknownthing {nested text}}d}")
        << u"abcd"_s;
    QTest::newRow("field shows its result, not the instruction")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Link}}}")
        << u"Link"_s;
    QTest::newRow("stylesheet and info skipped")
        << QByteArray("{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title Titel}}Text}")
        << u"Text"_s;
    // \bin4 consumes the next four raw bytes "}}{{" unparsed. The "b" then still sits inside the
    // \pict group, and only "c" after the closing brace is text.
    QTest::newRow("binary data skipped, braces in it too")
        << QByteArray("{\\rtf1 a{\\pict\\bin4 }}{{b}c") << u"ac"_s;
    // \- is an optional hyphen and leaves no character; \~ becomes a no-break space.
    QTest::newRow("special characters")
        << QByteArray("{\\rtf1 a\\~b\\emdash c\\lquote d\\rquote\\-e}") << u"a\u00A0b—c‘d’e"_s;
    // \line becomes U+2028 inside the same paragraph instead of starting a new one.
    QTest::newRow("line break inside a paragraph")
        << QByteArray("{\\rtf1 a\\line b}") << u"a\u2028b"_s;
    // The stray closing brace before the document and the groups never closed must not stop the
    // text "x" from coming through bold.
    QTest::newRow("unclosed groups and a stray brace")
        << QByteArray("}{\\rtf1 {\\b x") << u"b:x"_s;
    QTest::newRow("huge numbers clamp") << QByteArray("{\\rtf1\\fs99999999999999 a\\uc99999999 \\u70000?b}")
                                        << u"a"_s;
    QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 a\\") << u"a"_s;
    QTest::newRow("cut hex byte") << QByteArray("{\\rtf1 a\\'4") << u"a"_s;
}

void TestRtfReader::reads()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(describe(ReadRtf(rtf)), expected);
}

// \deff1 picks the second table entry as the default font. The names leave out the nested \*
// groups (panose, falt) and the closing ";", and \'fc is decoded to "ü".
void TestRtfReader::fontTable()
{
    const RtfContent c = ReadRtf(
        "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}"
        "{\\f1\\fswiss{\\*\\panose 020b0604020202020204}Liberation Sans{\\*\\falt Arial};}"
        "{\\f2\\fnil Gr\\'fcn;}}\\f2 Text}");
    QCOMPARE(c.fonts, (QStringList{u"Times New Roman"_s, u"Liberation Sans"_s, u"Grün"_s}));
    QCOMPARE(c.defaultFont, u"Liberation Sans"_s);
    // The font change \f2 does not show in describe(), so the body is a single plain run.
    QCOMPARE(describe(c), u"Text"_s);
}

void TestRtfReader::ourWriterRoundTrip()
{
    // The constructor's 12 pt is the document size that the writer puts on every paragraph.
    RtfDocument doc(u"Arial"_s, 12);
    RtfFormat heading;
    heading.bold = true;
    heading.pointSize = 16;
    heading.colour = QColor(0, 0, 160);
    RtfFormat italic;
    italic.italic = true;
    italic.underline = true;
    RtfFormat red;
    red.colour = QColor(200, 0, 0);
    doc.addParagraph(u"Überschrift {mit} Klammern"_s, heading);
    doc.addParagraph(RtfParagraph{
        {RtfRun{u"Grüße € – "_s, {}}, RtfRun{u"kursiv"_s, italic}, RtfRun{u" Ω ≈ π"_s, red}}});
    doc.addParagraph(u"a\tb"_s);
    // The writer's RTF goes straight back into the reader; braces, non-Latin text and colours must
    // survive.
    const RtfContent back = ReadRtf(doc.toRtf());
    // Our writer gives every paragraph the document's size.
    QCOMPARE(describe(back), u"b16#0000a0:Überschrift {mit} Klammern\n"
                             u"12:Grüße € – |iu12:kursiv|12#c80000: Ω ≈ π\n"
                             u"12:a\tb"_s);
    QCOMPARE(back.defaultFont, u"Arial"_s);
}

// A document LibreOffice wrote from HTML: its RTF carries a large header, style sheet
// and tables; the reader keeps the text with bold, italic and colours.
void TestRtfReader::libreOfficeFormatting()
{
    if (!lwtest::HaveWordProcessor())
        QSKIP("soffice (package libreoffice-writer-nogui) is not installed; scripts/test "
              "installs it");
    QTemporaryDir dir;
    const QString html = lwtest::writeFile(
        dir.filePath(u"notiz.html"_s),
        QByteArray("<html><head><meta charset=\"utf-8\"></head><body>"
                   "<p>Normal <b>Fett</b> <i>Kursiv</i> "
                   "<span style=\"color:#ff0000\">Rot</span></p><p>Grüße €</p></body></html>"));
    QVERIFY(!html.isEmpty());
    QString error;
    // Returns the path of the converted file, or an empty string with error filled in.
    const QString rtf = lwtest::ConvertWithWordProcessor(html, u"rtf"_s, dir.path(), &error,
                                                         u"HTML (StarWriter)"_s);
    QVERIFY2(!rtf.isEmpty(), qPrintable(error));
    const RtfContent c = ReadRtf(lwtest::readFile(rtf));

    QString text;
    // Each flag is overwritten rather than combined, so the last run containing its word decides.
    bool boldSeen = false, italicSeen = false, redSeen = false, plainBold = false;
    for (const RtfParagraph& p : c.paragraphs) {
        for (const RtfRun& r : p.runs) {
            text += r.text;
            if (r.text.contains(u"Fett"_s))
                boldSeen = r.format.bold && !r.format.italic;
            if (r.text.contains(u"Kursiv"_s))
                italicSeen = r.format.italic && !r.format.bold;
            if (r.text.contains(u"Rot"_s))
                redSeen = r.format.colour == QColor(255, 0, 0);
            if (r.text.contains(u"Normal"_s))
                plainBold = r.format.bold || r.format.italic;
        }
        text += u'\n';
    }
    // The text of consecutive runs is concatenated, so this also holds when the word processor
    // splits a word across runs.
    QVERIFY2(text.contains(u"Normal Fett Kursiv Rot\nGrüße €"_s), qPrintable(text));
    QVERIFY(boldSeen);
    QVERIFY(italicSeen);
    QVERIFY(redSeen);
    QVERIFY(!plainBold);
}

// Each row gives an upper bound on the characters kept and whether the reader must report
// truncation.
void TestRtfReader::boundsHold_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<qsizetype>("maxCharacters");
    QTest::addColumn<bool>("truncated");

    // 100000 nested groups without \rtf1 must yield no text and no truncation.
    QTest::newRow("deep nesting") << QByteArray(100000, '{') + "x" + QByteArray(100000, '}')
                                  << qsizetype(0) << false;
    QByteArray formats = "{\\rtf1";
    // Alternating \b and \b0 would start a new run for every letter; the pieces limit must cut
    // this off and set truncated.
    for (int i = 0; i < 300000; ++i)
        formats += (i % 2) ? "\\b x" : "\\b0 y";
    QTest::newRow("a run per character") << formats << qsizetype(200000) << true;
    QByteArray pars = "{\\rtf1";
    for (int i = 0; i < 300000; ++i)
        pars += "\\par";
    // 300000 \par would make as many paragraphs; the result must stay within kMaxRtfPieces.
    QTest::newRow("empty paragraphs") << pars << qsizetype(0) << true;
    // A \bin length far beyond the end of the input must keep "a" and must not count as
    // truncation.
    QTest::newRow("binary length beyond the end")
        << QByteArray("{\\rtf1 a\\bin2147483647 xyz") << qsizetype(1) << false;
}

void TestRtfReader::boundsHold()
{
    QFETCH(QByteArray, rtf);
    QFETCH(qsizetype, maxCharacters);
    QFETCH(bool, truncated);
    const RtfContent c = ReadRtf(rtf);
    qsizetype characters = 0;
    for (const RtfParagraph& p : c.paragraphs)
        for (const RtfRun& r : p.runs)
            characters += r.text.size();
    QVERIFY(characters <= maxCharacters);
    // This checks paragraphs only against kMaxRtfPieces; the runs are limited through the
    // character count above.
    QVERIFY(c.paragraphs.size() <= kMaxRtfPieces);
    QCOMPARE(c.truncated, truncated);
}

void TestRtfReader::plainText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    // A CR LF pair becomes a single "\n".
    QTest::newRow("utf-8") << QByteArray("Grüße\r\nzwei") << u"Grüße\nzwei"_s;
    // The UTF-8 byte-order mark is removed.
    QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBFä") << u"ä"_s;
    // These bytes are not valid UTF-8, so Windows-1252 applies, and a lone "\r" also becomes "\n".
    QTest::newRow("windows-1252") << QByteArray("Gr\xFC\xDF\x65 \x80\rzwei") << u"Grüße €\nzwei"_s;
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestRtfReader::plainText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(DecodePlainText(bytes), expected);
}

void TestRtfReader::recognisesRtf_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("rtf");
    QTest::newRow("rtf") << QByteArray("{\\rtf1 x}") << true;
    // Whitespace before "{\rtf" is allowed.
    QTest::newRow("blank before") << QByteArray("\r\n {\\rtf1") << true;
    // Without the backslash the bytes are ordinary text.
    QTest::newRow("text") << QByteArray("{rtf") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestRtfReader::recognisesRtf()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, rtf);
    QCOMPARE(LooksLikeRtf(bytes), rtf);
}

QTEST_GUILESS_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
