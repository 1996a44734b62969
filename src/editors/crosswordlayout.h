#pragma once

#include "document/document.h"
#include "document/documentlayout.h"

#include <QRect>
#include <QString>

namespace lw {

// Where a crossword lies on a page, in pixels.
struct CrosswordGeometry {
    int firstColumn = 0; // bounding box of the used cells in the 30 x 30 grid
    int firstRow = 0;
    int columns = 1;
    int rows = 1;
    double cell = 0;     // side of a square cell
    double left = 0;     // the grid's top left corner
    double top = 0;
    QRectF clues;        // the clue list
    // Top left corner of cell (column, row) of the whole grid.
    QPointF cellCorner(int column, int row) const
    {
        return {left + (column - firstColumn) * cell, top + (row - firstRow) * cell};
    }
};

CrosswordGeometry CrosswordGeometryFor(const HeaderDataTyp& header, QSize page);

// Whether a grid cell marks the start of words ("#W8", "#S3", "#W2S5").
bool IsMarkerCell(const QString& cell);

// The text size of the letter fields: round(30 / m × 2 − 5) with m the larger side of
// the bounding box less one (at least 1).
int CrosswordFsize(int columns, int rows);

// The clue list as drawn: " " and a blank line, then "W" + n + ": " + clue and a blank
// line for every clue that is set; empty when no clue is set. prefix is "W" or "S".
QString CrosswordClueText(const QString& prefix, const Beschreibungen& clues);

// The layout of crossword documents (DokTyp 6): with a painter it draws the letter
// cells, the markers and the clue list; with createObjects it makes one kind-60 field
// per letter cell, row by row. Without, it moves the fields to where this page puts
// their cells. Does nothing for other types.
void CrosswordLayout(Document& doc, bool createObjects, const LayoutTarget& target);

} // namespace lw
