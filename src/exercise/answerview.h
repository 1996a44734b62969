#pragma once

#include <QRgb>
#include <QString>

namespace lw {

// What the exercise panel shows while an answer is evaluated. The checking itself is
// headless; every default does nothing, so a test or a view overrides only what it
// draws. Card numbers are indices into ExerciseRun::cards, field numbers indices into
// the query list.
class AnswerView {
public:
    virtual ~AnswerView();

    // The big feedback text beside the card column, and hiding it together with the
    // multiple-choice counters.
    virtual void showFeedbackText(const QString& /*text*/, QRgb /*colour*/) {}
    virtual void showMultipleChoiceCounters(const QString& /*rightLabel*/, int /*right*/,
                                            const QString& /*wrongLabel*/, int /*wrong*/,
                                            const QString& /*missingLabel*/, int /*missing*/)
    {}
    virtual void hideFeedback() {}

    // A card took the evaluation colour, or got its own colour back.
    virtual void highlightCard(int /*card*/, QRgb /*colour*/) {}
    virtual void restoreCardColour(int /*card*/) {}
    // A card's rectangle or visibility in the run record changed.
    virtual void cardChanged(int /*card*/) {}
    // The colour a typed-answer field takes after checking.
    virtual void colourField(int /*entry*/, QRgb /*colour*/) {}

    // One object's state changed; only it needs drawing again.
    virtual void repaintObject(int /*object*/) {}
    // Cross-assignment: the pair is joined by a line from now on; every element loses
    // its selection mark.
    virtual void markConnected(int /*object*/, int /*partner*/) {}
    virtual void clearCrossSelection() {}

    // The clock label catches up while a pause or a glide holds the event loop.
    virtual void refreshClock() {}
};

} // namespace lw
