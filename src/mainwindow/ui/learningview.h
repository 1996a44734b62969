#pragma once

#include "mainwindow/positiondrag.h"
#include "page/pagecomposer.h"
#include "page/viewstate.h"

#include <QWidget>

namespace lw {

class BoardSession;
class Document;

// The learning view: shows the composer's view image and forwards the mouse. Panning
// (the hand tool, or the right button with any tool) moves the visible window only;
// everything else is decided by whoever listens to pageClicked.
class LearningView : public QWidget {
    Q_OBJECT
public:
    LearningView(Document& document, ViewState& state, PageComposer& composer,
                 QWidget* parent = nullptr);

    void Redraw();
    // While held, Redraw only notes that the page is out of date; releasing the hold
    // composes it once. The window holds its view from showing until start-up has read
    // its document, so that the page is composed once, for the page that shows.
    void HoldRedraws(bool hold);
    void PartialRedraw();
    void setOverlay(QWidget* overlay);
    // The page is drawn into the left `width` pixels only (the exercise keeps its card
    // column free); 0 gives it the whole view again.
    void setPictureWidth(int width);
    // The sliding puzzle lays its own picture over the view; the page then stays hidden.
    void setPictureHidden(bool hidden);
    // Where the view image lies in the widget.
    QRect imageRect() const { return {imageOrigin(), m_composer.viewImage().size()}; }

    // The blackboard draws with the pens, eraser and stamp, and the area tool selects.
    void setBoard(BoardSession* board) { m_board = board; }
    // After a tool change: the cursor follows, a selection and a shape in the making go.
    // The page is not composed again, so the drawings stay.
    void ToolChanged();
    // The selected area in view-image pixels (right and bottom excluded); empty when
    // there is none.
    QRect selection() const;
    void ClearSelection();
    // The view picture with its drawings, as printed, saved and copied.
    const QImage& viewImage() const { return m_composer.viewImage(); }

signals:
    // A left click with the pointer tool or a middle click with any tool, in fractions
    // of the page.
    void pageClicked(QPointF fractions);
    // The object editor's selection follows a grabbed position arrow.
    void objectSelected(int index);
    // An object was moved by its arrow; the editor's fields show the new values.
    void objectMoved(int index);
    // A press with the text tool, in widget pixels: the text field goes there.
    void textRequested(QPoint at);
    // A drawing, an eraser stroke or a stamp changed the board.
    void boardDrawn();
    // The picture was panned (the board's undo is gone).
    void panned();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint imageOrigin() const;
    QSize pictureArea() const;
    void updateCursor();
    bool arrowsActive() const;
    QPoint toPagePixel(QPoint viewPixel) const;
    void hover(QPoint viewPixel);
    // What a press at the view pixel grabs while the object editor is open.
    DragArrow arrowAt(QPoint viewPixel) const;
    // With the object editor open a press selects the object under the mouse, whatever
    // the tool; with the pointer it also starts dragging it.
    bool editorPress(QMouseEvent* event);
    bool drawingActive() const;
    void showDrawn(QRect viewRect);
    bool boardPress(QMouseEvent* event);
    bool boardMove(QMouseEvent* event);
    bool boardRelease(QMouseEvent* event);
    void paintSelection(QPainter& p) const;
    QRect selectionLabelRect() const;

    Document& m_document;
    ViewState& m_state;
    PageComposer& m_composer;
    QWidget* m_overlay = nullptr;
    int m_pictureWidth = 0;
    bool m_pictureHidden = false;
    // Composes the page for the view's size; false when there is no room for one.
    bool compose();

    // A redraw was asked for while the view was hidden or held.
    bool m_redrawPending = false;
    bool m_held = false;
    bool m_panning = false;
    QPoint m_lastMouse;
    DragArrow m_arrow;
    bool m_dragging = false;
    QPoint m_grabOffset; // from the mouse to the arrow's corner, in page pixels

    BoardSession* m_board = nullptr;
    bool m_drawing = false;
    // The area tool: corners in view-image pixels, the crosshair, a label being dragged.
    QPoint m_selStart{-1, -1};
    QPoint m_selEnd{-1, -1};
    bool m_selecting = false;
    bool m_selMoved = false;
    bool m_labelDrag = false;
    QPoint m_labelGrab;
    QPoint m_crosshair{-1, -1};
};

} // namespace lw
