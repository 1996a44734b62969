#include "toolbarpanels.h"

#include <QMouseEvent>
#include <QTimer>

namespace lw {
namespace {

constexpr int kFirstRepeatMs = 300;
constexpr int kRepeatMs = 100;

} // namespace

THoverPanel* ToolBarPanel(THoverPanel* panel, const QString& objectName, const QString& caption,
                          const QString& hint, int height)
{
    panel->setObjectName(objectName);
    panel->SetCaption(caption);
    panel->setToolTip(hint);
    panel->SetFontAutoSize(true);
    panel->setFixedHeight(height);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return panel;
}

RepeatingPanel::RepeatingPanel(QWidget* parent)
    : THoverPanel(parent)
    , m_repeat(new QTimer(this))
{
    connect(m_repeat, &QTimer::timeout, this, [this] {
        m_repeat->setInterval(kRepeatMs);
        emit clicked();
    });
}

void RepeatingPanel::mousePressEvent(QMouseEvent* event)
{
    THoverPanel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_repeat->start(kFirstRepeatMs);
}

void RepeatingPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_repeat->stop();
    THoverPanel::mouseReleaseEvent(event);
}

void RepeatingPanel::hideEvent(QHideEvent* event)
{
    m_repeat->stop();
    THoverPanel::hideEvent(event);
}

} // namespace lw
