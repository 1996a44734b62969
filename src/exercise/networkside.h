#pragma once

#include "exercise/exerciseoptions.h"

namespace lw {

class Document;
struct ExerciseRun;

// What a run needs of the network exercise on this computer: whether it takes part in
// one or initiated one, the options a participant runs with, and where a participant's
// answers and end are reported.
class NetworkSide {
public:
    virtual ~NetworkSide() = default;
    virtual bool participationRunning() const = 0;
    virtual bool initiated() const = 0;
    virtual ExerciseOptions participantOptions() const = 0;
    virtual void reportAction(const ExerciseRun& run, const Document& doc, int object) = 0;
    virtual void reportEnd(const ExerciseRun& run, const Document& doc) = 0;
    // "Übung wiederholen" of a participant: joins the same exercise again under the same
    // name and starts the run; false (after saying so) when the teacher admits no one.
    virtual bool rejoin() = 0;
};

} // namespace lw
