/*
 * Draws a caption with an offset copy underneath as its shadow. sizeHint measures the shown text
 * in the current font and adds the shadow offset in both directions. When AutoSize is on, refit
 * resizes the label to that hint after every property or font change. paintEvent fills the
 * background unless Transparent, then draws the shadow copy first and the text over it. Both
 * copies are placed by ShownCaption with the same flags.
 */
#include "tshadowlabel.h"

#include "common/ui/captionfit.h"

#include <algorithm>
#include <QEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace lw {

TShadowLabel::TShadowLabel(QWidget* parent)
    : QWidget(parent)
    , m_caption(u"ShadowLabel"_s)
    , m_color(palette().color(QPalette::Window))
{
    resize(120, 30);
}

QString TShadowLabel::ShownText() const
{
    QString text = m_caption;
    return text.replace(u'|', u'\n');
}

QSize TShadowLabel::sizeHint() const
{
    const QFont shown = font();
    const QSize text = FontMeasure(shown, CaptionFlags(m_alignment, m_wordWrap),
                                   width())(ShownText(), PointSizeOf(shown));
    // A negative shadow adds no room; paintEvent draws no shadow for it either.
    const int shadow = std::max(0, m_shadow);
    return text + QSize(shadow, shadow);
}

void TShadowLabel::refit()
{
    if (m_autoSize) {
        const QSize wanted = sizeHint();
        // A wrapping label keeps its width and grows or shrinks in height only.
        resize(m_wordWrap ? width() : wanted.width(), wanted.height());
    }
    updateGeometry();
    update();
}

void TShadowLabel::changeEvent(QEvent* event)
{
    // A new font changes the measured size, so an auto-sized label must resize.
    if (event->type() == QEvent::FontChange)
        refit();
    QWidget::changeEvent(event);
}

PlacedCaption TShadowLabel::ShownCaption() const
{
    const CaptionFitRules rules = LabelFitRules();
    return PlaceCaption(ShownText(), font(), rect(), CaptionFlags(m_alignment, m_wordWrap),
                        m_layout, m_autoSize ? nullptr : &rules);
}

void TShadowLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    if (!m_transparent)
        painter.fillRect(area, m_color);

    const int flags = CaptionFlags(m_alignment, m_wordWrap);
    const PlacedCaption placed = ShownCaption();
    painter.setFont(placed.font);
    // The shadow goes first so the text covers it, shifted m_shadow pixels right and down.
    if (m_shadow > 0) {
        painter.setPen(m_shadowColor);
        painter.drawText(placed.rect.translated(m_shadow, m_shadow), flags, placed.text);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(placed.rect, flags, placed.text);
}

} // namespace lw
