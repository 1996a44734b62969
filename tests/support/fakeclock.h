#pragma once

#include "platform/clock.h"

#include <functional>
#include <QList>

namespace lwtest {

// A clock that only moves when told to: a pause advances it at once by its length and
// is recorded, so a test sees every pause the engine made without waiting for any.
class FakeClock final : public lw::Clock {
public:
    explicit FakeClock(qint64 start = 0)
        : m_now(start)
    {}

    // The pauses asked for, in order, as given (also those of 0 or less).
    QList<int> pauses;
    // Called inside every pause with its length, after the clock moved on: a test looks
    // at the screen, or tries input, while the engine waits.
    std::function<void(int ms)> duringPause;

    qint64 tickCount() const override { return m_now; }
    void sleep(int ms) override;
    // Time passing outside a pause, e.g. between two mouse events.
    void advance(qint64 ms) { m_now += ms; }

private:
    qint64 m_now;
};

} // namespace lwtest
