#pragma once

#include "document/document.h"
#include "editors/layouts.h"
#include "page/pagecomposer.h"
#include "page/viewstate.h"

#include <benchmark/benchmark.h>
#include <QSize>

// The learning view's redraw of a document in a view of the given size, measured after a
// first one has filled the caches, as every redraw but the first after opening a document
// or resizing the window does.
inline void WarmRedraws(benchmark::State& state, lw::Document& doc, QSize view)
{
    lw::PageComposer composer(lw::RunDocumentLayout);
    const lw::ViewState look;
    composer.Redraw(doc, look, view);
    for (auto _ : state) {
        composer.Redraw(doc, look, view);
        benchmark::DoNotOptimize(composer.viewImage().constBits());
    }
}
