// The generators that set gaps in a cloze text, and the gap setter and remover of the
// cloze editor.
#include "editors/clozegaps.h"
#include "editors/clozegenerators.h"
#include "platform/random.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Registers lw::Wortteil with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(lw::Wortteil)

namespace {

// A text of words, punctuation, blank runs, line breaks, tabs and stray angle brackets.
QString RandomText(lw::Random& random, int length)
{
    // Each character is drawn from this alphabet by an index from bounded(size), so every
    // character has the same chance and the text length is exactly length.
    static const QString alphabet = u"abcdefgHIJ\u00e4\u00df12  .,;!?\t<>\r\n()"_s;
    QString text;
    for (int i = 0; i < length; ++i)
        text += alphabet[random.bounded(int(alphabet.size()))];
    return text;
}

} // namespace

class TestClozeGenerators : public QObject {
    Q_OBJECT

private slots:
    // Columns: the text, the first word to gap, the step between gapped words, which part of the
    // word is gapped, the letter count used for both the first and the last letters, the
    // punctuation set and the expected text. In the first row, start 2 and period 2 pick the 2nd
    // and 4th words, "war" and "ein", and 3 final letters cover those whole.
    void autoLuecke_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("period");
        QTest::addColumn<lw::Wortteil>("teil");
        QTest::addColumn<int>("letters");
        QTest::addColumn<QString>("punctuation");
        QTest::addColumn<QString>("expected");
        const QString p = lw::kStandardSatzzeichen;
        const QString koenig = u"Es war einmal ein K\u00f6nig."_s;
        QTest::newRow("short words become gaps whole")
            << koenig << 2 << 2 << lw::Wortteil::LetzteBuchstaben << 3 << p
            << u"Es <<war>> einmal <<ein>> K\u00f6nig."_s;
        QTest::newRow("last two letters")
            << koenig << 2 << 2 << lw::Wortteil::LetzteBuchstaben << 2 << p
            << u"Es w<<ar>> einmal e<<in>> K\u00f6nig."_s;
        QTest::newRow("first two letters, every word")
            << u"Haus Baum a"_s << 1 << 1 << lw::Wortteil::ErsteBuchstaben << 2 << p
            << u"<<Ha>>us <<Ba>>um <<a>>"_s;
        QTest::newRow("whole words, every third from the first")
            << u"eins zwei drei vier f\u00fcnf sechs sieben"_s << 1 << 3 << lw::Wortteil::GanzesWort
            << 3 << p << u"<<eins>> zwei drei <<vier>> f\u00fcnf sechs <<sieben>>"_s;
        QTest::newRow("old gaps are dissolved and set anew")
            << u"<<Die>> Sonne <<geht>>"_s << 2 << 5 << lw::Wortteil::GanzesWort << 3 << p
            << u"Die <<Sonne>> geht"_s;
        // The lone "!" does not count as a word, so with start 2 and period 1 the second word is
        // "nein" and "Ja," stays; the full stop stays outside the gap.
        QTest::newRow("punctuation stays outside, lone marks are not counted")
            << u"Ja, ! nein."_s << 2 << 1 << lw::Wortteil::GanzesWort << 3 << p
            << u"Ja, ! <<nein>>."_s;
        QTest::newRow("parentheses belong to the word")
            << u"(Haus)"_s << 1 << 1 << lw::Wortteil::GanzesWort << 3 << p << u"<<(Haus)>>"_s;
        QTest::newRow("quotes stay, the comma goes")
            << u"\u201eHaus\","_s << 1 << 1 << lw::Wortteil::GanzesWort << 3 << p
            << u"<<\u201eHaus\">>,"_s;
        QTest::newRow("an empty punctuation set strips nothing")
            << u"Haus. Baum!"_s << 1 << 1 << lw::Wortteil::GanzesWort << 3 << QString()
            << u"<<Haus.>> <<Baum!>>"_s;
        QTest::newRow("tabs do not separate words")
            << u"a\tb c"_s << 1 << 1 << lw::Wortteil::GanzesWort << 3 << p
            << u"<<a\tb>> <<c>>"_s;
        QTest::newRow("runs of separators pass through")
            << u"a  b\r\n\r\nc "_s << 1 << 2 << lw::Wortteil::GanzesWort << 3 << p
            << u"<<a>>  b\r\n\r\n<<c>> "_s;
        QTest::newRow("numbers count as words")
            << u"1 22 333"_s << 2 << 1 << lw::Wortteil::GanzesWort << 3 << p
            << u"1 <<22>> <<333>>"_s;
        // Empty text gives empty output, with no gap marks added.
        QTest::newRow("empty text") << QString() << 1 << 1 << lw::Wortteil::GanzesWort << 3 << p
                                    << QString();
    }
    void autoLuecke()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, period);
        QFETCH(lw::Wortteil, teil);
        QFETCH(int, letters);
        QFETCH(QString, punctuation);
        QFETCH(QString, expected);
        lw::AutoLueckeOptions o;
        o.start = start;
        o.period = period;
        o.teil = teil;
        // One value sets both letter counts, so rows with either word part use the same number.
        o.ersteBuchstaben = letters;
        o.letzteBuchstaben = letters;
        o.satzzeichen = punctuation;
        QCOMPARE(lw::AutoLuecke(text, o), expected);
    }

    // Gaps start at the second counted word after the first full stop and then fall on every
    // second word. Each gap takes the back half of the word, rounded up, as these rows show:
    // "Abend" (5 letters) gives "end", "sie" (3) gives "ie", "im" (2) gives "m", and "Westen" (6)
    // gives "ten".
    void cTest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLuecken");
        QTest::addColumn<QString>("expected");
        QTest::newRow("worked example")
            << u"Die Sonne geht im Osten auf. Am Abend geht sie im Westen unter."_s << 20
            << u"Die Sonne geht im Osten auf. Am Ab<<end>> geht s<<ie>> im Wes<<ten>> unter."_s;
        QTest::newRow("one-letter words and digits are not counted")
            << u"X. a Ball 7 x im"_s << 20 << u"X. a Ball 7 x i<<m>>"_s;
        QTest::newRow("five letters gap three, four gap two")
            << u"Satz. ab Sonne cd Haus"_s << 20 << u"Satz. ab So<<nne>> cd Ha<<us>>"_s;
        // With a maximum of 2, only "b2" and "d4" are gapped and the rest stay, even though "f6"
        // would fall in the same pattern.
        QTest::newRow("no more than the maximum")
            << u"S. a1 b2 c3 d4 e5 f6"_s << 2 << u"S. a1 b<<2>> c3 d<<4>> e5 f6"_s;
        QTest::newRow("old marks are removed everywhere")
            << u"<<Die>> Son<<ne>>. ab c<<d>>"_s << 20 << u"Die Sonne. ab c<<d>>"_s;
        // Without a full stop the count starts at the first word: "zwei" is the 2nd and "vier" the
        // 4th.
        QTest::newRow("without a full stop gaps start at the first word")
            << u"eins zwei drei vier"_s << 20 << u"eins zw<<ei>> drei vi<<er>>"_s;
        QTest::newRow("a full stop at the very end") << u"Nur ein Satz."_s << 20
                                                     << u"Nur ein Satz."_s;
        QTest::newRow("punctuation stays outside the gap")
            << u"Satz. Das Haus, der Baum."_s << 20 << u"Satz. Das Ha<<us>>, der Ba<<um>>."_s;
    }
    void cTest()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLuecken);
        QFETCH(QString, expected);
        lw::CTestOptions o;
        o.maxLuecken = maxLuecken;
        QCOMPARE(lw::AutoCTest(text, o), expected);
    }

    // Property check over 200 random texts and option sets from seed 16: running either generator
    // on its own output changes nothing, and taking out the gap marks from the output gives the
    // same text as taking them out of the input.
    void runningTwiceGivesWhatRunningOnceGave()
    {
        lw::SeededRandom random(16);
        for (int round = 0; round < 200; ++round) {
            const QString text = RandomText(random, 1 + random.bounded(300));
            lw::AutoLueckeOptions a;
            a.start = 1 + random.bounded(20);
            a.period = 1 + random.bounded(20);
            // Casts a number from 0 to 2 to Wortteil, so the three word parts named in the tests
            // above are all drawn.
            a.teil = static_cast<lw::Wortteil>(random.bounded(3));
            a.ersteBuchstaben = 1 + random.bounded(20);
            a.letzteBuchstaben = 1 + random.bounded(20);
            const QString once = lw::AutoLuecke(text, a);
            QCOMPARE(lw::AutoLuecke(once, a), once);
            lw::CTestOptions c;
            c.maxLuecken = 1 + random.bounded(60);
            const QString ctest = lw::AutoCTest(text, c);
            QCOMPARE(lw::AutoCTest(ctest, c), ctest);
            // Only the marks differ from the text the generators were given.
            QCOMPARE(lw::RemoveGapMarks(once), lw::RemoveGapMarks(text));
            QCOMPARE(lw::RemoveGapMarks(ctest), lw::RemoveGapMarks(text));
        }
    }

    // Blank runs at either end of the selection become one blank outside the marks, and one
    // trailing punctuation mark moves out behind the gap.
    void makeGap_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blank, word, full stop, blank") << u" Osten. "_s << u" <<Osten>>. "_s;
        QTest::newRow("empty selection") << QString() << u"<<>>"_s;
        QTest::newRow("blanks only give one blank before the gap") << u"   "_s << u" <<>>"_s;
        QTest::newRow("blank runs collapse to one") << u"   Baum!   "_s << u" <<Baum>>! "_s;
        QTest::newRow("tab and line break count as white space")
            << u"\tWort\r\n"_s << u" <<Wort>> "_s;
        // Only the last mark leaves the gap: "Was?!" keeps "?" inside and moves "!" out.
        QTest::newRow("only one mark moves out") << u"Was?!"_s << u"<<Was?>>!"_s;
        QTest::newRow("other characters stay inside") << u"(vier)"_s << u"<<(vier)>>"_s;
        QTest::newRow("a lone mark") << u"."_s << u"<<>>."_s;
    }
    void makeGap()
    {
        QFETCH(QString, selection);
        QFETCH(QString, expected);
        QCOMPARE(lw::MakeGap(selection), expected);
    }

    void removeGapMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Only paired brackets are removed: "<<<c>>>" loses two on each side and keeps "<c>",
        // while single brackets stay.
        QTest::newRow("alternatives and extra brackets")
            << u"<<a|b>> <<<c>>>"_s << u"a|b <c>"_s;
        QTest::newRow("an empty gap") << u"x<<>>y"_s << u"xy"_s;
        QTest::newRow("single brackets stay") << u"a < b > c"_s << u"a < b > c"_s;
        QTest::newRow("four in a row") << u"<<<<x>>>>"_s << u"x"_s;
        // Taking out ">>" from "a<>><b" leaves "a<<b", and the "<<" formed by that is removed too,
        // giving "ab".
        QTest::newRow("marks the taking out brings together go too") << u"a<>><b"_s << u"ab"_s;
    }
    void removeGapMarks()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(lw::RemoveGapMarks(text), expected);
    }
};

QTEST_GUILESS_MAIN(TestClozeGenerators)
#include "tst_clozegenerators.moc"
