/*
 * Shows the PageComposer's view image and turns the mouse into panning, object-editor drags, board
 * drawing and page clicks. Composing is put off: Redraw only marks the page as pending while the
 * widget is hidden or held, and showEvent, HoldRedraws(false) or the next paint then compose it.
 * The image is centred in the picture area, the whole width or only its left m_pictureWidth
 * pixels, and imageOrigin and toPagePixel convert between widget, view-image and page pixels. Each
 * mouse handler tries its cases in a fixed order and stops at the first one that takes the event.
 */
#include "learningview.h"

#include "board/boardsession.h"
#include "board/boardtools.h"
#include "document/documenttypes.h"
#include "page/hittest.h"
#include "page/objectgeometry.h"

#include <algorithm>
#include <QMouseEvent>
#include <QPainter>

namespace lw {

LearningView::LearningView(Document& document, ViewState& state, PageComposer& composer,
                           QWidget* parent)
    : QWidget(parent)
    , m_document(document)
    , m_state(state)
    , m_composer(composer)
{
    // paintEvent fills every pixel, so Qt need not clear the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setMinimumSize(200, 150);
    // The cursor matches the tool that is current when the view is built.
    updateCursor();
}

void LearningView::setOverlay(QWidget* overlay)
{
    m_overlay = overlay;
    // The overlay covers the whole view from the start; resizeEvent keeps it that way.
    m_overlay->setGeometry(rect());
}

void LearningView::setPictureWidth(int width)
{
    // Negative widths count as 0, which gives the page the whole view.
    m_pictureWidth = std::max(0, width);
}

QSize LearningView::pictureArea() const
{
    // With the view 800 wide: m_pictureWidth 600 gives 600, 1000 gives 800 and 0 gives 800.
    const int w = m_pictureWidth > 0 ? std::min(m_pictureWidth, width()) : width();
    return {w, height()};
}

bool LearningView::compose()
{
    // Cleared even when there is no room; the next resize calls Redraw, which composes again.
    m_redrawPending = false;
    if (pictureArea().width() <= 0 || height() <= 0)
        return false;
    m_composer.Redraw(m_document, m_state, pictureArea());
    // Each compose sets the current tool's cursor again.
    updateCursor();
    return true;
}

void LearningView::Redraw()
{
    // Nobody sees or clicks a hidden view; it is composed once, when it shows, rather
    // than at every size it passes through while the window is being built.
    if (!isVisible() || m_held) {
        // showEvent, HoldRedraws(false) and paintEvent each look at this flag and compose then.
        m_redrawPending = true;
        return;
    }
    // A repaint is asked for only when a page was composed.
    if (compose())
        update();
}

void LearningView::HoldRedraws(bool hold)
{
    m_held = hold;
    // Releasing the hold without a pending redraw composes nothing.
    if (!hold && m_redrawPending)
        Redraw();
}

void LearningView::PartialRedraw()
{
    // Unlike Redraw, this ignores the hold and visibility and asks the composer directly for the
    // changed objects only.
    m_composer.PartialRedraw(m_document, m_state);
    update();
}

void LearningView::ToolChanged()
{
    // A stroke in the making ends with the tool that drew it.
    if (m_board)
        m_board->board.ResetStroke();
    // The area tool keeps its selection and crosshair; any other tool drops both, (-1, -1) marking
    // no crosshair for paintSelection.
    if (m_state.tool != kWerkzeugBereich) {
        ClearSelection();
        m_crosshair = {-1, -1};
    }
    // The hovered or grabbed arrow goes with the tool as well.
    m_arrow = {};
    updateCursor();
    update();
}

QPoint LearningView::imageOrigin() const
{
    // A page narrower or lower than the view sits in its middle.
    const QSize image = m_composer.viewImage().size();
    // With a picture area 800 wide and an image 600 wide, x is 100; an image 1000 wide gives
    // max(0, -100) = 0, so it starts at the left edge and its right part lies outside the view.
    return {std::max(0, (pictureArea().width() - image.width()) / 2),
            std::max(0, (height() - image.height()) / 2)};
}

void LearningView::setPictureHidden(bool hidden)
{
    if (m_pictureHidden == hidden)
        return;
    m_pictureHidden = hidden;
    update();
}

void LearningView::paintEvent(QPaintEvent*)
{
    // What shows is never out of date, held or not.
    if (m_redrawPending)
        compose();
    // Composing first means a paint never shows a page that a held or hidden Redraw left stale.
    QPainter p(this);
    p.fillRect(rect(), QColor(0x6F, 0x74, 0x78));
    // With the picture hidden, only the background is painted: no page, no selection, no arrow.
    if (m_pictureHidden)
        return;
    p.drawImage(imageOrigin(), m_composer.viewImage());
    paintSelection(p);
    // An arrow is drawn only while one is hovered or grabbed and arrowsActive() still holds.
    if (m_arrow.mode == DragMode::Keiner || !arrowsActive())
        return;
    // The arrow's rectangle is in page pixels; this is toPagePixel turned round.
    const QRect r = m_arrow.rect.translated(imageOrigin() - m_composer.windowOffset());
    p.setRenderHint(QPainter::Antialiasing);
    if (m_arrow.mode == DragMode::Rahmen) {
        p.setPen(QPen(QColor(0xFF, 0x80, 0x00), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        return;
    }
    // A four-way arrow: the point being moved is its centre.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xFF, 0x80, 0x00));
    // The disc sits two pixels inside the arrow's rectangle, and the two lines form a cross 12
    // pixels wide through its centre.
    p.drawEllipse(r.adjusted(2, 2, -2, -2));
    const QPoint c = r.center();
    p.drawLine(c.x() - 6, c.y(), c.x() + 6, c.y());
    p.drawLine(c.x(), c.y() - 6, c.x(), c.y() + 6);
}

bool LearningView::arrowsActive() const
{
    // Arrows exist only with the object editor open, the tool kWerkzeugZeiger and no exercise
    // running.
    return m_state.objectEditorOpen && m_state.tool == kWerkzeugZeiger && !m_state.exerciseRuns;
}

QPoint LearningView::toPagePixel(QPoint viewPixel) const
{
    // With the image origin at (100, 0) and the window offset (50, 20), view pixel (150, 10)
    // becomes page pixel (100, 30).
    return viewPixel - imageOrigin() + m_composer.windowOffset();
}

DragArrow LearningView::arrowAt(QPoint viewPixel) const
{
    const QPoint page = toPagePixel(viewPixel);
    // The selected object's anchor and position lie outside its box; they can be
    // grabbed wherever they are. Any other object is grabbed where it is drawn.
    DragArrow arrow =
        ChooseDragMode(m_document, m_state.selectedObject, page, m_composer.pageSize());
    // Only when the selected object offers nothing here is the object drawn at that spot looked
    // up.
    if (arrow.mode == DragMode::Keiner) {
        const QPointF f = m_composer.ToFractions(viewPixel - imageOrigin());
        // The filter lets the hit test find only objects whose Typ is below kTypErsterGenerierter
        // or is one of the two kTypMCFrage types.
        const int index = HitTest(m_document, m_state, f, [](const ObjDataTyp& o) {
            return o.Typ < kTypErsterGenerierter || o.Typ == kTypMCFrage ||
                   o.Typ == kTypMCFrageMitBild;
        });
        arrow = ChooseDragMode(m_document, index, page, m_composer.pageSize());
    }
    return arrow;
}

bool LearningView::editorPress(QMouseEvent* event)
{
    if (!m_state.objectEditorOpen || m_state.exerciseRuns ||
        (event->button() != Qt::LeftButton && event->button() != Qt::MiddleButton))
        return false;
    // Taken where the press is, not where the mouse last hovered: a touch or a pen
    // presses without moving first.
    const QPoint at = event->position().toPoint();
    const DragArrow arrow = arrowAt(at);
    // The press is used up even when it grabs nothing, so with the editor open it never reaches
    // the board or becomes a page click.
    if (arrow.mode == DragMode::Keiner)
        return true;
    // The object is selected even when the tool does not allow dragging it.
    m_state.selectedObject = arrow.index;
    emit objectSelected(arrow.index);
    if (arrowsActive()) {
        m_arrow = arrow;
        m_dragging = true;
        // With the arrow's top-left at (200, 100) and the press at page pixel (205, 104), the
        // offset is (-5, -4); each later move keeps that same distance between the mouse and the
        // corner.
        m_grabOffset = m_arrow.rect.topLeft() - toPagePixel(at);
        update();
    }
    return true;
}

void LearningView::hover(QPoint viewPixel)
{
    const DragArrow arrow = arrowsActive() ? arrowAt(viewPixel) : DragArrow{};
    // The arrow and cursor change, and the view repaints, only when the hovered arrow actually
    // differs.
    if (arrow.mode != m_arrow.mode || arrow.rect != m_arrow.rect) {
        m_arrow = arrow;
        setCursor(arrow.mode == DragMode::Keiner ? Qt::ArrowCursor : Qt::SizeAllCursor);
        update();
    }
}

void LearningView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The overlay keeps covering the whole view at every size.
    if (m_overlay)
        m_overlay->setGeometry(rect());
    Redraw();
}

void LearningView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A redraw put off while hidden is done as soon as the view shows.
    if (m_redrawPending)
        Redraw();
}

void LearningView::updateCursor()
{
    switch (m_state.tool) {
    case kWerkzeugHand:
        setCursor(Qt::OpenHandCursor);
        break;
    case kWerkzeugStift:
    case kWerkzeugBereich:
        setCursor(Qt::CrossCursor);
        break;
    case kWerkzeugRadierer:
        setCursor(Qt::SizeAllCursor);
        break;
    case kWerkzeugStempel:
        setCursor(Qt::PointingHandCursor);
        break;
    case kWerkzeugText:
        setCursor(Qt::IBeamCursor);
        break;
    // kWerkzeugZeiger and any tool not listed get the arrow cursor.
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

void LearningView::mousePressEvent(QMouseEvent* event)
{
    // The right button pans with any tool; the left button pans only with the hand tool.
    const bool pan = event->button() == Qt::RightButton ||
                     (event->button() == Qt::LeftButton && m_state.tool == kWerkzeugHand);
    if (pan) {
        m_panning = true;
        m_lastMouse = event->position().toPoint();
        setCursor(Qt::ClosedHandCursor);
        // Emitted at the press, before the picture has moved at all.
        emit panned();
        return;
    }
    // The object editor goes before the board, so with the editor open no drawing starts.
    if (editorPress(event) || boardPress(event))
        return;
    const QPoint at = event->position().toPoint();
    // A page click needs a left press with the pointer tool or a middle press with any tool, and
    // only when neither the editor nor the board took the press.
    if ((event->button() == Qt::LeftButton && m_state.tool == kWerkzeugZeiger) ||
        event->button() == Qt::MiddleButton)
        emit pageClicked(m_composer.ToFractions(at - imageOrigin()));
}

void LearningView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint now = event->position().toPoint();
    // Dragging goes on only while the left button stays down.
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        const QPoint corner = toPagePixel(now) + m_grabOffset;
        // The arrow's centre is the point moved; a frame moves the box's corner.
        const QPoint target =
            m_arrow.mode == DragMode::Rahmen ? corner + QPoint(4, 4) : corner + QPoint(6, 6);
        // Holding Ctrl passes fine = true to ApplyDrag.
        const bool fine = event->modifiers() & Qt::ControlModifier;
        ApplyDrag(m_document, m_arrow.index, m_arrow.mode,
                  lw::ToFractions(QPointF(target), m_composer.pageSize()), fine,
                  m_composer.pageSize());
        // The whole page is composed again so the moved object shows where it now is.
        Redraw();
        const int index = m_arrow.index;
        // The arrow is looked up again at the target so it follows the object; when none is found
        // there, the index is kept so the next move still drives the same object.
        m_arrow = ChooseDragMode(m_document, index, target, m_composer.pageSize());
        if (m_arrow.mode == DragMode::Keiner)
            m_arrow.index = index;
        emit objectMoved(index);
        return;
    }
    if (boardMove(event))
        return;
    if (!m_panning) {
        hover(now);
        return;
    }
    // Panning moves the composer's window by the mouse's step since the last event; only a repaint
    // follows, no compose.
    m_composer.PanBy(now - m_lastMouse);
    m_lastMouse = now;
    update();
}

void LearningView::mouseReleaseEvent(QMouseEvent* event)
{
    // The board gets the release first, so a stroke or selection ends before a drag or pan is
    // looked at.
    if (boardRelease(event))
        return;
    if (m_dragging) {
        m_dragging = false;
        // After a drag, hovering at the release point picks the arrow and cursor that now apply
        // there.
        hover(event->position().toPoint());
        return;
    }
    // Either button ends a pan, and the cursor goes back to the tool's own.
    if (m_panning && (event->button() == Qt::RightButton || event->button() == Qt::LeftButton)) {
        m_panning = false;
        updateCursor();
    }
}

} // namespace lw
