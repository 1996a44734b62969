#pragma once

#include "exercise/exerciseoptions.h"

#include <optional>
#include <QPoint>
#include <QSize>
#include <QString>

namespace lw {

// What the main window and the later parts of the engine provide to a run. Every
// default is harmless, so the core runs headless and each part overrides only its own.
class ExerciseHost {
public:
    virtual ~ExerciseHost();

    // Called first by every start, whoever starts the run (the pupil, a series part, a
    // network participation): the host gets ready to take the run's answers.
    virtual void prepareStart() {}

    // Network exercise: a participation running here, or an exercise initiated here.
    virtual bool networkParticipationRunning() const { return false; }
    virtual bool networkExerciseInitiated() const { return false; }
    // The options of a network participation come from the exercise file.
    virtual ExerciseOptions networkOptions() { return {}; }
    // Reports the participant's end (time-out, abort) to the teacher.
    virtual void reportNetworkEnd() {}
    // Hands one pupil action to the network exercise.
    virtual void reportAction(int /*object*/, bool /*right*/) {}
    // Closes the Document when a network participation is aborted.
    virtual void closeDocument() {}

    // Series part: loads the item's document; false stops the start.
    virtual bool loadSeriesDocument() { return true; }
    virtual void applySeriesOverrides(qint32 /*dokTyp*/, ExerciseOptions& /*options*/) {}

    virtual bool objectEditorOpen() const { return false; }
    // Shows the option dialog of the type; true when "Übung starten" was chosen.
    virtual bool runOptionDialog(qint32 /*dokTyp*/) { return true; }
    // The options the dialog holds now, grade limits included; nothing for a type
    // without an exercise.
    virtual std::optional<ExerciseOptions> dialogOptions(qint32 /*dokTyp*/)
    {
        return ExerciseOptions{};
    }

    // The setting "Namenseingabe bei Übungen" and the name dialog.
    virtual bool askNameBeforeExercise() const { return false; }
    virtual QString askPupilName() { return {}; }

    // The card area the exercise panel is placed in, and the base picture as drawn on
    // the panel.
    virtual QSize cardAreaSize() const { return {800, 600}; }
    virtual QSize pictureSize() const { return {800, 560}; }
    // Where the picture's top left corner lies on the exercise panel.
    virtual QPoint pictureOrigin() const { return {}; }

    // Switches the main window to the exercise (pointer tool, view mode, no side
    // panel) and back to the learning view (zoom, numbering, tool bar).
    virtual void enterExerciseView() {}
    virtual void leaveExerciseView() {}
    virtual void setClockRunning(bool /*on*/) {}
    virtual void redraw() {}
    // The cards were laid out anew; the page itself is unchanged.
    virtual void cardsChanged() {}
    virtual void clockTextChanged(const QString& /*text*/) {}
    virtual void highlightTarget(int /*object*/) {}
    virtual void updateKeyFigures() {}

    // Protocol detail lines; the protocol part keeps the buffers.
    virtual void appendProtocol(const QString& /*text*/, bool /*timeStamp*/) {}

    // Parts that build on the run: the end sequence, evaluating typed answers, the
    // multiple-choice answer order, the cross-assignment rows and their layout.
    virtual void finishExercise() {}
    virtual void evaluateTextInput() {}
    virtual void arrangeMultipleChoiceAnswers(bool /*shuffled*/) {}
    virtual void shuffleCrossRows(int /*q*/) {}
    virtual void rebuildCrossAssignment() {}
    virtual void resetAnswerBoxes(int /*questionNumber*/) {}
};

} // namespace lw
