/*
 * Puts a CoverSheet model on screen as a child widget of the learning view. ShowOver, HideSheet
 * and Toggle change the model first, and follow() then copies its rectangle and visibility onto
 * the widget. Mouse events are mapped into the parent's coordinates before they reach Press,
 * MoveTo and Release, so the model and rect() always work in the learning view's frame. During a
 * left-button drag the geometry is updated at once; otherwise the handle under the pointer picks
 * the cursor.
 */
#include "coversheetwidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace lw {

namespace {

// Maps the model's cursor choice onto Qt's shapes. Arrow, and any value without its own case,
// falls out of the switch to the arrow cursor.
Qt::CursorShape shapeOf(CoverSheet::Cursor cursor)
{
    switch (cursor) {
    case CoverSheet::Cursor::Hand:
        return Qt::OpenHandCursor;
    case CoverSheet::Cursor::SizeHor:
        return Qt::SizeHorCursor;
    case CoverSheet::Cursor::SizeVer:
        return Qt::SizeVerCursor;
    case CoverSheet::Cursor::SizeFDiag:
        return Qt::SizeFDiagCursor;
    case CoverSheet::Cursor::SizeBDiag:
        return Qt::SizeBDiagCursor;
    case CoverSheet::Cursor::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

CoverSheetWidget::CoverSheetWidget(QWidget* learningView)
    : QWidget(learningView)
{
    setObjectName(QStringLiteral("Abdeckblatt"));
    // Tracking gives move events with no button held, so the cursor can change over a handle
    // before any press.
    setMouseTracking(true);
    // Starts hidden; only follow() shows it, once the model reports itself visible.
    hide();
}

void CoverSheetWidget::ShowOver(const QRect& viewImage)
{
    m_sheet.ShowOver(viewImage);
    follow();
}

void CoverSheetWidget::HideSheet()
{
    m_sheet.Hide();
    follow();
}

void CoverSheetWidget::Toggle(const QRect& viewImage)
{
    m_sheet.Toggle(viewImage);
    follow();
}

void CoverSheetWidget::follow()
{
    setGeometry(m_sheet.rect());
    setVisible(m_sheet.visible());
    // Raised each time it shows, so it lies over the view's other children, such as the start
    // panel overlay.
    if (m_sheet.visible())
        raise();
    update();
}

QPoint CoverSheetWidget::inParent(const QMouseEvent* event) const
{
    // Positions are local to the sheet, which itself moves while being dragged; the parent's frame
    // stays fixed under the drag.
    return mapToParent(event->position().toPoint());
}

void CoverSheetWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor sheet = QColor::fromRgb(CoverSheet::kColour);
    p.fillRect(rect(), sheet);
    // The handles sit a shade darker, so a teacher sees where to take hold.
    const QColor handle = sheet.darker(110);
    const int h = CoverSheet::kHandleSize;
    p.fillRect(QRect(0, 0, width(), h), handle);
    p.fillRect(QRect(0, height() - h, width(), h), handle);
    // The side strips run from h to height - h, so the corners painted by the top and bottom
    // strips are not painted twice; if h were 8 on a 100-high sheet, they cover y 8 to 91.
    p.fillRect(QRect(0, h, h, height() - 2 * h), handle);
    p.fillRect(QRect(width() - h, h, h, height() - 2 * h), handle);
    p.setPen(sheet.darker(140));
    // Shrunk by one pixel at right and bottom so the one-pixel outline stays inside the widget;
    // the second rectangle outlines the inner edge of the handle band.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawRect(rect().adjusted(h, h, -h - 1, -h - 1));
}

void CoverSheetWidget::mousePressEvent(QMouseEvent* event)
{
    // An ignored press goes on to the parent, so a right press on the sheet still reaches the
    // learning view, which pans with it.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_sheet.Press(inParent(event));
}

void CoverSheetWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = inParent(event);
    // Dragging needs both a press the model took and the left button still held; any other move
    // only updates the cursor.
    if (m_sheet.dragging() && (event->buttons() & Qt::LeftButton)) {
        m_sheet.MoveTo(at);
        // Only the geometry follows here; visibility and stacking cannot change during a drag, so
        // follow() is not needed.
        setGeometry(m_sheet.rect());
        update();
        return;
    }
    setCursor(shapeOf(CoverSheet::CursorFor(m_sheet.HandleAt(at))));
}

void CoverSheetWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_sheet.Release();
}

} // namespace lw
