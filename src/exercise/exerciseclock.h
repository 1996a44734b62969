#pragma once

#include <QString>

namespace lw {

class Clock;
struct ExerciseRun;

// "mm:ss" with at least two digits each; the minutes are not capped at 59.
QString FormatClock(qint64 totalSeconds);

// The exercise clock: a step every 100 ms while a run goes on, measured on the Clock
// port so that a test can move time by hand.
class ExerciseClock {
public:
    static constexpr int kIntervalMs = 100;

    explicit ExerciseClock(const Clock& clock)
        : m_clock(clock)
    {}

    // Takes the start tick and the full time limit.
    void start(ExerciseRun& run) const;

    struct Step {
        bool textChanged = false;
        bool timeUp = false;
    };
    // Updates the elapsed time, the remaining seconds and the clock text of a running
    // run; timeUp once a countdown has reached zero.
    Step step(ExerciseRun& run) const;

private:
    const Clock& m_clock;
};

} // namespace lw
