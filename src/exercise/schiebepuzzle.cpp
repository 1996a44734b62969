/*
 * Holds the sliding puzzle's state. BuildPuzzle clamps the size, lays the tile numbers in their
 * home cells and puts the gap in the last cell. It then cuts the picture into tile images,
 * shuffles by random gap slides, resets the move count and takes the start tick. TileClicked swaps
 * a movable tile with the gap and recounts. count() keeps m_inPlace and m_misplaced current, and
 * solved() rests on them. The grid is indexed [column][row], and the gap's tile number moves with
 * the gap on every swap. PuzzleStatus turns this state into the status strip texts.
 */
#include "exercise/schiebepuzzle.h"

#include "exercise/exerciseclock.h"
#include "exercise/keyfigures.h"
#include "platform/clock.h"
#include "platform/random.h"

#include <algorithm>
#include <cstdlib>
#include <QPainter>

namespace lw {

namespace {

// The four ways the gap slides, as (column, row) steps, in the order they are drawn.
constexpr std::array<QPoint, 4> kSlides{QPoint(1, 0), QPoint(0, -1), QPoint(-1, 0), QPoint(0, 1)};

// A fair generator leaves the grid in at most half of its draws, so this many misses in
// a row only come from one that keeps giving the same number; the slide then takes the
// first way that stays inside, so the shuffle ends whatever the generator does.
constexpr int kMissesBeforeFallback = 64;
constexpr int kShufflesBeforeFallback = 16;

} // namespace

TSchiebepuzzle::TSchiebepuzzle(Random& random, const Clock& clock)
    : m_random(random)
    , m_clock(clock)
{}

void TSchiebepuzzle::BuildPuzzle(int n, bool neighboursOnly, const QImage& picture,
                                 const PuzzleGeometry& geometry)
{
    // Any requested size is forced into the allowed range.
    m_n = std::clamp(n, kPuzzleMinTeile, kPuzzleMaxTeile);
    m_neighboursOnly = neighboursOnly;
    m_picture = picture;
    m_geometry = geometry;
    // Example: with n = 3, cell (2, 1) holds tile 5.
    for (int c = 0; c < m_n; ++c)
        for (int r = 0; r < m_n; ++r)
            m_grid[c][r] = r * m_n + c;
    m_gapColumn = m_n - 1;
    m_gapRow = m_n - 1;
    // This is n·n-1, the number of the gap's home cell. It stays in the gap cell because every
    // swap moves it along.
    m_gapTile = m_grid[m_gapColumn][m_gapRow];
    cutTiles();
    shuffle();
    // shuffle() counts the slides it makes, so moves are reset only after it.
    m_moves = 0;
    count();
    m_startTick = m_clock.tickCount();
}

void TSchiebepuzzle::Relayout(const PuzzleGeometry& geometry)
{
    if (!built())
        return;
    m_geometry = geometry;
    cutTiles();
}

void TSchiebepuzzle::shuffle()
{
    m_trail.clear();
    // There are 8·n³ slides: 216 for n = 3 and 1728 for n = 6.
    const int slides = 4 * m_n * m_n * (m_n + m_n);
    for (int round = 0;; ++round) {
        // A round is repeated only when the grid has come back to the solved state. In that case
        // the gap is at its home cell again, so every trail starts there.
        m_trail = {gap()};
        for (int i = 0; i < slides; ++i) {
            QPoint to;
            for (int miss = 0;; ++miss) {
                // The clamp keeps a value outside 0..3 from indexing past kSlides. The fallback
                // takes the first way that stays inside the grid.
                const QPoint step =
                    miss < kMissesBeforeFallback
                        ? kSlides[std::clamp(m_random.bounded(4), 0, 3)]
                        : *std::find_if(kSlides.begin(), kSlides.end(), [this](QPoint s) {
                              const QPoint t = gap() + s;
                              return t.x() >= 0 && t.x() < m_n && t.y() >= 0 && t.y() < m_n;
                          });
                to = gap() + step;
                if (to.x() >= 0 && to.x() < m_n && to.y() >= 0 && to.y() < m_n)
                    break;
            }
            slideGap(to.x(), to.y());
        }
        count();
        if (m_misplaced > 0)
            return;
        // Rounds 0 through 16 are tried. Here the gap sits at its home column n-1 (at least 2), so
        // the slide to the left stays inside the grid.
        if (round >= kShufflesBeforeFallback) {
            // Only a generator that returns to the start every time gets here: one slide
            // out of the solved state leaves two tiles misplaced.
            slideGap(m_gapColumn - 1, m_gapRow);
            count();
            return;
        }
    }
}

void TSchiebepuzzle::slideGap(int column, int row)
{
    std::swap(m_grid[m_gapColumn][m_gapRow], m_grid[column][row]);
    m_gapColumn = column;
    m_gapRow = row;
    m_trail.append(gap());
}

void TSchiebepuzzle::count()
{
    m_inPlace = 0;
    for (int c = 0; c < m_n; ++c)
        for (int r = 0; r < m_n; ++r)
            if (m_grid[c][r] == r * m_n + c)
                ++m_inPlace;
    // An unbuilt puzzle gives 0 and 0.
    m_misplaced = m_n * m_n - m_inPlace;
}

QPoint TSchiebepuzzle::cellOf(int tile) const
{
    for (int c = 0; c < m_n; ++c)
        for (int r = 0; r < m_n; ++r)
            if (m_grid[c][r] == tile)
                return {c, r};
    // A tile number not in the grid gives (-1, -1).
    return {-1, -1};
}

bool TSchiebepuzzle::IsMovable(int tile) const
{
    if (!built() || tile < 0 || tile >= tileCount() || tile == m_gapTile)
        return false;
    if (!m_neighboursOnly)
        return true;
    const QPoint cell = cellOf(tile);
    // The tile must be exactly one step away, horizontally or vertically.
    return std::abs(cell.x() - m_gapColumn) + std::abs(cell.y() - m_gapRow) == 1;
}

TSchiebepuzzle::Click TSchiebepuzzle::TileClicked(int tile)
{
    // Once solved, every press is ignored.
    if (solved() || !IsMovable(tile))
        return Click::Ignored;
    const QPoint cell = cellOf(tile);
    // Without the neighbours-only rule, this swaps a tile at any distance with the gap. Moves are
    // not added to the trail.
    std::swap(m_grid[m_gapColumn][m_gapRow], m_grid[cell.x()][cell.y()]);
    m_gapColumn = cell.x();
    m_gapRow = cell.y();
    ++m_moves;
    count();
    return solved() ? Click::Solved : Click::Moved;
}

QRect TSchiebepuzzle::tileRect(int tile) const
{
    const QPoint cell = cellOf(tile);
    // Example: with left 10 and tileWidth 50, column 2 gives x = 110 and width 51. Neighbouring
    // panels overlap by one pixel.
    return QRect(m_geometry.left + cell.x() * m_geometry.tileWidth,
                 m_geometry.top + cell.y() * m_geometry.tileHeight, m_geometry.tileWidth + 1,
                 m_geometry.tileHeight + 1);
}

void TSchiebepuzzle::cutTiles()
{
    // Example: a step of 50 × 40 gives 47 × 37. A step of 3 or less gives an empty size, and the
    // images stay null.
    const QSize inside(m_geometry.tileWidth - 3, m_geometry.tileHeight - 3);
    m_images = QList<QImage>(tileCount());
    if (inside.isEmpty())
        return;
    for (int tile = 0; tile < tileCount(); ++tile) {
        const QPoint home = homeOf(tile);
        // The source comes from the tile's home cell, so its image does not change when the tile
        // moves.
        const QRect source = TileSourceRect(m_picture.size(), m_n, home.x(), home.y());
        QImage image(inside, QImage::Format_RGB32);
        image.fill(Qt::white);
        if (!source.isEmpty()) {
            QPainter p(&image);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRect(QPoint(0, 0), inside), m_picture, source);
        }
        m_images[tile] = image;
    }
}

PuzzleStatusTexts PuzzleStatus(const TSchiebepuzzle& puzzle, qint64 now)
{
    const int cells = puzzle.tileCount();
    PuzzleStatusTexts t;
    t.right = QString::number(puzzle.inPlace());
    t.of = OfCountText(cells);
    t.wrong = QString::number(puzzle.misplaced());
    // An unbuilt puzzle has 0 cells, and its share is 0.
    t.share = PercentText(cells > 0 ? double(puzzle.inPlace()) / cells : 0.0);
    t.moves = QString::number(puzzle.moves());
    // A negative difference shows as 0. Milliseconds become whole seconds, so 125400 shows as 125
    // s.
    t.clock = FormatClock(std::max<qint64>(0, now - puzzle.startTick()) / 1000);
    return t;
}

} // namespace lw
