#pragma once

#include "exercise/protocol.h"

#include <QString>

namespace lw {

struct ExerciseRun;

// What closing a run needs beyond the run itself.
struct RunEndInput {
    qint32 dokTyp = 0;
    ProtocolHeaderInput header;
    int seriesPart = 0; // 1-based part of an exercise series; 0 outside a series
    QString seriesWeight;
};

// The end of a run apart from its windows: a run still going is finished, the grade is
// given, and the protocol summary (title, header, statistics) is written.
void CloseRun(ExerciseRun& run, const RunEndInput& input);

// The complete protocol of the last run: the summary, then the timed details.
QString CompleteProtocol(const ExerciseRun& run);

} // namespace lw
