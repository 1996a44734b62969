#pragma once

#include <array>
#include <optional>
#include <QString>

namespace lw {

struct ProgramSettings;

// The option dialog that belongs to a document type.
enum class OptionDialog {
    None,                 // the type has no exercise: no dialog, nothing starts
    UebOpt,               // assignment, cloze family, crossword
    UebOptFragen,         // single questions, multiple choice
    UebOptKorb,           // cluster
    UebOptKreuzverbindung // cross-assignment
};

OptionDialog OptionDialogFor(qint32 dokTyp);

// Values that live only for this program run: the check box shared by the four dialogs
// and the cross-assignment dialog, whose values are deliberately not stored.
struct OptionDialogMemory {
    bool DialogVorJederUebung = true;
    int KreuzZeitlimit = 0;
    int KreuzZLimitMin = 3;
    int KreuzZLimitSek = 0;

    bool operator==(const OptionDialogMemory&) const = default;
};

// The options of one exercise run; constant while it runs.
struct ExerciseOptions {
    int AbfrageModus = 0; // 0 free, 1 one card at a time, 2 one position at a time, 3 typing
    int Zeitlimit = 0;    // 0 clock counting up, 1 countdown, 2 no clock
    int ZeitLimitSekunden = 180;
    int ZuordnungRichtig = 0; // 0 show the label, 1 green tick, 2 nothing
    // 0 any number of attempts, 1 red cross and locked, 2 locked without feedback; for the
    // question types: 0 repeat until right, 1 ask once, 2 ask once without feedback
    int ZuordnungFalsch = 0;
    int Zuordnungstexte = 1; // 0 alphabetical (questions: as given), 1 shuffled
    int Zuordnungsziele = 1; // 0 ordered numbers, 1 shuffled numbers, 2 question marks
    bool AnzZeichenVorgeben = false;
    int RiFaRueckmeldung = 0; // 0 at every assignment, 1 only at the end

    int BewertSkala = 0;
    std::array<double, 5> NoteMinQuote{0.85, 0.70, 0.55, 0.40, 0.25};
    std::array<double, 15> PunkteMinQuote{0.25, 0.30, 0.35, 0.40, 0.45, 0.50, 0.55, 0.60,
                                          0.65, 0.70, 0.75, 0.80, 0.85, 0.90, 0.95};

    bool operator==(const ExerciseOptions&) const = default;
};

// A minutes or seconds field as kept in the settings: a number 0..59; anything else
// counts as 0, so a damaged store cannot produce a negative or endless limit.
int TimeFieldValue(const QString& text);

// Overwrites what the document type does not take from its dialog.
void ApplyForcedValues(qint32 dokTyp, ExerciseOptions& options);

// The options an individual run of this document type starts with: the last values of
// its dialog, the forced values, and the grade limits of the settings. Nothing for a
// type without a dialog.
std::optional<ExerciseOptions> ExerciseOptionsFor(qint32 dokTyp, const ProgramSettings& settings,
                                                  const OptionDialogMemory& memory);

// The grading scale and limits in use now; every run except a network participation
// takes them at its start.
void CopyGradeLimits(const ProgramSettings& settings, ExerciseOptions& options);

} // namespace lw
