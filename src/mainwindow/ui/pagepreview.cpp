/*
 * Paints the document's base picture scaled to fit the widget, aspect ratio kept and centred on a
 * plain background, and keeps an overlay widget the preview's size.
 */
#include "pagepreview.h"

#include "document/document.h"

#include <QPainter>

namespace lw {

PagePreview::PagePreview(const Document& document, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
{
    // paintEvent fills every pixel first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PagePreview::setOverlay(QWidget* overlay)
{
    m_overlay = overlay;
    // The overlay covers the whole preview from the start; resizeEvent keeps it so.
    m_overlay->setGeometry(rect());
}

void PagePreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_overlay)
        m_overlay->setGeometry(rect());
}

void PagePreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x6F, 0x74, 0x78));
    const QImage& picture = m_document.Basisbild;
    // With no base picture only the background shows.
    if (picture.isNull())
        return;
    // A picture 800 × 600 in a widget 400 × 400 is scaled to 400 × 300 and placed at (0, 50).
    const QSize fitted = picture.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                       fitted);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, picture);
}

} // namespace lw
