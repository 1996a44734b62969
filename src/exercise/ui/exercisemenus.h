#pragma once

class QMenu;

namespace lw {

class TForm1;
class WidgetExerciseHost;

// The exercise commands of the main window's menus: the last protocol and the
// high-score lists in the exercise menu, the switches and dialogs that shape every run
// in the options menu.
void BuildExerciseMenus(TForm1& form, WidgetExerciseHost& host, QMenu& exercise,
                        QMenu& options);

} // namespace lw
