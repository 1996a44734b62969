#include "askexerciseoptions.h"

#include "exercise/exerciseoptions.h"
#include "mainwindow/programsettings.h"
#include "tueboptform.h"
#include "tueboptfragenform.h"
#include "tueboptkorbform.h"
#include "tueboptkreuzverbindungform.h"

namespace lw {

namespace {

template <typename Form, typename Values>
bool AskWith(QWidget* parent, Values& values, bool& showBeforeEachExercise)
{
    Form form(parent);
    form.Load(values);
    if (!form.Ask(showBeforeEachExercise))
        return false;
    form.Store(values);
    return true;
}

} // namespace

bool ShowExerciseOptionsDialog(QWidget* parent, qint32 dokTyp, ProgramSettings& settings,
                               OptionDialogMemory& memory)
{
    bool& show = memory.DialogVorJederUebung;
    switch (OptionDialogFor(dokTyp)) {
    case OptionDialog::None:
        return false;
    case OptionDialog::UebOpt:
        return AskWith<TUebOptForm>(parent, settings.UebOpt, show);
    case OptionDialog::UebOptFragen:
        return AskWith<TUebOptFragenForm>(parent, settings.UebOptFragen, show);
    case OptionDialog::UebOptKorb:
        return AskWith<TUebOptKorbForm>(parent, settings.UebOptKorb, show);
    case OptionDialog::UebOptKreuzverbindung:
        return AskWith<TUebOptKreuzverbindungForm>(parent, memory, show);
    }
    return false;
}

bool AskExerciseOptions(QWidget* parent, qint32 dokTyp, bool showDialog, ProgramSettings& settings,
                        OptionDialogMemory& memory, ExerciseOptions& out)
{
    if (showDialog && !ShowExerciseOptionsDialog(parent, dokTyp, settings, memory))
        return false;
    const std::optional<ExerciseOptions> options = ExerciseOptionsFor(dokTyp, settings, memory);
    if (!options)
        return false;
    out = *options;
    return true;
}

} // namespace lw
