/*
 * Press, Move and Release each check for a drawing tool and then go through step, which picks
 * freehand, shape, eraser or stamp by the chosen tool and pen. Press takes the undo copy before
 * drawing, and Release ends the press. Each path returns the view rectangle it touched, and
 * passing that rectangle through changed raises the generation when it is not empty. Shapes show
 * an inverted rubber band while they are dragged and are filled only on release. The eraser copies
 * pixels back from the clean page.
 */
#include "board/blackboard.h"

#include "board/boardshapes.h"
#include "common/rounding.h"
#include "common/screenpoints.h"

#include <QFontMetrics>
#include <QPainter>

namespace lw {

namespace {

// Pens from kStiftLinie through kStiftAnzahl, both ends included, draw shapes by dragging rather
// than freehand.
bool isShapePen(int pen)
{
    return pen >= kStiftLinie && pen <= kStiftAnzahl;
}

} // namespace

void Blackboard::setCleanPage(const QImage* cleanPage, QPoint viewOffset)
{
    m_cleanPage = cleanPage;
    m_viewOffset = viewOffset;
}

void Blackboard::SaveUndo(const QImage& view, const BoardViewPlace& place)
{
    m_undo = Undo{view.copy(), place};
}

std::optional<std::pair<QImage, BoardViewPlace>> Blackboard::TakeUndo()
{
    if (!m_undo)
        return std::nullopt;
    // The restored picture counts as a change. Resetting the stroke keeps a rubber band or shape
    // start left from before from being drawn onto it.
    auto result = std::make_pair(std::move(m_undo->picture), m_undo->place);
    m_undo.reset();
    ResetStroke();
    markChanged();
    return result;
}

void Blackboard::ResetStroke()
{
    m_previous.reset();
    m_shapeStart.reset();
    m_rubberBand.reset();
    m_stampPlaced = false;
    m_pressed = false;
}

QRect Blackboard::changed(QRect rect)
{
    if (!rect.isEmpty())
        markChanged();
    return rect;
}

QRect Blackboard::Press(QImage& view, QPoint p, const BoardViewPlace& place)
{
    if (!choice.isDrawingTool())
        return {};
    SaveUndo(view, place);
    m_pressed = true;
    return step(view, p, true);
}

QRect Blackboard::Move(QImage& view, QPoint p, bool leftDown)
{
    if (!choice.isDrawingTool())
        return {};
    // A press that began elsewhere (a pan, a dialog) does not draw.
    return step(view, p, leftDown && m_pressed);
}

QRect Blackboard::Release(QImage& view, QPoint p)
{
    if (!choice.isDrawingTool())
        return {};
    m_stampPlaced = false;
    m_pressed = false;
    // Forgetting the last point keeps the next freehand press from being joined to this stroke.
    // Shape pens work from m_shapeStart instead.
    if (!(choice.tool == kWerkzeugStift && isShapePen(choice.pen)))
        m_previous.reset();
    // With down false, only a shape pen draws here: it fills the finished shape.
    return step(view, p, false);
}

QRect Blackboard::step(QImage& view, QPoint p, bool down)
{
    switch (choice.tool) {
    case kWerkzeugStift:
        if (isShapePen(choice.pen))
            return shape(view, p, down);
        return down ? freehand(view, p) : QRect();
    case kWerkzeugRadierer:
        return down ? erase(view, p) : QRect();
    case kWerkzeugStempel:
        // One stamp per press. Release clears m_stampPlaced, so holding the button and moving
        // places no more stamps.
        if (!down || m_stampPlaced)
            return {};
        m_stampPlaced = true;
        return changed(DrawStamp(view, p, stamps, choice.stamp, StampPoints(choice.size),
                                 ColourRgb(choice.colour)));
    default:
        return {};
    }
}

QRect Blackboard::freehand(QImage& view, QPoint p)
{
    // On the first point of a stroke there is no previous point, so the segment runs from p to p
    // itself.
    const QPoint from = m_previous.value_or(p);
    m_previous = p;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    AddThickSegment(path, from, p, PenWidth(choice.size), Caps::Start);
    return changed(m_painter.Fill(view, path, choice.colour));
}

QRect Blackboard::shape(QImage& view, QPoint p, bool down)
{
    const int width = PenWidth(choice.size);
    const int head = ArrowHeadLength(width);
    QRect dirty;
    // The old rubber band is inverted again to take it off before the new one is drawn. This
    // region counts as dirty but not as a change.
    if (m_rubberBand && m_shapeStart) {
        dirty |=
            m_painter.Invert(view, RubberBandPath(choice.pen, *m_shapeStart, *m_rubberBand, head));
        m_rubberBand.reset();
    }
    if (down) {
        if (!m_shapeStart)
            m_shapeStart = p;
        dirty |= m_painter.Invert(view, RubberBandPath(choice.pen, *m_shapeStart, p, head));
        m_rubberBand = p;
        return dirty;
    }
    // A release with no drag start, for example after a press with another tool, draws nothing.
    if (m_shapeStart) {
        dirty |= changed(m_painter.Fill(view, ShapePath(choice.pen, *m_shapeStart, p, width, head),
                                        choice.colour));
        m_shapeStart.reset();
    }
    return dirty;
}

QRect Blackboard::erase(QImage& view, QPoint p)
{
    if (!m_cleanPage || m_cleanPage->isNull())
        return {};
    const int side = EraserSide(choice.size);
    // For example, side 10 at p (3,4) gives x from -2 to 7 and y from -1 to 8, which is clipped to
    // 8 by 9 pixels at the view's origin.
    const QRect square = QRect(p.x() - side / 2, p.y() - side / 2, side, side) & view.rect();
    if (square.isEmpty())
        return {};
    QPainter painter(&view);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The source rectangle is moved by the view offset into page coordinates. Source mode replaces
    // the pixels rather than blending over the drawing.
    painter.drawImage(square.topLeft(), *m_cleanPage, square.translated(m_viewOffset));
    return changed(square);
}

QRect Blackboard::WriteText(QImage& view, QPoint topLeft, const QString& text)
{
    if (text.isEmpty() || view.isNull())
        return {};
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(PointsToPixels(TextPoints(choice.size)));
    const QFontMetrics metrics(font);
    const QRect box(topLeft, QSize(metrics.horizontalAdvance(text) + 2, metrics.height()));
    QPainter p(&view);
    p.setFont(font);
    p.setPen(QColor::fromRgb(ColourRgb(choice.colour)));
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    // The margin of 2 pixels on each side covers glyphs that reach past the measured box.
    return changed(box.adjusted(-2, -2, 2, 2) & view.rect());
}

} // namespace lw
