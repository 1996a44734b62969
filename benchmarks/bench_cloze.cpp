// Cloze documents: laying out 5,000 words with 1,000 gaps with object creation (the
// text needs shrinking to fit), redrawing the laid-out page in a 1920 x 1080 view, and
// both gap generators on a text of 50,000 words.

#include "benchsupport.h"
#include "document/document.h"
#include "editors/clozegenerators.h"
#include "editors/layouts.h"
#include "warmredraw.h"

#include <benchmark/benchmark.h>
#include <QImage>
#include <QStringList>

namespace {

const QSize kView(1920, 1080);

QString words(int count, bool gaps)
{
    static const char* const kWords[] = {"Die", "Sonne", "geht", "im", "Osten", "auf,",
                                         "und", "am", "Abend", "Westen", "unter.", "Wolken"};
    QStringList lines;
    QString line;
    for (int i = 0; i < count; ++i) {
        const QString word = QString::fromLatin1(kWords[mix(quint32(i)) % 12]);
        line += gaps && i % 5 == 4 ? QStringLiteral("<<") + word + QStringLiteral(">>") : word;
        line += u' ';
        if (i % 50 == 49) {
            lines << line;
            line.clear();
        }
    }
    lines << line;
    return lines.join(QStringLiteral("\r\n"));
}

lw::Document cloze()
{
    lw::Document doc;
    QImage base(1740, 1218, QImage::Format_RGB32);
    base.fill(Qt::white);
    doc.SetBasisbild(base);
    doc.Header.DokTyp = lw::kDokTypLueckentext;
    doc.Header.DokUnterTyp = lw::kUnterTypLueckentext;
    doc.Header.EinrueckRand = lw::DefaultMargins(lw::kDokTypLueckentext);
    doc.Header.Lueckentext = words(5000, true);
    return doc;
}

void BM_ClozeLayoutWithCreation(benchmark::State& state)
{
    lw::Document doc = cloze();
    // A trailing blank changes nothing on the page, but the layout takes it for a new text:
    // every round searches the font height again instead of reusing the last fit.
    const QString texts[] = {doc.Header.Lueckentext, doc.Header.Lueckentext + u' '};
    int round = 0;
    for (auto _ : state) {
        doc.Header.Lueckentext = texts[round++ % 2];
        lw::RunDocumentLayout(doc, true, lw::LayoutTarget{});
        benchmark::DoNotOptimize(doc.Objektliste.size());
    }
    state.counters["gaps"] = double(doc.Objektliste.size());
    state.counters["height"] = double(doc.Header.TextHoehe);
}

void BM_ClozeRedraw(benchmark::State& state)
{
    lw::Document doc = cloze();
    lw::RunDocumentLayout(doc, true, lw::LayoutTarget{});
    WarmRedraws(state, doc, kView);
}

void BM_AutoLuecke(benchmark::State& state)
{
    const QString text = words(50000, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(lw::AutoLuecke(text, lw::AutoLueckeOptions{}).size());
}

void BM_AutoCTest(benchmark::State& state)
{
    lw::CTestOptions options;
    options.maxLuecken = 400;
    const QString text = words(50000, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(lw::AutoCTest(text, options).size());
}

} // namespace

BENCHMARK(BM_ClozeLayoutWithCreation)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClozeRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AutoLuecke)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AutoCTest)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
