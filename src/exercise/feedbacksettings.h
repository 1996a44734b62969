#pragma once

#include "mainwindow/programsettings.h"

#include <QString>

namespace lw {

// What the pupil sees and hears after an answer. The values and their defaults live in
// the program settings; this is the part the feedback dialog edits and the run reads.
struct FeedbackSettings {
    QString RichtigText;
    QString FalschText;
    QString RichtigTonDatei;
    QString FalschTonDatei;
    QString MCRichtigText;
    QString MCFalschText;
    QString MCFehlendText;

    bool operator==(const FeedbackSettings&) const = default;
};

inline FeedbackSettings FeedbackSettingsOf(const ProgramSettings& s)
{
    return {s.UebungsrueckmeldungRichtigText,     s.UebungsrueckmeldungFalschText,
            s.UebungsrueckmeldungRichtigTonDatei, s.UebungsrueckmeldungFalschTonDatei,
            s.UebungsrueckmeldungMCRichtigText,   s.UebungsrueckmeldungMCFalschText,
            s.UebungsrueckmeldungMCFehlendText};
}

inline void StoreFeedbackSettings(const FeedbackSettings& f, ProgramSettings& s)
{
    s.UebungsrueckmeldungRichtigText = f.RichtigText;
    s.UebungsrueckmeldungFalschText = f.FalschText;
    s.UebungsrueckmeldungRichtigTonDatei = f.RichtigTonDatei;
    s.UebungsrueckmeldungFalschTonDatei = f.FalschTonDatei;
    s.UebungsrueckmeldungMCRichtigText = f.MCRichtigText;
    s.UebungsrueckmeldungMCFalschText = f.MCFalschText;
    s.UebungsrueckmeldungMCFehlendText = f.MCFehlendText;
}

} // namespace lw
