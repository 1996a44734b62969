#pragma once

#include "exercise/answercheck.h"
#include "exercise/answerview.h"
#include "exercise/exercisecontrol.h"
#include "exercise/exercisehost.h"
#include "exercise/exerciseoptions.h"
#include "exercise/exerciserun.h"
#include "feedbackdisplay.h"
#include "platform/ui/qtsound.h"
#include "platform/xdgmailhandoff.h"
#include "screenpauseclock.h"

#include <memory>
#include <QObject>

class QLabel;
class QTimer;

namespace lw {

class ExercisePanel;
class NetworkSide;
class ExerciseStatusPanel;
class SeriesRunner;
class TForm1;
class TUebProtokollForm;
struct ProtocolHeaderInput;
class TypedAnswerFields;

// The main window's side of an exercise run: it owns the run, steps its clock every
// 100 ms, lays the card panel over the page and switches the window between the
// learning view and the exercise.
class WidgetExerciseHost final : public QObject, public ExerciseHost, public AnswerView {
    Q_OBJECT
public:
    explicit WidgetExerciseHost(TForm1& form);
    ~WidgetExerciseHost() override;

    // "Individual-Übung": the option dialog first when its check box asks for it.
    bool StartIndividual();
    // "Übungs&einstellungen...": the dialog of the document type; "Übung starten" starts
    // with its values. Refused while an exercise runs.
    bool ShowOptionsAndStart();
    // "Übung abbrechen": back to the learning view, asking while the run is unfinished.
    void Abort();
    // The document is about to be replaced or closed and the pupil agreed: the run ends
    // without another question.
    void LeaveWithoutQuestion();

    ExerciseRun& run() { return m_run; }
    Sound& sound() { return m_sound; }
    ExerciseControl& control() { return m_control; }
    ExercisePanel* panel() const { return m_panel; }
    ExerciseStatusPanel* statusPanel() const { return m_status; }
    // The protocol of the last run ("&Protokoll der letzten Übung..."), null before the
    // first run ended.
    TUebProtokollForm* protocolWindow() const { return m_protocol; }
    void ShowLastProtocol();
    // "Bestenliste ...": the list of the open document, or of the network exercise.
    void ShowHighScoreList(bool network);
    // The result window of the last run, shown once more; the run must have ended.
    void ShowResult();
    TypedAnswerFields* typedFields() const { return m_fields; }
    QLabel* clockLabel() const { return m_clockLabel; }
    QTimer* clockTimer() const { return m_timer; }
    // The check box the option dialogs share and the unstored cross-assignment values.
    OptionDialogMemory& optionMemory() { return m_memory; }
    // The time runs are measured and paused with, in place of the desktop's (null gives
    // it back); set between runs.
    void setClock(Clock* clock) { m_clock.setTime(clock); }
    // The clock runs are measured and paused with.
    Clock& clock() { return m_clock; }

    // The network exercise on this computer; null while there is none to ask.
    void setNetworkSide(NetworkSide* side) { m_network = side; }
    // A participant's run of the joined network exercise: no dialog, no repetition.
    bool StartNetworkParticipant();
    void prepareStart() override;
    bool networkParticipationRunning() const override;
    bool networkExerciseInitiated() const override;
    ExerciseOptions networkOptions() override;
    void reportNetworkEnd() override;
    void reportAction(int object, bool right) override;
    void closeDocument() override;

    // The exercise series whose parts this host runs; null when there is none.
    void setSeries(SeriesRunner* series) { m_series = series; }

    // ExerciseHost
    bool loadSeriesDocument() override;
    void applySeriesOverrides(qint32 dokTyp, ExerciseOptions& options) override;
    bool objectEditorOpen() const override;
    bool runOptionDialog(qint32 dokTyp) override;
    std::optional<ExerciseOptions> dialogOptions(qint32 dokTyp) override;
    bool askNameBeforeExercise() const override;
    QString askPupilName() override;
    QSize cardAreaSize() const override;
    QSize pictureSize() const override;
    QPoint pictureOrigin() const override;
    void enterExerciseView() override;
    void leaveExerciseView() override;
    // Multiple choice: the answer order of the run, and the boxes of each question asked.
    void arrangeMultipleChoiceAnswers(bool shuffled) override;
    void resetAnswerBoxes(int questionNumber) override;
    void setClockRunning(bool on) override;
    void redraw() override;
    void cardsChanged() override;
    void clockTextChanged(const QString& text) override;
    void highlightTarget(int object) override;
    void finishExercise() override;
    void evaluateTextInput() override;
    void updateKeyFigures() override;
    void appendProtocol(const QString& text, bool timeStamp) override;
    // Cross-assignment: the rows mixed at the start, the layout made anew at the end.
    void shuffleCrossRows(int q) override;
    void rebuildCrossAssignment() override;

    // AnswerView
    void showFeedbackText(const QString& text, QRgb colour) override;
    void showMultipleChoiceCounters(const QString& rightLabel, int right, const QString& wrongLabel,
                                    int wrong, const QString& missingLabel, int missing) override;
    void hideFeedback() override;
    void highlightCard(int card, QRgb colour) override;
    void restoreCardColour(int card) override;
    void cardChanged(int card) override;
    void repaintObject(int object) override;
    void colourField(int entry, QRgb colour) override;
    void clearCrossSelection() override;
    void refreshClock() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Start(bool showDialog, int repeatMode, RunKind kind = RunKind::Individual);
    // Where the page's top left corner lies for a panel placed at panelTopLeft.
    QPointF pageOrigin(QPoint panelTopLeft) const;
    QPointF toPage(QPointF panelPixel) const;
    // Runs one evaluation of a pupil's action; an action that comes while another is
    // evaluated (through a message box or the result window) is dropped, as the pupil
    // could not have seen its outcome.
    template <typename Evaluation> void evaluate(Evaluation&& evaluation);
    void cardDropped(int card);
    void cardClicked(int card);
    void pageClicked(QPointF onPage);
    void objectPressed(int object);
    QRect feedbackPlace(QSize box) const;
    int pressableObjectAt(QPointF onPage) const;
    void placeTypedFields();
    ProtocolHeaderInput protocolHeaderInput() const;
    QString highScorePath() const;
    bool enterHighScore();
    TUebProtokollForm& ensureProtocolWindow();
    // The protocol of the run just closed into the protocol window, and saved when set.
    void publishProtocol();
    QRectF toPanel(QRectF pageBox) const;

    TForm1& m_form;
    ExerciseRun m_run;
    ScreenPauseClock m_clock;
    OptionDialogMemory m_memory;
    ExerciseControl m_control;
    ExercisePanel* m_panel = nullptr;
    TypedAnswerFields* m_fields = nullptr;
    QLabel* m_clockLabel = nullptr;
    ExerciseStatusPanel* m_status = nullptr;
    TUebProtokollForm* m_protocol = nullptr;
    XdgMailHandOff m_mail;
    QString m_resultNote;
    QTimer* m_timer = nullptr;
    FeedbackDisplay m_feedback;
    bool m_evaluating = false;
    QtSound m_sound;
    // Made at each start, so that it judges with the feedback settings of that moment.
    std::unique_ptr<AnswerCheck> m_check;
    NetworkSide* m_network = nullptr;
    SeriesRunner* m_series = nullptr;
};

} // namespace lw
