#pragma once

// Plays a script of steps on the windows of one kind as they come up, one step for each
// showing, from inside the window's own event loop: a password dialog asked three times
// in a row gets three entries, even when it comes back at once after closing.
#include <functional>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace lwtest {

template <typename T> class ModalScript final : public QObject {
public:
    using Step = std::function<void(T&)>;

    explicit ModalScript(QList<Step> steps)
        : m_steps(std::move(steps))
    {
        qApp->installEventFilter(this);
    }

    // How many showings got their step.
    int played = 0;
    // How many showings came when no step was left; each of them was rejected.
    int unexpected = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<T*>(watched);
        if (window && window->isWindow() && event->type() == QEvent::Show) {
            QPointer<T> shown(window);
            QTimer::singleShot(0, this, [this, shown] {
                if (shown)
                    play(*shown);
            });
        }
        return false;
    }

private:
    void play(T& window)
    {
        if (played < m_steps.size()) {
            // Keys and the focus act only in the active window, as on a desktop.
            // (A dialog counts as active at once while its parent is, so the wait is for
            // the application to make it the active window.)
            window.activateWindow();
            if (!QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }))
                qWarning("the window did not become active");
            const Step step = m_steps.at(played++);
            step(window);
            // A step that failed half-way must not leave the test waiting on its window.
            if (QTest::currentTestFailed() && window.isVisible())
                window.reject();
        } else {
            ++unexpected;
            window.reject();
        }
    }

    QList<Step> m_steps;
};

// Chooses a file in the program's file dialog as a user does by keyboard: the whole path
// typed into the name field, then the dialog confirmed.
inline void ChooseFile(QFileDialog& dialog, const QString& path)
{
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) {
        qWarning("the file dialog has no name field");
        dialog.reject();
        return;
    }
    name->setText(path);
    static_cast<QDialog&>(dialog).accept();
}

} // namespace lwtest
