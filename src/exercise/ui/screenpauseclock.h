#pragma once

#include "platform/clock.h"

class QWidget;

namespace lw {

// The clock of a run on screen. A pause lets nothing be painted while it lasts, so
// before each pause everything the evaluation has shown so far (feedback text, card
// colours, counters, the page) is painted and handed to the window system; only then
// does the wrapped clock wait. Time itself comes from the wrapped clock: the desktop
// clock, or one a test puts in its place.
class ScreenPauseClock final : public Clock {
public:
    explicit ScreenPauseClock(QWidget& window);

    // Null gives the desktop clock back. Ticks jump with the change, so only between
    // runs.
    void setTime(Clock* clock) { m_time = clock ? clock : &m_system; }

    qint64 tickCount() const override { return m_time->tickCount(); }
    void sleep(int ms) override;

private:
    QWidget& m_window;
    SystemClock m_system;
    Clock* m_time = &m_system;
};

} // namespace lw
