// One freehand stroke of 1,000 points across a 1920 × 1080 board, thin and thick, in an
// opaque and a translucent colour. Every segment is timed on its own: the median and
// the worst must stay far below a frame, and the last hundred segments must cost what
// the first hundred do (the translucent scratch layer is cleared per operation box, not
// as a whole). The changed rectangle of a segment is what the view repaints.

#include "benchsupport.h"
#include "board/blackboard.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <ctime>
#include <QImage>
#include <vector>

namespace {

const QSize kBoard(1920, 1080);
constexpr int kPunkte = 1000;

// A wavy stroke over the whole board, about 4 pixels between points as a mouse gives.
QPoint strokePoint(int i)
{
    const double t = double(i) / kPunkte;
    return {40 + int(t * 1800.0), 540 + int(380.0 * std::sin(t * 18.0))};
}

// The thread's own processor time: on a loaded machine the wall clock of a single
// segment also counts the time the thread waited for a processor.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double mean(const std::vector<double>& values, std::size_t from, std::size_t to)
{
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i)
        sum += values[i];
    return sum / double(to - from);
}

void BM_FreehandStroke(benchmark::State& state)
{
    const int size = int(state.range(0));
    const int colour = int(state.range(1));
    QImage view = photoLike(kBoard.width(), kBoard.height(), 7, false);
    const QImage clean = view;
    std::vector<double> segmentMs;
    segmentMs.reserve(kPunkte);
    double worst = 0.0;
    double worstCpu = 0.0;
    double largestRepaint = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        view = clean;
        lw::Blackboard board;
        board.choice.tool = lw::kWerkzeugStift;
        board.choice.pen = lw::kStiftFreihand;
        board.choice.size = size;
        board.choice.colour = colour;
        segmentMs.clear();
        state.ResumeTiming();
        board.Press(view, strokePoint(0), {});
        for (int i = 1; i < kPunkte; ++i) {
            const double cpuStart = threadCpuMs();
            const auto start = std::chrono::steady_clock::now();
            const QRect dirty = board.Move(view, strokePoint(i), true);
            const auto end = std::chrono::steady_clock::now();
            worstCpu = std::max(worstCpu, threadCpuMs() - cpuStart);
            segmentMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            largestRepaint = std::max(largestRepaint, double(dirty.width()) * dirty.height());
        }
        board.Release(view, strokePoint(kPunkte - 1));
        benchmark::DoNotOptimize(view.constBits());
        worst = std::max(worst, *std::max_element(segmentMs.begin(), segmentMs.end()));
    }
    state.counters["segment_median_ms"] = median(segmentMs);
    state.counters["segment_worst_ms"] = worst;
    state.counters["segment_worst_cpu_ms"] = worstCpu;
    state.counters["first100_ms"] = mean(segmentMs, 0, 100);
    state.counters["last100_ms"] = mean(segmentMs, segmentMs.size() - 100, segmentMs.size());
    // The largest repaint as a share of the board: a segment, never the whole view.
    state.counters["repaint_share"] = largestRepaint / (double(kBoard.width()) * kBoard.height());
}

} // namespace

// Size index 1 (3 px) and 4 (21 px); colour 21 opaque red, 12 translucent yellow.
BENCHMARK(BM_FreehandStroke)
    ->Args({1, 21})
    ->Args({4, 21})
    ->Args({1, 12})
    ->Args({4, 12})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
