#pragma once

#include "board/boardtools.h"
#include "board/stamps.h"
#include "board/strokepainter.h"

#include <optional>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

namespace lw {

// Where the view stood when an undo copy was taken, so that undo can put it back.
struct BoardViewPlace {
    int zoomStep = 0;
    QPointF windowTopLeft;
    bool operator==(const BoardViewPlace&) const = default;
};

// The drawing tools at work on the view picture: the tool step on press, move and
// release, the rubber band of the shapes, the one undo. It draws into whatever view
// picture it is handed; the clean page (the composed page before any drawing) and the
// view's offset on it give the eraser what to restore.
class Blackboard {
public:
    BoardChoice choice;
    StampTable stamps;

    // The page as it was composed, and where the view's top left lies on it.
    void setCleanPage(const QImage* cleanPage, QPoint viewOffset);

    // The left button went down with a drawing tool: takes the undo copy, then runs the
    // tool step. Returns the rectangle of the view that changed.
    QRect Press(QImage& view, QPoint p, const BoardViewPlace& place);
    // The mouse moved; leftDown while the left button is held.
    QRect Move(QImage& view, QPoint p, bool leftDown);
    QRect Release(QImage& view, QPoint p);

    // Writes a line of text with its top left at p, in the colour and text size.
    QRect WriteText(QImage& view, QPoint topLeft, const QString& text);

    // Takes the undo copy without drawing (before removing all drawings).
    void SaveUndo(const QImage& view, const BoardViewPlace& place);
    bool undoPossible() const { return m_undo.has_value(); }
    // Gives the saved copy and where the view stood; nothing when there is none.
    // One level only: the copy is used up.
    std::optional<std::pair<QImage, BoardViewPlace>> TakeUndo();
    // Panning moves the drawings with the page, so an old copy would no longer fit.
    void ForgetUndo() { m_undo.reset(); }
    // A tool change or a new picture ends any shape being dragged.
    void ResetStroke();

    // Rises with every change to the picture (drawing, undo); the chronicle compares it
    // to tell whether the board was stored as it is.
    quint64 generation() const { return m_generation; }
    void markChanged() { ++m_generation; }

private:
    QRect step(QImage& view, QPoint p, bool down);
    QRect freehand(QImage& view, QPoint p);
    QRect shape(QImage& view, QPoint p, bool down);
    QRect erase(QImage& view, QPoint p);
    QRect changed(QRect rect);

    StrokePainter m_painter;
    const QImage* m_cleanPage = nullptr;
    QPoint m_viewOffset;

    std::optional<QPoint> m_previous;   // the stroke's last point
    std::optional<QPoint> m_shapeStart; // where the shape's drag began
    std::optional<QPoint> m_rubberBand; // the end of the rubber band on the picture
    bool m_stampPlaced = false;
    bool m_pressed = false;

    struct Undo {
        QImage picture;
        BoardViewPlace place;
    };
    std::optional<Undo> m_undo;
    quint64 m_generation = 0;
};

} // namespace lw
