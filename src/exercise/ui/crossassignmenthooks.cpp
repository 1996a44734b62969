#include "widgetexercisehost.h"

#include "editors/crosslayout.h"
#include "editors/layouts.h"
#include "mainwindow/ui/tform1.h"

namespace lw {

void WidgetExerciseHost::shuffleCrossRows(int q)
{
    ShuffleCrossRows(m_form.state().document(), q, m_form.state().random());
}

void WidgetExerciseHost::rebuildCrossAssignment()
{
    // Every element back into its own row, no connection left.
    RunDocumentLayout(m_form.state().document(), true, LayoutTarget{});
}

} // namespace lw
