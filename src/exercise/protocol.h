#pragma once

#include "common/datetimetext.h"

#include <QDateTime>
#include <QString>

namespace lw {

struct ExerciseRun;

// The two text buffers of a run's protocol: the summary (title, header, statistics) and
// the time-stamped detail lines. Both hold CR LF terminated lines with the "<tit>"
// heading markup.
enum class ProtocolBuffer { Summary, Detail };

// Appends text and CR LF to the buffer. A wanted time stamp ("mm:ss - ", the run's
// elapsed time) always goes into the detail buffer, whichever buffer takes the text.
void AppendProtocol(ExerciseRun& run, ProtocolBuffer buffer, const QString& text, bool timeStamp);

// What the header needs beyond the run itself.
struct ProtocolHeaderInput {
    QString computerName;
    QString userName;
    QString documentTitle;
    QString documentFile; // full path; the header names the file only
    qint32 dokTyp = 0;
    qint32 dokUnterTyp = 0;
    QString communicationFolder; // only the initiator of a network exercise has these
    QString channel;
};

// Appends the header block: who, where, when, and the settings that shaped the run.
void WriteProtocolHeader(ExerciseRun& run, ProtocolBuffer buffer, const ProtocolHeaderInput& input);

// A time limit as "1 Std. 2 Min. 3 Sek."; leading zero units are left out.
QString TimeLimitText(int seconds);

} // namespace lw
