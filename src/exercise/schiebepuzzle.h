#pragma once

#include "exercise/puzzlegeometry.h"

#include <array>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

namespace lw {

class Clock;
class Random;

// The sliding puzzle without its widgets: the picture cut into n × n tiles, the grid of
// tile numbers, the gap and the moves. Tile k belongs at column k mod n, row k div n;
// the tile that belongs in the last cell is left out and its cell is the gap. The
// window shows a panel per tile where tileRect() says and the picture tileImage() holds.
class TSchiebepuzzle {
public:
    TSchiebepuzzle(Random& random, const Clock& clock);

    // Starts a new puzzle of n × n tiles (3..6) from the picture: cuts the tiles, shuffles
    // them by sliding the gap, places them, and takes the start tick.
    void BuildPuzzle(int n, bool neighboursOnly, const QImage& picture,
                     const PuzzleGeometry& geometry);
    // A new tile size and grid offset (the window changed size): the tiles are cut anew
    // and keep their cells.
    void Relayout(const PuzzleGeometry& geometry);

    enum class Click { Ignored, Moved, Solved };
    // A tile was pressed: a movable tile changes places with the gap. Solved when this
    // move put every tile in place; after that the puzzle takes no more moves.
    Click TileClicked(int tile);

    bool built() const { return m_n > 0; }
    bool solved() const { return built() && m_misplaced == 0; }
    int columns() const { return m_n; }
    int rows() const { return m_n; }
    int tileCount() const { return m_n * m_n; }
    bool neighboursOnly() const { return m_neighboursOnly; }
    const PuzzleGeometry& geometry() const { return m_geometry; }

    // The tile number at a cell.
    int tileAt(int column, int row) const { return m_grid[column][row]; }
    // The cell a tile lies in now, and the one it belongs in.
    QPoint cellOf(int tile) const;
    QPoint homeOf(int tile) const { return {tile % m_n, tile / m_n}; }
    QPoint gap() const { return {m_gapColumn, m_gapRow}; }
    int gapTile() const { return m_gapTile; }
    // Whether pressing the tile would move it: never the gap's own tile; with neighbours
    // only a tile next to the gap (not diagonally), otherwise any tile.
    bool IsMovable(int tile) const;

    int moves() const { return m_moves; }
    int inPlace() const { return m_inPlace; }
    int misplaced() const { return m_misplaced; }
    qint64 startTick() const { return m_startTick; }

    // Where the tile's panel lies on the exercise panel: its cell's place, one pixel
    // wider and higher than the grid step.
    QRect tileRect(int tile) const;
    // The tile's part of the picture at the size of its panel's inside (3 pixels less
    // than the grid step); null when the tile is too small for a picture.
    const QImage& tileImage(int tile) const { return m_images[tile]; }

    // The cells the gap went through while the shuffle slid it, in order, starting at
    // its home cell: pressing the tiles at these cells from the last to the first undoes
    // the shuffle.
    const QList<QPoint>& shuffleTrail() const { return m_trail; }

private:
    void shuffle();
    void slideGap(int column, int row);
    void count();
    void cutTiles();

    Random& m_random;
    const Clock& m_clock;
    QImage m_picture;
    PuzzleGeometry m_geometry;
    int m_n = 0;
    std::array<std::array<int, kPuzzleMaxTeile>, kPuzzleMaxTeile> m_grid{};
    int m_gapColumn = 0;
    int m_gapRow = 0;
    int m_gapTile = 0;
    bool m_neighboursOnly = true;
    int m_moves = 0;
    int m_inPlace = 0;
    int m_misplaced = 0;
    qint64 m_startTick = 0;
    QList<QImage> m_images;
    QList<QPoint> m_trail;
};

// The texts of the puzzle's status strip.
struct PuzzleStatusTexts {
    QString right; // tiles in place
    QString of;    // "von  " + the number of cells
    QString wrong; // tiles out of place
    QString share; // in place as a percentage with one decimal
    QString moves;
    QString clock; // "mm:ss" since the start
};
PuzzleStatusTexts PuzzleStatus(const TSchiebepuzzle& puzzle, qint64 now);

} // namespace lw
