/*
 * Runs the option dialog of a document type and turns the stored settings into the options of a
 * run. OptionDialogFor picks one of four forms. AskWith loads the form from the remembered values,
 * shows it, and stores back into those values only when the user starts. The shared check box in
 * OptionDialogMemory is written back either way. The network variant also passes a note and
 * returns the feedback time. The individual start builds ExerciseOptions from the settings after
 * the dialog.
 */
#include "askexerciseoptions.h"

#include "exercise/exerciseoptions.h"
#include "mainwindow/programsettings.h"
#include "tueboptform.h"
#include "tueboptfragenform.h"
#include "tueboptkorbform.h"
#include "tueboptkreuzverbindungform.h"

namespace lw {

namespace {

// Form must offer Load, Ask and Store for its Values. The feedback-time calls are compiled only
// for forms that declare them; with any other form, *feedbackAtEnd keeps what the caller put
// there.
template <typename Form, typename Values>
bool AskWith(QWidget* parent, Values& values, bool& showBeforeEachExercise,
             const QString& note = {}, int* feedbackAtEnd = nullptr)
{
    Form form(parent);
    form.Load(values);
    if (!note.isEmpty())
        form.setNote(note);
    if constexpr (requires { form.setFeedbackTimeOffered(true); }) {
        if (feedbackAtEnd)
            form.setFeedbackTimeOffered(true);
    }
    // On cancel Store is skipped, so the remembered values stay as they were; Ask has already
    // written the check box back.
    if (!form.Ask(showBeforeEachExercise))
        return false;
    form.Store(values);
    if constexpr (requires { form.feedbackTime(); }) {
        if (feedbackAtEnd)
            *feedbackAtEnd = form.feedbackTime();
    }
    return true;
}

// The dialog of the type, with a note and the feedback time when feedbackAtEnd is given.
bool AskDialog(QWidget* parent, qint32 dokTyp, ProgramSettings& settings,
               OptionDialogMemory& memory, const QString& note, int* feedbackAtEnd)
{
    bool& show = memory.DialogVorJederUebung;
    switch (OptionDialogFor(dokTyp)) {
    case OptionDialog::None:
        return false;
    case OptionDialog::UebOpt:
        return AskWith<TUebOptForm>(parent, settings.UebOpt, show, note, feedbackAtEnd);
    case OptionDialog::UebOptFragen:
        return AskWith<TUebOptFragenForm>(parent, settings.UebOptFragen, show, note, feedbackAtEnd);
    case OptionDialog::UebOptKorb:
        return AskWith<TUebOptKorbForm>(parent, settings.UebOptKorb, show, note, feedbackAtEnd);
    case OptionDialog::UebOptKreuzverbindung:
        // The cross-connection form keeps its values in the memory struct itself, not in the
        // program settings.
        return AskWith<TUebOptKreuzverbindungForm>(parent, memory, show, note, feedbackAtEnd);
    }
    return false;
}

} // namespace

bool ShowExerciseOptionsDialog(QWidget* parent, qint32 dokTyp, ProgramSettings& settings,
                               OptionDialogMemory& memory)
{
    return AskDialog(parent, dokTyp, settings, memory, {}, nullptr);
}

bool ShowNetworkOptionsDialog(QWidget* parent, qint32 dokTyp, ProgramSettings& settings,
                              OptionDialogMemory& memory, const QString& note, int& feedbackAtEnd)
{
    // Reset first, so that a cancel, a type without a dialog, or a form without the feedback
    // choice all report 0.
    feedbackAtEnd = 0;
    return AskDialog(parent, dokTyp, settings, memory, note, &feedbackAtEnd);
}

bool AskExerciseOptions(QWidget* parent, qint32 dokTyp, bool showDialog, ProgramSettings& settings,
                        OptionDialogMemory& memory, ExerciseOptions& out)
{
    // Without showDialog the stored values are used straight away. A cancelled dialog ends the
    // start before out is touched.
    if (showDialog && !ShowExerciseOptionsDialog(parent, dokTyp, settings, memory))
        return false;
    const std::optional<ExerciseOptions> options = ExerciseOptionsFor(dokTyp, settings, memory);
    // An empty result also leaves out unchanged and stops the start.
    if (!options)
        return false;
    out = *options;
    return true;
}

} // namespace lw
