#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace lw {

// A text table as a window shows it: the rows from top to bottom (the fixed header rows
// first), each column's width in screen pixels and its alignment.
struct TextTable {
    enum Alignment { Left = 0, Centred = 1, Right = 2 };

    QList<QStringList> rows;
    int fixedRows = 1;
    QList<int> colWidths;
    // Per column; a column without an entry is left-aligned.
    QList<int> alignments;

    int alignment(int column) const { return alignments.value(column, Left); }
};

// The whole table as text: cells separated by a TAB, every row ended by CR LF.
QString GridAsText(const TextTable& table);

// The part of a page a printed table may use, in 0.1 mm printing coordinates.
struct PageFrame {
    int left = 0;
    int top = 0;
    int usableWidth = 0;
    int bottomLimit = 0;
};

// Where a printed row goes.
struct GridRowPlacement {
    int page = 0;
    int y = 0;
};

// A printed table: its character height, the column edges (one more than there are
// columns, starting at the left margin) and the place of every row. The header line is
// drawn under row fixedRows - 1.
struct GridLayout {
    int fontHeight = 0;
    QList<int> columnEdges;
    QList<GridRowPlacement> rows;
    int pageCount = 0;
};

// The character height in 0.1 mm of the printed table: the narrower the table is on
// screen, the larger the print, up to 4 mm.
int GridFontHeight(const TextTable& table, int usableWidth);

// Lays the table out on pages of the given frame with rows rowHeight high. The columns
// keep their on-screen proportions across the usable width; a row that would reach below
// the bottom limit starts a new page, without repeating the header.
GridLayout LayoutGrid(const TextTable& table, PageFrame frame, int rowHeight);

} // namespace lw
