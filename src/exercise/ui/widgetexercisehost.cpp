/*
 * Connects the exercise control logic to the main window's widgets. The constructor builds the
 * card panel, the typed-answer fields, the status panel and a 100 ms clock timer, and the host
 * methods implement the callbacks with which the control and the answer checker redraw, colour,
 * show feedback and write the protocol. Pupil input from the panel and the view arrives in
 * cardDropped, cardClicked, pageClicked, objectPressed and the fields' submit, and goes to the
 * AnswerCheck through evaluate, which blocks re-entry. A run ends in finishExercise, which closes
 * the run, publishes the protocol, may enter a high score and shows the result window, whose
 * repeat button leads back into Start.
 */
#include "widgetexercisehost.h"

#include "askexerciseoptions.h"
#include "document/documenttypes.h"
#include "editors/multiplechoicelayout.h"
#include "exercise/baskets.h"
#include "exercise/cardlayout.h"
#include "exercise/feedbacksettings.h"
#include "exercise/highscores.h"
#include "exercise/keyboardorder.h"
#include "exercise/keyfigures.h"
#include "exercise/networkside.h"
#include "exercise/protocolrender.h"
#include "exercise/querylist.h"
#include "exercise/runresult.h"
#include "exercisepanel.h"
#include "exercisestatuspanel.h"
#include "mainwindow/queryfields.h"
#include "mainwindow/ui/learningview.h"
#include "mainwindow/ui/tform1.h"
#include "page/hittest.h"
#include "page/objectgeometry.h"
#include "platform/machinenames.h"
#include "series/seriesrun.h"
#include "tbestlistform.h"
#include "tbestlistverzform.h"
#include "tnameeingabeform.h"
#include "tuebfertigform.h"
#include "tuebprotokollform.h"
#include "typedanswerfields.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTimer>

namespace lw {

WidgetExerciseHost::WidgetExerciseHost(TForm1& form)
    : QObject(&form)
    , m_form(form)
    , m_clock(form)
    , m_control(form.state().document(), m_run, *this, form.messages(), form.state().random(),
                m_clock)
    , m_feedback(*form.learningView())
{
    LearningView* view = form.learningView();
    m_panel = new ExercisePanel(form.state().document(), m_run, view);
    // The panel converts its pixels to page fractions and back through these two functions, which
    // read the current page origin on every call.
    m_panel->setPageMapping([this](QPointF p) { return toPage(p); },
                            [this](QRectF r) { return toPanel(r); });
    // Baskets exist only in cluster documents; for any other type the lookup gives -1 and the area
    // an empty rectangle.
    m_panel->setBaskets(
        [this](QPointF onPage) {
            const Document& doc = m_form.state().document();
            return doc.Header.DokTyp == kDokTypCluster
                       ? BasketAt(doc.Header, m_form.state().composer().pageSize(), onPage)
                       : -1;
        },
        [this](int column) {
            // BasketArea is in page pixels; translating by pageOrigin moves it into panel
            // coordinates.
            const Document& doc = m_form.state().document();
            return doc.Header.DokTyp == kDokTypCluster
                       ? BasketArea(doc.Header, m_form.state().composer().pageSize(), column)
                             .translated(pageOrigin(m_panel->pos()))
                       : QRectF();
        });
    // A point counts if a pressable object or a query field lies under it.
    m_panel->setPointProbe([this](QPointF onPage) {
        return pressableObjectAt(onPage) >= 0 ||
               QueryFieldClicks::ExercisePointAt(m_form.state().document(), m_form.state().view(),
                                                 onPage) >= 0;
    });
    m_panel->hide();
    connect(m_panel, &ExercisePanel::cardDropped, this,
            [this](int card, QPointF) { cardDropped(card); });
    connect(m_panel, &ExercisePanel::cardClicked, this, &WidgetExerciseHost::cardClicked);
    connect(m_panel, &ExercisePanel::pageClicked, this, &WidgetExerciseHost::pageClicked);
    connect(m_panel, &ExercisePanel::objectPressed, this, &WidgetExerciseHost::objectPressed);
    // The fields share m_run, so they read the query list the control fills when a run starts.
    m_fields = new TypedAnswerFields(*m_panel, form.state().document(), m_run);
    connect(m_fields, &TypedAnswerFields::submitted, this, [this] {
        // A submit arriving when no run is going is ignored.
        if (m_run.running())
            evaluateTextInput();
    });
    view->installEventFilter(this);
    // A click on the page beside the panel puts the chosen card there.
    connect(view, &LearningView::pageClicked, m_panel, [this](QPointF fractions) {
        if (m_run.running())
            m_panel->assignChosenCard(fractions);
    });

    // The status panel is placed into the window's existing "UebStatusPan" container, without
    // margins.
    auto* status = form.findChild<QWidget*>(QStringLiteral("UebStatusPan"));
    auto* row = new QHBoxLayout(status);
    row->setContentsMargins(0, 0, 0, 0);
    m_status = new ExerciseStatusPanel(status);
    row->addWidget(m_status);
    m_clockLabel = m_status->clockLabel();

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("ZeitTimer"));
    // While it runs, the timer calls TickClock every 100 ms; setClockRunning starts and stops it.
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, [this] { m_control.TickClock(); });
}

WidgetExerciseHost::~WidgetExerciseHost() = default;

bool WidgetExerciseHost::StartIndividual()
{
    // An individual start shows the option dialog only when DialogVorJederUebung is set, and
    // always uses repeat mode 0.
    return Start(m_memory.DialogVorJederUebung, 0);
}

bool WidgetExerciseHost::Start(bool showDialog, int repeatMode, RunKind kind)
{
    return m_control.StartExercise(showDialog, repeatMode, kind);
}

void WidgetExerciseHost::prepareStart()
{
    const ProgramSettings& settings = m_form.state().settings();
    // The feedback output is rebuilt on every start, so changed feedback settings take effect with
    // the next run.
    FeedbackOutput output{FeedbackSettingsOf(settings), settings.Sound,
                          m_form.state().folders().Sound};
    // A repetition starts from inside the last run's end, which the checker is still
    // part of: it is made once and only takes the feedback settings of each start.
    if (!m_check)
        m_check =
            std::make_unique<AnswerCheck>(m_form.state().document(), m_run, *this, m_control, *this,
                                          m_form.messages(), m_sound, m_clock, std::move(output));
    else
        m_check->setOutput(std::move(output));
}

bool WidgetExerciseHost::StartNetworkParticipant()
{
    return Start(false, 0, RunKind::NetworkParticipant);
}

bool WidgetExerciseHost::networkParticipationRunning() const
{
    return m_network && m_network->participationRunning();
}

bool WidgetExerciseHost::networkExerciseInitiated() const
{
    return m_network && m_network->initiated();
}

ExerciseOptions WidgetExerciseHost::networkOptions()
{
    // Without a network side, default options are returned.
    return m_network ? m_network->participantOptions() : ExerciseOptions{};
}

void WidgetExerciseHost::reportNetworkEnd()
{
    if (m_network)
        m_network->reportEnd(m_run, m_form.state().document());
}

// The right-or-wrong flag is not passed on; the network side gets only the run, the document and
// the object.
void WidgetExerciseHost::reportAction(int object, bool /*right*/)
{
    if (m_network)
        m_network->reportAction(m_run, m_form.state().document(), object);
}

void WidgetExerciseHost::closeDocument()
{
    m_form.state().CloseDocument();
}

bool WidgetExerciseHost::ShowOptionsAndStart()
{
    // The options cannot change during a run; the user is told so and nothing starts.
    if (m_run.running()) {
        m_form.messages().information(
            QStringLiteral("Die Übungseinstellungen können nicht während der Übung geändert "
                           "werden."));
        return false;
    }
    const qint32 dokTyp = m_form.state().document().Header.DokTyp;
    // A document type without an option dialog, or a cancelled dialog, starts nothing; otherwise
    // Start runs with showDialog false, since the options were just set.
    if (OptionDialogFor(dokTyp) == OptionDialog::None || !runOptionDialog(dokTyp))
        return false;
    return Start(false, 0);
}

template <typename Evaluation> void WidgetExerciseHost::evaluate(Evaluation&& evaluation)
{
    // Input that arrives while an evaluation is still running is dropped, as is any input that
    // comes before prepareStart has made the checker.
    if (m_evaluating || !m_check)
        return;
    // The rollback sets m_evaluating back to false on every exit from this scope, an exception
    // included.
    const QScopedValueRollback busy(m_evaluating, true);
    evaluation();
}

void WidgetExerciseHost::cardDropped(int card)
{
    if (m_run.running())
        evaluate([&] { m_check->EvaluateAnswer(card, m_panel->dragStart()); });
}

void WidgetExerciseHost::cardClicked(int card)
{
    // Single questions: the pressed answer is aimed at the question shown.
    if (!m_run.running() || m_form.state().document().Header.DokTyp != kDokTypEinzelfragen)
        return;
    // The card is selected first and then evaluated as if dropped at its own top left corner.
    evaluate([&] {
        m_check->SelectAnswerCard();
        m_check->EvaluateAnswer(card, m_run.cards[card].rect.topLeft());
    });
}

int WidgetExerciseHost::pressableObjectAt(QPointF onPage) const
{
    const Document& doc = m_form.state().document();
    // Only objects that TakesPress accepts in the current run count as hits; -1 means none.
    return HitTest(doc, m_form.state().view(), onPage,
                   [&](const ObjDataTyp& o) { return TakesPress(doc, m_run, o); });
}

void WidgetExerciseHost::pageClicked(QPointF onPage)
{
    evaluate([&] {
        const int object = pressableObjectAt(onPage);
        // A click that hits no pressable object, or one that PressObject turns down, goes on to
        // the main window's ExercisePointClick.
        if (object < 0 || !m_check->PressObject(object))
            m_form.ExercisePointClick(onPage);
    });
}

void WidgetExerciseHost::objectPressed(int object)
{
    evaluate([&] { m_check->PressObject(object); });
}

void WidgetExerciseHost::evaluateTextInput()
{
    evaluate([&] { m_check->EvaluateTextInput(m_fields->answers()); });
}

void WidgetExerciseHost::colourField(int entry, QRgb colour)
{
    m_fields->colour(entry, colour);
}

void WidgetExerciseHost::clearCrossSelection()
{
    // -1 clears the chosen element, and the partial redraw removes its mark from the view.
    m_run.selectedElement = -1;
    if (LearningView* view = m_form.learningView())
        view->PartialRedraw();
}

void WidgetExerciseHost::placeTypedFields()
{
    const Document& doc = m_form.state().document();
    // When the document type and options use no typed answers, any leftover fields are removed.
    if (!UsesTextInput(doc.Header.DokTyp, m_run.options)) {
        m_fields->clear();
        return;
    }
    const QSize page = m_form.state().composer().pageSize();
    const QPoint origin = pageOrigin(m_panel->pos()).toPoint();
    // Fields are built only once per run, and only while it runs; later calls just move them, so
    // typed text survives a resize.
    if (!m_fields->built() && m_run.running())
        m_fields->build(page, origin);
    else
        m_fields->place(page, origin);
}

bool WidgetExerciseHost::eventFilter(QObject* watched, QEvent* event)
{
    // A window that changes size takes the cards and fields along.
    if (event->type() == QEvent::Resize && m_run.exerciseView && watched == m_form.learningView()) {
        // Cards are laid out again at once; the redraw is queued with singleShot(0) to run after
        // the resize has been handled, and only if the exercise view still exists by then.
        m_control.RelayoutCards();
        QTimer::singleShot(0, this, [this] {
            if (m_run.exerciseView)
                redraw();
        });
    }
    return QObject::eventFilter(watched, event);
}

QRect WidgetExerciseHost::feedbackPlace(QSize box) const
{
    return FeedbackPlace(m_panel->geometry(), m_run.pictureWidth, m_panel->parentWidget()->size(),
                         box);
}

void WidgetExerciseHost::showFeedbackText(const QString& text, QRgb colour)
{
    m_feedback.showText(text, colour, feedbackPlace(kFeedbackTextSize));
}

void WidgetExerciseHost::showMultipleChoiceCounters(const QString& rightLabel, int right,
                                                    const QString& wrongLabel, int wrong,
                                                    const QString& missingLabel, int missing)
{
    // Each counter line is the label, a space and the count, for example a label "Falsche
    // Häkchen:" and 2 give "Falsche Häkchen: 2".
    const auto line = [](const QString& label, int count) -> QString {
        return label + u' ' + QString::number(count);
    };
    m_feedback.showCounters(
        {line(rightLabel, right), line(wrongLabel, wrong), line(missingLabel, missing)},
        feedbackPlace(kFeedbackCountersSize));
}

void WidgetExerciseHost::hideFeedback()
{
    m_feedback.hide();
}

void WidgetExerciseHost::highlightCard(int card, QRgb colour)
{
    m_panel->setCardColour(card, QColor::fromRgb(colour));
}

void WidgetExerciseHost::restoreCardColour(int card)
{
    m_panel->setCardColour(card, QColor());
}

void WidgetExerciseHost::cardChanged(int)
{
    m_panel->update();
}

void WidgetExerciseHost::repaintObject(int)
{
    if (LearningView* view = m_form.learningView())
        view->PartialRedraw();
}

void WidgetExerciseHost::refreshClock()
{
    // repaint paints at once instead of waiting for the event loop, so each tick shows up
    // immediately.
    m_clockLabel->repaint();
}

void WidgetExerciseHost::Abort()
{
    // Abort and leaving without a question act only while the exercise view is up; the first calls
    // AbortExercise, the second ends the run directly.
    if (m_run.exerciseView)
        m_control.AbortExercise();
}

void WidgetExerciseHost::LeaveWithoutQuestion()
{
    if (m_run.exerciseView)
        m_control.EndRun();
}

bool WidgetExerciseHost::objectEditorOpen() const
{
    return m_form.state().view().objectEditorOpen;
}

bool WidgetExerciseHost::runOptionDialog(qint32 dokTyp)
{
    return ShowExerciseOptionsDialog(&m_form, dokTyp, m_form.state().settings(), m_memory);
}

std::optional<ExerciseOptions> WidgetExerciseHost::dialogOptions(qint32 dokTyp)
{
    return ExerciseOptionsFor(dokTyp, m_form.state().settings(), m_memory);
}

bool WidgetExerciseHost::askNameBeforeExercise() const
{
    return m_form.state().settings().UebNameEingabe;
}

QString WidgetExerciseHost::askPupilName()
{
    // The dialog starts with the last pupil name; a cancelled dialog gives an empty string.
    TNameEingabeForm dialog(m_run.pupilName, &m_form);
    return dialog.exec() == QDialog::Accepted ? dialog.name() : QString();
}

QSize WidgetExerciseHost::cardAreaSize() const
{
    return m_form.learningView()->size();
}

QSize WidgetExerciseHost::pictureSize() const
{
    const QSize page = m_form.state().composer().pageSize();
    // An empty page size falls back to the base host's picture size.
    return page.isEmpty() ? ExerciseHost::pictureSize() : page;
}

QPoint WidgetExerciseHost::pictureOrigin() const
{
    // Cards are laid out before the panel has moved to its run rectangle.
    return pageOrigin(m_run.panel.topLeft()).toPoint();
}

void WidgetExerciseHost::enterExerciseView()
{
    // A repetition starts over the last run's fields; they belong to other queries.
    m_fields->clear();
    MainState& state = m_form.state();
    // The pointer tool, exercise view mode and the run flags are set, and the clock is reset to
    // "00:00", before UpdateModeDisplay shows the mode.
    m_form.SetTool(kWerkzeugZeiger);
    state.setViewMode(ViewMode::Uebung);
    state.view().exerciseRuns = true;
    state.exerciseUnfinished = true;
    m_clockLabel->setText(QStringLiteral("00:00"));
    m_form.UpdateModeDisplay();
}

void WidgetExerciseHost::arrangeMultipleChoiceAnswers(bool shuffled)
{
    ArrangeMultipleChoiceAnswers(m_form.state().document(), m_form.state().random(), shuffled);
}

void WidgetExerciseHost::resetAnswerBoxes(int questionNumber)
{
    ResetAnswerBoxes(m_form.state().document(), questionNumber);
}

bool WidgetExerciseHost::loadSeriesDocument()
{
    return m_series && m_series->LoadSeriesDocument();
}

void WidgetExerciseHost::applySeriesOverrides(qint32 dokTyp, ExerciseOptions& options)
{
    if (m_series)
        m_series->ApplyOverrides(dokTyp, options);
}

void WidgetExerciseHost::leaveExerciseView()
{
    if (m_series)
        m_series->ExerciseLeft();
    Document& doc = m_form.state().document();
    // Multiple-choice answers are put back into document order when the view is left.
    if (doc.Header.DokTyp == kDokTypMultipleChoice)
        ShowAnswersInDocumentOrder(doc);
    // Teardown runs in this order: clock stopped, target frame removed, fields deleted, panel
    // hidden and the picture width reset to 0, before the learning view returns.
    m_timer->stop();
    m_panel->frameTarget(-1);
    m_fields->clear();
    m_panel->hide();
    m_form.learningView()->setPictureWidth(0);
    m_form.state().exerciseUnfinished = false;
    m_form.EnterLearningView();
}

void WidgetExerciseHost::setClockRunning(bool on)
{
    if (on)
        m_timer->start();
    else
        m_timer->stop();
}

void WidgetExerciseHost::redraw()
{
    // The page shows the question the run asks.
    const qint32 dokTyp = m_form.state().document().Header.DokTyp;
    // Only question documents with a question number from 1 up change the view's current question.
    if (m_run.exerciseView && (dokTyp == kDokTypEinzelfragen || dokTyp == kDokTypMultipleChoice) &&
        m_run.currentQuestion >= 1)
        m_form.state().view().currentQuestion = m_run.currentQuestion;
    // The page keeps clear of the card column.
    const bool column = m_run.exerciseView && m_run.pictureWidth < m_run.panel.width();
    // With the panel at left 20, wider than pictureWidth 600, the view's picture width becomes
    // 620; otherwise it is 0, as after leaving the exercise.
    m_form.learningView()->setPictureWidth(column ? m_run.panel.left() + m_run.pictureWidth : 0);
    // The form is redrawn even outside the exercise view; only the panel steps below need it.
    m_form.Redraw();
    if (!m_run.exerciseView)
        return;
    m_panel->setGeometry(m_run.panel);
    // Only single-question documents take clicks on cards.
    m_panel->setClickCards(m_form.state().document().Header.DokTyp == kDokTypEinzelfragen);
    m_panel->resetCards();
    placeTypedFields();
    // Showing, raising and focusing happen only when the panel was hidden, so later redraws do not
    // take the keyboard from the pupil.
    if (m_panel->isHidden()) {
        m_panel->show();
        m_panel->raise();
        // Typed answers start in their first field, everything else on the panel.
        if (!m_fields->takeFocus())
            m_panel->setFocus(Qt::OtherFocusReason);
    }
}

void WidgetExerciseHost::cardsChanged()
{
    m_panel->resetCards();
}

void WidgetExerciseHost::clockTextChanged(const QString& text)
{
    m_clockLabel->setText(text);
}

void WidgetExerciseHost::highlightTarget(int object)
{
    m_panel->frameTarget(object);
}

void WidgetExerciseHost::updateKeyFigures()
{
    m_status->show(StatusPanelTexts(m_run, m_form.state().document().Header.DokTyp));
}

void WidgetExerciseHost::appendProtocol(const QString& text, bool timeStamp)
{
    // The time stamp tells when the line was written, not when the clock last ticked.
    if (m_run.exerciseView && m_run.endState == EndState::Running)
        m_run.elapsedMs = std::max<qint64>(0, m_clock.tickCount() - m_run.startTick);
    // Outside a running run elapsedMs stays as it was; the max with 0 keeps it from going negative
    // when the tick count lies before the start tick.
    AppendProtocol(m_run, ProtocolBuffer::Detail, text, timeStamp);
}

ProtocolHeaderInput WidgetExerciseHost::protocolHeaderInput() const
{
    const Document& doc = m_form.state().document();
    ProtocolHeaderInput input;
    input.computerName = ComputerName();
    input.userName = LoginName();
    input.documentTitle = doc.Header.Titel;
    input.documentFile = doc.Header.Dateiname;
    input.dokTyp = doc.Header.DokTyp;
    input.dokUnterTyp = doc.Header.DokUnterTyp;
    return input;
}

QString WidgetExerciseHost::highScorePath() const
{
    const QString& file = m_form.state().document().Header.Dateiname;
    // A document without a file name has no high-score path; enterHighScore then gives false and
    // the result window hides the entry button.
    return file.isEmpty() ? QString()
                          : HighScorePath(m_form.state().settings().BestListOrdner, file);
}

bool WidgetExerciseHost::enterHighScore()
{
    const QString path = highScorePath();
    if (path.isEmpty())
        return false;
    // The performance passed to EnterHighScore is computed from the run's key figures for this
    // document type.
    const double performance =
        ComputeKeyFigures(m_run, m_form.state().document().Header.DokTyp).performance;
    return EnterHighScore(m_run, path, ComputerName(), performance, m_form.messages(), m_clock);
}

TUebProtokollForm& WidgetExerciseHost::ensureProtocolWindow()
{
    // The protocol window is made once, parented to the main form, and reused; folder and document
    // file are set again on every call, since settings or document may have changed in between.
    if (!m_protocol)
        m_protocol =
            new TUebProtokollForm(m_form.messages(), m_mail, QString(), QString(), false, &m_form);
    const ProgramSettings& settings = m_form.state().settings();
    m_protocol->setProtocolFolder(settings.ProtOrdner);
    m_protocol->setDocumentFile(m_form.state().document().Header.Dateiname);
    return *m_protocol;
}

void WidgetExerciseHost::finishExercise()
{
    m_timer->stop();
    m_form.state().exerciseUnfinished = false;
    const Document& doc = m_form.state().document();
    // With RiFaRueckmeldung 1, RevealEndFeedback runs before the series or the run is closed.
    if (m_run.options.RiFaRueckmeldung == 1 && m_check)
        m_check->RevealEndFeedback();
    const ProgramSettings& settings = m_form.state().settings();
    // A series part has no result window: its protocol goes into the series, which then
    // starts the next part or shows its summary.
    if (m_run.kind == RunKind::SeriesPart && m_series && m_series->running()) {
        m_series->PartFinished(protocolHeaderInput(), [this] {
            updateKeyFigures();
            publishProtocol();
        });
        return;
    }
    // Outside a series the run is closed first, then a participant's end is reported, the key
    // figures are refreshed and the protocol is published.
    CloseRun(m_run, {doc.Header.DokTyp, protocolHeaderInput(), 0, QString()});
    if (m_run.kind == RunKind::NetworkParticipant)
        reportNetworkEnd();
    updateKeyFigures();

    publishProtocol();

    // The note is cleared so that a note from an earlier run does not appear in this result
    // window.
    m_resultNote.clear();
    if (settings.ErgebBestListEintragen && enterHighScore())
        m_resultNote = QStringLiteral("Das Ergebnis wurde in die Bestenliste eingetragen.");

    // A network participant always gets the result window, even with UebErgebAnzeigen off.
    if (settings.UebErgebAnzeigen || m_run.kind == RunKind::NetworkParticipant)
        ShowResult();
    else
        m_form.messages().information(QStringLiteral("Die Übung ist beendet."));
}

void WidgetExerciseHost::publishProtocol()
{
    const ProgramSettings& settings = m_form.state().settings();
    const QString protocol = CompleteProtocol(m_run);
    // The window is marked here as holding the protocol of a single run.
    ensureProtocolWindow().setSeries(false);
    m_protocol->SetMarkup(protocol);
    // With AutoProtSpeichern the same protocol text is also saved into the protocol folder.
    if (settings.AutoProtSpeichern)
        SaveProtocolAutomatically(protocol, settings.ProtOrdner, ComputerName(),
                                  QDateTime::currentDateTime(), m_form.messages());
}

void WidgetExerciseHost::ShowResult()
{
    const qint32 dokTyp = m_form.state().document().Header.DokTyp;
    // When a repetition fails to start, for example because its option dialog was cancelled, a
    // fresh result window appears; the loop ends once the window is closed without repeating or a
    // repetition has started.
    for (;;) {
        TUebFertigForm window(&m_form);
        window.fill(ResultWindowTexts(m_run, dokTyp), m_run.options);
        window.setNote(m_resultNote);
        window.setEntryButtonVisible(MayEnterHighScore(m_run) && !highScorePath().isEmpty());
        connect(&window, &TUebFertigForm::protocolRequested, this,
                &WidgetExerciseHost::ShowLastProtocol);
        connect(&window, &TUebFertigForm::highScoresRequested, this,
                [this] { ShowHighScoreList(m_run.kind == RunKind::NetworkParticipant); });
        // On success the note and entry button change in the open window; on failure the
        // high-score folder dialog opens over it.
        connect(&window, &TUebFertigForm::enterHighScoreRequested, this, [this, &window] {
            if (enterHighScore()) {
                m_resultNote = QStringLiteral("Das Ergebnis wurde in die Bestenliste eingetragen.");
                window.setNote(m_resultNote);
                window.setEntryButtonVisible(false);
                return;
            }
            // The folder was wrong or unreachable: let the pupil or teacher fix it.
            TBestListVerzForm folders(m_form.messages(), &window);
            folders.Edit(m_form.state().settings());
        });
        const bool repeat = window.exec() == TUebFertigForm::Repeat;
        // For a participant the run ends and the document closes whichever button was pressed;
        // repeating joins the network exercise again instead of calling Start.
        if (m_run.kind == RunKind::NetworkParticipant && m_network) {
            // A participant's document came from the teacher: it goes with the result
            // window, and a repetition is a new join.
            m_control.EndRun();
            m_form.state().CloseDocument();
            if (repeat)
                m_network->rejoin();
            return;
        }
        if (!repeat) {
            m_control.EndRun();
            return;
        }
        // A repetition asks the option dialog only if DialogVorJederUebung is set, and uses the
        // repeat mode chosen in the window.
        if (Start(m_memory.DialogVorJederUebung, window.repeatMode()))
            return;
    }
}

void WidgetExerciseHost::ShowLastProtocol()
{
    if (!m_protocol) {
        m_form.messages().information(
            QStringLiteral("Es liegt noch kein Protokoll einer beendeten Übung vor."));
        return;
    }
    // Over the result window, which is modal, the protocol must be modal too, or it could
    // be looked at but not scrolled, printed or saved.
    if (QApplication::activeModalWidget()) {
        m_protocol->exec();
        return;
    }
    m_protocol->show();
    m_protocol->raise();
    m_protocol->activateWindow();
}

void WidgetExerciseHost::ShowHighScoreList(bool network)
{
    MainState& state = m_form.state();
    const ProgramSettings& settings = state.settings();
    const QString path = network
                             ? NetworkHighScorePath(settings.NetzKomOrdner, settings.NetzKomKanal)
                             : highScorePath();
    // The list opens over the active modal window if there is one, otherwise over the main form.
    ShowHighScores(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &m_form,
                   network, path, !state.document().Header.Dateiname.isEmpty(),
                   networkParticipationRunning(), m_form.messages(), m_clock, settings.ProtOrdner);
}

QPointF WidgetExerciseHost::pageOrigin(QPoint panelTopLeft) const
{
    // Offset from the panel's top left to the page's top left: with the image at (40, 30), a
    // window offset of (0, 10) and the panel at (20, 0), page pixel (0, 0) lies at panel pixel
    // (20, 20).
    return QPointF(m_form.learningView()->imageRect().topLeft() -
                   m_form.state().composer().windowOffset() - panelTopLeft);
}

QPointF WidgetExerciseHost::toPage(QPointF panelPixel) const
{
    return ToFractions(panelPixel - pageOrigin(m_panel->pos()),
                       m_form.state().composer().pageSize());
}

QRectF WidgetExerciseHost::toPanel(QRectF pageBox) const
{
    // With a page of 800 by 600, the page box (0.5, 0.5, 0.1, 0.1) becomes (400, 300, 80, 60),
    // then with an origin of (20, 20) it becomes (420, 320, 80, 60) on the panel.
    const QSizeF page(m_form.state().composer().pageSize());
    return QRectF(pageBox.left() * page.width(), pageBox.top() * page.height(),
                  pageBox.width() * page.width(), pageBox.height() * page.height())
        .translated(pageOrigin(m_panel->pos()));
}

} // namespace lw
