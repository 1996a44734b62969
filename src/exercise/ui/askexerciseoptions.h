#pragma once

#include <QtGlobal>

class QWidget;

namespace lw {

struct ExerciseOptions;
struct OptionDialogMemory;
struct ProgramSettings;

// Shows the option dialog of the document type with its last values. "Übung starten"
// makes the choice the new last values; the shared check box is written back however
// the dialog closes. False after "Abbrechen" and for a type without a dialog.
bool ShowExerciseOptionsDialog(QWidget* parent, qint32 dokTyp, ProgramSettings& settings,
                               OptionDialogMemory& memory);

// The options step of an individual start: the dialog first when showDialog is set,
// then out becomes the options of the type (last values, forced values, grade limits).
// False, with out untouched, when the dialog was cancelled or the type has no dialog.
bool AskExerciseOptions(QWidget* parent, qint32 dokTyp, bool showDialog, ProgramSettings& settings,
                        OptionDialogMemory& memory, ExerciseOptions& out);

} // namespace lw
