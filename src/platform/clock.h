#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

namespace lw {

// The time the exercise engine sees: the tick count its clock and glide steps are
// measured with, and the blocking pauses that let the pupil read a feedback. Tests put
// a fake in its place, so a whole run takes no real time.
class Clock {
public:
    virtual ~Clock();
    // Milliseconds since some fixed moment; never goes backwards.
    virtual qint64 tickCount() const = 0;
    // Waits ms milliseconds (nothing for ms <= 0) without handling any input.
    virtual void sleep(int ms) = 0;
};

// The desktop clock. A pause blocks the user-interface thread: no input, no timer and
// no queued call is handled while it lasts, so the exercise clock cannot end the run in
// the middle of an evaluation and no click is evaluated during the pause. Repaints the
// caller asked for before the pause (the feedback text, the coloured card) are painted
// first, so they stay on screen while it lasts; nothing else is repainted until it ends.
// Input the window system queued meanwhile reaches the program afterwards, when the
// evaluation has finished and the card or question it aimed at is gone or decided.
class SystemClock final : public Clock {
public:
    SystemClock();
    qint64 tickCount() const override;
    void sleep(int ms) override;

private:
    QElapsedTimer m_started;
};

} // namespace lw
