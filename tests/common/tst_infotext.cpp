/*
 * Tests the info-text helpers. They split text into lines, make plain copies that drop only bold,
 * italic and underline tags, build RTF paragraphs at eleven points, and render the lines to a
 * picture. The picture tests check RenderInfoText's height against a height measured separately.
 * That height comes from running DrawRichTextLine in measure-only mode with the same font size and
 * left edge constants. Each rendered picture is also checked for ink and for the background colour
 * reaching its last pixel.
 */
#include "common/infotext.h"
#include "page/richtextline.h"

#include <QPainter>
#include <QtTest>

using namespace lw;
using namespace Qt::StringLiterals;

namespace {

// Where the next line starts after all lines, measured on the same kind of surface.
int measuredHeight(const QStringList& lines, int width)
{
    QImage surface(width, 10, QImage::Format_RGB32);
    QPainter painter(&surface);
    RichTextLineInput in;
    in.painter = &painter;
    in.measureOnly = true;
    in.rightEdge = width;
    in.fontSize = kInfoFontSize;
    in.x = kInfoTextLeft;
    // Each call starts at the y the previous call returned, so the final y is where a line after
    // the last would start. An empty list gives 0, and a wrapping line pushes y down by more than
    // one line.
    int y = 0;
    for (const QString& line : lines) {
        in.text = line;
        in.y = y;
        y = DrawRichTextLine(in);
    }
    return y;
}

// Counts pixels whose Qt gray level is below 128 on the 0 to 255 scale. Enough of them prove that
// text was really drawn on a light background.
int darkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return count;
}

} // namespace

class TestInfoText : public QObject {
    Q_OBJECT
private slots:
    void splitsAtEveryKindOfLineBreak();
    void plainCopyDropsOnlyStyleTags_data();
    void plainCopyDropsOnlyStyleTags();
    void plainRichTextIsElevenPointParagraphs();
    void pictureIsCutToTheTextHeight_data();
    void pictureIsCutToTheTextHeight();
    void veryLongTextStopsAtThePictureHeight();
};

void TestInfoText::splitsAtEveryKindOfLineBreak()
{
    // CRLF, LF and a lone CR each end a line, and CRLF counts as one break, not two.
    QCOMPARE(SplitInfoLines(u"a\r\nb\nc\rd"_s), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    // Two CRLF in a row leave exactly one empty line between the texts, so CR followed by LF is
    // never split into two breaks.
    QCOMPARE(SplitInfoLines(u"a\r\n\r\nb"_s), (QStringList{u"a"_s, QString(), u"b"_s}));
    // An empty text still gives one empty line, never an empty list.
    QCOMPARE(SplitInfoLines(QString()), QStringList{QString()});
}

void TestInfoText::plainCopyDropsOnlyStyleTags_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("plain");
    // Tag names match regardless of case, and an opening tag and its closer may differ in case.
    // The <@LINIE> marker is not a style tag and stays.
    QTest::newRow("mixed case bold around a word, then a rule")
        << u"Vor <B>Wort</b> nach<@LINIE>"_s << u"Vor Wort nach<@LINIE>"_s;
    QTest::newRow("italic and underline") << u"<i>a</I> <U>b</u>"_s << u"a b"_s;
    QTest::newRow("other tags stay") << u"<@COL=FF0000>rot</@COL> <@POSX=50%>x<@REB=03>123"_s
                                     << u"<@COL=FF0000>rot</@COL> <@POSX=50%>x<@REB=03>123"_s;
    // Only exact style tags are removed. Near matches such as <bi>, <br>, a space after the slash
    // or an unclosed '<b' remain as text.
    QTest::newRow("look-alikes stay") << u"<bi> <br> </ b> a<b"_s << u"<bi> <br> </ b> a<b"_s;
    QTest::newRow("gaps stay as text") << u"ein <<Wort|Wörter>>"_s << u"ein <<Wort|Wörter>>"_s;
}

void TestInfoText::plainCopyDropsOnlyStyleTags()
{
    QFETCH(QString, source);
    QFETCH(QString, plain);
    // The fixed second line checks that every line of the list is stripped, not just the first.
    QCOMPARE(InfoPlainLines({source, u"<b>zweite</B>"_s}), (QStringList{plain, u"zweite"_s}));
}

void TestInfoText::plainRichTextIsElevenPointParagraphs()
{
    const QByteArray rtf = InfoPlainRtf({u"eins"_s, QString(), u"drei"_s}).toRtf();
    // Every line, the empty one included, becomes its own plain paragraph in font 0 at \fs22. RTF
    // counts font size in half-points, so that is 11 point.
    QVERIFY(rtf.contains("\\pard\\plain\\f0\\fs22 eins\\par\n"
                         "\\pard\\plain\\f0\\fs22 \\par\n"
                         "\\pard\\plain\\f0\\fs22 drei\\par\n"));
    QVERIFY(!rtf.contains("\\b"));
}

void TestInfoText::pictureIsCutToTheTextHeight_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("one line") << QStringList{u"Ein Satz."_s};
    QTest::newRow("empty lines count") << QStringList{u"a"_s, QString(), QString(), u"b"_s};
    QTest::newRow("wrapping paragraph")
        << QStringList{u"Dieser lange Absatz muss auf einem schmalen Bild mehrmals umbrechen, "
                       u"damit die Höhe von der Breite abhängt und <B>fett</B> gesetzte "
                       u"Wörter breiter werden."_s};
}

void TestInfoText::pictureIsCutToTheTextHeight()
{
    QFETCH(QStringList, lines);
    const int width = 437;
    const QImage picture = RenderInfoText(lines, u"Arial"_s, width, Qt::white);
    QCOMPARE(picture.width(), width);
    // The picture must end exactly where the separately measured text ends, leaving no blank strip
    // below the last line.
    QCOMPARE(picture.height(), measuredHeight(lines, width));
    QVERIFY(darkPixels(picture) > 20);
    // The bottom-right pixel shows that the background colour fills the picture up to its edge.
    QCOMPARE(picture.pixelColor(width - 1, picture.height() - 1), QColor(Qt::white));
}

void TestInfoText::veryLongTextStopsAtThePictureHeight()
{
    // 400 lines are far more than fit, so the height is capped at kInfoPictureHeight instead of
    // following the text.
    const QStringList lines(400, u"Zeile"_s);
    const QImage picture = RenderInfoText(lines, u"Arial"_s, 437, QColor(250, 250, 250));
    QCOMPARE(picture.height(), kInfoPictureHeight);
    // Reading row 2999 relies on kInfoPictureHeight being 3000. The near-white colour there shows
    // that the chosen background, not default white, fills the cut edge.
    QCOMPARE(picture.pixelColor(436, 2999), QColor(250, 250, 250));
}

QTEST_MAIN(TestInfoText)
#include "tst_infotext.moc"
