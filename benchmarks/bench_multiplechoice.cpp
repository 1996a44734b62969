// Multiple-choice documents: laying out 200 questions of 12 answers each with object
// creation, and redrawing the page that shows one of them in a 1920 x 1080 view.

#include "benchsupport.h"
#include "document/document.h"
#include "editors/layouts.h"
#include "editors/multiplechoice.h"
#include "page/pagecomposer.h"
#include "page/viewstate.h"

#include <benchmark/benchmark.h>
#include <QImage>
#include <QStringList>

namespace {

// The view size that every redraw in this file composes into.
const QSize kView(1920, 1080);

// Builds a document with a white 1740 x 1218 base picture and 200 question objects. Each question
// has 12 answers, and each answer is prefixed '+' or '-' by the low bit of mix over the running
// answer index k * 12 + a; question 2, answer 4, for example, uses index 27.
lw::Document choices()
{
    lw::Document doc;
    QImage base(1740, 1218, QImage::Format_RGB32);
    base.fill(Qt::white);
    doc.SetBasisbild(base);
    doc.Header.DokTyp = lw::kDokTypMultipleChoice;
    doc.Header.EinrueckRand = lw::DefaultMargins(lw::kDokTypMultipleChoice);
    for (int k = 0; k < 200; ++k) {
        lw::TMultipleChoiceObj q;
        q.Fragetext =
            QStringLiteral("Welche der folgenden Aussagen zu Frage %1 treffen zu?").arg(k + 1);
        QStringList answers;
        for (int a = 0; a < 12; ++a)
            answers << QStringLiteral("%1 Antwort %2 mit etwas Text")
                           .arg(QChar(mix(quint32(k * 12 + a)) % 2 ? u'+' : u'-'))
                           .arg(a + 1);
        // The twelve answers travel as one string, one answer per CRLF-separated line.
        q.Antworten = answers.join(QStringLiteral("\r\n"));
        q.Infotext = QStringLiteral("Ein Hinweis");
        doc.Objektliste.append(lw::QuestionObject(q, k));
    }
    return doc;
}

void BM_MultipleChoiceLayoutWithCreation(benchmark::State& state)
{
    lw::Document doc = choices();
    for (auto _ : state) {
        // The same document is laid out again on every iteration, and the objects counter reads
        // its list size after the last run.
        lw::RunDocumentLayout(doc, true, lw::LayoutTarget{});
        benchmark::DoNotOptimize(doc.Objektliste.size());
    }
    state.counters["objects"] = double(doc.Objektliste.size());
}

void BM_MultipleChoiceRedraw(benchmark::State& state)
{
    lw::Document doc = choices();
    // The page is laid out once before the composer sees it, and the first Redraw runs outside the
    // timed loop, so the loop measures only repeated redraws of a page that is already drawn.
    lw::RunDocumentLayout(doc, true, lw::LayoutTarget{});
    lw::PageComposer composer(lw::RunDocumentLayout);
    lw::ViewState view;
    // Index 100 selects the 101st of the 200 questions.
    view.currentQuestion = 100;
    composer.Redraw(doc, view, kView);
    for (auto _ : state) {
        composer.Redraw(doc, view, kView);
        benchmark::DoNotOptimize(composer.viewImage().constBits());
    }
}

} // namespace

BENCHMARK(BM_MultipleChoiceLayoutWithCreation)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MultipleChoiceRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
