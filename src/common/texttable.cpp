#include "texttable.h"

#include "common/rounding.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

constexpr int kMaxFontHeight = 40;

int totalWidth(const TextTable& table)
{
    return std::accumulate(table.colWidths.cbegin(), table.colWidths.cend(), 0);
}

} // namespace

QString GridAsText(const TextTable& table)
{
    QString text;
    for (const QStringList& row : table.rows)
        text += row.join(u'\t') + u"\r\n"_s;
    return text;
}

int GridFontHeight(const TextTable& table, int usableWidth)
{
    const int total = totalWidth(table);
    if (total <= 0)
        return kMaxFontHeight;
    const int h = roundHalfEven(20000.0 / total * usableWidth / 1800.0);
    return std::min(kMaxFontHeight, h);
}

GridLayout LayoutGrid(const TextTable& table, PageFrame frame, int rowHeight)
{
    GridLayout layout;
    const int total = totalWidth(table);
    layout.fontHeight = GridFontHeight(table, frame.usableWidth);

    int x = frame.left;
    layout.columnEdges.append(x);
    for (int width : table.colWidths) {
        // Each column is rounded on its own, so the right edge may lie a unit or two
        // off the usable width.
        if (total > 0)
            x += roundHalfEven(static_cast<double>(width) / total * frame.usableWidth);
        layout.columnEdges.append(x);
    }

    int page = 0;
    int y = frame.top;
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        // Checked before a further row only, so a full page leaves no empty page behind.
        if (row > 0 && y + rowHeight > frame.bottomLimit) {
            ++page;
            y = frame.top;
        }
        layout.rows.append({page, y});
        y += rowHeight;
    }
    layout.pageCount = page + 1;
    return layout;
}

} // namespace lw
