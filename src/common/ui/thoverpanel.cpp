/*
 * Paints and drives the hover panel, a widget that draws everything itself. It draws border rings,
 * a raised bevel and a fill in the colour for its current state, then a picture clipped to the
 * inner area and a caption fitted into that area. Mouse enter and leave set the hover flag that
 * PanelColor reads. A left press followed by a release inside the panel emits clicked, and so does
 * Return, Enter or Space while it has focus. SetChecked switches the caption colour, optionally
 * its weight, and adds a coloured stripe along the top inside edge.
 */
#include "thoverpanel.h"

#include "common/ui/captionfit.h"

#include <algorithm>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace lw {
namespace {

const QColor kXPCheckEdge(230, 139, 44);
const QColor kXPCheckFill(255, 199, 60);

} // namespace

THoverPanel::THoverPanel(QWidget* parent)
    : QWidget(parent)
    , m_normColor(palette().color(QPalette::Button))
{
    // The caption font is Arial at the inherited size; SetChecked later changes only its weight.
    QFont arial = font();
    arial.setFamily(u"Arial"_s);
    setFont(arial);
    setFocusPolicy(Qt::NoFocus);
}

void THoverPanel::SetChecked(bool checked)
{
    m_checked = checked;
    // FontColor is overwritten here, so a colour set with SetFontColor lasts only until the next
    // SetChecked.
    m_fontColor = checked ? m_checkFontColor : m_normFontColor;
    if (m_checkFontBold) {
        QFont bold = font();
        bold.setBold(checked);
        setFont(bold);
    }
    update();
}

void THoverPanel::SetBitmap(const QImage& bitmap)
{
    m_bitmap = bitmap;
    update();
}

QColor THoverPanel::PanelColor() const
{
    // Hover takes precedence over checked only while HoverActive is on; a checked panel under the
    // mouse then shows HoverColor.
    if (m_hovered && m_hoverActive)
        return m_hoverColor;
    return m_checked ? m_checkColor : m_normColor;
}

bool THoverPanel::TabStop() const
{
    return focusPolicy() & Qt::TabFocus;
}

void THoverPanel::SetTabStop(bool on)
{
    // Focus by click is the panel's own, for the left button only.
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    update();
}

QSize THoverPanel::sizeHint() const
{
    return {185, 41};
}

QRect THoverPanel::insideBorder() const
{
    const int border = std::max(0, m_borderWidth);
    return rect().adjusted(border, border, -border, -border);
}

QRect THoverPanel::innerArea() const
{
    // The bevel is inset only when it is raised, and negative widths count as 0. With a border of
    // 2 and a bevel of 1, a 185 × 41 panel has a 179 × 35 inner area.
    const int bevel = m_bevelOuter == Bevel::Raised ? std::max(0, m_bevelWidth) : 0;
    return insideBorder().adjusted(bevel, bevel, -bevel, -bevel);
}

PlacedCaption THoverPanel::ShownCaption() const
{
    const CaptionFitRules rules = PanelFitRules(m_minFontSize);
    return PlaceCaption(m_caption, font(), innerArea().marginsRemoved(m_padding),
                        CaptionFlags(m_alignment, m_wordWrap), m_layout,
                        m_fontAutoSize ? &rules : nullptr);
}

QRect THoverPanel::BitmapRect() const
{
    if (!m_bitmapCentred)
        return {QPoint(m_bitmapLeft, m_bitmapTop), m_bitmap.size()};
    QRect r(QPoint(), m_bitmap.size());
    r.moveCenter(rect().center());
    return r;
}

void THoverPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect frame = rect();
    // Each border ring is one pixel wide. The loop stops once the rectangle is empty, so a width
    // larger than half the panel draws no further rings.
    for (int i = 0; i < m_borderWidth && !frame.isEmpty(); ++i) {
        DrawFrame(painter, frame, m_borderColor);
        frame.adjust(1, 1, -1, -1);
    }
    drawBevel(painter);

    const QRect area = innerArea();
    const QRect picture = BitmapRect();
    // The fill is skipped only when the picture covers the whole inner area, since it would be
    // painted over in any case.
    const bool pictureCovers = !m_bitmap.isNull() && picture.contains(area);
    if (!pictureCovers)
        painter.fillRect(area, PanelColor());
    if (!m_bitmap.isNull()) {
        painter.save();
        painter.setClipRect(area);
        painter.drawImage(picture.topLeft(), m_bitmap);
        painter.restore();
    }

    if (!m_caption.isEmpty()) {
        const PlacedCaption caption = ShownCaption();
        painter.setFont(caption.font);
        painter.setPen(m_fontColor);
        painter.drawText(caption.rect, CaptionFlags(m_alignment, m_wordWrap), caption.text);
    }
    if (m_checked)
        drawCheckMark(painter);
    if (TabStop() && isEnabled() && hasFocus())
        DrawFocusRectangle(painter, rect().adjusted(2, 2, -2, -2), m_fontColor);
}

void THoverPanel::drawBevel(QPainter& painter) const
{
    if (m_bevelOuter != Bevel::Raised)
        return;
    const QColor colour = PanelColor();
    // The light and dark bevel shades are mixed from the current panel colour, so they change with
    // the hover and checked states.
    const QColor light = MixColours(Qt::white, colour, 0.8);
    const QColor dark = MixColours(Qt::black, colour, 0.25);
    QRect ring = insideBorder();
    for (int i = 0; i < m_bevelWidth && !ring.isEmpty(); ++i) {
        const int l = ring.left(), t = ring.top(), r = ring.right(), b = ring.bottom();
        painter.setPen(light);
        // The light lines stop one pixel short, so the dark right and bottom lines take the
        // corners.
        painter.drawLine(l, t, r - 1, t);
        painter.drawLine(l, t, l, b - 1);
        painter.setPen(dark);
        painter.drawLine(r, t, r, b);
        painter.drawLine(l, b, r, b);
        ring.adjust(1, 1, -1, -1);
    }
}

void THoverPanel::drawCheckMark(QPainter& painter) const
{
    const QColor plain = MixColours(m_normColor, Qt::white, 0.5);
    // In XP style the check mark is three rows of fixed colours; otherwise it is two rows of a
    // lighter mix of NormColor. The rows run along the top inside the border and are cut to its
    // height.
    const QList<QColor> lines = m_xpCheck ? QList<QColor>{kXPCheckEdge, kXPCheckFill, kXPCheckFill}
                                          : QList<QColor>{plain, plain};
    const QRect inside = insideBorder();
    for (int i = 0; i < lines.size() && i < inside.height(); ++i) {
        painter.setPen(lines.at(i));
        painter.drawLine(inside.left(), inside.top() + i, inside.right(), inside.top() + i);
    }
}

void THoverPanel::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    emit mouseEntered();
    QWidget::enterEvent(event);
}

void THoverPanel::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    emit mouseLeft();
    QWidget::leaveEvent(event);
}

void THoverPanel::mousePressEvent(QMouseEvent* event)
{
    // Only the left button starts a click; other buttons go to QWidget.
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    if (TabStop())
        setFocus(Qt::MouseFocusReason);
}

void THoverPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const bool wasPressed = m_pressed;
    m_pressed = false;
    // clicked fires only for a release inside the panel that follows a press on it, so dragging
    // out before releasing cancels the click.
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit clicked();
}

void THoverPanel::keyPressEvent(QKeyEvent* event)
{
    // Keypad Enter carries the keypad flag; it is no modifier the user pressed.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void THoverPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace lw
