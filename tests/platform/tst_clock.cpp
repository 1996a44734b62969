// The clock of the feedback pauses: the fake moves only by the pauses it is given; the
// desktop clock really waits, paints what was asked for before, and handles nothing else.
#include "platform/clock.h"
#include "support/fakeclock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

namespace {

// Remembers the types of the events it receives.
class EventLog final : public QObject {
public:
    QList<QEvent::Type> types;

protected:
    bool event(QEvent* e) override
    {
        types.append(e->type());
        return QObject::event(e);
    }
};

} // namespace

class TestClock : public QObject {
    Q_OBJECT

private slots:
    void fakeClockMovesByPausesWithoutWaiting();
    void systemClockWaitsTheWholePause_data();
    void systemClockWaitsTheWholePause();
    void systemPausePaintsButHandlesNothingElse();
};

void TestClock::fakeClockMovesByPausesWithoutWaiting()
{
    lwtest::FakeClock clock(1000);
    QElapsedTimer real;
    real.start();
    clock.sleep(750);
    clock.sleep(0);
    clock.advance(30);
    clock.sleep(-5);
    clock.sleep(3'600'000);
    QVERIFY(real.elapsed() < 200);
    QCOMPARE(clock.tickCount(), 1000 + 750 + 30 + 3'600'000);
    QCOMPARE(clock.pauses, (QList<int>{750, 0, -5, 3'600'000}));
}

void TestClock::systemClockWaitsTheWholePause_data()
{
    QTest::addColumn<int>("ms");
    QTest::newRow("none") << 0;
    QTest::newRow("negative") << -100;
    QTest::newRow("short") << 15;
    QTest::newRow("feedback") << 100;
}

void TestClock::systemClockWaitsTheWholePause()
{
    QFETCH(int, ms);
    lw::SystemClock clock;
    QElapsedTimer real;
    real.start();
    const qint64 before = clock.tickCount();
    clock.sleep(ms);
    const qint64 after = clock.tickCount();
    QVERIFY(after >= before + qMax(ms, 0));
    QVERIFY(real.elapsed() >= qMax(ms, 0));
    // Generous for a loaded machine, but far below a hang.
    QVERIFY2(real.elapsed() < qMax(ms, 0) + 1000, qPrintable(QString::number(real.elapsed())));
}

void TestClock::systemPausePaintsButHandlesNothingElse()
{
    EventLog log;
    bool timerFired = false;
    bool queuedCallRan = false;
    QTimer::singleShot(0, &log, [&] { timerFired = true; });
    QMetaObject::invokeMethod(
        &log, [&] { queuedCallRan = true; }, Qt::QueuedConnection);
    QCoreApplication::postEvent(&log, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&log, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    QCoreApplication::postEvent(&log, new QEvent(QEvent::LayoutRequest));

    lw::SystemClock clock;
    clock.sleep(30);
    QCOMPARE(log.types, (QList<QEvent::Type>{QEvent::LayoutRequest, QEvent::UpdateRequest}));
    QVERIFY(!timerFired);
    QVERIFY(!queuedCallRan);

    // Held back, not lost: they come with the next turn of the event loop.
    QTRY_VERIFY(timerFired);
    QVERIFY(queuedCallRan);
    QVERIFY(log.types.contains(QEvent::User));
}

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
