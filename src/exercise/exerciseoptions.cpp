/*
 * Maps each document type to its option dialog and builds a run's options from that dialog's
 * stored values. ExerciseOptionsFor first copies the fields that the dialog owns, then lets
 * ApplyForcedValues overwrite what the type ignores, and last adds the grading values with
 * CopyGradeLimits. The forced values must come after the stored ones so that they win.
 * Cross-assignment takes its time limit from OptionDialogMemory rather than from the settings.
 */
#include "exerciseoptions.h"

#include "document/documenttypes.h"
#include "mainwindow/programsettings.h"

namespace lw {

OptionDialog OptionDialogFor(qint32 dokTyp)
{
    switch (dokTyp) {
    case kDokTypFreieZuordnung:
    case kDokTypLueckentext:
    case kDokTypKreuzwortraetsel:
        return OptionDialog::UebOpt;
    case kDokTypEinzelfragen:
    case kDokTypMultipleChoice:
        return OptionDialog::UebOptFragen;
    case kDokTypCluster:
        return OptionDialog::UebOptKorb;
    case kDokTypUeberKreuz:
        return OptionDialog::UebOptKreuzverbindung;
    default:
        return OptionDialog::None;
    }
}

int TimeFieldValue(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // " 7 " gives 7, while "75", "-3" or "abc" give 0.
    return ok && value >= 0 && value <= 59 ? value : 0;
}

void ApplyForcedValues(qint32 dokTyp, ExerciseOptions& options)
{
    // Switches on the same mapping, so a type with no dialog keeps every value it was given.
    switch (OptionDialogFor(dokTyp)) {
    case OptionDialog::UebOpt:
    case OptionDialog::None:
        break;
    case OptionDialog::UebOptFragen:
        options.ZuordnungRichtig = 0;
        options.AbfrageModus = 0;
        break;
    case OptionDialog::UebOptKreuzverbindung:
        // The query mode has no meaning for connecting pairs.
        options.AbfrageModus = 0;
        // Falls through so that cross-assignment also gets the cluster values; its AbfrageModus is
        // already 0, so the check below leaves it at 0.
        [[fallthrough]];
    case OptionDialog::UebOptKorb:
        // Cluster keeps mode 1 and turns any other mode, such as 2 or 3, into free mode 0.
        if (options.AbfrageModus != 1)
            options.AbfrageModus = 0;
        options.ZuordnungRichtig = 0;
        options.ZuordnungFalsch = 0;
        options.Zuordnungstexte = 1;
        options.Zuordnungsziele = 2;
        break;
    }
}

namespace {

int Seconds(const QString& minutes, const QString& seconds)
{
    // Minutes "3" and seconds "30" give 210.
    return TimeFieldValue(minutes) * 60 + TimeFieldValue(seconds);
}

} // namespace

std::optional<ExerciseOptions> ExerciseOptionsFor(qint32 dokTyp, const ProgramSettings& settings,
                                                  const OptionDialogMemory& memory)
{
    ExerciseOptions o;
    switch (OptionDialogFor(dokTyp)) {
    // Returns before the forced values and the grade limits are applied.
    case OptionDialog::None:
        return std::nullopt;
    case OptionDialog::UebOpt: {
        const UebOptTyp& d = settings.UebOpt;
        o.AbfrageModus = d.AbfrageModus;
        o.Zeitlimit = d.ZeitLimit;
        o.ZeitLimitSekunden = Seconds(d.ZLimitMin, d.ZLimitSek);
        o.ZuordnungRichtig = d.ZuordnungRichtig;
        o.ZuordnungFalsch = d.ZuordnungFalsch;
        o.Zuordnungstexte = d.Zuordnungstexte;
        o.Zuordnungsziele = d.Zuordnungsziele;
        o.AnzZeichenVorgeben = d.AnzZeichenVorgeben;
        break;
    }
    case OptionDialog::UebOptFragen: {
        const UebOptFragenTyp& d = settings.UebOptFragen;
        o.Zeitlimit = d.Zeitlimit;
        o.ZeitLimitSekunden = Seconds(d.ZLimitMin, d.ZLimitSek);
        o.ZuordnungFalsch = d.ZuordnungFalsch;
        o.Zuordnungstexte = d.Zuordnungstexte;
        o.Zuordnungsziele = d.Zuordnungsziele;
        break;
    }
    case OptionDialog::UebOptKorb: {
        const UebOptKorbTyp& d = settings.UebOptKorb;
        o.AbfrageModus = d.AbfrageModus;
        o.Zeitlimit = d.Zeitlimit;
        o.ZeitLimitSekunden = Seconds(d.ZLimitMin, d.ZLimitSek);
        break;
    }
    case OptionDialog::UebOptKreuzverbindung:
        o.Zeitlimit = memory.KreuzZeitlimit;
        // Computed straight from the memory values; their defaults of 3 and 0 give 180 seconds.
        o.ZeitLimitSekunden = memory.KreuzZLimitMin * 60 + memory.KreuzZLimitSek;
        break;
    }
    // Feedback only at the end exists for network exercises alone.
    o.RiFaRueckmeldung = 0;
    ApplyForcedValues(dokTyp, o);
    CopyGradeLimits(settings, o);
    return o;
}

void CopyGradeLimits(const ProgramSettings& settings, ExerciseOptions& options)
{
    options.BewertSkala = settings.BewertSkala;
    options.NoteMinQuote = settings.NoteMinQuote;
    options.PunkteMinQuote = settings.PunkteMinQuote;
}

} // namespace lw
