/*
 * Prints a text table in units of 0.1 mm. The page frame comes from the paper's size and offsets,
 * and the font's pixel height comes from GridFontHeight for the usable width. LayoutGrid gives
 * each row a page and a y position, and it also gives the column edges. Rows are drawn in order,
 * and a new page starts when a row's page differs from the current one. A line goes under the last
 * fixed row.
 */
#include "printgrid.h"

#include "common/texttable.h"
#include "common/ui/printermapping.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// The frame around a printed table, from the paper edge, in 0.1 mm.
constexpr int kPrintMargin = 150;

PageFrame pageFrame(const PrinterPaper& paper)
{
    PageFrame frame;
    // With a 5 mm physical offset, the margin of 150 tenths becomes 150 - 50 = 100 in printing
    // coordinates.
    frame.left = FromPaperEdge(kPrintMargin, paper.offsetX);
    frame.top = FromPaperEdge(kPrintMargin, paper.offsetY);
    // Both side margins come off the whole paper width, whatever the offset.
    frame.usableWidth = paper.width - 2 * kPrintMargin;
    // Compared with printing coordinates as they are: on a printer with a large offset
    // the last row may come closer to the paper's bottom edge.
    frame.bottomLimit = paper.height - 2 * kPrintMargin;
    return frame;
}

void drawCell(QPainter& painter, const QString& text, int alignment, int left, int right, int y,
              int rowHeight)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal width = metrics.horizontalAdvance(text);
    qreal x = left;
    // A centred cell with left 100, right 300 and text width 50 starts at x = 200 - 25 = 175.
    if (alignment == TextTable::Centred)
        x = (left + right) / 2 - width / 2;
    else if (alignment == TextTable::Right)
        x = right - width;
    // The clip cuts text wider than its column at the cell edges instead of letting it run into
    // the neighbour.
    painter.setClipRect(QRect(left, y, right - left, rowHeight));
    // drawText takes the baseline, so the ascent is added to put the text's top at y.
    painter.drawText(QPointF(x, y + metrics.ascent()), text);
    // Clipping goes off again so later cells and the header line are not cut.
    painter.setClipping(false);
}

} // namespace

void PrintGrid(QPrinter& printer, const TextTable& table)
{
    QPainter painter;
    // A printer that cannot start prints nothing, and no message is shown here.
    if (!painter.begin(&printer))
        return;
    ApplyPrinterMapping(painter, printer);
    const PageFrame frame = pageFrame(MeasurePaper(printer));

    QFont font(u"Arial"_s);
    // The pixel size is kept at least 1 whatever GridFontHeight returns.
    font.setPixelSize(qMax(1, GridFontHeight(table, frame.usableWidth)));
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    const int rowHeight = QFontMetrics(font, painter.device()).height();

    const GridLayout layout = LayoutGrid(table, frame, rowHeight);
    const int columns = static_cast<int>(table.colWidths.size());
    int page = 0;
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        const GridRowPlacement place = layout.rows.at(r);
        // Page 0 is already open after begin, so a new page starts only when a row's page changes.
        if (place.page != page) {
            printer.newPage();
            page = place.page;
        }
        const QStringList& cells = table.rows.at(r);
        // Cells past the column count and the missing cells of a short row are skipped.
        for (int c = 0; c < columns && c < cells.size(); ++c)
            drawCell(painter, cells.at(c), table.alignment(c), layout.columnEdges.at(c),
                     layout.columnEdges.at(c + 1), place.y, rowHeight);
        // The line spans from the first to the last column edge. With fixedRows 0 no row matches
        // and no line is drawn.
        if (r == table.fixedRows - 1)
            painter.drawLine(layout.columnEdges.constFirst(), place.y + rowHeight,
                             layout.columnEdges.constLast(), place.y + rowHeight);
    }
    painter.end();
}

} // namespace lw
