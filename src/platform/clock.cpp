#include "clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

namespace lw {

Clock::~Clock() = default;

SystemClock::SystemClock()
{
    m_started.start();
}

qint64 SystemClock::tickCount() const
{
    return m_started.elapsed();
}

void SystemClock::sleep(int ms)
{
    if (ms <= 0)
        return;
    // Only the paint work already asked for: layouts first, as they decide what the
    // paint covers. Delivering any other posted event here could re-enter the caller.
    if (QCoreApplication::instance()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    const qint64 end = tickCount() + ms;
    for (qint64 left = ms; left > 0; left = end - tickCount())
        QThread::msleep(static_cast<unsigned long>(left));
}

} // namespace lw
