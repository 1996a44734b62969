// For the tests of the windows: answers a modal window from inside its own event loop.
#pragma once

#include <functional>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace lwtest {

// Runs `handle` once on the first modal window of type T that comes up (a result
// window, a message box), from inside its own event loop; the handler closes it.
template <typename T> class WhenModal {
public:
    explicit WhenModal(std::function<void(T&)> handle)
        : m_handle(std::move(handle))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
                m_timer.stop();
                ++seen;
                m_handle(*window);
            }
        });
        m_timer.start(20);
    }
    int seen = 0;

private:
    std::function<void(T&)> m_handle;
    QTimer m_timer;
};

} // namespace lwtest
