#pragma once

#include "exercise/exerciseclock.h"
#include "exercise/exerciserun.h"

#include <QList>
#include <QRect>

namespace lw {

class Clock;
class Document;
class ExerciseHost;
class Messages;
class Random;

// Starts, steps and ends the run of the open Document; one per main window. Whatever
// needs a window or a later part goes through the host.
class ExerciseControl {
public:
    ExerciseControl(Document& doc, ExerciseRun& run, ExerciseHost& host, Messages& messages,
                    Random& random, const Clock& clock);

    // repeatMode 0 asks everything, 1 only the queries that failed at least once in the
    // last run. True when the exercise runs.
    bool StartExercise(bool showDialog, int repeatMode, RunKind kind);
    // Presents the next open query of the single-query modes and the question types.
    void NextQuery();
    // The card area changed size: the panel follows it and the cards still on offer
    // are laid out anew, each keeping its place in the order.
    void RelayoutCards();
    // The 100 ms clock step.
    void TickClock();
    // Whether a command that would destroy the run may go on; asks while it is
    // unfinished.
    bool CanLeaveExercise();
    // Back to the learning view, after asking while the run is unfinished. False when
    // the pupil chose to go on.
    bool AbortExercise();
    // Back to the learning view without a question: every card goes, every object takes
    // its learning-view state again.
    void EndRun();

private:
    bool CanStartOver();
    bool Start(bool showDialog, int repeatMode, RunKind kind);
    bool PrepareOptions(bool showDialog, RunKind kind);
    void MarkQueries(int repeatMode);
    int CountOpenQueries() const;
    void NumberTargets();
    void LayoutCards();
    void ShowQuestionCards();
    QList<QRect> QuestionSlotsOnPanel() const;
    void PresentQuery(int from);
    void AnnounceCard(int entry);
    void AnnounceTarget(int entry);
    void AnnounceQuestion();
    void AnnounceMultipleChoiceQuestion();
    void TimeOut();
    QString TextOf(int object) const;

    Document& m_doc;
    ExerciseRun& m_run;
    ExerciseHost& m_host;
    Messages& m_messages;
    Random& m_random;
    ExerciseClock m_clock;
};

} // namespace lw
