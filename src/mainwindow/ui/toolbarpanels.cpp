/*
 * Helpers for the main window's tool bar. ToolBarPanel sets up a THoverPanel as a fixed-height
 * button that fills its width, and ScrollingToolBarContents wraps the bar in a vertical scroll
 * area and returns the widget that takes its controls. RepeatingPanel emits clicked over and over
 * while the left button is held. Its timer starts on press with the long first interval, switches
 * to the short one at the first timeout, and stops on release or when the panel is hidden.
 */
#include "toolbarpanels.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace lw {
namespace {

// Holding for one second gives timer clicks at 300, 400, … 1000 ms, eight in all.
constexpr int kFirstRepeatMs = 300;
constexpr int kRepeatMs = 100;
// Slim, so the bar's fixed width is left to its buttons.
constexpr int kScrollBarWidth = 6;
// What the bar shows at the least: the window is not made lower than that, so the page
// beside it keeps a useful height too.
constexpr int kLeastShown = 420;

} // namespace

THoverPanel* ToolBarPanel(THoverPanel* panel, const QString& objectName, const QString& caption,
                          const QString& hint, int height)
{
    panel->setObjectName(objectName);
    panel->SetCaption(caption);
    panel->setToolTip(hint);
    panel->SetFontAutoSize(true);
    panel->setFixedHeight(height);
    // The panel expands across the bar's width while the height given stays fixed.
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return panel;
}

QWidget* ScrollingToolBarContents(QWidget* bar)
{
    auto* outer = new QVBoxLayout(bar);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(bar);
    scroll->setObjectName(QStringLiteral("WerkzeugScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Only vertical scrolling; sideways the contents always follow the viewport's width.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The contents widget takes the viewport's width, and any height beyond the viewport becomes
    // the scroll range.
    scroll->setWidgetResizable(true);
    // The scroll area takes no focus, so clicking or wheeling over the bar leaves keyboard input
    // where it was.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setMinimumHeight(kLeastShown);
    scroll->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { width: %1px; background: transparent; margin: 0; }"
                       "QScrollBar::handle:vertical { background: #a0a0a0; min-height: 24px;"
                       " border-radius: 3px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical"
                       " { height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical"
                       " { background: transparent; }")
            .arg(kScrollBarWidth));
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("WerkzeugInhalt"));
    scroll->setWidget(contents);
    // The bar's own background shows through.
    scroll->viewport()->setAutoFillBackground(false);
    contents->setAutoFillBackground(false);
    outer->addWidget(scroll);
    // While the scroll bar shows, it stands in for the margin at its side.
    QObject::connect(scroll->verticalScrollBar(), &QScrollBar::rangeChanged, contents,
                     [contents](int, int max) {
                         QLayout* layout = contents->layout();
                         // The handler fires on every range change, even before the caller has set
                         // a layout on contents; then there is nothing to adjust.
                         if (!layout)
                             return;
                         QMargins m = layout->contentsMargins();
                         // Contents taller than the viewport give max > 0, and the right margin
                         // drops to 1 pixel because the bar fills that side. Once everything fits,
                         // max is 0 and the right margin matches the left again.
                         m.setRight(max > 0 ? 1 : m.left());
                         layout->setContentsMargins(m);
                     });
    return contents;
}

RepeatingPanel::RepeatingPanel(QWidget* parent)
    : THoverPanel(parent)
    , m_repeat(new QTimer(this))
{
    connect(m_repeat, &QTimer::timeout, this, [this] {
        // The first timeout shortens the interval, so the 300 ms pause comes once per press; the
        // start in mousePressEvent sets it back to 300.
        m_repeat->setInterval(kRepeatMs);
        emit clicked();
    });
}

void RepeatingPanel::mousePressEvent(QMouseEvent* event)
{
    // The base press handling runs first, then only the left button starts repetition.
    THoverPanel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_repeat->start(kFirstRepeatMs);
}

void RepeatingPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_repeat->stop();
    // The timer stops before the base release, so no repeat follows the ordinary release click.
    THoverPanel::mouseReleaseEvent(event);
}

void RepeatingPanel::hideEvent(QHideEvent* event)
{
    // A panel hidden while held may never get its release, so the timer is stopped here as well.
    m_repeat->stop();
    THoverPanel::hideEvent(event);
}

} // namespace lw
