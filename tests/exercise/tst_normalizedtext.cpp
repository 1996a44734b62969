// The compared form of texts: hyphenated words joined by the case of the next letter,
// line breaks and blank runs folded by one pass of each replacement, trimmed ends and
// the guard blank before a leading 0xFF.
#include "exercise/normalizedtext.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestNormalizedText : public QObject {
    Q_OBJECT

private slots:
    void normalizes_data();
    void normalizes();
    void blankRunsFoldedByOnePassEach_data();
    void blankRunsFoldedByOnePassEach();
};

void TestNormalizedText::normalizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Hyphen + CR LF: the case of the next character decides.
    QTest::newRow("small letter joins") << u"Haus-\r\ntür"_s << u"Haustür"_s;
    QTest::newRow("small umlaut joins") << u"über-\r\nmorgen"_s << u"übermorgen"_s;
    QTest::newRow("sharp s upper-cases to SS, joins") << u"Stra-\r\nße"_s << u"Straße"_s;
    QTest::newRow("capital keeps hyphen") << u"Ober-\r\nPostamt"_s << u"Ober-Postamt"_s;
    QTest::newRow("capital umlaut keeps hyphen") << u"Ab-\r\nÄnderung"_s << u"Ab-Änderung"_s;
    QTest::newRow("digit keeps hyphen") << u"Jahr-\r\n2000"_s << u"Jahr-2000"_s;
    QTest::newRow("sign keeps hyphen") << u"A-\r\n(b)"_s << u"A-(b)"_s;
    QTest::newRow("break at the end keeps hyphen") << u"Wort-\r\n"_s << u"Wort-"_s;
    QTest::newRow("every break in a word")
        << u"Ein-\r\nkaufs-\r\nwa-\r\ngen"_s << u"Einkaufswagen"_s;
    QTest::newRow("mixed breaks") << u"Nord-\r\nOst-\r\nwind"_s << u"Nord-Ostwind"_s;
    // Removing the first break makes a new one of the hyphen before it.
    QTest::newRow("repeated until none left") << u"a--\r\n\r\nb"_s << u"a-b"_s;
    QTest::newRow("hyphen before LF alone is no break") << u"Haus-\ntür"_s << u"Haus- tür"_s;
    QTest::newRow("hyphen before LF CR is no break") << u"Haus-\n\rtür"_s << u"Haus- tür"_s;

    // Line breaks become blanks, which the blank folding then merges.
    QTest::newRow("CR LF between words") << u"eins\r\nzwei"_s << u"eins zwei"_s;
    QTest::newRow("lone CR and LF") << u"a\rb\nc"_s << u"a b c"_s;
    QTest::newRow("empty line") << u"a\r\n\r\nb"_s << u"a b"_s;
    QTest::newRow("break with blanks around") << u"a \r\n b"_s << u"a b"_s;

    // Ends: blanks and control characters go, inner ones and other spaces stay.
    QTest::newRow("blanks and controls at both ends") << u" \t\x01 Wort \x1f"_s << u"Wort"_s;
    QTest::newRow("breaks at both ends") << u"\r\n Wort \r\n"_s << u"Wort"_s;
    QTest::newRow("inner tab stays") << u"a\tb"_s << u"a\tb"_s;
    QTest::newRow("no-break space stays") << u"\u00a0Wort\u00a0"_s << u"\u00a0Wort\u00a0"_s;
    QTest::newRow("DEL is no control here") << u"\x7fWort"_s << u"\x7fWort"_s;
    QTest::newRow("only blanks") << u" \r\n \t"_s << QString();
    QTest::newRow("empty") << QString() << QString();

    // A leading 0xFF gets a blank in front, also when trimming brought it to the front.
    QTest::newRow("leading FF") << u"\u00ffx"_s << u" \u00ffx"_s;
    QTest::newRow("FF after trimmed blanks") << u"  \u00ffx"_s << u" \u00ffx"_s;
    QTest::newRow("FF alone") << u"\u00ff"_s << u" \u00ff"_s;
    QTest::newRow("inner FF") << u"x\u00ff"_s << u"x\u00ff"_s;
    QTest::newRow("capital Y diaeresis is not FF") << u"\u0178x"_s << u"\u0178x"_s;

    // Nothing else changes: case, accents, inner characters.
    QTest::newRow("case and accents kept") << u"Café ÉCOLE"_s << u"Café ÉCOLE"_s;
}

void TestNormalizedText::normalizes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(lw::NormalizedText(text), expected);
}

void TestNormalizedText::blankRunsFoldedByOnePassEach_data()
{
    QTest::addColumn<int>("run");
    QTest::addColumn<int>("left");

    // Threes to one, then pairs to one, each once from left to right: a run of n blanks
    // becomes n / 3 + n % 3 blanks, which then halve rounding up.
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 1;
    QTest::newRow("3") << 3 << 1;
    QTest::newRow("4") << 4 << 1;   // 1 + 1 -> 2 -> 1
    QTest::newRow("5") << 5 << 2;   // 1 + 2 -> 3 -> 2
    QTest::newRow("6") << 6 << 1;   // 2 -> 1
    QTest::newRow("7") << 7 << 2;   // 2 + 1 -> 3 -> 2
    QTest::newRow("8") << 8 << 2;   // 2 + 2 -> 4 -> 2
    QTest::newRow("11") << 11 << 3; // 3 + 2 -> 5 -> 3
}

void TestNormalizedText::blankRunsFoldedByOnePassEach()
{
    QFETCH(int, run);
    QFETCH(int, left);
    QCOMPARE(lw::NormalizedText(u"a"_s + QString(run, u' ') + u"b"_s),
             u"a"_s + QString(left, u' ') + u"b"_s);
    // Line breaks count as blanks of the same run.
    QCOMPARE(lw::NormalizedText(u"a"_s + QString(run, u'\n') + u"b"_s),
             u"a"_s + QString(left, u' ') + u"b"_s);
}

QTEST_APPLESS_MAIN(TestNormalizedText)
#include "tst_normalizedtext.moc"
