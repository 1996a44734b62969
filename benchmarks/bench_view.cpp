// Redrawing the learning view: a 1920 x 1080 view of a page with a 4000 x 3000 base
// picture and 500 covered, numbered labels (half of them with an anchor line). The
// full redraw runs after a first one has filled the caches, as every redraw but the
// first after opening a document or resizing the window does; the cold redraw pays
// for scaling the base picture and shaping every text, a resized one for scaling the
// canvas and drawing every field at the new size. The partial redraw follows a click
// that uncovers or covers one label.

#include "benchsupport.h"
#include "labelledpage.h"
#include "document/document.h"
#include "editors/layouts.h"
#include "page/pagecomposer.h"
#include "page/viewstate.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>

namespace {

const QSize kView(1920, 1080);

void BM_RedrawCold(benchmark::State& state)
{
    lw::Document doc = labelledPage();
    for (auto _ : state) {
        lw::PageComposer composer(lw::RunDocumentLayout);
        composer.Redraw(doc, lw::ViewState(), kView);
        benchmark::DoNotOptimize(composer.viewImage().constBits());
    }
}

void BM_Redraw(benchmark::State& state)
{
    lw::Document doc = labelledPage();
    lw::PageComposer composer(lw::RunDocumentLayout);
    const lw::ViewState view;
    composer.Redraw(doc, view, kView);
    for (auto _ : state) {
        composer.Redraw(doc, view, kView);
        benchmark::DoNotOptimize(composer.viewImage().constBits());
    }
}

// Dragging the window's edge: every redraw has a new page size, so the canvas is
// scaled again and every field measured and drawn afresh.
void BM_RedrawResized(benchmark::State& state)
{
    lw::Document doc = labelledPage();
    lw::PageComposer composer(lw::RunDocumentLayout);
    const lw::ViewState view;
    composer.Redraw(doc, view, kView);
    int step = 0;
    for (auto _ : state) {
        ++step;
        composer.Redraw(doc, view, kView - QSize(step % 200, step % 120));
        benchmark::DoNotOptimize(composer.viewImage().constBits());
    }
}

void BM_PartialRedraw(benchmark::State& state)
{
    lw::Document doc = labelledPage();
    lw::PageComposer composer(lw::RunDocumentLayout);
    const lw::ViewState view;
    composer.Redraw(doc, view, kView);
    int click = 0;
    for (auto _ : state) {
        lw::ObjDataTyp& obj = doc.Objektliste[(click * 37) % kLabelCount];
        obj.Zustand =
            obj.Zustand == lw::kZustandVerdeckt ? lw::kZustandAufgedeckt : lw::kZustandVerdeckt;
        ++click;
        composer.PartialRedraw(doc, view);
        benchmark::DoNotOptimize(composer.viewImage().constBits());
    }
}

} // namespace

BENCHMARK(BM_RedrawCold)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_Redraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RedrawResized)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PartialRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
