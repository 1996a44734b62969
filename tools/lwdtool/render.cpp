#include "render.h"

#include "document/document.h"
#include "mainwindow/pagecomposer.h"
#include "mainwindow/viewstate.h"

namespace lwdtool {

QImage RenderView(lw::Document& doc, const RenderRequest& request)
{
    for (lw::ObjDataTyp& obj : doc.Objektliste)
        obj.Zustand = request.uncover ? lw::kZustandAufgedeckt : lw::kZustandVerdeckt;
    lw::ViewState state;
    state.printMode = request.mode;
    lw::PageComposer composer;
    composer.Redraw(doc, state, request.view);
    return composer.viewImage();
}

} // namespace lwdtool
