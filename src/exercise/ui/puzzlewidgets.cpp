/*
 * Provides the two widgets of the sliding puzzle screen. Each tile reports a left press together
 * with its index. The board beneath the tiles paints the light background and the frame, and
 * accepts mouse and key events itself.
 */
#include "puzzlewidgets.h"

#include "common/ui/controlpainting.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lw {

namespace {

const QColor kBoardColour(240, 240, 240);
const QColor kFrameColour(219, 219, 212);
// The picture starts inside the border and the bevel.
constexpr int kPictureInset = 2;

} // namespace

PuzzleTile::PuzzleTile(int tile, QWidget* parent)
    : THoverPanel(parent)
    , m_tile(tile)
{
    // Object names follow the tile index: SPuzzlePan0, SPuzzlePan1, and so on.
    setObjectName(QStringLiteral("SPuzzlePan%1").arg(tile));
    SetNormColor(Qt::white);
    SetHoverActive(false);
    SetBorderWidth(1);
    SetBevelOuter(Bevel::Raised);
    SetBevelWidth(1);
    SetBitmapLeft(kPictureInset);
    SetBitmapTop(kPictureInset);
}

void PuzzleTile::mousePressEvent(QMouseEvent* event)
{
    // Other buttons go straight to QWidget's handler, bypassing THoverPanel's.
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    emit pressed(m_tile);
}

PuzzleBoard::PuzzleBoard(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SPuzzleBoard"));
    setFocusPolicy(Qt::StrongFocus);
}

void PuzzleBoard::setFrame(const QRect& frame)
{
    m_frame = frame;
    update();
}

void PuzzleBoard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kBoardColour);
    // The frame is drawn only after setFrame has given a non-empty rectangle.
    if (!m_frame.isEmpty())
        DrawFrame(p, m_frame, kFrameColour);
}

void PuzzleBoard::mousePressEvent(QMouseEvent* event)
{
    // Accepting the event keeps it from propagating to the exercise panel beneath the board.
    event->accept();
}

void PuzzleBoard::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void PuzzleBoard::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

} // namespace lw
