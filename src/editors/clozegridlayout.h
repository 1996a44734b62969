#pragma once

#include "document/documentlayout.h"

#include <QList>

namespace lw {

class Document;

// The geometry of a tabular cloze on a page, in pixels.
struct ClozeGridGeometry {
    int rows = 0;
    int columns = 0;
    int left = 0;      // left margin
    int top = 0;       // top margin
    int gap = 0;       // between two columns
    int cellWidth = 0; // C
    int rowPitch = 0;  // R
    int cellX(int column) const { return left + column * (cellWidth + gap); }
};

ClozeGridGeometry ClozeGridGeometryFor(const Document& doc, const LayoutTarget& target);

// The height a cell of a given kind takes (text cells excepted, which their text
// decides); 0 for a kind the tabular cloze does not know.
int ClozeCellHeight(qint32 art, qint32 groesse, const ClozeGridGeometry& grid, QSize page);

// Lays out the first rows x columns cells of a tabular cloze: text cells wrap at the
// cell's edge with their gaps as kind-3 objects, query texts become kind 34, pictures
// 31..33; draws the grid lines. Gives the top of each row and, last, the grid's bottom.
QList<int> ClozeGridLayout(Document& doc, bool createObjects, const LayoutTarget& target);

} // namespace lw
