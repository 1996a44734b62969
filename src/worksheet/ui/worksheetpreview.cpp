/*
 * Shows a worksheet page preview inside a scroll area. PanelSize gives the panel the page's side
 * ratio fitted into the box, and arrange centres it on a host widget at least as wide as the
 * viewport. The panel scales its image to its own device pixels once and caches the result until
 * the page or the size changes. Mouse dragging and the wheel on the panel move only the vertical
 * scroll bar, since the horizontal bar is always off.
 */
#include "worksheet/ui/worksheetpreview.h"

#include "common/rounding.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace lw {

namespace {

constexpr int kRand = 20;      // white border of the panel around the page
constexpr int kAbstand = 16;   // what the scroll box keeps free
// kLang / kKurz is the panel's height-to-width ratio in portrait, and its inverse applies in
// landscape.
constexpr double kKurz = 1600.0;
constexpr double kLang = 2600.0;

} // namespace

WorksheetPagePanel::WorksheetPagePanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SeitePan"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Drops the cached scaled image so the next paint scales the new page.
void WorksheetPagePanel::setPage(const QImage& preview)
{
    m_page = preview;
    m_shown = QImage();
    update();
}

void WorksheetPagePanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (m_page.isNull())
        return;
    const QRect target = rect().adjusted(kRand, kRand, -kRand, -kRand);
    // Scaled down once by averaging every source pixel: drawn with the painter's own
    // filtering, thin lines (the cloze gaps, the answer boxes) would drop out.
    const QSize pixels = target.size() * devicePixelRatioF();
    // Rescales only when the device pixel size changed, and never to an empty size.
    if (m_shown.size() != pixels && !pixels.isEmpty()) {
        m_shown = m_page.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_shown.setDevicePixelRatio(devicePixelRatioF());
    }
    p.drawImage(target.topLeft(), m_shown);
    p.setPen(Qt::gray);
    p.drawRect(target.adjusted(-1, -1, 0, 0));
}

WorksheetPreview::WorksheetPreview(QWidget* parent)
    : QScrollArea(parent)
    , m_host(new QWidget)
    , m_panel(new WorksheetPagePanel(m_host))
{
    setObjectName(QStringLiteral("ScrollBox"));
    setWidget(m_host);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundRole(QPalette::Dark);
    m_panel->installEventFilter(this);
}

// Fits to the width first and falls back to the height when too tall. For example, a portrait
// 800×1000 box gives width 784 and height 1249, which exceeds 984, so the result is height 984 and
// width round(944 / 1.625 + 40) = 621.
QSize WorksheetPreview::PanelSize(QSize box, bool landscape)
{
    const double ratio = landscape ? kKurz / kLang : kLang / kKurz;
    // The minimum of 41 keeps at least one pixel inside the two 20 pixel borders.
    int width = std::max(kRand * 2 + 1, box.width() - kAbstand);
    int height = roundHalfEven((width - 2 * kRand) * ratio + 2 * kRand);
    if (height > box.height() - kAbstand) {
        height = std::max(kRand * 2 + 1, box.height() - kAbstand);
        width = roundHalfEven((height - 2 * kRand) / ratio + 2 * kRand);
    }
    return {width, height};
}

void WorksheetPreview::showPage(const QImage& preview, bool landscape)
{
    m_landscape = landscape;
    m_panel->setPage(preview);
    arrange();
    // Every new page starts scrolled to the top.
    verticalScrollBar()->setValue(0);
}

void WorksheetPreview::arrange()
{
    // Sized from the whole box, not the viewport: the viewport narrows when the scroll bar
    // comes, and a size following it could bring the bar and take it away again forever.
    const QSize size = PanelSize(this->size(), m_landscape);
    // The host is 16 pixels taller than the panel, and the panel is centred across the host width.
    const int width = std::max(viewport()->width(), size.width());
    m_host->resize(width, size.height() + kAbstand);
    m_panel->setGeometry((width - size.width()) / 2, 0, size.width(), size.height());
}

void WorksheetPreview::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    arrange();
}

// Consumes all mouse events on the panel. A left press starts a drag that scrolls by the pointer's
// global vertical movement, and release ends it. The wheel scrolls by whole 120-unit notches, so a
// smaller delta moves nothing.
bool WorksheetPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_panel)
        return QScrollArea::eventFilter(watched, event);
    QScrollBar* bar = verticalScrollBar();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            m_dragging = true;
            m_dragStartY = e->globalPosition().toPoint().y();
            m_dragStartScroll = bar->value();
            m_panel->setCursor(Qt::ClosedHandCursor);
        }
        return true;
    }
    case QEvent::MouseMove:
        if (m_dragging) {
            const int moved = static_cast<QMouseEvent*>(event)->globalPosition().toPoint().y() -
                              m_dragStartY;
            bar->setValue(m_dragStartScroll - moved);
        }
        return true;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        m_panel->unsetCursor();
        return true;
    case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(event);
        const int steps = e->angleDelta().y() / 120;
        bar->setValue(bar->value() - steps * QApplication::wheelScrollLines() * bar->singleStep());
        return true;
    }
    default:
        return QScrollArea::eventFilter(watched, event);
    }
}

} // namespace lw
