// Caption fitting, the one rule the hover panel, the shadow label and the bitmap button
// share. A measure with plain arithmetic (every character as wide as the point size,
// every line twice as high, greedy breaking at blanks when wrapping) makes each step
// visible; a real font checks the measure that the controls use.
#include "common/ui/captionfit.h"

#include <QFont>
#include <QFontMetrics>
#include <QtTest>

using namespace lw;
using namespace Qt::StringLiterals;

namespace {

// Greedy breaking works paragraph by paragraph at '\n' and word by word at blanks, skipping empty
// words. For example, "ab cd ef" at 5 characters per line gives "ab cd" and "ef".
QStringList wrapped(const QString& text, int charsPerLine)
{
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QString line;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            // A word always joins an empty line, so a word longer than the limit still gets a line
            // of its own instead of looping.
            if (!line.isEmpty() && longer.size() > charsPerLine) {
                lines.append(line);
                line = word;
            } else {
                line = longer;
            }
        }
        // Every paragraph adds its last line, even an empty one, so each '\n' counts toward the
        // height.
        lines.append(line);
    }
    return lines;
}

// wrapWidth 0: no wrapping.
CaptionMeasure arithmetic(int wrapWidth)
{
    // For example, "Speichern" (9 characters) is 90 wide at 10 points and 81 at 9, both over 80;
    // at 8 it is 72 by 16, which fits 80 x 40.
    return [wrapWidth](const QString& text, int pointSize) {
        const QStringList lines =
            wrapWidth > 0 ? wrapped(text, wrapWidth / pointSize) : text.split(u'\n');
        qsizetype longest = 0;
        for (const QString& line : lines)
            longest = std::max(longest, line.size());
        return QSize(int(longest) * pointSize, int(lines.size()) * 2 * pointSize);
    };
}

enum class Control { Panel, Label, Button };

// Only the panel takes minFontSize; for the label and button rows that column is unused.
CaptionFitRules rulesOf(Control control, int minFontSize)
{
    switch (control) {
    case Control::Panel:
        return PanelFitRules(minFontSize);
    case Control::Label:
        return LabelFitRules();
    case Control::Button:
        return ButtonFitRules();
    }
    return {};
}

} // namespace

class TestCaptionFit : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void realFontShrinksToTheLargestSizeThatFits();
    void realFontMeasureBreaksLinesAtTheWidth();
};

void TestCaptionFit::steps_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<int>("minFontSize");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shownSize");

    // clang-format off
    QTest::newRow("fits as it is")
        << Control::Panel << 7 << false << u"OK"_s << 10 << QSize(100, 30) << u"OK"_s << 10;
    QTest::newRow("shrinks to the largest size that fits")
        << Control::Panel << 7 << false << u"Speichern"_s << 10 << QSize(80, 40) << u"Speichern"_s << 8;
    // At 7 points the height is 2 x 7 = 14, within 15, while 8 points needs 16.
    QTest::newRow("height counts as well as width")
        << Control::Panel << 7 << false << u"Abc"_s << 10 << QSize(200, 15) << u"Abc"_s << 7;
    // At 7 points the full 20 characters need 140 pixels and "Neue Aufgabe ..." needs 112, both
    // over 100; "Neue ..." needs 56.
    QTest::newRow("words give way to ' ...' at the minimum size")
        << Control::Panel << 7 << false << u"Neue Aufgabe anlegen"_s << 10 << QSize(100, 40) << u"Neue ..."_s << 7;
    QTest::newRow("runs of blanks are not kept before ' ...'")
        << Control::Panel << 7 << false << u" Neue   Aufgabe  anlegen "_s << 10 << QSize(100, 40) << u"Neue ..."_s << 7;
    QTest::newRow("the minimum is the panel's own")
        << Control::Panel << 9 << false << u"Neue Aufgabe anlegen"_s << 12 << QSize(100, 40) << u"Neue ..."_s << 9;
    // At 10 points, 130 wide gives 13 characters per line: "Lese-", "Rechtschreib-" and "Übung"
    // fill 3 lines, 60 high. The expected text shows a blank after each hyphen where the line may
    // break.
    QTest::newRow("hyphens break at the size the font started with")
        << Control::Panel << 7 << true << u"Lese-Rechtschreib-Übung"_s << 10 << QSize(130, 60) << u"Lese- Rechtschreib- Übung"_s << 10;
    // At 12 and 11 points "Rechtschreib-" is wider than 130 pixels (156 and 143), so the fit
    // shrinks to 10.
    QTest::newRow("hyphens break after shrinking again")
        << Control::Panel << 7 << true << u"Lese-Rechtschreib-Übung"_s << 12 << QSize(130, 60) << u"Lese- Rechtschreib- Übung"_s << 10;
    // 50 pixels at 7 points hold 7 characters, exactly "Don ..." at 49.
    QTest::newRow("a word too long is cut by characters")
        << Control::Panel << 7 << false << u"Donaudampfschiff"_s << 10 << QSize(50, 40) << u"Don ..."_s << 7;
    QTest::newRow("characters are cut when not even the first word fits")
        << Control::Panel << 7 << false << u"Donaudampfschiff fährt"_s << 10 << QSize(50, 40) << u"Don ..."_s << 7;
    // The start at 5 points is below the minimum, yet the result reports 7; at 7 points not even
    // one character plus the ellipsis fits 10 pixels.
    QTest::newRow("character cutting goes to the minimum size")
        << Control::Panel << 7 << false << u"Haus"_s << 5 << QSize(10, 40) << QString() << 7;
    QTest::newRow("nothing left when no character fits")
        << Control::Panel << 7 << false << u"Abc"_s << 10 << QSize(20, 40) << QString() << 7;
    QTest::newRow("label: shrinks to 7 points, then cuts words")
        << Control::Label << 7 << false << u"Bitte warten Sie"_s << 10 << QSize(80, 40) << u"Bitte ..."_s << 7;
    // Unlike the panel, the label does not cut a word into characters and leaves only "...".
    QTest::newRow("label: a single word too long leaves '...'")
        << Control::Label << 7 << false << u"Donaudampfschiff"_s << 10 << QSize(50, 40) << u"..."_s << 7;
    QTest::newRow("label: hyphens are not broken")
        << Control::Label << 7 << true << u"Lese-Rechtschreib-Übung"_s << 10 << QSize(130, 60) << u"..."_s << 7;
    // Read as two lines, the caption is 28 high at 7 points, over 20; taken as one line, "Erste
    // Zeile ..." fits at 105 x 14.
    QTest::newRow("label: line breaks count as blanks")
        << Control::Label << 7 << false << u"Erste Zeile\nzweite Zeile"_s << 10 << QSize(200, 20) << u"Erste Zeile ..."_s << 7;
    // "Abbrechen" at 4 points is 36 wide, which fits 40, and its height of 8 above 5 is ignored.
    QTest::newRow("button: only the width counts")
        << Control::Button << 1 << false << u"Abbrechen"_s << 10 << QSize(40, 5) << u"Abbrechen"_s << 4;
    QTest::newRow("button: not below one point, never cut")
        << Control::Button << 1 << false << u"Abbrechen"_s << 10 << QSize(5, 30) << u"Abbrechen"_s << 1;
    // clang-format on
}

void TestCaptionFit::steps()
{
    QFETCH(Control, control);
    QFETCH(int, minFontSize);
    QFETCH(bool, wrap);
    QFETCH(QString, caption);
    QFETCH(int, pointSize);
    QFETCH(QSize, area);
    QFETCH(QString, text);
    QFETCH(int, shownSize);

    // When wrapping, the measure breaks lines at the area's own width.
    const FittedCaption fitted = FitCaption(caption, pointSize, area, rulesOf(control, minFontSize),
                                            arithmetic(wrap ? area.width() : 0));
    QCOMPARE(fitted.text, text);
    QCOMPARE(fitted.pointSize, shownSize);
}

void TestCaptionFit::realFontShrinksToTheLargestSizeThatFits()
{
    QFont font(u"Arial"_s, 14);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    const CaptionMeasure measure = FontMeasure(font, flags);
    const QString caption = u"Einstellungen übernehmen"_s;
    // Two thirds of the 14-point width forces a smaller size that still holds the whole caption.
    const int width = measure(caption, 14).width() * 2 / 3;

    const FittedCaption fitted =
        FitCaption(caption, 14, QSize(width, 100), ButtonFitRules(), measure);
    QVERIFY(fitted.pointSize < 14);
    QCOMPARE(fitted.text, caption);
    QVERIFY(measure(caption, fitted.pointSize).width() <= width);
    // Together with the check above, this pins the result to the largest size that fits.
    QVERIFY(measure(caption, fitted.pointSize + 1).width() > width);
    // The measure is the font's own.
    font.setPointSize(fitted.pointSize);
    // The point of comparison is QFontMetrics::boundingRect with the same flags at the fitted
    // size.
    QCOMPARE(measure(caption, fitted.pointSize).width(),
             QFontMetrics(font).boundingRect(QRect(), flags, caption).width());
}

void TestCaptionFit::realFontMeasureBreaksLinesAtTheWidth()
{
    const QFont font(u"Arial"_s, 10);
    const QString caption = u"eins zwei drei vier fünf sechs"_s;
    const CaptionMeasure oneLine = FontMeasure(font, Qt::AlignLeft);
    const QSize single = oneLine(caption, 10);
    const CaptionMeasure wrapping =
        FontMeasure(font, Qt::AlignLeft | Qt::TextWordWrap, single.width() / 2);
    const QSize wrapped = wrapping(caption, 10);
    QVERIFY(wrapped.width() <= single.width() / 2);
    QVERIFY(wrapped.height() >= 2 * single.height());
}

QTEST_MAIN(TestCaptionFit)
#include "tst_captionfit.moc"
