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

// The option dialog for initiating a network exercise: the note above its buttons, and
// the feedback time (after every answer or at the end) where the type offers it.
// feedbackAtEnd is 1 for feedback at the end. False after "Abbrechen".
bool ShowNetworkOptionsDialog(QWidget* parent, qint32 dokTyp, ProgramSettings& settings,
                              OptionDialogMemory& memory, const QString& note, int& feedbackAtEnd);

// The options step of an individual start: the dialog first when showDialog is set,
// then out becomes the options of the type (last values, forced values, grade limits).
// False, with out untouched, when the dialog was cancelled or the type has no dialog.
bool AskExerciseOptions(QWidget* parent, qint32 dokTyp, bool showDialog, ProgramSettings& settings,
                        OptionDialogMemory& memory, ExerciseOptions& out);

} // namespace lw
