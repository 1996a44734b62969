#include "render.h"
#include "editors/layouts.h"

#include "document/document.h"
#include "page/pagecomposer.h"
#include "page/viewstate.h"

namespace lwdtool {

QImage RenderView(lw::Document& doc, const RenderRequest& request)
{
    for (lw::ObjDataTyp& obj : doc.Objektliste)
        obj.Zustand = request.uncover ? lw::kZustandAufgedeckt : lw::kZustandVerdeckt;
    lw::ViewState state;
    state.printMode = request.mode;
    // Question documents show their first question, as the learning view opens them.
    state.currentQuestion = doc.Header.AnzFrageNummern >= 1 ? 1 : -1;
    lw::PageComposer composer(lw::RunDocumentLayout);
    composer.Redraw(doc, state, request.view);
    return composer.viewImage();
}

} // namespace lwdtool
