// Redrawing the learning view: a 1920 x 1080 view of a page with a 4000 x 3000 base
// picture and 500 covered, numbered labels (half of them with an anchor line). The
// full redraw runs after a first one has filled the caches, as every redraw but the
// first after opening a document or resizing the window does; the cold redraw pays
// for scaling the base picture and shaping every text, a resized one for scaling the
// canvas and drawing every field at the new size. The partial redraw follows a click
// that uncovers or covers one label.

#include "benchsupport.h"
#include "document/document.h"
#include "editors/layouts.h"
#include "page/pagecomposer.h"
#include "page/viewstate.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kBaseWidth = 4000;
constexpr int kBaseHeight = 3000;
constexpr int kLabelCount = 500;
const QSize kView(1920, 1080);

double unit(quint32 seed)
{
    return (mix(seed) % 10000) / 10000.0;
}

QImage basePicture()
{
    QImage picture(kBaseWidth, kBaseHeight, QImage::Format_RGB32);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, kBaseWidth, kBaseHeight);
    sky.setColorAt(0.0, QColor(0x9C, 0xC8, 0xF0));
    sky.setColorAt(1.0, QColor(0x3C, 0x80, 0x40));
    p.fillRect(picture.rect(), sky);
    p.setPen(Qt::NoPen);
    for (quint32 i = 0; i < 200; ++i) {
        p.setBrush(QColor::fromRgb(mix(i * 7 + 1) | 0xFF000000u));
        p.drawEllipse(QPointF(unit(i * 3) * kBaseWidth, unit(i * 3 + 1) * kBaseHeight),
                      40 + unit(i * 3 + 2) * 200, 40 + unit(i * 5) * 200);
    }
    return picture;
}

lw::Document labelledPage()
{
    lw::Document doc;
    doc.SetBasisbild(basePicture());
    for (int i = 0; i < kLabelCount; ++i) {
        const auto n = quint32(i);
        const double x = 0.05 + 0.9 * unit(n * 11 + 3);
        const double y = 0.05 + 0.9 * unit(n * 13 + 5);
        const int index = doc.AddObject(lw::kTypAbfrageBeschriftung, 1,
                                        QStringLiteral("Beschriftung %1").arg(i + 1),
                                        int(mix(n) % 5) - 2, x, y, x, y, -1);
        lw::ObjDataTyp& obj = doc.Objektliste[index];
        if (i % 2 == 0) {
            obj.Sline = 1;
            obj.Sx = x + 0.04 * (unit(n * 17) - 0.5);
            obj.Sy = y + 0.04 * (unit(n * 19) - 0.5);
        }
        obj.Nummer = i + 1;
        obj.Zustand = lw::kZustandVerdeckt;
    }
    return doc;
}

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
