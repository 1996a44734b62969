#pragma once

#include <array>
#include <QColor>
#include <QHash>
#include <QTableWidget>

namespace lw {

class Messages;

// A text table with an alignment per column and, for the first cells, a text and a
// background colour per cell. The header row is the fixed row: always left-aligned.
// Cells are addressed as in QTableWidget: row first, then column.
class TStringGrid2 : public QTableWidget {
    Q_OBJECT
public:
    // Only the first kColouredCells rows and columns can have colours of their own.
    static constexpr int kColouredCells = 51;

    enum ColumnAlign { ColumnLeft = 0, ColumnCentred = 1, ColumnRight = 2 };

    struct CellColours {
        bool fontActive = false;
        QColor font = Qt::black;
        bool backActive = false;
        QColor back = Qt::white;
    };

    // messages hears of a column alignment that cannot be set.
    explicit TStringGrid2(Messages* messages, QWidget* parent = nullptr);

    void SetMessages(Messages* messages) { m_messages = messages; }

    // 0 left, 1 centred, 2 right; 0 for a column without one or beyond the last.
    int ColumnAlignment(int column) const;
    // A column beyond the last is refused with an error message.
    bool SetColumnAlignment(int column, int alignment);

    // The default colours for a cell outside the coloured ones.
    CellColours CellColors(int row, int column) const;
    // Each returns false, changing nothing, for a cell outside the coloured ones.
    bool SetCellColors(int row, int column, const CellColours& colours);
    // Switches the cell's text colour on with colour.
    bool SetCellFontColor(int row, int column, const QColor& colour);
    // Switches the cell's background colour on with colour.
    bool SetCellBackColor(int row, int column, const QColor& colour);

private:
    static bool coloured(int row, int column);

    Messages* m_messages;
    QHash<int, int> m_alignments;
    std::array<std::array<CellColours, kColouredCells>, kColouredCells> m_colours{};
};

} // namespace lw
