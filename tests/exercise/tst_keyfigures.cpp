// Key figures, grades and the words the status strip and the result window show for a
// run: rates and their texts in any locale, every grade and point limit reached exactly
// and just missed, the verbal grades, the question marks of runs without feedback.
#include "exercise/exerciserun.h"
#include "exercise/keyfigures.h"

#include <cmath>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Document type passed as dokTyp to StatusPanelTexts and ResultWindowTexts; with this value the
// rows expect fractional counts rounded to whole numbers, so 8/3 shows as "3" and 1/3 as "0".
constexpr qint32 kAssignment = 0;
// With this document type the rows expect counts with two decimals, as "2.67" and "2.00", while
// the rates read the same as under kAssignment.
constexpr qint32 kMultipleChoice = 3;

// The value just below a limit, the closest a pupil can come without reaching it.
double justBelow(double limit)
{
    // Stepping toward -1.0 gives the largest double smaller than a positive limit, for example the
    // double one unit in the last place under 0.85. The rows expect that value to fall to the next
    // grade, so the limit is compared without any slack.
    return std::nextafter(limit, -1.0);
}

// Limits as the settings hold them: grades 1..5 and points 1..15, in percent.
lw::ExerciseOptions optionsWith(int scale, const QList<double>& grades = {},
                                const QList<double>& points = {})
{
    // Only the entries given are overwritten. Positions past the list, and both arrays when the
    // lists are empty, keep whatever a default-constructed ExerciseOptions holds. List position i
    // sets the limit of grade or point i + 1.
    lw::ExerciseOptions o;
    o.BewertSkala = scale;
    for (qsizetype i = 0; i < grades.size(); ++i)
        o.NoteMinQuote[static_cast<size_t>(i)] = grades[i] / 100.0;
    for (qsizetype i = 0; i < points.size(); ++i)
        o.PunkteMinQuote[static_cast<size_t>(i)] = points[i] / 100.0;
    return o;
}

// Right and wrong are doubles because a multiple-choice run can count fractions of a question, as
// 8/3 right and 1/3 wrong.
struct RunShape {
    lw::RunKind kind = lw::RunKind::Individual;
    double right = 0;
    double wrong = 0;
    int open = 0;
    int asked = 0;
};

lw::ExerciseRun runOf(const RunShape& shape)
{
    lw::ExerciseRun run;
    run.kind = shape.kind;
    run.rightCount = shape.right;
    run.wrongCount = shape.wrong;
    run.openCount = shape.open;
    run.askedCount = shape.asked;
    // Every run built here has totalCount equal to askedCount, so the "von  N" the rows expect is
    // N for both fields.
    run.totalCount = shape.asked;
    return run;
}

} // namespace

// QTest data columns and QFETCH carry values in QVariant, so both types must be registered as
// metatypes before addColumn can name them.
Q_DECLARE_METATYPE(lw::ExerciseOptions)
Q_DECLARE_METATYPE(lw::ExerciseRun)

class TestKeyFigures : public QObject {
    Q_OBJECT

private slots:
    // A German desktop writes decimal commas; the figures must not.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // q is expected to be right / (right + wrong) and l to be right / (right + wrong + open). For
    // 3 right, 1 wrong and 1 open that gives 3/4 = 0.75 and 3/5 = 0.6.
    void figures_data()
    {
        QTest::addColumn<double>("right");
        QTest::addColumn<double>("wrong");
        QTest::addColumn<int>("open");
        QTest::addColumn<bool>("multipleChoice");
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("l");
        QTest::addColumn<QStringList>("texts"); // right, wrong, rate, performance

        // With nothing answered both divisions would have a zero denominator; the rows expect 0.0
        // and "0.0 %" instead.
        QTest::newRow("nothing answered") << 0.0 << 0.0 << 0 << false << 0.0 << 0.0
                                          << QStringList{u"0"_s, u"0"_s, u"0.0 %"_s, u"0.0 %"_s};
        // Open questions alone do not move the figures: 0 of 6 still gives 0.0 for both.
        QTest::newRow("nothing answered, all open")
            << 0.0 << 0.0 << 6 << false << 0.0 << 0.0
            << QStringList{u"0"_s, u"0"_s, u"0.0 %"_s, u"0.0 %"_s};
        QTest::newRow("3 right, 1 wrong, none open")
            << 3.0 << 1.0 << 0 << false << 0.75 << 0.75
            << QStringList{u"3"_s, u"1"_s, u"75.0 %"_s, u"75.0 %"_s};
        QTest::newRow("3 right, 1 wrong, 1 open")
            << 3.0 << 1.0 << 1 << false << 0.75 << 0.6
            << QStringList{u"3"_s, u"1"_s, u"75.0 %"_s, u"60.0 %"_s};
        // 2/3 and 2/6 are 66.666… % and 33.333… %, so the texts keep one decimal, rounded.
        QTest::newRow("thirds round to one decimal")
            << 2.0 << 1.0 << 3 << false << 2.0 / 3.0 << 2.0 / 6.0
            << QStringList{u"2"_s, u"1"_s, u"66.7 %"_s, u"33.3 %"_s};
        QTest::newRow("all wrong") << 0.0 << 4.0 << 0 << false << 0.0 << 0.0
                                   << QStringList{u"0"_s, u"4"_s, u"0.0 %"_s, u"0.0 %"_s};
        QTest::newRow("all right") << 7.0 << 0.0 << 0 << false << 1.0 << 1.0
                                   << QStringList{u"7"_s, u"0"_s, u"100.0 %"_s, u"100.0 %"_s};
        // 8/3 and 1/3 print as "2.67" and "0.33". The rate is (8/3) / 3 = 8/9, or 88.9 %, and the
        // performance is (8/3) / 4 = 2/3, or 66.7 %.
        QTest::newRow("multiple choice, fractions")
            << 8.0 / 3.0 << 1.0 / 3.0 << 1 << true << 8.0 / 9.0 << 2.0 / 3.0
            << QStringList{u"2.67"_s, u"0.33"_s, u"88.9 %"_s, u"66.7 %"_s};
        // Whole counts still get two decimals in multiple choice.
        QTest::newRow("multiple choice, whole numbers")
            << 2.0 << 1.0 << 0 << true << 2.0 / 3.0 << 2.0 / 3.0
            << QStringList{u"2.00"_s, u"1.00"_s, u"66.7 %"_s, u"66.7 %"_s};
    }
    void figures()
    {
        QFETCH(double, right);
        QFETCH(double, wrong);
        QFETCH(int, open);
        QFETCH(bool, multipleChoice);
        QFETCH(double, q);
        QFETCH(double, l);
        QFETCH(QStringList, texts);
        const lw::KeyFigures k = lw::ComputeKeyFigures(right, wrong, open, multipleChoice);
        // QCOMPARE on doubles is a fuzzy comparison, so an expected 2.0 / 3.0 need not equal the
        // computed share bit for bit.
        QCOMPARE(k.successRate, q);
        QCOMPARE(k.performance, l);
        // The four texts are compared as one list, so a failure prints all of them side by side.
        QCOMPARE((QStringList{k.right, k.wrong, k.rate, k.performanceText}), texts);
    }

    void gradeOf_data()
    {
        QTest::addColumn<lw::ExerciseOptions>("options");
        QTest::addColumn<double>("performance");
        QTest::addColumn<int>("grade");

        // Every limit of the defaults, reached exactly and missed by the least amount.
        const double g[] = {0.85, 0.70, 0.55, 0.40, 0.25};
        for (int i = 1; i <= 5; ++i) {
            const double limit = g[i - 1];
            // The lambda reads i and limit by reference. It is called only inside the same loop
            // pass, so each row names the current limit.
            const auto row = [&](int scale, const char* what, double l, int grade) {
                QTest::addRow("scale %d, grade limit %d %s", scale, i, what)
                    << optionsWith(scale) << l << grade;
            };
            // On scale 0 the grade equals the index of the limit reached. Just below a limit gives
            // the next worse grade, and just below 0.25 gives 6.
            row(0, "on", limit, i);
            row(0, "below", justBelow(limit), i + 1);
            if (i < 5) {
                // Scale 1 has five grades, so the grade-5 limit is skipped: at 0.40 the grade is 4
                // and just below it is 5.
                row(1, "on", limit, i);
                row(1, "below", justBelow(limit), i + 1);
                // Scale 3 turns the order round: grade = 6 - i, so 0.85 gives 5 and just under it
                // 4, while 0.40 gives 2 and just under it 1.
                row(3, "on", limit, 6 - i);
                row(3, "below", justBelow(limit), 5 - i);
            }
        }
        // Default point limits from 25 % to 95 % in steps of 5; position points - 1 holds the
        // limit for that many points.
        const double p[] = {0.25, 0.30, 0.35, 0.40, 0.45, 0.50, 0.55, 0.60,
                            0.65, 0.70, 0.75, 0.80, 0.85, 0.90, 0.95};
        // On scale 2 reaching the limit earns its points and falling just short earns one fewer,
        // down to 0 just under 25 %.
        for (int points = 1; points <= 15; ++points) {
            const double limit = p[points - 1];
            QTest::addRow("scale 2, %d points on", points) << optionsWith(2) << limit << points;
            QTest::addRow("scale 2, %d points below", points)
                << optionsWith(2) << justBelow(limit) << points - 1;
            // Scale 4 counts only 12 points, so it is tested only on the first twelve limits.
            if (points <= 12) {
                QTest::addRow("scale 4, %d points on", points) << optionsWith(4) << limit << points;
                QTest::addRow("scale 4, %d points below", points)
                    << optionsWith(4) << justBelow(limit) << points - 1;
            }
        }
        // The ends of each scale.
        QTest::newRow("scale 0, everything") << optionsWith(0) << 1.0 << 1;
        // Below every limit scale 0 gives 6, scale 1 gives 5 and scale 3 gives 1.
        QTest::newRow("scale 0, nothing") << optionsWith(0) << 0.0 << 6;
        QTest::newRow("scale 1, nothing") << optionsWith(1) << 0.0 << 5;
        QTest::newRow("scale 3, everything") << optionsWith(3) << 1.0 << 5;
        // On scale 3, 0.2 misses the lowest used limit and gets 1. At 0.9, above the top limit of
        // 0.85, it gets 5.
        QTest::newRow("scale 3, 0.2") << optionsWith(3) << 0.2 << 1;
        QTest::newRow("scale 3, 0.9") << optionsWith(3) << 0.9 << 5;
        QTest::newRow("scale 2, everything") << optionsWith(2) << 1.0 << 15;
        QTest::newRow("scale 2, nothing") << optionsWith(2) << 0.0 << 0;
        // Scale 4 stops at 12 even at 100 %, although the limits of 13 to 15 are reached.
        QTest::newRow("scale 4, everything") << optionsWith(4) << 1.0 << 12;
        QTest::newRow("scale 4, nothing") << optionsWith(4) << 0.0 << 0;
        // A share computed by the run, not typed as a literal, still reaches its limit.
        QTest::newRow("scale 0, 17 of 20") << optionsWith(0) << 17.0 / 20.0 << 1;
        // 19 / 20 lands on the 95 % limit and must give all 15 points.
        QTest::newRow("scale 2, 19 of 20") << optionsWith(2) << 19.0 / 20.0 << 15;

        // The limits of the settings count, not the defaults.
        const QList<double> strict{95, 90, 80, 70, 60};
        // With the strict list, 0.85 misses 95 and 90 but reaches 80, giving 3; the default limits
        // would give 1.
        QTest::newRow("own limits, scale 0") << optionsWith(0, strict) << 0.85 << 3;
        // 0.59 is under the strict lowest limit of 60, so scale 0 gives 6.
        QTest::newRow("own limits, scale 0, below the last") << optionsWith(0, strict) << 0.59 << 6;
        // Scale 3 reaches the same strict limit of 80 and turns it round: 6 - 3 = 3.
        QTest::newRow("own limits, scale 3") << optionsWith(3, strict) << 0.85 << 3;
        // Scales of five grades never look at the limit of grade 5: below grade 4 is the
        // worst grade, however low.
        QTest::newRow("scale 3, nothing") << optionsWith(3) << 0.0 << 1;
        // Twelve points need P[12]; limits of 13..15 below it do not lift the grade.
        QList<double> lowTop{25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 10, 10, 10};
        // 0.62 reaches the 60 % limit but not 65 %, giving 8. The 10 % limits at positions 13 to
        // 15 are reached too, but scale 4 does not read them.
        QTest::newRow("scale 4 ignores 13..15") << optionsWith(4, {}, lowTop) << 0.62 << 8;
        // Scale 2 reads positions 13 to 15, and 0.62 reaches their 10 % limits, so it gets 15.
        // This means the highest point count whose limit is reached wins, not the first limit
        // missed.
        QTest::newRow("scale 2 uses 13..15") << optionsWith(2, {}, lowTop) << 0.62 << 15;
        // BewertSkala 9 is no scale listed here, and 0.3 gets 5 as on scale 0: it reaches 25 % but
        // not 40 %.
        QTest::newRow("damaged scale grades like scale 0") << optionsWith(9) << 0.3 << 5;
    }
    void gradeOf()
    {
        QFETCH(lw::ExerciseOptions, options);
        QFETCH(double, performance);
        QFETCH(int, grade);
        QCOMPARE(lw::GradeOf(performance, options), grade);
    }

    void verbalGrade_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("grade");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("words");

        // Position index - 1 of this array is the word expected for a verbal index from 1 to 6.
        const QString words[] = {u"sehr gut"_s,    u"gut"_s,        u"befriedigend"_s,
                                 u"ausreichend"_s, u"mangelhaft"_s, u"ungenügend"_s};
        // On scale 0 the verbal index equals the grade.
        for (int g = 1; g <= 6; ++g)
            QTest::addRow("scale 0, grade %d", g) << 0 << g << g << words[g - 1];
        QTest::newRow("scale 1, grade 5") << 1 << 5 << 5 << words[4];
        // Scale 3 turns the index round to 6 - grade, so its grade 5 reads "sehr gut" and its
        // grade 1 reads "mangelhaft".
        QTest::newRow("scale 3, grade 5") << 3 << 5 << 1 << words[0];
        QTest::newRow("scale 3, grade 1") << 3 << 1 << 5 << words[4];
        QTest::newRow("scale 3, grade 3") << 3 << 3 << 3 << words[2];
        // Points come in threes per word.
        const int twoIndex[] = {6, 5, 5, 5, 4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1};
        // On scale 2, 0 points map to index 6, and each following group of three (1–3, 4–6, 7–9,
        // 10–12, 13–15) maps to one index better, ending at 1.
        for (int p = 0; p <= 15; ++p)
            QTest::addRow("scale 2, %d points", p)
                << 2 << p << twoIndex[p] << words[twoIndex[p] - 1];
        // On scale 4, 0 points map to 5 and each group of three up to 12 maps to one better, so
        // index 6 never occurs.
        const int fourIndex[] = {5, 4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1};
        for (int p = 0; p <= 12; ++p)
            QTest::addRow("scale 4, %d points", p)
                << 4 << p << fourIndex[p] << words[fourIndex[p] - 1];
    }
    // Index and word are checked separately, so a wrong mapping and a wrong word table fail on
    // different lines.
    void verbalGrade()
    {
        QFETCH(int, scale);
        QFETCH(int, grade);
        QFETCH(int, index);
        QFETCH(QString, words);
        QCOMPARE(lw::VerbalIndex(grade, scale), index);
        QCOMPARE(lw::VerbalGrade(grade, scale), words);
        // Scales 2 and 4 are named "Punkte" and every other scale "Note".
        QCOMPARE(lw::ScaleName(scale), scale == 2 || scale == 4 ? u"Punkte"_s : u"Note"_s);
    }

    void statusTexts_data()
    {
        QTest::addColumn<lw::ExerciseRun>("run");
        QTest::addColumn<int>("dokTyp");
        QTest::addColumn<QStringList>("figures"); // right, of, wrong, rate, performance
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("timeLabel");
        QTest::addColumn<bool>("clockVisible");

        // 3 right, 1 wrong, 1 open of 5 asked: the rate is 3/4 = 75 % and the performance 3/5 = 60
        // %.
        const RunShape going{lw::RunKind::Individual, 3, 1, 1, 5};
        const QStringList shown{u"3"_s, u"von  5"_s, u"1"_s, u"75.0 %"_s, u"60.0 %"_s};
        // Hidden figures turn into "?", but the number asked stays visible.
        const QStringList hidden{u"?"_s, u"von  5"_s, u"?"_s, u"?"_s, u"?"_s};
        const auto counted = u"Benötigte Zeit:"_s;

        lw::ExerciseRun run = runOf(going);
        run.pupilName = u"Anna"_s;
        QTest::newRow("feedback at once")
            << run << kAssignment << shown << u"Anna"_s << counted << true;
        // ZuordnungFalsch set to 2 hides every figure while the run goes on.
        run.options.ZuordnungFalsch = 2;
        QTest::newRow("no feedback")
            << run << kAssignment << hidden << u"Anna"_s << counted << true;
        run.options.ZuordnungFalsch = 0;
        // RiFaRueckmeldung set to 1 hides the figures while questions are still open.
        run.options.RiFaRueckmeldung = 1;
        QTest::newRow("feedback at the end, open left")
            << run << kAssignment << hidden << u"Anna"_s << counted << true;
        // Once nothing is open the figures show again, and the performance becomes 3/4 = 75 %.
        run.openCount = 0;
        QTest::newRow("feedback at the end, nothing open")
            << run << kAssignment
            << QStringList{u"3"_s, u"von  5"_s, u"1"_s, u"75.0 %"_s, u"75.0 %"_s} << u"Anna"_s
            << counted << true;

        // Building the run afresh clears the options and the name set above.
        run = runOf(going);
        // Zeitlimit 1 switches the label to a countdown. An empty name shows as "-".
        run.options.Zeitlimit = 1;
        QTest::newRow("countdown, no name")
            << run << kAssignment << shown << u"-"_s << u"Verbleibende Zeit:"_s << true;
        // Zeitlimit 2 hides the clock but keeps the counted label. A name of only blanks also
        // shows as "-".
        run.options.Zeitlimit = 2;
        run.pupilName = u"   "_s;
        QTest::newRow("no clock, blank name")
            << run << kAssignment << shown << u"-"_s << counted << false;

        // A network participant shows participantName, not pupilName.
        run = runOf({lw::RunKind::NetworkParticipant, 3, 1, 1, 5});
        run.pupilName = u"Anna"_s;
        run.participantName = u"Ben"_s;
        QTest::newRow("network participant")
            << run << kAssignment << shown << u"Ben"_s << counted << true;
        // Without participantName the strip shows "-" even though pupilName is set.
        run.participantName.clear();
        QTest::newRow("network participant without name")
            << run << kAssignment << shown << u"-"_s << counted << true;
        // A series part shows pupilName.
        run = runOf({lw::RunKind::SeriesPart, 3, 1, 1, 5});
        run.pupilName = u"Carla"_s;
        QTest::newRow("series part")
            << run << kAssignment << shown << u"Carla"_s << counted << true;

        run = runOf({lw::RunKind::Individual, 8.0 / 3.0, 1.0 / 3.0, 1, 4});
        QTest::newRow("multiple choice")
            << run << kMultipleChoice
            << QStringList{u"2.67"_s, u"von  4"_s, u"0.33"_s, u"88.9 %"_s, u"66.7 %"_s} << u"-"_s
            << counted << true;
        // The same fractional counts under kAssignment read "3" and "0", rounded, while the rates
        // stay unchanged.
        QTest::newRow("the same counts elsewhere")
            << run << kAssignment
            << QStringList{u"3"_s, u"von  4"_s, u"0"_s, u"88.9 %"_s, u"66.7 %"_s} << u"-"_s
            << counted << true;
        // All four questions open at the start: zeros, not "?".
        run = runOf({lw::RunKind::Individual, 0, 0, 4, 4});
        QTest::newRow("at the start")
            << run << kAssignment
            << QStringList{u"0"_s, u"von  4"_s, u"0"_s, u"0.0 %"_s, u"0.0 %"_s} << u"-"_s << counted
            << true;
    }
    void statusTexts()
    {
        QFETCH(lw::ExerciseRun, run);
        QFETCH(int, dokTyp);
        QFETCH(QStringList, figures);
        QFETCH(QString, name);
        QFETCH(QString, timeLabel);
        QFETCH(bool, clockVisible);
        const lw::StatusTexts t = lw::StatusPanelTexts(run, dokTyp);
        QCOMPARE((QStringList{t.right, t.of, t.wrong, t.rate, t.performance}), figures);
        QCOMPARE(t.name, name);
        QCOMPARE(t.timeLabel, timeLabel);
        QCOMPARE(t.clockVisible, clockVisible);
    }

    void resultTexts_data()
    {
        QTest::addColumn<lw::ExerciseRun>("run");
        QTest::addColumn<int>("dokTyp");
        // right, wrong, rate, performance, time label, time, open, verbal, scale, grade
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("grade");
        QTest::addColumn<bool>("repetition");

        lw::ExerciseRun run = runOf({lw::RunKind::Individual, 3, 1, 0, 4});
        run.clockText = u"01:05"_s;
        // A performance of 0.75 reaches the 0.70 limit, giving grade 2, "gut". The one wrong
        // answer enables repetition.
        QTest::newRow("individual with a failure")
            << run << kAssignment
            << QStringList{u"3  von  4"_s, u"1"_s, u"75.0 %"_s, u"75.0 %"_s, u"Benötigte Zeit:"_s,
                           u"01:05"_s,     u"0"_s, u"gut"_s,    u"Note:"_s,  u"2"_s}
            << 2 << true;
        // The result window hides the same figures as the strip, yet still shows the open count,
        // the verbal grade and the grade.
        run.options.ZuordnungFalsch = 2;
        QTest::newRow("no feedback hides what the strip hid")
            << run << kAssignment
            << QStringList{u"3  von  4"_s, u"?"_s, u"?"_s,   u"?"_s,     u"Benötigte Zeit:"_s,
                           u"01:05"_s,     u"0"_s, u"gut"_s, u"Note:"_s, u"2"_s}
            << 2 << true;

        // 17 of 20 with nothing wrong: the rate is 100 % and the performance 85 %, which reaches
        // the 13-point limit, and 13 points read "sehr gut". With no failure there is nothing to
        // repeat.
        run = runOf({lw::RunKind::Individual, 17, 0, 3, 20});
        run.options.BewertSkala = 2;
        // Under a time limit the result window says "Verbliebene Zeit:", not the strip's
        // "Verbleibende Zeit:".
        run.options.Zeitlimit = 1;
        run.clockText = u"00:00"_s;
        QTest::newRow("timed out, points, nothing failed")
            << run << kAssignment
            << QStringList{u"17  von  20"_s,       u"0"_s,     u"100.0 %"_s, u"85.0 %"_s,
                           u"Verbliebene Zeit:"_s, u"00:00"_s, u"3"_s,       u"sehr gut"_s,
                           u"Punkte:"_s,           u"13"_s}
            << 13 << false;

        // 2 of 5 gives a performance of 0.40, which reaches the grade-4 limit. Scale 3 turns that
        // into 2, read with index 6 - 2 = 4, "ausreichend".
        run = runOf({lw::RunKind::Individual, 2, 2, 1, 5});
        run.options.BewertSkala = 3;
        run.clockText = u"02:00"_s;
        QTest::newRow("scale with 5 best")
            << run << kAssignment
            << QStringList{u"2  von  5"_s,       u"2"_s,     u"50.0 %"_s, u"40.0 %"_s,
                           u"Benötigte Zeit:"_s, u"02:00"_s, u"1"_s,      u"ausreichend"_s,
                           u"Note:"_s,           u"2"_s}
            << 2 << true;

        // A performance of 8/9 reaches the 85 % limit but scale 4 is capped at 12 points. The
        // clockText left unset comes back as a null QString.
        run = runOf({lw::RunKind::Individual, 8.0 / 3.0, 1.0 / 3.0, 0, 3});
        run.options.BewertSkala = 4;
        QTest::newRow("multiple choice on twelve points")
            << run << kMultipleChoice
            << QStringList{u"2.67  von  3"_s,    u"0.33"_s, u"88.9 %"_s, u"88.9 %"_s,
                           u"Benötigte Zeit:"_s, QString(), u"0"_s,      u"sehr gut"_s,
                           u"Punkte:"_s,         u"12"_s}
            << 12 << true;

        // For both kinds, 1 of 4 reaches exactly the 0.25 limit, giving grade 5. Repetition stays
        // off although answers were wrong.
        for (const auto kind : {lw::RunKind::NetworkParticipant, lw::RunKind::SeriesPart}) {
            run = runOf({kind, 1, 3, 0, 4});
            // The row name prints the enum's underlying value.
            QTest::addRow("kind %d with failures cannot repeat selectively", int(kind))
                << run << kAssignment
                << QStringList{u"1  von  4"_s,       u"3"_s,    u"25.0 %"_s, u"25.0 %"_s,
                               u"Benötigte Zeit:"_s, QString(), u"0"_s,      u"mangelhaft"_s,
                               u"Note:"_s,           u"5"_s}
                << 5 << false;
        }
    }
    void resultTexts()
    {
        QFETCH(lw::ExerciseRun, run);
        QFETCH(int, dokTyp);
        QFETCH(QStringList, texts);
        QFETCH(int, grade);
        QFETCH(bool, repetition);
        const lw::ResultTexts t = lw::ResultWindowTexts(run, dokTyp);
        QCOMPARE((QStringList{t.right, t.wrong, t.rate, t.performanceText, t.timeLabel, t.time,
                              t.open, t.verbal, t.scaleLabel, t.grade}),
                 texts);
        QCOMPARE(t.gradeNumber, grade);
        QCOMPARE(t.repetitionEnabled, repetition);
    }
};

// Runs the slots under a QCoreApplication without a GUI, after initTestCase has made German the
// default locale.
QTEST_GUILESS_MAIN(TestKeyFigures)
#include "tst_keyfigures.moc"
