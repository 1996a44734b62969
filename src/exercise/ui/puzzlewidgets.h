#pragma once

#include "common/ui/thoverpanel.h"
#include "exercise/puzzlegeometry.h"

#include <QWidget>

namespace lw {

// One tile of the sliding puzzle: a white panel with a border and a raised bevel that
// shows its part of the picture inside them. Pressing it with the left button is the
// move; the tile does not light up under the mouse.
class PuzzleTile : public THoverPanel {
    Q_OBJECT
public:
    PuzzleTile(int tile, QWidget* parent);
    int tile() const { return m_tile; }

signals:
    void pressed(int tile);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_tile;
};

// The ground the tiles lie on: it covers the exercise panel in light grey with a frame
// around the grid, and takes the clicks and keys beside the tiles so that nothing of
// the exercise beneath answers them.
class PuzzleBoard : public QWidget {
    Q_OBJECT
public:
    explicit PuzzleBoard(QWidget* parent);
    void setFrame(const QRect& frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect m_frame;
};

} // namespace lw
