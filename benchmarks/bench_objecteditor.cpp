// Typing into the object editor with "&Auto-Vorschau" on: one character written into a
// label of the page of 500 labels over a 4000 x 3000 base picture (the editor's undo
// step included) and the view redrawn, as each key press does. It must stay below a
// frame (16 ms) so typing never lags.

#include "benchsupport.h"
#include "editors/layouts.h"
#include "editors/objecteditor.h"
#include "editors/objectfields.h"
#include "labelledpage.h"
#include "page/pagecomposer.h"
#include "page/viewstate.h"
#include "platform/messages.h"

#include <benchmark/benchmark.h>

namespace {

const QSize kView(1920, 1080);
constexpr int kTextField = 13;

void BM_TypeIntoLabel(benchmark::State& state)
{
    lw::Document doc = labelledPage();
    for (lw::ObjDataTyp& obj : doc.Objektliste)
        obj.Zustand = lw::kZustandAufgedeckt;
    lw::SilentMessages messages;
    lw::ObjectEditor editor(doc, messages);
    lw::ViewState view;
    view.objectEditorOpen = true;
    editor.select(kLabelCount / 2);
    view.selectedObject = editor.selected();
    lw::PageComposer composer(lw::RunDocumentLayout);
    composer.Redraw(doc, view, kView);
    int typed = 0;
    for (auto _ : state) {
        lw::ObjektFelder fields = lw::ReadFields(*editor.selectedRecord());
        // A word of eight letters, typed again and again.
        if (++typed % 8 == 0)
            fields.text.chop(7);
        else
            fields.text += QChar(u'a' + typed % 8);
        lw::ObjDataTyp after = *editor.selectedRecord();
        lw::WriteFields(after, fields);
        editor.Edit(after, kTextField, QStringLiteral("Text"));
        composer.Redraw(doc, view, kView);
        benchmark::DoNotOptimize(composer.viewImage().constBits());
    }
}

} // namespace

BENCHMARK(BM_TypeIntoLabel)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
