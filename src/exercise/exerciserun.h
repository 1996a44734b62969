#pragma once

#include "exercise/exerciseoptions.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

namespace lw {

// Exercise states an object takes while a run goes on (ObjDataTyp::Zustand). The
// learning view's covered value -1 is left alone by the run.
namespace ExerciseState {
constexpr qint32 Open = -5;
constexpr qint32 InPlay = 5;
constexpr qint32 Neutral = 0;
constexpr qint32 SolvedTick = -2;
constexpr qint32 LockedCross = -3;
constexpr qint32 LockedSilent = -4;
constexpr qint32 QuestionFailed = -6;
} // namespace ExerciseState

enum class RunKind {
    Individual = 0,
    NetworkParticipant = 1,
    NetworkInitiator = 2,
    SeriesPart = 10
};

enum class EndState { Running = 0, Finished = 1, Aborted = 2, TimedOut = 3 };

// Card and target halves are permuted independently, so a pair is no statement about
// which card belongs where; the target is -1 for a card that belongs nowhere.
struct QueryPair {
    int card = -1;
    int target = -1;
    friend bool operator==(const QueryPair&, const QueryPair&) = default;
};

// A card on the exercise panel: one per query-list entry, in panel pixels.
struct ExerciseCard {
    int listIndex = -1;
    int object = -1; // the card object, the card's tag
    QRect rect;
    bool visible = false;
    friend bool operator==(const ExerciseCard&, const ExerciseCard&) = default;
};

// Top to bottom, then left to right: the order in which the pupil reads the cards.
inline bool InReadingOrder(const ExerciseCard* a, const ExerciseCard* b)
{
    return a->rect.top() < b->rect.top() ||
           (a->rect.top() == b->rect.top() && a->rect.left() < b->rect.left());
}

// The one run record of the main window; it outlives the run, so the result window,
// the protocol and a repetition still see the last run's figures.
struct ExerciseRun {
    RunKind kind = RunKind::Individual;
    bool exerciseView = false; // the main window shows a running exercise
    ExerciseOptions options;
    QList<QueryPair> queries;
    // Comparison texts of picture cards; text cards compare their normalised text.
    QHash<int, QString> pictureKeys;
    int currentQuery = 0;
    int currentQuestion = 0;
    int currentTarget = -1;
    int currentBasket = -1; // cluster: the basket column under the held card
    int selectedElement = -1;
    double rightCount = 0.0;
    double wrongCount = 0.0;
    double successRate = 0.0;
    int grade = 0;
    int openCount = 0;
    int askedCount = 0;
    int totalCount = 0;
    int wrongWordCount = 0;
    qint64 startTick = 0;
    QDateTime startTime;
    int remainingSeconds = 0;
    qint64 elapsedMs = 0;
    QString clockText; // what the clock label shows
    EndState endState = EndState::Running;
    QString pupilName;
    QString participantName;
    QString participantId;
    bool resultEntered = false;
    QString protocolSummary;
    QString protocolDetail;

    QRect panel;          // the exercise panel inside the card area
    int pictureWidth = 0; // the picture area left of the card column
    QList<ExerciseCard> cards;

    bool running() const { return exerciseView && endState == EndState::Running; }
};

// The text a card object is compared and sorted by: a picture's key, else its
// normalised text.
QString CardText(const ExerciseRun& run, const QString& objectText, int object);

} // namespace lw
