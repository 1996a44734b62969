/*
 * ExerciseControl's end paths: a clock tick that may time the run out, asking before leaving a
 * running exercise, aborting, and EndRun, which puts the run and the document back into the
 * neutral editing state. For a network participant, TimeOut and AbortExercise set endState before
 * calling reportNetworkEnd.
 */
#include "document/document.h"
#include "exercise/exercisecontrol.h"
#include "exercise/exercisehost.h"
#include "exercise/querylist.h"
#include "platform/messages.h"

using namespace Qt::StringLiterals;

namespace lw {

void ExerciseControl::TickClock()
{
    // One step can both change the clock text and end the time; the label is updated before the
    // timeout runs.
    const ExerciseClock::Step step = m_clock.step(m_run);
    if (step.textChanged)
        m_host.clockTextChanged(m_run.clockText);
    if (step.timeUp)
        TimeOut();
}

void ExerciseControl::TimeOut()
{
    // The target and its highlight go before the message, so none stays marked while it is shown.
    m_run.currentTarget = -1;
    m_host.highlightTarget(-1);
    m_run.endState = EndState::TimedOut;
    if (m_run.kind == RunKind::NetworkParticipant)
        m_host.reportNetworkEnd();
    const QString text = u"Das Zeitlimit ist erreicht, die Übung wird beendet."_s;
    m_host.appendProtocol(text, true);
    // The message is shown before the evaluation or the finish starts.
    m_messages.information(text);
    // Typed answers count as far as they got: they are checked as if "OK" was clicked.
    if (UsesTextInput(m_doc.Header.DokTyp, m_run.options))
        m_host.evaluateTextInput();
    else
        m_host.finishExercise();
}

bool ExerciseControl::CanLeaveExercise()
{
    if (!m_run.running())
        return true;
    return m_messages.ask(
               u"Die aktuelle Übung ist noch nicht beendet.\r\nÜbung wirklich abbrechen?"_s,
               Messages::Buttons::YesNo) == Messages::Answer::Yes;
}

bool ExerciseControl::AbortExercise()
{
    // Without the exercise view there is nothing to abort, so leaving is allowed.
    if (!m_run.exerciseView)
        return true;
    if (!CanLeaveExercise())
        return false;
    // This must come before EndRun, which resets kind to Individual.
    if (m_run.kind == RunKind::NetworkParticipant) {
        m_host.closeDocument();
        m_run.endState = EndState::Aborted;
        m_host.reportNetworkEnd();
    }
    EndRun();
    return true;
}

void ExerciseControl::EndRun()
{
    m_run.kind = RunKind::Individual;
    m_run.cards.clear();
    m_run.currentTarget = -1;
    m_run.exerciseView = false;
    m_host.setClockRunning(false);
    for (ObjDataTyp& obj : m_doc.Objektliste)
        if (obj.Zustand != ExerciseState::Neutral && obj.Zustand != kZustandVerdeckt)
            obj.Zustand = ExerciseState::Neutral;
    if (m_doc.Header.DokTyp == kDokTypUeberKreuz) {
        m_host.rebuildCrossAssignment();
        // Cross elements are set to Neutral after the rebuild, whatever states the rebuild leaves,
        // and the question counter starts again at 1.
        for (ObjDataTyp& obj : m_doc.Objektliste)
            if (obj.Typ == kTypKreuzText || obj.Typ == kTypKreuzBild)
                obj.Zustand = ExerciseState::Neutral;
        m_run.currentQuestion = 1;
    }
    m_host.leaveExerciseView();
    m_host.redraw();
}

} // namespace lw
