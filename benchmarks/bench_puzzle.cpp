// The sliding puzzle on a full-HD screen: building a 6 × 6 puzzle from a 1920 × 1080
// page (the shuffle, cutting the 36 tile pictures, placing them) and laying it out again
// after the window changed size (the tiles cut anew at their new size). Both must stay
// well inside one frame, so starting the puzzle or dragging the window edge never stalls.

#include "benchsupport.h"
#include "exercise/puzzlegeometry.h"
#include "exercise/schiebepuzzle.h"
#include "platform/clock.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>
#include <QImage>

namespace {

const QSize kPage(1920, 1080);
// The exercise panel of a maximised window on a 1920 × 1080 screen, and the same window
// made smaller.
const QSize kPanel(1761, 960);
const QSize kSmallerPanel(1300, 700);

struct StillClock final : lw::Clock {
    qint64 tickCount() const override { return 0; }
    void sleep(int) override {}
};

// A 6 × 6 puzzle over a photograph-like page, with the grid of the large panel.
struct PuzzleBench {
    const QImage page;
    StillClock clock;
    lw::SeededRandom random{6};
    lw::TSchiebepuzzle puzzle{random, clock};
    const lw::PuzzleGeometry large = lw::PuzzleGeometryFor(kPanel, kPage, 6);
    explicit PuzzleBench(quint32 seed)
        : page(photoLike(kPage.width(), kPage.height(), seed, false))
    {}
};

void BM_PuzzleBuild6x6(benchmark::State& state)
{
    PuzzleBench b(11);
    for (auto _ : state) {
        b.puzzle.BuildPuzzle(6, true, b.page, b.large);
        benchmark::DoNotOptimize(b.puzzle.tileImage(0).constBits());
    }
}

void BM_PuzzleRelayout6x6(benchmark::State& state)
{
    PuzzleBench b(12);
    const lw::PuzzleGeometry small = lw::PuzzleGeometryFor(kSmallerPanel, kPage, 6);
    b.puzzle.BuildPuzzle(6, true, b.page, b.large);
    bool toSmall = true;
    for (auto _ : state) {
        b.puzzle.Relayout(toSmall ? small : b.large);
        toSmall = !toSmall;
        benchmark::DoNotOptimize(b.puzzle.tileImage(35).constBits());
    }
}

} // namespace

BENCHMARK(BM_PuzzleBuild6x6)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PuzzleRelayout6x6)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
