/*
 * Keeps top-level windows inside the available area of their screen. FitFrameInto does the
 * geometry on frame rectangles alone. FitToScreen, CentreOnScreen and CentreFrameOnScreen take a
 * window, add its frame margins and apply the result; the margins are assumed to be a usual title
 * bar until the window manager reports them. FitsScreen answers the same question for a bare size.
 * KeepWindowsOnScreen installs one application-wide event filter that calls FitToScreen on each
 * normal, dialog, sheet or tool window as it is shown, unless it is maximized or full screen.
 */
#include "screenfit.h"

#include <algorithm>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace lw {

namespace {

// A title bar and thin borders, as most window managers draw them.
constexpr QMargins kUsualFrame(4, 32, 4, 4);

// Measures the frame as the gap between frameGeometry and geometry. Before the window is framed
// the two are equal, so all margins are zero and the usual frame is assumed instead; frameless
// windows are the exception, since for them zero margins are correct.
QMargins frameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
    if (!known.isNull() || window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return known;
    return kUsualFrame;
}

bool isFittedKind(const QWidget* widget)
{
    if (!widget->isWindow())
        return false;
    // Menus, tool tips and the like place themselves.
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

class ScreenFitFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (isFittedKind(widget) && !widget->isMaximized() && !widget->isFullScreen())
                FitToScreen(widget);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QRect FitFrameInto(const QRect& frame, const QMargins& margins, const QSize& minimum,
                   const QRect& area)
{
    const QSize frameExtra(margins.left() + margins.right(), margins.top() + margins.bottom());
    QSize size = frame.size().boundedTo(area.size());
    // Expanding after bounding lets the minimum win. With an area 500 high, a minimum inner height
    // of 500 and 36 pixels of frame, a frame 900 high is first cut to 500 and then raised to 536,
    // which is taller than the area.
    size = size.expandedTo(minimum + frameExtra);
    QRect fitted(frame.topLeft(), size);
    // Right and bottom first, so that a window larger than the area keeps its title bar
    // (top left) in reach.
    if (fitted.right() > area.right())
        fitted.moveRight(area.right());
    if (fitted.bottom() > area.bottom())
        fitted.moveBottom(area.bottom());
    if (fitted.left() < area.left())
        fitted.moveLeft(area.left());
    if (fitted.top() < area.top())
        fitted.moveTop(area.top());
    return fitted;
}

void FitToScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins margins = frameMargins(window);
    // For a top-level widget pos() is the frame's top left, so the frame rectangle starts there
    // and is the inner size grown by the margins.
    const QRect frame(window->pos(), window->size().grownBy(margins));
    const QRect fitted =
        FitFrameInto(frame, margins, window->minimumSize(), screen->availableGeometry());
    // A frame that already lies inside is left alone, so showing a window that fits causes no
    // resize or move.
    if (fitted == frame)
        return;
    // The fitted frame is shrunk back to an inner size, and resize is called only when that size
    // differs from the current one.
    const QSize inner = fitted.size().shrunkBy(margins);
    if (inner != window->size())
        window->resize(inner);
    window->move(fitted.topLeft());
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins margins = frameMargins(window);
    const QRect area = screen->availableGeometry();
    QRect frame(QPoint(), window->size().grownBy(margins));
    frame.moveCenter(area.center());
    frame = FitFrameInto(frame, margins, window->minimumSize(), area);
    // The inner rectangle: a position given with move() may be taken for the inner
    // window's before the window manager has framed it, which puts the title bar
    // above the screen.
    window->setGeometry(frame.marginsRemoved(margins));
}

void CentreFrameOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

// The usual frame is used rather than a real one, because only a size is given and there is no
// window to measure; with no primary screen the answer is true.
bool FitsScreen(const QSize& size)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return true;
    const QSize area = screen->availableGeometry().size();
    return size.grownBy(kUsualFrame).width() <= area.width() &&
           size.grownBy(kUsualFrame).height() <= area.height();
}

void KeepWindowsOnScreen()
{
    // QPointer becomes null when the filter is destroyed together with its parent qApp, so a call
    // made under a later application installs a fresh filter.
    static QPointer<ScreenFitFilter> filter;
    if (filter || !qApp)
        return;
    filter = new ScreenFitFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace lw
