// The sliding puzzle without its window: the shuffle, which tiles move, the counts after
// a move, the end, the geometry of the grid and the parts of the picture the tiles show.
#include "exercise/schiebepuzzle.h"
#include "platform/random.h"
#include "support/fakeclock.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using lw::PuzzleGeometry;
using lw::TSchiebepuzzle;

namespace {

// Always gives the same number: the shuffle must still end, and not solved.
struct StuckRandom final : lw::Random {
    // bounded returns this value for any bound it is given.
    int value = 0;
    int bounded(int) override { return value; }
};

// Left 10, top 20, tiles 60 wide and 40 high.
const PuzzleGeometry kGeometry{10, 20, 60, 40};

// Parity of the arrangement read row by row, the gap's tile included.
int PermutationParity(const TSchiebepuzzle& p)
{
    // Cells are read row by row, while tileAt takes the column first.
    QList<int> cells;
    for (int r = 0; r < p.rows(); ++r)
        for (int c = 0; c < p.columns(); ++c)
            cells.append(p.tileAt(c, r));
    // Counts inversions pairwise and keeps only their parity: [1, 0, 2] has one inversion and
    // gives 1.
    int parity = 0;
    for (int i = 0; i < cells.size(); ++i)
        for (int j = i + 1; j < cells.size(); ++j)
            parity ^= cells[i] > cells[j] ? 1 : 0;
    return parity;
}

// Presses, from the last slide back to the first, the tile where the gap was before
// each slide; stops when the puzzle says it is solved. Returns the clicks' results.
QList<TSchiebepuzzle::Click> UndoShuffle(TSchiebepuzzle& p)
{
    QList<TSchiebepuzzle::Click> results;
    // The trail lists the gap's cells, its last entry being the current gap. Pressing the tile now
    // in the cell the gap left moves the gap back one step; the loop stops as soon as the puzzle
    // reports itself solved, so it may stop before the trail's start.
    const QList<QPoint> trail = p.shuffleTrail();
    for (qsizetype i = trail.size() - 2; i >= 0 && !p.solved(); --i)
        results.append(p.TileClicked(p.tileAt(trail[i].x(), trail[i].y())));
    return results;
}

// The colour the test picture has in the part tile k belongs to.
QRgb TileColour(int k)
{
    // Gives each of the nine parts a different colour; k = 2 gives (40, 241, 106).
    return qRgb(20 * k, 255 - 7 * k, (53 * k) % 256);
}

} // namespace

class TestSchiebepuzzle : public QObject {
    Q_OBJECT

private slots:
    void shuffleLeavesASolvableUnsolvedPuzzle_data();
    void shuffleLeavesASolvableUnsolvedPuzzle();
    void stuckGeneratorStillShuffles();
    void clickMovesOnlyMovableTiles_data();
    void clickMovesOnlyMovableTiles();
    void undoingTheShuffleSolvesIt();
    void statusTexts();
    void geometry_data();
    void geometry();
    void sourceRects_data();
    void sourceRects();
    void tilesShowTheirOwnPartAndFollowRelayout();
};

void TestSchiebepuzzle::shuffleLeavesASolvableUnsolvedPuzzle_data()
{
    QTest::addColumn<int>("n");
    // One row for every size from the smallest to the largest puzzle.
    for (int n = lw::kPuzzleMinTeile; n <= lw::kPuzzleMaxTeile; ++n)
        QTest::addRow("%d x %d", n, n) << n;
}

void TestSchiebepuzzle::shuffleLeavesASolvableUnsolvedPuzzle()
{
    QFETCH(int, n);
    lwtest::FakeClock clock(500);
    // 150 seeds per size; the clock stands at 500, so the start tick must read 500.
    for (quint32 seed = 1; seed <= 150; ++seed) {
        lw::SeededRandom random(seed);
        TSchiebepuzzle p(random, clock);
        p.BuildPuzzle(n, true, QImage(), kGeometry);
        QVERIFY2(p.misplaced() > 0, qPrintable(u"seed %1 ends solved"_s.arg(seed)));
        QCOMPARE(p.inPlace() + p.misplaced(), n * n);
        QCOMPARE(p.moves(), 0);
        QCOMPARE(p.startTick(), 500);
        // Every tile exactly once, the gap's tile at the gap.
        QList<int> seen(n * n, 0);
        for (int c = 0; c < n; ++c)
            for (int r = 0; r < n; ++r)
                ++seen[p.tileAt(c, r)];
        QCOMPARE(seen, QList<int>(n * n, 1));
        QCOMPARE(p.tileAt(p.gap().x(), p.gap().y()), n * n - 1);
        // Slides can reach exactly the arrangements whose parity matches the gap's
        // distance from its home cell.
        const QPoint away = p.gap() - QPoint(n - 1, n - 1);
        // A gap at its home cell needs an even arrangement; each step it lies away flips the
        // parity needed.
        QCOMPARE(PermutationParity(p), (away.manhattanLength()) % 2);
        // Each slide went to a neighbouring cell inside the grid.
        const QList<QPoint>& trail = p.shuffleTrail();
        // 8n³ slides plus the starting cell: for n = 3 that is 216 + 1 = 217 entries.
        QCOMPARE(trail.size(), 4 * n * n * 2 * n + 1);
        for (qsizetype i = 1; i < trail.size(); ++i) {
            // Each slide moves the gap to a neighbouring cell, never diagonally.
            QCOMPARE((trail[i] - trail[i - 1]).manhattanLength(), 1);
            QVERIFY(trail[i].x() >= 0 && trail[i].x() < n && trail[i].y() >= 0 && trail[i].y() < n);
        }
        QCOMPARE(trail.constLast(), p.gap());
    }
}

void TestSchiebepuzzle::stuckGeneratorStillShuffles()
{
    lwtest::FakeClock clock;
    for (int value : {0, 1, 2, 3}) {
        StuckRandom random;
        random.value = value;
        TSchiebepuzzle p(random, clock);
        p.BuildPuzzle(3, true, QImage(), kGeometry);
        // Even a generator that always returns the same number leaves the puzzle unsolved, and
        // undoing its slides solves it again.
        QVERIFY(p.misplaced() > 0);
        UndoShuffle(p);
        QVERIFY(p.solved());
    }
}

void TestSchiebepuzzle::clickMovesOnlyMovableTiles_data()
{
    QTest::addColumn<bool>("neighboursOnly");
    QTest::addColumn<QPoint>("away"); // from the gap, towards the inside of the grid
    QTest::addColumn<bool>("moves");
    QTest::newRow("neighbours only: beside") << true << QPoint(1, 0) << true;
    QTest::newRow("neighbours only: above or below") << true << QPoint(0, 1) << true;
    QTest::newRow("neighbours only: diagonal") << true << QPoint(1, 1) << false;
    QTest::newRow("neighbours only: two away") << true << QPoint(2, 0) << false;
    QTest::newRow("every tile: beside") << false << QPoint(1, 0) << true;
    QTest::newRow("every tile: diagonal") << false << QPoint(1, 1) << true;
    QTest::newRow("every tile: far") << false << QPoint(2, 2) << true;
}

void TestSchiebepuzzle::clickMovesOnlyMovableTiles()
{
    QFETCH(bool, neighboursOnly);
    QFETCH(QPoint, away);
    QFETCH(bool, moves);
    lwtest::FakeClock clock;
    for (quint32 seed : {3u, 17u, 41u}) {
        lw::SeededRandom random(seed);
        TSchiebepuzzle p(random, clock);
        p.BuildPuzzle(4, neighboursOnly, QImage(), kGeometry);
        const QPoint gap = p.gap();
        // Turned towards the middle, so the cell lies inside the 4 × 4 grid.
        const QPoint cell(gap.x() >= 2 ? gap.x() - away.x() : gap.x() + away.x(),
                          gap.y() >= 2 ? gap.y() - away.y() : gap.y() + away.y());
        const int tile = p.tileAt(cell.x(), cell.y());
        const int gapTile = p.gapTile();
        const int inPlaceBefore = p.inPlace();
        // Recorded before the click, since these four facts alone decide the change in the counts.
        const bool tileWasHome = p.homeOf(tile) == cell;
        const bool tileGoesHome = p.homeOf(tile) == gap;
        const bool gapWasHome = p.homeOf(gapTile) == gap;
        const bool gapGoesHome = p.homeOf(gapTile) == cell;

        // The gap's own tile is never movable.
        QCOMPARE(p.IsMovable(tile), moves);
        QVERIFY(!p.IsMovable(gapTile));
        const TSchiebepuzzle::Click result = p.TileClicked(tile);
        if (!moves) {
            // An ignored click leaves the gap, the tiles, the move count and the count in place as
            // they were.
            QCOMPARE(result, TSchiebepuzzle::Click::Ignored);
            QCOMPARE(p.gap(), gap);
            QCOMPARE(p.tileAt(cell.x(), cell.y()), tile);
            QCOMPARE(p.moves(), 0);
            QCOMPARE(p.inPlace(), inPlaceBefore);
            continue;
        }
        QVERIFY(result != TSchiebepuzzle::Click::Ignored);
        // The clicked tile and the gap trade cells directly, even a far one when any tile may
        // move.
        QCOMPARE(p.gap(), cell);
        QCOMPARE(p.tileAt(gap.x(), gap.y()), tile);
        QCOMPARE(p.tileAt(cell.x(), cell.y()), gapTile);
        QCOMPARE(p.moves(), 1);
        // The tile's rectangle follows its new cell: a gap at (1, 2) gives (10 + 60, 20 + 80) =
        // (70, 100).
        QCOMPARE(p.tileRect(tile).topLeft(),
                 QPoint(kGeometry.left + gap.x() * kGeometry.tileWidth,
                        kGeometry.top + gap.y() * kGeometry.tileHeight));
        // Only the two cells that changed can change the counts.
        const int expected = inPlaceBefore - int(tileWasHome) - int(gapWasHome) +
                             int(tileGoesHome) + int(gapGoesHome);
        QCOMPARE(p.inPlace(), expected);
        // 16 cells in the 4 × 4 grid.
        QCOMPARE(p.misplaced(), 16 - expected);
    }
}

void TestSchiebepuzzle::undoingTheShuffleSolvesIt()
{
    lwtest::FakeClock clock;
    for (int n = lw::kPuzzleMinTeile; n <= lw::kPuzzleMaxTeile; ++n) {
        // A different fixed seed for each size.
        lw::SeededRandom random(quint32(100 + n));
        TSchiebepuzzle p(random, clock);
        p.BuildPuzzle(n, true, QImage(), kGeometry);
        const QList<TSchiebepuzzle::Click> clicks = UndoShuffle(p);
        QVERIFY(p.solved());
        QCOMPARE(p.inPlace(), n * n);
        QCOMPARE(p.misplaced(), 0);
        QCOMPARE(p.gap(), QPoint(n - 1, n - 1));
        // Solved is reported once, on the last click; no click was ignored, so every click counted
        // as a move.
        QCOMPARE(clicks.count(TSchiebepuzzle::Click::Solved), 1);
        QCOMPARE(clicks.constLast(), TSchiebepuzzle::Click::Solved);
        QCOMPARE(clicks.count(TSchiebepuzzle::Click::Ignored), 0);
        QCOMPARE(p.moves(), clicks.size());
        // A solved puzzle takes no more moves.
        const int neighbour = p.tileAt(n - 2, n - 1);
        QCOMPARE(p.TileClicked(neighbour), TSchiebepuzzle::Click::Ignored);
        QCOMPARE(p.moves(), clicks.size());
    }
}

void TestSchiebepuzzle::statusTexts()
{
    lwtest::FakeClock clock(10'000);
    lw::SeededRandom random(5);
    TSchiebepuzzle p(random, clock);
    p.BuildPuzzle(3, true, QImage(), kGeometry);
    // A clock that reads a moment before the start shows no negative time.
    lw::PuzzleStatusTexts t = lw::PuzzleStatus(p, 9'000);
    QCOMPARE(t.clock, u"00:00"_s);
    QCOMPARE(t.of, u"von  9"_s);
    QCOMPARE(t.moves, u"0"_s);
    // Every cell is either right or wrong, nine in all.
    QCOMPARE(t.right.toInt() + t.wrong.toInt(), 9);
    QVERIFY(t.share.endsWith(u" %"_s));

    UndoShuffle(p);
    // 75,999 ms shows as 01:15: the part of a second is cut off.
    t = lw::PuzzleStatus(p, 10'000 + 75'999);
    QCOMPARE(t.right, u"9"_s);
    QCOMPARE(t.wrong, u"0"_s);
    QCOMPARE(t.share, u"100.0 %"_s);
    QCOMPARE(t.moves, QString::number(p.moves()));
    QCOMPARE(t.clock, u"01:15"_s);
    // Minutes go on past the hour.
    QCOMPARE(lw::PuzzleStatus(p, 10'000 + 3'725'000).clock, u"62:05"_s);
}

void TestSchiebepuzzle::geometry_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("n");
    QTest::addColumn<PuzzleGeometry>("expected");
    // left, top, tile width, tile height
    QTest::newRow("wide picture") << QSize(800, 600) << QSize(1600, 400) << 3
                                  << PuzzleGeometry{10, 202, 260, 65};
    QTest::newRow("very wide picture: flat tiles of one pixel")
        << QSize(800, 600) << QSize(10000, 10) << 4 << PuzzleGeometry{10, 298, 195, 1};
    QTest::newRow("tall picture") << QSize(800, 600) << QSize(300, 900) << 3
                                  << PuzzleGeometry{304, 10, 64, 193};
    QTest::newRow("same proportions as the panel")
        << QSize(800, 600) << QSize(1600, 1200) << 6 << PuzzleGeometry{16, 12, 128, 96};
    QTest::newRow("page of a wide screen")
        << QSize(1349, 636) << QSize(1920, 1080) << 6 << PuzzleGeometry{131, 12, 181, 102};
    QTest::newRow("tiny panel") << QSize(15, 15) << QSize(100, 100) << 5
                                << PuzzleGeometry{5, 5, 1, 1};
    QTest::newRow("no panel at all")
        << QSize(0, 0) << QSize(200, 100) << 3 << PuzzleGeometry{-3, -1, 2, 1};
    QTest::newRow("picture without pixels")
        << QSize(800, 600) << QSize() << 3 << PuzzleGeometry{110, 10, 193, 193};
}

void TestSchiebepuzzle::geometry()
{
    QFETCH(QSize, panel);
    QFETCH(QSize, picture);
    QFETCH(int, n);
    QFETCH(PuzzleGeometry, expected);
    const PuzzleGeometry g = lw::PuzzleGeometryFor(panel, picture, n);
    QCOMPARE(g.left, expected.left);
    QCOMPARE(g.top, expected.top);
    QCOMPARE(g.tileWidth, expected.tileWidth);
    QCOMPARE(g.tileHeight, expected.tileHeight);
    // When the picture is wider than the panel in proportion, the tile width must not exceed the
    // panel width less 20 divided by n, and at least 1.
    if (picture.width() * panel.height() > panel.width() * picture.height())
        QVERIFY(g.tileWidth <= std::max(1, (panel.width() - 20) / n));
    // The frame is one pixel larger than the grid, so its right and bottom edges lie just outside
    // the last tiles.
    QCOMPARE(lw::PuzzleFrame(g, n),
             QRect(g.left, g.top, n * g.tileWidth + 1, n * g.tileHeight + 1));
}

void TestSchiebepuzzle::sourceRects_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("n");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QRect>("expected");
    // Thirds of 200 are 66.7 and 133.3: the edges lie at 67 and 133.
    QTest::newRow("3 x 3, first") << QSize(300, 200) << 3 << QPoint(0, 0) << QRect(1, 1, 98, 65);
    QTest::newRow("3 x 3, middle")
        << QSize(300, 200) << 3 << QPoint(1, 1) << QRect(101, 68, 98, 64);
    QTest::newRow("3 x 3, last") << QSize(300, 200) << 3 << QPoint(2, 2) << QRect(201, 134, 98, 65);
    // Sixths of 63 end in halves (10.5, 31.5, 52.5): they go to the even neighbour.
    QTest::newRow("6 x 6, first") << QSize(63, 1080) << 6 << QPoint(0, 0) << QRect(1, 1, 8, 178);
    QTest::newRow("6 x 6, second column")
        << QSize(63, 1080) << 6 << QPoint(1, 2) << QRect(11, 361, 9, 178);
    QTest::newRow("6 x 6, fourth column")
        << QSize(63, 1080) << 6 << QPoint(3, 5) << QRect(33, 901, 8, 178);
    QTest::newRow("6 x 6, last") << QSize(63, 1080) << 6 << QPoint(5, 5) << QRect(53, 901, 9, 178);
    QTest::newRow("picture too small for a pixel")
        << QSize(6, 6) << 3 << QPoint(1, 1) << QRect(3, 3, 0, 0);
}

void TestSchiebepuzzle::sourceRects()
{
    QFETCH(QSize, picture);
    QFETCH(int, n);
    QFETCH(QPoint, cell);
    QFETCH(QRect, expected);
    QCOMPARE(lw::TileSourceRect(picture, n, cell.x(), cell.y()), expected);
}

void TestSchiebepuzzle::tilesShowTheirOwnPartAndFollowRelayout()
{
    // Each ninth of the picture in its own colour.
    QImage picture(300, 300, QImage::Format_RGB32);
    for (int k = 0; k < 9; ++k)
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                picture.setPixel((k % 3) * 100 + x, (k / 3) * 100 + y, TileColour(k));
    lwtest::FakeClock clock;
    lw::SeededRandom random(9);
    TSchiebepuzzle p(random, clock);
    // The puzzle cuts each tile's image from this picture.
    p.BuildPuzzle(3, true, picture, kGeometry);
    const auto check = [&](QSize inside) {
        for (int k = 0; k < 9; ++k) {
            const QImage& image = p.tileImage(k);
            // The image is three pixels smaller than the tile in each direction: 60 × 40 gives 57
            // × 37.
            QCOMPARE(image.size(), inside);
            // Smoothing blends nothing in from the neighbours: the cut keeps a pixel away.
            QCOMPARE(image.pixel(0, 0), TileColour(k));
            QCOMPARE(image.pixel(inside.width() - 1, inside.height() - 1), TileColour(k));
            const QPoint cell = p.cellOf(k);
            // A tile's rectangle is one pixel larger than its share of the grid, so neighbouring
            // tiles share their border line.
            QCOMPARE(p.tileRect(k), QRect(p.geometry().left + cell.x() * p.geometry().tileWidth,
                                          p.geometry().top + cell.y() * p.geometry().tileHeight,
                                          p.geometry().tileWidth + 1, p.geometry().tileHeight + 1));
        }
    };
    check(QSize(57, 37));
    // The arrangement is read before relayout, to check that relayout keeps it.
    QList<int> before;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            before.append(p.tileAt(c, r));

    p.Relayout(PuzzleGeometry{5, 6, 30, 90});
    // New tiles of 30 × 90 give images of 27 × 87.
    check(QSize(27, 87));
    QList<int> after;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            after.append(p.tileAt(c, r));
    QCOMPARE(after, before);
    // Relayout counts as no move.
    QCOMPARE(p.moves(), 0);

    // A tile too small for a picture has none, and nothing breaks.
    p.Relayout(PuzzleGeometry{0, 0, 2, 2});
    QVERIFY(p.tileImage(0).isNull());
}

QTEST_GUILESS_MAIN(TestSchiebepuzzle)
#include "tst_schiebepuzzle.moc"
