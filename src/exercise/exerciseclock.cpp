/*
 * Turns tick counts of the Clock port into a run's elapsed time, remaining seconds and clock text.
 * start resets the counters and shows the full limit or 00:00, and each step recomputes them and
 * reports whether the text changed or the countdown ran out.
 */
#include "exercise/exerciseclock.h"

#include "exercise/exerciserun.h"
#include "platform/clock.h"

#include <algorithm>
#include <cmath>

namespace lw {

QString FormatClock(qint64 totalSeconds)
{
    // Both fields are padded to two digits: 125 s gives "02:05" and 6000 s gives "100:00".
    return QStringLiteral("%1:%2")
        .arg(totalSeconds / 60, 2, 10, QLatin1Char('0'))
        .arg(totalSeconds % 60, 2, 10, QLatin1Char('0'));
}

void ExerciseClock::start(ExerciseRun& run) const
{
    run.startTick = m_clock.tickCount();
    run.elapsedMs = 0;
    run.remainingSeconds = run.options.ZeitLimitSekunden;
    // A countdown shows the full limit at once; any other mode shows 00:00.
    run.clockText = FormatClock(run.options.Zeitlimit == 1 ? run.remainingSeconds : 0);
}

ExerciseClock::Step ExerciseClock::step(ExerciseRun& run) const
{
    Step result;
    if (!run.running())
        return result;
    // Clamped at 0, so a tick count below startTick never gives negative time.
    run.elapsedMs = std::max<qint64>(0, m_clock.tickCount() - run.startTick);
    const bool countdown = run.options.Zeitlimit == 1;
    qint64 shown = run.elapsedMs / 1000;
    if (countdown) {
        // A second that has begun already counts as gone: 10 s less 0.5 s shows 00:09.
        const double left = std::trunc(run.options.ZeitLimitSekunden - run.elapsedMs / 1000.0);
        run.remainingSeconds = static_cast<int>(std::max(0.0, left));
        shown = run.remainingSeconds;
    }
    const QString text = FormatClock(shown);
    if (text != run.clockText) {
        run.clockText = text;
        result.textChanged = true;
    }
    // Once the remaining seconds reach 0, every later step reports timeUp again.
    result.timeUp = countdown && run.remainingSeconds < 1;
    return result;
}

} // namespace lw
