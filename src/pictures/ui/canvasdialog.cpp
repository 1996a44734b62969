/*
 * load fills the controls and exec shows the dialog modally; only on OK do store, LayoutCanvas and
 * then the optional pageChanged callback run.
 */
#include "canvasdialog.h"

#include "editors/layouts.h"
#include "pictures/canvaslayout.h"

namespace lw {

CanvasDialog::CanvasDialog(Document& doc, QWidget* parent)
    : QDialog(parent)
    , m_doc(doc)
{
    setModal(true);
}

bool CanvasDialog::EditAndLayout()
{
    load();
    if (exec() != QDialog::Accepted)
        return false;
    store();
    LayoutCanvas(m_doc, transform(), RunDocumentLayout);
    if (pageChanged)
        pageChanged();
    return true;
}

} // namespace lw
