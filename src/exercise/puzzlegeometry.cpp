#include "exercise/puzzlegeometry.h"

#include "common/rounding.h"

#include <algorithm>

namespace lw {

PuzzleGeometry PuzzleGeometryFor(QSize panel, QSize picture, int n)
{
    n = std::clamp(n, kPuzzleMinTeile, kPuzzleMaxTeile);
    const qint64 w = picture.isEmpty() ? 1 : picture.width();
    const qint64 h = picture.isEmpty() ? 1 : picture.height();
    const qint64 panelW = panel.width();
    const qint64 panelH = panel.height();
    PuzzleGeometry g;
    // w / h > W / H, compared without rounding.
    if (w * panelH > panelW * h) {
        g.tileWidth = std::max(1, int((panelW - 20) / n));
        g.tileHeight = std::max<int>(1, int(g.tileWidth * h / w));
    } else {
        g.tileHeight = std::max(1, int((panelH - 20) / n));
        g.tileWidth = std::max<int>(1, int(g.tileHeight * w / h));
    }
    // Division truncates towards zero, so a grid wider than a tiny panel still centres.
    g.left = int((panelW - qint64(n) * g.tileWidth) / 2);
    g.top = int((panelH - qint64(n) * g.tileHeight) / 2);
    return g;
}

QRect PuzzleFrame(const PuzzleGeometry& geometry, int n)
{
    return QRect(geometry.left, geometry.top, n * geometry.tileWidth + 1,
                 n * geometry.tileHeight + 1);
}

namespace {

// The n-th part number k of length, rounded: the product is exact in a double and the
// quotient exact wherever it is a half, so halves go to the even neighbour reliably.
int partEdge(int k, int n, int length)
{
    return roundHalfEven(double(k) * double(length) / double(n));
}

} // namespace

QRect TileSourceRect(QSize picture, int n, int column, int row)
{
    const int x1 = partEdge(column, n, picture.width()) + 1;
    const int x2 = partEdge(column + 1, n, picture.width()) - 1;
    const int y1 = partEdge(row, n, picture.height()) + 1;
    const int y2 = partEdge(row + 1, n, picture.height()) - 1;
    // The far edges are exclusive.
    return QRect(x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1));
}

} // namespace lw
