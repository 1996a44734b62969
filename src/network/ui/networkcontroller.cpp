/*
 * Connects the main window to network exercises in two roles: as the teacher's computer it
 * initiates an exercise and shows the control display, and as a pupil's computer it joins one and
 * reports that run's actions and end. The controller registers itself with the exercise host as
 * its network side for its whole lifetime, so the host reaches reporting and rejoining through it.
 * The main state's two close hooks lead to ReportAbortAtClose and StopAtClose. Each menu command
 * checks the current state before it acts. The name last entered for joining is kept, so a later
 * rejoin uses it without asking again.
 */
#include "networkcontroller.h"

#include "document/documentwriter.h"
#include "exercise/exerciseoptions.h"
#include "exercise/keyfigures.h"
#include "exercise/protocol.h"
#include "exercise/ui/askexerciseoptions.h"
#include "exercise/ui/slidingpuzzle.h"
#include "exercise/ui/widgetexercisehost.h"
#include "mainwindow/mainstate.h"
#include "mainwindow/ui/tform1.h"
#include "network/netztexts.h"
#include "platform/machinenames.h"
#include "platform/messages.h"
#include "tkommverzform.h"
#include "tmasterprotform.h"
#include "tnetzuebungtnstartform.h"

#include <QBuffer>
#include <QMenu>

namespace lw {

// The form is the QObject parent, so the controller is deleted together with the main window.
NetworkController::NetworkController(TForm1& form, WidgetExerciseHost& host)
    : QObject(&form)
    , m_form(form)
    , m_host(host)
    , m_initiator(form.messages(), host.clock())
    , m_participation(form.messages(), host.clock(), form.state().random())
{
    // The destructor sets this back to null, so the host does not keep a pointer to a destroyed
    // controller.
    m_host.setNetworkSide(this);
    MainState& state = m_form.state();
    state.networkRunAborted = [this] { ReportAbortAtClose(); };
    state.networkStopping = [this] { StopAtClose(); };
    // Passes the initiator's state changes on as this controller's own stateChanged signal.
    connect(&m_initiator, &NetworkInitiator::stateChanged, this, &NetworkController::stateChanged);
}

NetworkController::~NetworkController()
{
    m_host.setNetworkSide(nullptr);
}

void NetworkController::AddMenuEntries(QMenu& exercise, QMenu& options)
{
    exercise.addSeparator();
    // Each entry gives the menu, the action's object name (used for findChild below), the shown
    // text and the command; the text is a reference to a constant that outlives this loop.
    const struct {
        QMenu* menu;
        const char* name;
        const QString& text;
        std::function<void()> command;
    } entries[] = {
        {&exercise, "Netzwerkuebung1", netz::kMenuTeilnehmen, [this] { Netzwerkuebung1Click(); }},
        {&exercise, "Netzwerkuebunginitiieren1", netz::kMenuInitiieren,
         [this] { Netzwerkuebunginitiieren1Click(); }},
        {&exercise, "LehrerNetzwerkUebungbeenden1", netz::kMenuBeenden,
         [this] { LehrerNetzwerkUebungbeenden1Click(); }},
        {&exercise, "NetzwerkbungKontrollanzeige1", netz::kMenuKontrollanzeige,
         [this] { NetzwerkbungKontrollanzeige1Click(); }},
        {&options, "Kommunikationsverzeichnis1", netz::kMenuKommunikation,
         [this] { Kommunikationsverzeichnis1Click(); }},
    };
    for (const auto& e : entries) {
        QAction* action = e.menu->addAction(e.text);
        action->setObjectName(QString::fromLatin1(e.name));
        connect(action, &QAction::triggered, this, e.command);
    }
    // Ending and the control display only mean something on the teacher's computer.
    QAction* end = exercise.findChild<QAction*>(QStringLiteral("LehrerNetzwerkUebungbeenden1"));
    // The enabled state is worked out again each time the exercise menu opens, so it follows
    // initiated() without any other signal.
    connect(&exercise, &QMenu::aboutToShow, end, [this, end] { end->setEnabled(initiated()); });
}

// A stored method of 0 means files only, and any other value means combined; the folder always
// gets a trailing slash.
NetzKomSettings NetworkController::settings() const
{
    const ProgramSettings& s = m_form.state().settings();
    return {WithTrailingSlash(s.NetzKomOrdner), s.NetzKomKanal,
            s.NetzKomVerfahren == 0 ? NetzKomSettings::FilesOnly : NetzKomSettings::Combined};
}

// Joining is refused, each time with a message, while an exercise or the sliding puzzle runs, on
// the computer that initiated an exercise, and while the object editor is open. An empty name from
// the dialog (which also means cancel) or declining to leave the current document ends without
// joining. The name is kept before joining, so a later rejoin uses it even when this attempt
// fails.
bool NetworkController::Netzwerkuebung1Click()
{
    Messages& messages = m_form.messages();
    MainState& state = m_form.state();
    if (m_host.run().running() || (m_form.puzzle() && m_form.puzzle()->running())) {
        messages.information(netz::kJoinDuringRun);
        return false;
    }
    if (initiated()) {
        messages.information(netz::kJoinOnInitiator);
        return false;
    }
    if (state.view().objectEditorOpen) {
        messages.information(netz::kJoinWithEditor);
        return false;
    }
    const NetzKomSettings s = settings();
    TNetzUebungTnStartForm dialog({s.folder, s.channel}, messages, &m_form);
    const QString name = dialog.AskName(m_lastName);
    if (name.isEmpty() || !state.ConfirmLeaveDocument())
        return false;
    m_lastName = name;
    return join(name);
}

// The pupil's own options carry the grade limits and the character setting from the program
// settings. documentShown, when set, is called whether joining succeeds or not. If the host cannot
// start the participant run, the participation is left again, so it doesn't stay joined without a
// run.
bool NetworkController::join(const QString& name)
{
    MainState& state = m_form.state();
    ExerciseOptions own;
    CopyGradeLimits(state.settings(), own);
    own.AnzZeichenVorgeben = state.settings().UebOpt.AnzZeichenVorgeben;
    if (!m_participation.JoinNetworkExercise(settings(), name, own, state.document(), state)) {
        if (state.documentShown)
            state.documentShown();
        return false;
    }
    if (state.documentShown)
        state.documentShown();
    m_host.run().participantName = name;
    m_host.run().participantId = m_participation.participantId();
    if (!m_host.StartNetworkParticipant()) {
        m_participation.Leave();
        return false;
    }
    // The run's own start time is the one reported.
    m_host.run().startTime = m_participation.startTime();
    m_form.UpdateModeDisplay();
    return true;
}

// Refused while a run or a participation is going on. The options dialog, then the options for the
// document type, then writing the document, then Initiate must each succeed; only after all of
// them is the run marked as initiator and the control display shown.
bool NetworkController::Netzwerkuebunginitiieren1Click()
{
    MainState& state = m_form.state();
    Document& doc = state.document();
    if (m_host.run().running() || participationRunning()) {
        m_form.messages().information(netz::kJoinDuringRun);
        return false;
    }
    // Filled by the options dialog and copied into RiFaRueckmeldung below, which replaces the
    // value from ExerciseOptionsFor.
    int feedbackAtEnd = 0;
    if (!ShowNetworkOptionsDialog(&m_form, doc.Header.DokTyp, state.settings(),
                                  m_host.optionMemory(), netz::kInitiateNote, feedbackAtEnd))
        return false;
    const std::optional<ExerciseOptions> options =
        ExerciseOptionsFor(doc.Header.DokTyp, state.settings(), m_host.optionMemory());
    if (!options)
        return false;
    NetzUebungSettings exercise;
    exercise.header = NetSettingsHeader(OwnAddresses());
    exercise.initiatorComputer = ComputerName();
    exercise.options = *options;
    exercise.options.RiFaRueckmeldung = feedbackAtEnd;
    // The buffer writes into bytes, which is declared first so it outlives the buffer; the whole
    // document is sent as these bytes.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!WriteDocumentTo(doc, buffer))
        return false;
    if (!m_initiator.Initiate(settings(), bytes, exercise, PositionColumns(doc)))
        return false;
    m_host.run().kind = RunKind::NetworkInitiator;
    showControlDisplay(exercise);
    return true;
}

TMasterProtForm* NetworkController::controlDisplay() const
{
    return m_display;
}

// Made on first use and then reused. m_display is a QPointer, so if the window is ever destroyed
// it reads null and the next call makes a new one.
TMasterProtForm& NetworkController::display()
{
    if (!m_display) {
        m_display = new TMasterProtForm(m_initiator, m_form.messages(), &m_form);
        m_display->showHighScores = [this] { m_host.ShowHighScoreList(true); };
        // The display's end button runs the same command as the menu entry, and closes only when
        // it returns true.
        m_display->endExercise = [this] { return LehrerNetzwerkUebungbeenden1Click(); };
    }
    return *m_display;
}

void NetworkController::showControlDisplay(const NetzUebungSettings& exercise)
{
    display();
    // The information view starts with the protocol header of the exercise.
    const MainState& state = m_form.state();
    // A temporary run used only to produce the protocol summary, with the start time set to now.
    ExerciseRun header;
    header.kind = RunKind::NetworkInitiator;
    header.options = exercise.options;
    header.startTime = QDateTime::currentDateTime();
    const NetzKomSettings s = settings();
    WriteProtocolHeader(header, ProtocolBuffer::Summary,
                        {ComputerName(), LoginName(), state.document().Header.Titel,
                         state.document().Header.Dateiname, state.document().Header.DokTyp,
                         state.document().Header.DokUnterTyp, s.folder, s.channel});
    // m_display is not null here, since display() above created it when needed.
    m_display->SetMarkup(header.protocolSummary);
    m_display->ShowTable(true);
    m_display->Refresh();
    m_display->show();
    m_display->raise();
}

// Returns false when the initiator doesn't end the exercise, and then the run kind is left as it
// is. Only an initiator run is turned back into an individual run; other kinds stay unchanged.
bool NetworkController::LehrerNetzwerkUebungbeenden1Click()
{
    if (!m_initiator.EndNetworkExercise(true))
        return false;
    if (m_host.run().kind == RunKind::NetworkInitiator)
        m_host.run().kind = RunKind::Individual;
    return true;
}

void NetworkController::NetzwerkbungKontrollanzeige1Click()
{
    // display() makes the window if it doesn't exist yet, so the later uses of m_display are not
    // null.
    display().Refresh();
    m_display->show();
    m_display->raise();
}

void NetworkController::Kommunikationsverzeichnis1Click()
{
    // The communication settings can't be changed while this computer has initiated or joined an
    // exercise.
    if (initiated() || participationRunning()) {
        m_form.messages().information(netz::kSettingsDuringExercise);
        return;
    }
    TKommVerzForm dialog(m_form.messages(), &m_form);
    dialog.Edit(m_form.state().settings());
}

// Does nothing unless joined; otherwise a copy of the current run, marked aborted, goes through
// reportEnd, which also leaves the participation.
void NetworkController::ReportAbortAtClose()
{
    if (!m_participation.joined())
        return;
    ExerciseRun aborted = m_host.run();
    aborted.endState = EndState::Aborted;
    reportEnd(aborted, m_form.state().document());
}

void NetworkController::StopAtClose()
{
    // The participation is left before the initiator is shut down.
    m_participation.Leave();
    m_initiator.Shutdown();
}

bool NetworkController::participationRunning() const
{
    return m_participation.joined();
}

bool NetworkController::initiated() const
{
    return m_initiator.initiated();
}

ExerciseOptions NetworkController::participantOptions() const
{
    return m_participation.exercise().options;
}

void NetworkController::reportAction(const ExerciseRun& run, const Document& doc, int object)
{
    if (m_participation.joined())
        m_participation.ReportAction(run, doc, object);
}

void NetworkController::reportEnd(const ExerciseRun& run, const Document& doc)
{
    if (!m_participation.joined())
        return;
    // The performance sent is taken from the key figures of the run for the document's type, and
    // the participation is left right after reporting.
    m_participation.ReportEnd(run, ComputeKeyFigures(run, doc.Header.DokTyp).performance);
    m_participation.Leave();
}

// Joins again with the last name entered; when that is refused the pupil gets a message and the
// main window changes to the learning view.
bool NetworkController::rejoin()
{
    if (join(m_lastName))
        return true;
    m_form.messages().information(netz::kRejoinRefused);
    m_form.EnterLearningView();
    return false;
}

} // namespace lw
