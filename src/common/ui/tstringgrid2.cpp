/*
 * A QTableWidget whose painting is taken over by a delegate. The delegate asks the grid, at each
 * paint, for the column's alignment and the cell's own colours. The setters only store these
 * values and repaint the viewport, so a change shows at once without touching the items.
 * Alignments live in a sparse map keyed by column. Colours live in a fixed 51 by 51 array, and
 * cells outside it keep the default look. The header view forces left alignment on the fixed row.
 */
#include "tstringgrid2.h"

#include "platform/messages.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QtDebug>

using namespace Qt::StringLiterals;

namespace lw {
namespace {

// Used both for the Messages error and for the debug warning when no Messages is set.
const QString kIndexOutOfRange = u"Gitterindex außerhalb des zulässigen Bereichs"_s;

// The text sits 2 pixels below the cell's top and 2 pixels from its aligned side.
constexpr int kTextInset = 2;

// The fixed row is left-aligned whatever its header items or the column say.
class FixedRowHeader final : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override
    {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        // Set after the base fill, so it overrides any alignment the base class derived.
        option->textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
};

class CellDelegate final : public QStyledItemDelegate {
public:
    explicit CellDelegate(TStringGrid2* grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const bool selected = cell.state & QStyle::State_Selected;
        // Background priority: highlight when selected, otherwise the item's own background brush,
        // otherwise the palette's base.
        QColor back = cell.palette.color(QPalette::Base);
        if (selected)
            back = cell.palette.color(QPalette::Highlight);
        else if (cell.backgroundBrush.style() != Qt::NoBrush)
            back = cell.backgroundBrush.color();
        QColor text = selected ? cell.palette.color(QPalette::HighlightedText)
                               : cell.palette.color(QPalette::Text);
        // The current cell keeps the look that shows where the user is.
        if (index != m_grid->currentIndex()) {
            // Only switched-on colours replace the ones chosen above, and they override the
            // selection colours too.
            const TStringGrid2::CellColours own = m_grid->CellColors(index.row(), index.column());
            if (own.backActive)
                back = own.back;
            if (own.fontActive)
                text = own.font;
        }

        painter->save();
        painter->fillRect(cell.rect, back);
        // The clip keeps a long single line from spilling into the next cell.
        painter->setClipRect(cell.rect);
        painter->setFont(cell.font);
        painter->setPen(text);
        QRect place = cell.rect.adjusted(0, kTextInset, 0, 0);
        int flags = Qt::AlignTop | Qt::TextSingleLine;
        // Any stored value other than 1 or 2 is drawn left-aligned.
        switch (m_grid->ColumnAlignment(index.column())) {
        case TStringGrid2::ColumnCentred:
            flags |= Qt::AlignHCenter;
            break;
        case TStringGrid2::ColumnRight:
            flags |= Qt::AlignRight;
            // Right-aligned text keeps the inset from the right edge instead of the left.
            place.adjust(0, 0, -kTextInset, 0);
            break;
        default:
            flags |= Qt::AlignLeft;
            place.adjust(kTextInset, 0, 0, 0);
            break;
        }
        painter->drawText(place, flags, cell.text);
        painter->restore();
    }

private:
    TStringGrid2* m_grid;
};

} // namespace

TStringGrid2::TStringGrid2(Messages* messages, QWidget* parent)
    : QTableWidget(parent)
    , m_messages(messages)
{
    setHorizontalHeader(new FixedRowHeader(Qt::Horizontal, this));
    setItemDelegate(new CellDelegate(this));
}

int TStringGrid2::ColumnAlignment(int column) const
{
    // The column count is checked first, so a column beyond the last reads as left whatever the
    // map holds.
    if (column < 0 || column >= columnCount())
        return ColumnLeft;
    return m_alignments.value(column, ColumnLeft);
}

bool TStringGrid2::SetColumnAlignment(int column, int alignment)
{
    if (column < 0 || column >= columnCount()) {
        // Without a Messages object the error goes to the debug output instead.
        if (m_messages)
            m_messages->error(kIndexOutOfRange);
        else
            qWarning().noquote() << kIndexOutOfRange;
        return false;
    }
    // Any int is stored; painting treats unknown values as left.
    m_alignments.insert(column, alignment);
    viewport()->update();
    return true;
}

bool TStringGrid2::coloured(int row, int column)
{
    // Rows and columns 0 .. 50 have colour slots.
    return row >= 0 && row < kColouredCells && column >= 0 && column < kColouredCells;
}

TStringGrid2::CellColours TStringGrid2::CellColors(int row, int column) const
{
    // The defaults have both colours switched off, so the delegate ignores their black and white.
    return coloured(row, column) ? m_colours[row][column] : CellColours{};
}

bool TStringGrid2::SetCellColors(int row, int column, const CellColours& colours)
{
    if (!coloured(row, column))
        return false;
    m_colours[row][column] = colours;
    viewport()->update();
    return true;
}

bool TStringGrid2::SetCellFontColor(int row, int column, const QColor& colour)
{
    // Starts from the stored colours so the background setting survives; outside the slots the
    // defaults come back and SetCellColors refuses.
    CellColours colours = CellColors(row, column);
    colours.fontActive = true;
    colours.font = colour;
    return SetCellColors(row, column, colours);
}

bool TStringGrid2::SetCellBackColor(int row, int column, const QColor& colour)
{
    // Likewise keeps the text colour as it was.
    CellColours colours = CellColors(row, column);
    colours.backActive = true;
    colours.back = colour;
    return SetCellColors(row, column, colours);
}

} // namespace lw
