// The exercise clock: its display, the countdown and the end of a run whose time is up.
#include "exercise/exerciseclock.h"
#include "recordinghost.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using lwtest::RunFixture;

// Tests lw::FormatClock and how TickClock drives a run's clock against a fake clock that each test
// advances by hand; the recording host collects every clock text it is told to show and counts
// finished runs.
class TestExerciseClock : public QObject {
    Q_OBJECT

private:
    // A free assignment with two labels, started with the given time mode and limit.
    static void startRun(RunFixture& f, int zeitlimit, int seconds, int modus = 0)
    {
        f.add(lw::kTypAbfrageBeschriftung, u"Nord"_s, 0.2, 0.2);
        f.add(lw::kTypAbfrageBeschriftung, u"Süd"_s, 0.2, 0.8);
        // Zeitlimit 1 makes the clock count down from ZeitLimitSekunden, while 0 counts elapsed
        // time up, as the start check below shows.
        f.host.options.Zeitlimit = zeitlimit;
        f.host.options.ZeitLimitSekunden = seconds;
        f.host.options.AbfrageModus = modus;
        QVERIFY(f.start());
        // The label shows where the clock starts: the whole limit, or nothing elapsed.
        QCOMPARE(f.host.clockTexts, QStringList{lw::FormatClock(zeitlimit == 1 ? seconds : 0)});
        // Cleared so each test sees only the texts produced by its own ticks.
        f.host.clockTexts.clear();
    }

private slots:
    // Minutes never wrap into hours: 61 minutes stays "61:00" and may grow to three digits, while
    // seconds always keep two digits.
    void format_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << qint64(0) << u"00:00"_s;
        QTest::newRow("last second of a minute") << qint64(59) << u"00:59"_s;
        QTest::newRow("one minute one second") << qint64(61) << u"01:01"_s;
        QTest::newRow("61 minutes") << qint64(61 * 60) << u"61:00"_s;
        QTest::newRow("61 minutes 5 seconds") << qint64(61 * 60 + 5) << u"61:05"_s;
        QTest::newRow("three-digit minutes") << qint64(100 * 60 + 59) << u"100:59"_s;
    }
    void format()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(lw::FormatClock(seconds), text);
    }

    void countingUpShowsElapsedTimeAndRepaintsOnlyOnChange()
    {
        RunFixture f(0);
        startRun(f, 0, 180);
        // 400 + 400 ms stays below one second, so the text remains 00:00 and nothing is repainted;
        // the next 300 ms reach 1100 ms and give 00:01 exactly once.
        f.clock.advance(400);
        f.control.TickClock();
        f.clock.advance(400);
        f.control.TickClock();
        QVERIFY(f.host.clockTexts.isEmpty()); // still 00:00
        f.clock.advance(300);
        f.control.TickClock();
        QCOMPARE(f.host.clockTexts, QStringList{u"00:01"_s});
        // Elapsed time becomes 61*60*1000 + 1100 ms, shown as 61:01; with Zeitlimit 0 the 180 s
        // limit is ignored and the run keeps going.
        f.clock.advance(61 * 60 * 1000);
        f.control.TickClock();
        QCOMPARE(f.run.clockText, u"61:01"_s);
        QCOMPARE(f.run.elapsedMs, 61 * 60 * 1000 + 1100);
        QCOMPARE(f.host.finished, 0);
        QCOMPARE(f.run.endState, lw::EndState::Running);
    }

    void countdownShowsRemainingSecondsAndEndsTheRunOnce()
    {
        RunFixture f(0);
        startRun(f, 1, 10);
        QCOMPARE(f.run.clockText, u"00:10"_s);
        f.clock.advance(500); // a second that has begun is gone
        f.control.TickClock();
        QCOMPARE(f.run.clockText, u"00:09"_s);
        QCOMPARE(f.run.remainingSeconds, 9);
        // Total 8999 ms; the begun ninth second counts as gone, so 10 - 9 = 1 second remains.
        f.clock.advance(8499); // 8.999 s
        f.control.TickClock();
        QCOMPARE(f.run.clockText, u"00:01"_s);
        QCOMPARE(f.host.finished, 0);

        f.clock.advance(1); // 9 s: one full second left
        f.control.TickClock();
        QCOMPARE(f.run.clockText, u"00:01"_s);
        QCOMPARE(f.host.finished, 0);
        // The run ends as soon as the clock shows 00:00, not a second later.
        f.clock.advance(1);
        // 9001 ms begins the tenth second, leaving 10 - 10 = 0.
        f.control.TickClock();
        QCOMPARE(f.run.clockText, u"00:00"_s);
        QCOMPARE(f.run.endState, lw::EndState::TimedOut);
        QCOMPARE(f.host.finished, 1);
        const QString text = u"Das Zeitlimit ist erreicht, die Übung wird beendet."_s;
        QCOMPARE(f.messages.texts(), QStringList{text});
        // The time-out message is also written to the protocol with an "@ " prefix, and the last
        // highlight is -1.
        QCOMPARE(f.host.protocol.last(), u"@ "_s + text);
        QCOMPARE(f.host.highlights.last(), -1);

        // Further ticks neither finish the run again nor add a message.
        f.clock.advance(5000);
        f.control.TickClock();
        QCOMPARE(f.host.finished, 1);
        QCOMPARE(f.messages.entries.size(), 1);
        // A finished run no longer asks before it is left.
        QVERIFY(f.control.AbortExercise());
        QCOMPARE(f.messages.entries.size(), 1);
    }

    void zeroLimitEndsAtTheFirstStep()
    {
        RunFixture f(0);
        startRun(f, 1, 0);
        // With a zero limit the first tick ends the run without the clock advancing.
        f.control.TickClock();
        QCOMPARE(f.run.endState, lw::EndState::TimedOut);
        QCOMPARE(f.host.finished, 1);
    }

    void typedAnswersAreCheckedWhenTimeIsUp()
    {
        RunFixture f(0);
        // With AbfrageModus 3 the time-out starts one evaluation of the typed answers instead of
        // finishing the host, though the end state is TimedOut.
        startRun(f, 1, 2, 3);
        f.clock.advance(2000);
        f.control.TickClock();
        QCOMPARE(f.host.textEvaluations, 1);
        QCOMPARE(f.host.finished, 0);
        QCOMPARE(f.run.endState, lw::EndState::TimedOut);
    }

    void clockStandsStillOutsideARun()
    {
        RunFixture f(0);
        f.clock.advance(5000);
        // Before a run starts, ticking shows no text at all.
        f.control.TickClock();
        QVERIFY(f.host.clockTexts.isEmpty());

        startRun(f, 1, 3);
        // Answering Yes lets the abort go through, so later ticks neither time the run out nor
        // repaint the clock.
        f.messages.answers = {lw::Messages::Answer::Yes};
        QVERIFY(f.control.AbortExercise());
        f.clock.advance(10000);
        f.control.TickClock();
        QCOMPARE(f.host.finished, 0);
        QCOMPARE(f.run.endState, lw::EndState::Running);
        QVERIFY(f.host.clockTexts.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestExerciseClock)
#include "tst_exerciseclock.moc"
