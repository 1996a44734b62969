#pragma once

#include "exercise/feedbacksettings.h"

#include <QList>
#include <QPoint>
#include <QString>

namespace lw {

class AnswerView;
class Clock;
class Document;
class ExerciseControl;
class ExerciseHost;
class Messages;
class Sound;
struct ExerciseRun;

// What a feedback needs beyond the run: its texts and sound names, and where sounds are.
struct FeedbackOutput {
    FeedbackSettings settings;
    bool soundOn = true;
    QString soundFolder; // with a trailing separator
};

// One text field of the typed-answer mode, as the pupil left it.
struct TypedAnswer {
    int entry = -1; // index into the query list
    QString text;   // as typed, a hint still shown included
    bool visible = true;
};

// Decides whether a pupil's action was right, updates states, marks, failure counters
// and counts, gives the feedback and moves the run on. Every entry point runs a whole
// evaluation, pauses included, before it returns.
class AnswerCheck {
public:
    AnswerCheck(Document& doc, ExerciseRun& run, ExerciseHost& host, ExerciseControl& control,
                AnswerView& view, Messages& messages, Sound& sound, Clock& clock,
                FeedbackOutput output);

    // The texts and sounds of the feedback, taken anew at each start.
    void setOutput(FeedbackOutput output) { m_output = std::move(output); }

    // A card (index into ExerciseRun::cards) released over the run's current target;
    // startPosition is where its drag began, where a wrong card glides back to. Single
    // questions: the card was clicked after SelectAnswerCard.
    void EvaluateAnswer(int card, QPoint startPosition);
    // Single questions: pressing an answer card aims it at the current question.
    void SelectAnswerCard();
    // Multiple choice: "Weiter" was released; judges the ticks of the current question.
    void EvaluateMultipleChoice();
    // Cross-assignment: clicked was pressed while the run's selected element was set.
    void EvaluateConnection(int clicked);
    // A press on an object of the page: a multiple-choice box is ticked or unticked,
    // "Weiter" judges the question, a cross-assignment element is selected or, with
    // another one selected, connected to it. False when the object takes no press.
    bool PressObject(int object);
    // Typed answers: "OK" was released or the time ran out.
    void EvaluateTextInput(const QList<TypedAnswer>& fields);
    // Feedback at the end of a network run: what the picture shows once the run is over.
    void RevealEndFeedback();

private:
    bool FeedbackOn() const;
    bool FeedbackAtEnd() const;
    QString TextOf(int object) const;
    void EvaluateBasket(int card, QPoint startPosition);
    void AfterRight(int card);
    void AfterWrong(int card, QPoint startPosition);
    void Afterwards(int reported, bool right);
    void GlideBack(int card, QPoint startPosition);
    void HideCard(int card);
    void HideAllCards();
    void ConsumeAtEnd(int card);
    void PlayRight();
    void PlayWrong();
    void Play(const QString& name, bool wait);
    void SetState(int object, qint32 state);

    Document& m_doc;
    ExerciseRun& m_run;
    ExerciseHost& m_host;
    ExerciseControl& m_control;
    AnswerView& m_view;
    Messages& m_messages;
    Sound& m_sound;
    Clock& m_clock;
    FeedbackOutput m_output;
    // The run a missing sound file was reported for; a second report would interrupt
    // every answer of it.
    qint64 m_missingSoundRun = -1;
    // Multiple-choice tick figures of the answer being evaluated.
    struct Ticks {
        int correct = 0, right = 0, wrong = 0, missing = 0;
    } m_ticks;
};

} // namespace lw
