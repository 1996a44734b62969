// The learning view's blackboard part: the drawing tools on the view image and the
// area tool's selection.
#include "board/boardsession.h"
#include "board/boardtools.h"
#include "learningview.h"

#include <algorithm>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace lw {

namespace {

// A selection exists when it has a left, top and bottom and is at least two wide.
bool exists(QPoint a, QPoint b)
{
    // (-1, -1) corners, as ClearSelection leaves them, fail the first test; corners are otherwise
    // clamped into the image by the area tool's press and moves.
    return std::min(a.x(), b.x()) >= 0 && std::min(a.y(), b.y()) >= 0 &&
           std::max(a.x(), b.x()) >= 2 && std::max(a.y(), b.y()) >= 0;
}

// The label over the selection: its corners and size in picture pixels.
QString labelText(const QRect& sel)
{
    // Right and bottom are QRect's inclusive edges: a selection from (10, 20) to (59, 39) reads "
    // (10,20) - (59,39)  B:50 H:40".
    return QStringLiteral(" (%1,%2) - (%3,%4)  B:%5 H:%6")
        .arg(sel.left())
        .arg(sel.top())
        .arg(sel.right())
        .arg(sel.bottom())
        .arg(sel.width())
        .arg(sel.height());
}

} // namespace

bool LearningView::drawingActive() const
{
    // The area tool is left out here; boardPress and boardMove handle it on their own before they
    // look at drawing.
    return m_board && !m_state.objectEditorOpen && !m_state.exerciseRuns &&
           !m_composer.viewImage().isNull() &&
           (m_state.tool == kWerkzeugStift || m_state.tool == kWerkzeugRadierer ||
            m_state.tool == kWerkzeugStempel || m_state.tool == kWerkzeugText);
}

void LearningView::showDrawn(QRect viewRect)
{
    // An empty rectangle means the board changed nothing, so there is no repaint and no
    // boardDrawn. The rectangle is in view-image pixels and is moved by the image origin into
    // widget pixels.
    if (viewRect.isEmpty())
        return;
    // Only what changed is painted again: a long stroke costs the same at its end.
    update(viewRect.translated(imageOrigin()));
    emit boardDrawn();
}

bool LearningView::boardPress(QMouseEvent* event)
{
    // From here on the press is in view-image pixels.
    const QPoint at = event->position().toPoint() - imageOrigin();
    // The area tool takes a left press only with a board present and the object editor closed.
    if (event->button() == Qt::LeftButton && m_state.tool == kWerkzeugBereich && m_board &&
        !m_state.objectEditorOpen) {
        // A press on the label of an existing selection starts moving the whole selection instead
        // of drawing a new one.
        if (exists(m_selStart, m_selEnd) && selectionLabelRect().contains(at)) {
            m_labelDrag = true;
            m_labelGrab = at;
            return true;
        }
        const QRect image(QPoint(0, 0), m_composer.viewImage().size());
        // Corners are clamped to 0 through the image's size, which is allowed because the far
        // corner is exclusive; a press at (-5, 450) on a 600 × 400 image gives (0, 400).
        const QPoint clamped(std::clamp(at.x(), 0, std::max(0, image.width())),
                             std::clamp(at.y(), 0, std::max(0, image.height())));
        // A new selection starts with both corners on the press point; m_selMoved stays false
        // until a move changes the end corner.
        m_selStart = m_selEnd = clamped;
        m_selecting = true;
        m_selMoved = false;
        update();
        return true;
    }
    if (event->button() != Qt::LeftButton || !drawingActive())
        return false;
    m_drawing = true;
    // The board is told the zoom step and the visible window's top-left for this stroke.
    const BoardViewPlace place{m_state.zoomStep, QPointF(m_composer.visibleWindow().Links,
                                                         m_composer.visibleWindow().Oben)};
    // The board receives the clean page and its window offset before Press, so it works on the
    // page as it is now.
    m_board->board.setCleanPage(&m_composer.cleanAll(), m_composer.windowOffset());
    showDrawn(m_board->board.Press(m_composer.drawingView(), at, place));
    // The text field gets the press in widget pixels, not view-image pixels.
    if (m_state.tool == kWerkzeugText)
        emit textRequested(event->position().toPoint());
    return true;
}

bool LearningView::boardMove(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint() - imageOrigin();
    // With the area tool every move is handled, button down or not, so the crosshair follows the
    // mouse.
    if (m_state.tool == kWerkzeugBereich && m_board) {
        const QSize image = m_composer.viewImage().size();
        if (m_labelDrag) {
            const QRect sel = selection();
            const QPoint shift = at - m_labelGrab;
            // The clamp keeps the whole selection inside the image: on a 600-wide image, a
            // 100-wide selection at left 480 shifted by 50 stops at 500.
            const QPoint topLeft(
                std::clamp(sel.left() + shift.x(), 0, std::max(0, image.width() - sel.width())),
                std::clamp(sel.top() + shift.y(), 0, std::max(0, image.height() - sel.height())));
            // The grab point moves only by the shift actually applied, so in the example above it
            // moves by 20 and the mouse must come 30 pixels back before the selection moves left
            // again.
            m_labelGrab += topLeft - sel.topLeft();
            m_selStart = topLeft;
            // The end corner is exclusive, one past the last pixel; selection() takes one off
            // again.
            m_selEnd = topLeft + QPoint(sel.width(), sel.height());
        } else if (m_selecting && (event->buttons() & Qt::LeftButton)) {
            m_selEnd =
                QPoint(std::clamp(at.x(), 0, image.width()), std::clamp(at.y(), 0, image.height()));
            // Once moved, the flag stays set for the rest of this press.
            m_selMoved = m_selMoved || m_selEnd != m_selStart;
        }
        m_crosshair = at;
        update();
        // While panning, false lets mouseMoveEvent go on and pan the picture.
        return !m_panning;
    }
    // Not drawing and unable to draw: the move goes on to hovering or panning.
    if (!m_drawing && !drawingActive())
        return false;
    // A stroke began but drawing is no longer possible, for example after a tool change; the move
    // is swallowed.
    if (!drawingActive())
        return true;
    // The board hears the button as pressed only while a stroke of this view is under way and the
    // left button is held.
    showDrawn(m_board->board.Move(m_composer.drawingView(), at,
                                  m_drawing && (event->buttons() & Qt::LeftButton)));
    return true;
}

bool LearningView::boardRelease(QMouseEvent* event)
{
    // Only the left button ends a selection, a label drag or a stroke.
    if (event->button() != Qt::LeftButton)
        return false;
    if (m_labelDrag || m_selecting) {
        // A click without a drag clears the selection.
        if (m_selecting && !m_selMoved)
            ClearSelection();
        // Both modes end here; a selection that was dragged stays in place.
        m_labelDrag = m_selecting = false;
        update();
        return true;
    }
    if (!m_drawing)
        return false;
    m_drawing = false;
    // A stroke whose drawing was switched off meanwhile ends without telling the board, but the
    // release is still used up.
    if (drawingActive())
        showDrawn(m_board->board.Release(m_composer.drawingView(),
                                         event->position().toPoint() - imageOrigin()));
    return true;
}

QRect LearningView::selection() const
{
    if (!exists(m_selStart, m_selEnd))
        return {};
    // Corners are sorted, and right and bottom lose one because the end corner is exclusive: start
    // (50, 40) and end (10, 20) give the rectangle (10, 20)–(49, 39), 40 × 20 pixels.
    return QRect(
        QPoint(std::min(m_selStart.x(), m_selEnd.x()), std::min(m_selStart.y(), m_selEnd.y())),
        QPoint(std::max(m_selStart.x(), m_selEnd.x()) - 1,
               std::max(m_selStart.y(), m_selEnd.y()) - 1));
}

void LearningView::ClearSelection()
{
    // (-1, -1) makes exists() false, so selection() is empty afterwards.
    m_selStart = m_selEnd = {-1, -1};
    m_selecting = m_labelDrag = false;
    update();
}

QRect LearningView::selectionLabelRect() const
{
    const QRect sel = selection();
    if (sel.isEmpty())
        return {};
    const QString text = labelText(sel);
    const QFontMetrics metrics(font());
    // Six pixels wider and two taller than the text, in the view's own font.
    const QSize size(metrics.horizontalAdvance(text) + 6, metrics.height() + 2);
    // The label sits just above the selection; at the image's top edge it is pushed down to y 0
    // and covers the selection's top rows instead.
    return QRect(QPoint(sel.left(), std::max(0, sel.top() - size.height())), size);
}

void LearningView::paintSelection(QPainter& p) const
{
    // The crosshair, selection and label are painted only with the area tool.
    if (m_state.tool != kWerkzeugBereich)
        return;
    const QPoint origin = imageOrigin();
    p.save();
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // The crosshair's lines cross the whole widget, not just the image.
    if (m_crosshair.x() >= 0) {
        const QPoint c = m_crosshair + origin;
        p.drawLine(c.x(), 0, c.x(), height());
        p.drawLine(0, c.y(), width(), c.y());
    }
    const QRect sel = selection();
    if (!sel.isEmpty()) {
        p.setPen(QPen(QColor(255, 0, 0), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(sel.translated(origin));
        const QRect label = selectionLabelRect().translated(origin);
        p.fillRect(label, QColor(255, 255, 225));
        p.setPen(Qt::black);
        p.drawRect(label.adjusted(0, 0, -1, -1));
        p.drawText(label, Qt::AlignCenter, labelText(sel));
    }
    p.restore();
}

} // namespace lw
