// Cluster, cross-assignment and crossword documents: a full 30 x 30 crossword with 60
// clues laid out with creation and redrawn in a 1920 x 1080 view, a 16 x 5 cluster and
// a 16-row three-column cross-assignment laid out with creation.

#include "benchsupport.h"
#include "document/document.h"
#include "editors/layouts.h"
#include "platform/random.h"
#include "warmredraw.h"

#include <benchmark/benchmark.h>
#include <QImage>

namespace {

const QSize kView(1920, 1080);

// Starts a document of the given type with a white 1740 x 1218 base picture and that type's
// default margins.
lw::Document begun(qint32 dokTyp)
{
    lw::Document doc;
    QImage base(1740, 1218, QImage::Format_RGB32);
    base.fill(Qt::white);
    doc.SetBasisbild(base);
    doc.Header.DokTyp = dokTyp;
    doc.Header.EinrueckRand = lw::DefaultMargins(dokTyp);
    return doc;
}

// Every cell used: a marker at the start of each row and column, letters elsewhere.
lw::Document crossword()
{
    lw::Document doc = begun(lw::kDokTypKreuzwortraetsel);
    for (int c = 0; c < lw::kGitterGroesse; ++c) {
        for (int r = 0; r < lw::kGitterGroesse; ++r) {
            // The grid is indexed column first, then row.
            QString& cell = doc.Header.Gitter[std::size_t(c)][std::size_t(r)];
            // Column 0 holds "#W" markers and row 0 holds "#S" markers. The corner (0,0) falls
            // through to a letter, 'A' plus mix(c * 31 + r) % 26.
            if (c == 0 && r > 0)
                cell = QStringLiteral("#W%1").arg(r);
            else if (r == 0 && c > 0)
                cell = QStringLiteral("#S%1").arg(c);
            else
                cell = QString(QChar(u'A' + int(mix(quint32(c * 31 + r)) % 26)));
        }
    }
    // Writes one clue per entry of BeschreibungW and BeschreibungS, across their full size.
    for (std::size_t n = 0; n < doc.Header.BeschreibungW.size(); ++n) {
        doc.Header.BeschreibungW[n] = QStringLiteral("Ein Wort für etwas, das im Wald wächst (%1)").arg(n);
        doc.Header.BeschreibungS[n] = QStringLiteral("Ein Tier, das im Norden lebt (%1)").arg(n);
    }
    return doc;
}

// Sets the table's row and column counts and fills exactly that many cells, each with its
// coordinates as text and marked as question text; Zellen must hold at least rows × columns cells.
void fillCells(lw::Document& doc, int rows, int columns)
{
    doc.Header.LueckenTabelleZeilen = rows;
    doc.Header.LueckenTabelleSpalten = columns;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            doc.Header.Zellen[r][c].Text = QStringLiteral("Karte %1/%2").arg(r).arg(c);
            doc.Header.Zellen[r][c].Art = lw::kZelleFrageText;
        }
}

// The document is taken by value, so each benchmark lays out its own copy. The random source is
// seeded with 1 and outlives the loop that target points into.
void layoutWithCreation(benchmark::State& state, lw::Document doc)
{
    lw::SeededRandom random(1);
    lw::LayoutTarget target;
    target.random = &random;
    for (auto _ : state) {
        lw::RunDocumentLayout(doc, true, target);
        benchmark::DoNotOptimize(doc.Objektliste.size());
    }
    state.counters["objects"] = double(doc.Objektliste.size());
}

void BM_CrosswordLayoutWithCreation(benchmark::State& state)
{
    layoutWithCreation(state, crossword());
}

void BM_CrosswordRedraw(benchmark::State& state)
{
    lw::Document doc = crossword();
    // The crossword is laid out once before the redraws, so WarmRedraws starts from a document
    // that already holds its objects.
    lw::RunDocumentLayout(doc, true, lw::LayoutTarget{});
    WarmRedraws(state, doc, kView);
}

void BM_ClusterLayoutWithCreation(benchmark::State& state)
{
    lw::Document doc = begun(lw::kDokTypCluster);
    // A 16 × 5 cell table, giving 80 cells.
    fillCells(doc, 16, 5);
    layoutWithCreation(state, doc);
}

void BM_CrossAssignmentLayoutWithCreation(benchmark::State& state)
{
    lw::Document doc = begun(lw::kDokTypUeberKreuz);
    // A 16 × 3 cell table, giving 48 cells.
    fillCells(doc, 16, 3);
    layoutWithCreation(state, doc);
}

} // namespace

BENCHMARK(BM_CrosswordLayoutWithCreation)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CrosswordRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClusterLayoutWithCreation)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CrossAssignmentLayoutWithCreation)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
