#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lw {

// The sliding puzzle has 3 × 3 up to 6 × 6 tiles.
constexpr int kPuzzleMinTeile = 3;
constexpr int kPuzzleMaxTeile = 6;

// Where the tile grid lies on the exercise panel and how large one tile is, in pixels.
struct PuzzleGeometry {
    int left = 0;
    int top = 0;
    int tileWidth = 1;
    int tileHeight = 1;

    QSize tileSize() const { return {tileWidth, tileHeight}; }
    QPoint offset() const { return {left, top}; }
    friend bool operator==(const PuzzleGeometry&, const PuzzleGeometry&) = default;
};

// The grid of n × n tiles for a picture on a panel: the picture's side that is the
// wider in proportion to the panel takes the panel's size less 20 pixels, the other
// follows the picture's proportions, and the grid is centred. A tile is at least one
// pixel wide and high, even for a very wide picture or a panel too small for the grid.
// A picture without pixels is cut as a square.
PuzzleGeometry PuzzleGeometryFor(QSize panel, QSize picture, int n);

// The pixels the frame around the grid covers: from the grid's top left corner to the
// outer edge of the last tile, whose border it shares (a tile is one pixel wider and
// higher than the grid step).
QRect PuzzleFrame(const PuzzleGeometry& geometry, int n);

// The part of the picture that tile (column, row) of an n × n cut shows: its share of
// the picture less one pixel on each side, so neighbouring tiles do not repeat a line.
// Empty for a picture too small to give the tile any pixel.
QRect TileSourceRect(QSize picture, int n, int column, int row);

} // namespace lw
