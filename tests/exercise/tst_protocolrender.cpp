/*
 * Tests how protocol text becomes a formatted document and files: RenderProtocol fills a
 * QTextDocument, ProtocolAsRtf produces RTF bytes, and SaveProtocolAutomatically and
 * SaveProtocolForMail write those bytes under names built from a time, a computer name and a
 * counter. Lines starting with a "<tit>" mark in any letter case become bold headings followed by
 * a small gap paragraph. look() encodes a paragraph as bold flag, point size and text;
 * renderedLooks reads a QTextDocument into that form and readFlatOdt reads a word processor's flat
 * OpenDocument conversion into it, so the screen and RTF renderings are checked against the same
 * expected list. Failed saves are checked through the errors recorded by RecordingMessages.
 */
#include "exercise/protocolrender.h"
#include "exercise/protocoltexts.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"
#include "support/wordprocessor.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFont>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>
#include <QXmlStreamReader>

using namespace lw;
using namespace Qt::StringLiterals;

namespace {

// How a paragraph looks: "B9|text" for bold 9 pt, "4|" for an empty 4 pt gap.
QString look(bool bold, double points, const QString& text)
{
    // QString::number prints whole sizes without decimals, so 9.0 pt appears as "9".
    return (bold ? u"B"_s : QString()) + QString::number(points) + u'|' + text;
}

QStringList renderedLooks(const QTextDocument& document)
{
    QStringList looks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // An empty paragraph has no fragments; its own character format sets its height.
        const QTextCharFormat format =
            block.text().isEmpty() ? block.charFormat() : block.begin().fragment().charFormat();
        looks.append(
            look(format.fontWeight() >= QFont::Bold, format.fontPointSize(), block.text()));
    }
    return looks;
}

// A short protocol with everything the renderer treats differently.
const QString kProtocol = u"<tit>Übungsprotokoll\r\n"
                          u"Teilnehmername:\tJörg Müller\r\n"
                          u"\r\n"
                          u"<TIT>Statistik-Zusammenfassung\r\n"
                          u"Erfolgsquote:\t75.0 %\r\n"
                          u"<Tit>Detaillierter Ablauf\r\n"
                          u"00:07 - RICHTIG - \"Fuchs\" {x} C:\\pfad\r\n"_s;

// Seven source lines give ten paragraphs: each of the three headings adds a 4 pt empty gap, the
// blank line stays a 9 pt empty paragraph, and the final CR LF adds no paragraph.
const QStringList kProtocolLooks{look(true, 9, u"Übungsprotokoll"_s),
                                 look(false, 4, QString()),
                                 look(false, 9, u"Teilnehmername:\tJörg Müller"_s),
                                 look(false, 9, QString()),
                                 look(true, 9, u"Statistik-Zusammenfassung"_s),
                                 look(false, 4, QString()),
                                 look(false, 9, u"Erfolgsquote:\t75.0 %"_s),
                                 look(true, 9, u"Detaillierter Ablauf"_s),
                                 look(false, 4, QString()),
                                 look(false, 9, u"00:07 - RICHTIG - \"Fuchs\" {x} C:\\pfad"_s)};

// Reads a flat OpenDocument text back into paragraph looks and their tab stops.
struct OdtLooks {
    QStringList looks;
    // Holds each paragraph style's tab position; a style without one adds an empty string, so a
    // single-element set means every paragraph shares that one stop.
    QSet<QString> tabStops;
};

// Values read from one named style; a name not found in the map yields these defaults (0 pt, not
// bold, no tab stop).
struct OdtStyle {
    QString parent;
    double points = 0;
    bool bold = false;
    QString tabStop;
};

// Style definitions must appear before the paragraphs that use them, because each paragraph's
// style is looked up when its start element is read.
OdtLooks readFlatOdt(const QByteArray& xml)
{
    QHash<QString, OdtStyle> styles;
    OdtLooks result;
    QXmlStreamReader reader(xml);
    QString style;     // the style being read
    QString paragraph; // the text of the paragraph being read, when inside one
    bool inParagraph = false;
    OdtStyle paragraphStyle;
    OdtStyle spanStyle;
    bool spanSeen = false;
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringView name = reader.name();
        if (reader.isStartElement()) {
            const QXmlStreamAttributes a = reader.attributes();
            // Element names are matched without namespace prefix, while attributes are looked up
            // by their qualified names.
            if (name == u"style") {
                style = a.value(u"style:name"_s).toString();
                styles[style].parent = a.value(u"style:parent-style-name"_s).toString();
            } else if (name == u"text-properties" && !style.isEmpty()) {
                const QString size = a.value(u"fo:font-size"_s).toString();
                // Only sizes given in points are read; any other unit leaves the size at 0.
                if (size.endsWith(u"pt"_s))
                    styles[style].points = size.chopped(2).toDouble();
                styles[style].bold = a.value(u"fo:font-weight"_s) == u"bold";
            } else if (name == u"tab-stop" && !style.isEmpty()) {
                styles[style].tabStop = a.value(u"style:position"_s).toString();
            } else if (name == u"p") {
                inParagraph = true;
                paragraph.clear();
                // Opening a paragraph resets the collected text and span flag, so nothing carries
                // over from the previous paragraph.
                paragraphStyle = styles.value(a.value(u"text:style-name"_s).toString());
                spanSeen = false;
            } else if (name == u"span" && inParagraph) {
                spanStyle = styles.value(a.value(u"text:style-name"_s).toString());
                // A span's style replaces the paragraph style in the look; with several spans the
                // last one wins.
                spanSeen = true;
            } else if (name == u"tab" && inParagraph) {
                paragraph += u'\t';
            } else if (name == u"s" && inParagraph) {
                // In OpenDocument a text:s element stands for text:c spaces, one when the
                // attribute is absent.
                const int count = a.hasAttribute(u"text:c"_s) ? a.value(u"text:c"_s).toInt() : 1;
                paragraph += QString(count, u' ');
            }
        } else if (reader.isEndElement()) {
            if (name == u"style")
                style.clear();
            if (name == u"p" && inParagraph) {
                inParagraph = false;
                const OdtStyle& shown = spanSeen ? spanStyle : paragraphStyle;
                result.looks.append(look(shown.bold, shown.points, paragraph));
                // The tab stop is taken from the paragraph style only, even when a span decides
                // the look.
                result.tabStops.insert(paragraphStyle.tabStop);
            }
        } else if (reader.isCharacters() && inParagraph) {
            // Character data inside spans is appended too, so spans split the styling but not the
            // text.
            paragraph += reader.text();
        }
    }
    return result;
}

} // namespace

class TestProtocolRender : public QObject {
    Q_OBJECT
private slots:
    void headingMarkup_data();
    void headingMarkup();
    void rendersParagraphLooks();
    void valuesLineUpAtTheTabStop();
    void appendsUnlessCleared();
    void rtfBytes();
    void wordProcessorReadsTextAndLook();
    void automaticSaveCountsUpWithinASecond();
    void computerNameStaysInsideTheFolder_data();
    void computerNameStaysInsideTheFolder();
    void automaticSaveIntoAMissingFolder();
    void mailCopy();
};

void TestProtocolRender::headingMarkup_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("heading");
    QTest::newRow("lower case") << u"<tit>Kommentar"_s << true;
    QTest::newRow("upper case") << u"<TIT>Themenliste"_s << true;
    QTest::newRow("mixed case") << u"<tIt>x"_s << true;
    QTest::newRow("mark alone") << u"<tit>"_s << true;
    QTest::newRow("not at the start") << u" <tit>x"_s << false;
    QTest::newRow("other tag") << u"<ti>x"_s << false;
    QTest::newRow("body line") << u"Titel:\t<tit>"_s << false;
}

void TestProtocolRender::headingMarkup()
{
    QFETCH(QString, line);
    QFETCH(bool, heading);
    // Matching is case-insensitive and only at the very start of the line.
    QCOMPARE(IsProtocolHeading(line), heading);
    QTextDocument document;
    RenderProtocol(document, line, true);
    // A heading loses its five-character mark; "<tit>" alone becomes an empty heading.
    QCOMPARE(document.firstBlock().text(), heading ? line.mid(5) : line);
    // A heading adds its gap paragraph, so it yields two blocks where a body line yields one.
    QCOMPARE(document.blockCount(), heading ? 2 : 1);
}

void TestProtocolRender::rendersParagraphLooks()
{
    QTextDocument document;
    RenderProtocol(document, kProtocol, true);
    QCOMPARE(renderedLooks(document), kProtocolLooks);
}

void TestProtocolRender::valuesLineUpAtTheTabStop()
{
    QTextDocument document;
    RenderProtocol(document, u"Name:\tWert\r\nDatum/Uhrzeit (Beginn):\tWert\r\n"_s, true);
    // The width is large enough that each line stays on a single layout line.
    document.setTextWidth(800);
    // 160 pt on the 96 dpi screen the point sizes are measured on.
    const qreal expected = 160.0 * 96.0 / 72.0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Asking for the bounding rectangle forces the block to be laid out, so layout() has lines
        // to measure.
        document.documentLayout()->blockBoundingRect(block); // lays the block out
        QCOMPARE(block.layout()->lineCount(), 1);
        const QTextLine line = block.layout()->lineAt(0);
        const int valueAt = int(block.text().indexOf(u"Wert"_s));
        // Both the short and the long label must put the value at the same tab position.
        QVERIFY2(qAbs(line.cursorToX(valueAt) - expected) < 1.0,
                 qPrintable(u"%1 starts at %2"_s.arg(block.text()).arg(line.cursorToX(valueAt))));
    }
}

void TestProtocolRender::appendsUnlessCleared()
{
    QTextDocument document;
    RenderProtocol(document, u"<tit>Eins\r\nA:\t1\r\n"_s, true);
    // With false the text is appended; its leading CR LF gives an empty 9 pt paragraph, and "Gut"
    // without a final CR LF still becomes a paragraph.
    RenderProtocol(document, u"\r\n<tit>Kommentar\r\nGut"_s, false);
    QCOMPARE(renderedLooks(document),
             (QStringList{look(true, 9, u"Eins"_s), look(false, 4, {}), look(false, 9, u"A:\t1"_s),
                          look(false, 9, {}), look(true, 9, u"Kommentar"_s), look(false, 4, {}),
                          look(false, 9, u"Gut"_s)}));
    // With true everything rendered before is discarded.
    RenderProtocol(document, u"Neu"_s, true);
    QCOMPARE(renderedLooks(document), QStringList{look(false, 9, u"Neu"_s)});
}

void TestProtocolRender::rtfBytes()
{
    // \fs counts half-points (18 is 9 pt, 8 is 4 pt) and \tx3200 counts twips, 3200 / 20 = 160 pt;
    // non-ASCII letters are written as \' hex escapes of their code page 1252 bytes.
    const QByteArray expected = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                                "{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\n"
                                "\\pard\\plain\\tx3200\\f0\\fs18 {\\b Kopf}\\par\n"
                                "\\pard\\plain\\tx3200\\f0\\fs8 \\par\n"
                                "\\pard\\plain\\tx3200\\f0\\fs18 Name:\\tab Gr\\'fc\\'dfe\\par\n"
                                "\\pard\\plain\\tx3200\\f0\\fs18 \\par\n"
                                "}\n";
    QCOMPARE(ProtocolAsRtf(u"<tit>Kopf\r\nName:\tGrüße\r\n\r\n"_s), expected);
}

// The proof that the files are what word processors expect: LibreOffice reads the text,
// the bold headings, the small gaps and the tab stop back.
void TestProtocolRender::wordProcessorReadsTextAndLook()
{
    if (!lwtest::HaveWordProcessor())
        QSKIP("soffice (package libreoffice-writer-nogui) is not installed; scripts/test "
              "installs it");
    // The RTF and its conversion live in a temporary folder that is removed when the test ends.
    QTemporaryDir dir;
    QVERIFY(
        !lwtest::writeFile(dir.filePath(u"protokoll.rtf"_s), ProtocolAsRtf(kProtocol)).isEmpty());
    QString error;
    const QString converted = lwtest::ConvertWithWordProcessor(dir.filePath(u"protokoll.rtf"_s),
                                                               u"fodt"_s, dir.path(), &error);
    QVERIFY2(!converted.isEmpty(), qPrintable(error));
    const OdtLooks read = readFlatOdt(lwtest::readFile(converted));
    QCOMPARE(read.looks, kProtocolLooks);
    // 160 pt, however the reader writes it.
    QCOMPARE(read.tabStops, QSet<QString>{u"2.222in"_s});
}

void TestProtocolRender::automaticSaveCountsUpWithinASecond()
{
    QTemporaryDir dir;
    lwtest::RecordingMessages messages;
    const QDateTime now(QDate(2024, 3, 5), QTime(8, 4, 9));
    // Both saves fall in the same second, so the counter suffix makes the second name unique
    // instead of overwriting the first file.
    QVERIFY(SaveProtocolAutomatically(kProtocol, dir.path(), u"PC-07"_s, now, messages));
    QVERIFY(SaveProtocolAutomatically(u"zweites"_s, dir.path(), u"PC-07"_s, now, messages));
    QVERIFY(messages.entries.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{u"20240305-080409-PC-07-0.rtf"_s, u"20240305-080409-PC-07-1.rtf"_s}));
    QCOMPARE(lwtest::readFile(dir.filePath(u"20240305-080409-PC-07-0.rtf"_s)),
             ProtocolAsRtf(kProtocol));
    QCOMPARE(lwtest::readFile(dir.filePath(u"20240305-080409-PC-07-1.rtf"_s)),
             ProtocolAsRtf(u"zweites"_s));
}

void TestProtocolRender::computerNameStaysInsideTheFolder_data()
{
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QString>("fileName");
    // The expected names show that no "/", "\", ":", ".." or control character survives into the
    // file name, while dots in a domain name stay.
    QTest::newRow("plain") << u"raum12-pc3"_s << u"20241231-235959-raum12-pc3-0.rtf"_s;
    QTest::newRow("domain dots stay")
        << u"pc.schule.local"_s << u"20241231-235959-pc.schule.local-0.rtf"_s;
    QTest::newRow("climbing up") << u"../../etc/x"_s << u"20241231-235959-.__.__etc_x-0.rtf"_s;
    QTest::newRow("backslash and drive") << u"C:\\Win"_s << u"20241231-235959-C__Win-0.rtf"_s;
    QTest::newRow("control character") << u"a\nb"_s << u"20241231-235959-a_b-0.rtf"_s;
    // An empty computer name leaves two dashes in a row.
    QTest::newRow("empty") << QString() << u"20241231-235959--0.rtf"_s;
}

void TestProtocolRender::computerNameStaysInsideTheFolder()
{
    QFETCH(QString, computer);
    QFETCH(QString, fileName);
    const QDateTime now(QDate(2024, 12, 31), QTime(23, 59, 59));
    // The third argument is the counter that forms the suffix before ".rtf".
    QCOMPARE(AutoProtocolFileName(now, computer, 0), fileName);
    QTemporaryDir dir;
    lwtest::RecordingMessages messages;
    QVERIFY(SaveProtocolAutomatically(kProtocol, dir.path(), computer, now, messages));
    // The one file lands directly in the given folder, under exactly the computed name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{fileName});
}

void TestProtocolRender::automaticSaveIntoAMissingFolder()
{
    QTemporaryDir dir;
    lwtest::RecordingMessages messages;
    const QDateTime now(QDate(2024, 3, 5), QTime(8, 4, 9));
    // A fresh installation has no protocol folder yet: it is made, with its parents.
    const QString fresh = dir.filePath(u"prog/protokolle"_s);
    // The missing folder and its missing parent are created before writing.
    QVERIFY(SaveProtocolAutomatically(kProtocol, fresh, u"PC"_s, now, messages));
    QCOMPARE(QDir(fresh).entryList(QDir::Files), QStringList{u"20240305-080409-PC-0.rtf"_s});
    QVERIFY(messages.entries.isEmpty());

    // A folder that cannot be made (a file stands in the way) loses the protocol, and says so.
    QVERIFY(!lwtest::writeFile(dir.filePath(u"datei"_s), "x").isEmpty());
    const QString folder = dir.filePath(u"datei/fehlt"_s);
    // Failure returns false and records one error that names the full path the file would have
    // had.
    QVERIFY(!SaveProtocolAutomatically(kProtocol, folder, u"PC"_s, now, messages));
    const QString path = folder + u"/20240305-080409-PC-0.rtf"_s;
    QCOMPARE(messages.errors(),
             QStringList{u"Die Datei \""_s + path +
                         u"\" kann nicht geschrieben werden. Mögliche Ursachen:\r\n"
                         u"- Ungültiger Ordner oder Dateiname\r\n"
                         u"- Fehlende Schreibzugriffsberechtigung im Netzwerk\r\n\r\n"
                         u"Das Übungsprotokoll konnte nicht automatisch gespeichert werden. "
                         u"Überprüfen Sie die Einstellungen unter \"Optionen / Ordner für "
                         u"Protokolle und Bestenlisten\"."_s});
    // A failed save leaves no folder behind.
    QVERIFY(!QFileInfo::exists(folder));
}

void TestProtocolRender::mailCopy()
{
    QTemporaryDir dir;
    lwtest::RecordingMessages messages;
    const QDateTime now(QDate(2025, 7, 1), QTime(9, 0, 5));
    // The mail name uses the same time layout with a fixed prefix and the counter as suffix.
    QCOMPARE(MailProtocolFileName(now, 3), u"email-lwdprotokoll-20250701-090005-3.rtf"_s);
    // On success the full path of the written file is returned; the next call in the same second
    // moves on to counter 1.
    QCOMPARE(SaveProtocolForMail(kProtocol, dir.path(), now, messages),
             dir.filePath(u"email-lwdprotokoll-20250701-090005-0.rtf"_s));
    QCOMPARE(SaveProtocolForMail(kProtocol, dir.path(), now, messages),
             dir.filePath(u"email-lwdprotokoll-20250701-090005-1.rtf"_s));
    QCOMPARE(lwtest::readFile(dir.filePath(u"email-lwdprotokoll-20250701-090005-1.rtf"_s)),
             ProtocolAsRtf(kProtocol));

    QVERIFY(!lwtest::writeFile(dir.filePath(u"datei"_s), "x").isEmpty());
    const QString folder = dir.filePath(u"datei/fehlt"_s);
    // Failure is signalled by an empty path together with a recorded error.
    QVERIFY(SaveProtocolForMail(kProtocol, folder, now, messages).isEmpty());
    QCOMPARE(messages.errors(),
             QStringList{u"Die Datei \""_s + folder +
                         u"/email-lwdprotokoll-20250701-090005-0.rtf\" kann nicht geschrieben "
                         u"werden. Mögliche Ursachen:\r\n"
                         u"- Ungültiger Ordner oder Dateiname\r\n"
                         u"- Fehlende Schreibzugriffsberechtigung im Netzwerk\r\n\r\n"
                         u"Das Übungsprotokoll konnte nicht für den E-Mail-Versand "
                         u"zwischengespeichert werden. Überprüfen Sie die Einstellungen unter "
                         u"\"Optionen | Ordner für Protokolle und Bestenlisten\"."_s});
}

// QTextDocument layout and fonts need a GUI application object, so the GUI main is used here.
QTEST_MAIN(TestProtocolRender)
#include "tst_protocolrender.moc"
