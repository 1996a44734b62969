/*
 * Connects the main window and the exercise host to a SeriesRunner that this controller owns, and
 * serves as that runner's SeriesHost, so the runner loads documents, asks for names, updates
 * panels and shows results through the window. The controller registers the runner with the
 * exercise host on construction and removes it on destruction. Both menu commands first pass
 * RefuseWhileBusy. One copies a composed series into the shared series state and starts it; the
 * other hands a chosen package file to the runner. Both refresh the mode display afterwards. The
 * composing dialog is created on first use and kept for later showings.
 */
#include "seriescontroller.h"

#include "exercise/exerciserun.h"
#include "exercise/ui/exercisepanel.h"
#include "exercise/ui/exercisestatuspanel.h"
#include "exercise/ui/tuebprotokollform.h"
#include "exercise/ui/widgetexercisehost.h"
#include "exercise/ui/slidingpuzzle.h"
#include "mainwindow/mainstate.h"
#include "mainwindow/ui/tform1.h"
#include "mainwindow/ui/topicmenu.h"
#include "platform/messages.h"
#include "series/seriestexts.h"
#include "tuebseriefertigform.h"
#include "tuebungsserieform.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace lw {

// The form is the QObject parent, so Qt deletes the controller with the window. The runner works
// on the form's series state and document, the host's run and control, the form's messages, and
// this controller as its host.
SeriesController::SeriesController(TForm1& form, WidgetExerciseHost& exercise)
    : QObject(&form)
    , m_form(form)
    , m_exercise(exercise)
    , m_runner(std::make_unique<SeriesRunner>(form.state().series(), form.state().document(),
                                              exercise.run(), exercise.control(), *this,
                                              form.messages()))
{
    // The exercise host keeps a raw pointer to the runner. The destructor clears it again.
    m_exercise.setSeries(m_runner.get());
}

SeriesController::~SeriesController()
{
    // This runs before the m_runner member is destroyed, so the host never holds a pointer to a
    // runner that is already gone.
    m_exercise.setSeries(nullptr);
}

void SeriesController::AddMenuEntries(QMenu& exerciseMenu, QMenu* authoringMenu)
{
    // Each entry gets an object name so it can be found by name, a shortcut only when keys is
    // non-empty, and a connection from triggered to the given slot on this controller.
    const auto add = [this](QMenu& menu, const char* name, const QString& text,
                            const QKeySequence& keys, void (SeriesController::*slot)()) {
        QAction* action = menu.addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        if (!keys.isEmpty())
            action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
    };
    exerciseMenu.addSeparator();
    add(exerciseMenu, "Uebungsserie1", u"Übungs-Serie erstellen..."_s, {},
        &SeriesController::Uebungsserie1Click);
    add(exerciseMenu, "UebungsSerienPaketausfuehren1", u"Übungs-/Testserie ausführen..."_s, {},
        &SeriesController::UebungsSerienPaketausfuehren1Click);
    // In the authoring menu the series follows the new-document commands.
    QMenu* newDocument =
        authoringMenu ? authoringMenu->findChild<QMenu*>(u"NeuesDokumentMenu"_s) : nullptr;
    // With no authoring menu, or no submenu named NeuesDokumentMenu in it, only the two
    // exercise-menu entries exist.
    if (!newDocument)
        return;
    newDocument->addSeparator();
    QMenu* series = newDocument->addMenu(u"Übungs-/Testserie"_s);
    series->setObjectName(u"UebungsTestserieMenu"_s);
    // Both menus run the same two slots. Only the authoring copy of "Erstellen" has a shortcut,
    // Ctrl+Ü.
    add(*series, "Uebungsserie2", u"&Erstellen..."_s, QKeySequence(Qt::CTRL | Qt::Key_Udiaeresis),
        &SeriesController::Uebungsserie1Click);
    add(*series, "UebungsSerienPaketausfuehren2", u"Ausführen..."_s, {},
        &SeriesController::UebungsSerienPaketausfuehren1Click);
}

// Returns true after one information message when a single exercise, the sliding puzzle or a
// series is running, or when the object editor is open. The running check comes first, so only its
// message shows when both apply.
bool SeriesController::RefuseWhileBusy()
{
    // puzzle() can be null, so it is checked before running() is called.
    const bool puzzle = m_form.puzzle() && m_form.puzzle()->running();
    if (m_exercise.run().running() || puzzle || m_runner->running()) {
        m_form.messages().information(seriestexts::kUebungLaeuft);
        return true;
    }
    if (m_exercise.objectEditorOpen()) {
        m_form.messages().information(seriestexts::kBeschriftungseditorSchliessen);
        return true;
    }
    return false;
}

TUebungsserieForm& SeriesController::composer()
{
    // The dialog is parented to the main window and created only once. currentFolder reads the
    // state each time it is called, so it gives the folder of whatever document is open at that
    // moment.
    if (!m_composer) {
        m_composer = new TUebungsserieForm(m_form.messages(), &m_form);
        m_composer->currentFolder = [this] { return m_form.state().currentFolder(); };
    }
    return *m_composer;
}

void SeriesController::Uebungsserie1Click()
{
    if (RefuseWhileBusy())
        return;
    TUebungsserieForm& dialog = composer();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Only the items, mode, title and information reach the shared state. The default weight,
    // default time and folder stay in the dialog. PaketName is cleared so no package name from an
    // earlier run stays with this series.
    const SeriesPackage series = dialog.composition();
    SeriesState& state = m_form.state().series();
    state.Items = series.Items;
    state.PaketName.clear();
    state.Modus = series.Modus;
    state.Titel = series.Titel;
    state.Information = series.Information;
    // The mode display is refreshed after the runner has handled the start.
    m_runner->StartSeries(false);
    m_form.UpdateModeDisplay();
}

void SeriesController::UebungsSerienPaketausfuehren1Click()
{
    if (RefuseWhileBusy())
        return;
    // Starts in the state's open-dialog folder with the package filter. ExistingFile means only a
    // file that exists can be chosen.
    QFileDialog dialog(&m_form, seriestexts::kPaketOeffnen, m_form.state().OpenDialogFolder(),
                       seriestexts::kPaketFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(u"lwusp"_s);
    // A cancelled dialog or an empty selection starts nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    RunPackage(dialog.selectedFiles().constFirst());
}

bool SeriesController::RunPackage(const QString& path)
{
    // The runner's answer is passed on unchanged, and the mode display is refreshed whether or not
    // the package started.
    const bool started = m_runner->RunPackage(path);
    m_form.UpdateModeDisplay();
    return started;
}

// Reads the item, taken from package, into the shared document. The documentShown callback runs
// whenever it is set, even when reading failed, and the result of the read is returned.
bool SeriesController::loadDocument(const UebungsserieDokTyp& item, const QString& package)
{
    MainState& state = m_form.state();
    const bool ok =
        ReadSeriesDocument(state.document(), item, package, m_form.messages(), state);
    if (state.documentShown)
        state.documentShown();
    return ok;
}

// The runner asks this before it replaces the open document; the answer comes from the state's
// leave-document confirmation.
bool SeriesController::mayReplaceDocument()
{
    return m_form.state().ConfirmLeaveDocument();
}

bool SeriesController::askNameBeforeExercise() const
{
    return m_exercise.askNameBeforeExercise();
}

QString SeriesController::askPupilName()
{
    return m_exercise.askPupilName();
}

void SeriesController::showPartNumber(int part, int count)
{
    m_exercise.statusPanel()->setSeriesPart(part, count);
}

void SeriesController::hideExercisePanel()
{
    m_exercise.panel()->hide();
}

void SeriesController::hideStatusPanels()
{
    // Setting part and count to 0 resets the part display. Then the widget named UebStatusPan is
    // hidden, if the window has one.
    m_exercise.statusPanel()->setSeriesPart(0, 0);
    if (auto* status = m_form.findChild<QWidget*>(u"UebStatusPan"_s))
        status->hide();
}

void SeriesController::showOverallProtocol(const QString& markedUp)
{
    // With no protocol window, nothing is shown. The window is switched to series mode before the
    // markup is set.
    if (TUebProtokollForm* window = m_exercise.protocolWindow()) {
        window->setSeries(true);
        window->SetMarkup(markedUp);
    }
}

void SeriesController::showSummary(const SeriesSummary& summary, const ExerciseOptions& options)
{
    // The summary window lives on the stack and runs modally. Its protocol button opens the last
    // protocol while the summary stays open, and the connection ends when the window goes out of
    // scope.
    TUebSerieFertigForm window(&m_form);
    window.fill(summary, options);
    connect(&window, &TUebSerieFertigForm::protocolRequested, &m_exercise,
            &WidgetExerciseHost::ShowLastProtocol);
    window.exec();
}

void SeriesController::endRun()
{
    m_exercise.control().EndRun();
}

void SeriesController::closeDocument()
{
    m_form.state().CloseDocument();
}

void SeriesController::refreshTopicMenu()
{
    // The topic menu may be absent; in that case nothing is rebuilt.
    if (m_form.topicMenu())
        m_form.topicMenu()->Rebuild();
}

} // namespace lw
