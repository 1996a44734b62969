// The worksheet dialog's rebuild: the page of each document type recorded and its
// preview drawn, as every option change does; and a cloze whose text fits at no size,
// so that the size search runs all the way down.

#include "benchsupport.h"
#include "worksheet/worksheetpage.h"
#include "worksheetfixtures.h"

#include <benchmark/benchmark.h>

namespace {

void rebuild(benchmark::State& state, lw::Document& doc, lw::SheetKind kind)
{
    lw::WorksheetOptions options;
    options.kind = kind;
    options.title = doc.Header.Titel;
    options.task = doc.Header.ABAufgabe;
    const lw::WorksheetExtras extras;
    for (auto _ : state) {
        const lw::WorksheetPage page = lw::BuildWorksheetPage(doc, options, extras);
        benchmark::DoNotOptimize(lw::PagePreview(page).constBits());
    }
}

void BM_WorksheetRebuild(benchmark::State& state)
{
    lw::Document doc = lwtest::documentOfType(int(state.range(0)));
    rebuild(state, doc, lw::SheetKind(state.range(1)));
}

void BM_WorksheetClozeFullSizeSearch(benchmark::State& state)
{
    QString text;
    for (int i = 0; i < state.range(0); ++i)
        text += QStringLiteral("Ein Satz mit einer <<Lücke>> und noch mehr Wörtern darin. ");
    lw::Document doc = lwtest::clozeDocument(text);
    rebuild(state, doc, lw::SheetKind::Loesungsblatt);
}

} // namespace

BENCHMARK(BM_WorksheetRebuild)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1}})
    ->ArgNames({"typ", "blatt"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// 600 sentences fill about two pages at the smallest size; 3000 are far beyond any
// worksheet, where only the page's worth of text may cost.
BENCHMARK(BM_WorksheetClozeFullSizeSearch)
    ->Arg(600)
    ->Arg(3000)
    ->ArgName("saetze")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
