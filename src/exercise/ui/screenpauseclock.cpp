#include "screenpauseclock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace lw {

ScreenPauseClock::ScreenPauseClock(QWidget& window)
    : m_window(window)
{}

void ScreenPauseClock::sleep(int ms)
{
    if (ms > 0) {
        // Layouts first, as they decide what the paint covers; then the widgets just shown
        // (the feedback text), which Qt marks for painting only through a posted event.
        // No other posted event is delivered: it could be input, or re-enter the
        // evaluation that pauses here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
        // What repaint() does for one widget, for the whole window: paint every region
        // marked dirty into the backing store and flush it to the screen at once.
        QWidget* window = m_window.window();
        if (window->isVisible()) {
            QEvent paintNow(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(window, &paintNow);
        }
    }
    m_time->sleep(ms);
}

} // namespace lw
