/*
 * Keeps the main window's state without any widgets: the open Document, the current and start
 * folders, the settings with the exchange secrets, the topic navigator and the view mode. Every
 * way of leaving a document (opening another, starting a new one, a folder link, closing the
 * program) goes through ConfirmLeaveDocument. That first ends a running exercise or puzzle, then
 * offers to save changes. Widgets learn of changes through optional callbacks such as
 * documentShown, folderChanged and topicsChanged, each called only when set. An empty command line
 * starts in Themenordner from the settings, which is configured only once ReadAllSettings has run.
 */
#include "mainstate.h"

#include "centralsettings.h"
#include "document/documentreader.h"
#include "document/documenttypes.h"
#include "document/documentwriter.h"
#include "document/fileerrors.h"
#include "document/folderbranding.h"
#include "editors/layouts.h"
#include "mainwindowtexts.h"
#include "pictures/canvaslayout.h"
#include "pictures/scalefolder.h"
#include "platform/messages.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"
#include "programsettings.h"
#include "startpicture.h"

#include <QDir>
#include <QFileInfo>

namespace lw {

namespace {} // namespace

// What the topic menu needs of the main window's state.
class MainState::Topics final : public TopicHost {
public:
    // Forwards each TopicHost call to the owning MainState through a reference. MainState owns it
    // through m_topics.
    explicit Topics(MainState& state)
        : m_state(state)
    {}
    bool confirmLeaveDocument() override { return m_state.ConfirmLeaveDocument(); }
    bool openDocument(const QString& path) override { return m_state.OpenDocument(path); }
    QString documentPath() const override { return m_state.m_document.Header.Dateiname; }
    QString currentFolder() const override { return m_state.m_currentFolder; }
    void setCurrentFolder(const QString& folder) override
    {
        // The folder gets a trailing separator here, as on every path into setCurrentFolder in
        // this file.
        m_state.setCurrentFolder(WithTrailingSeparator(folder));
    }
    QString startPage() const override { return m_state.m_startPage; }
    QString startFolder() const override { return m_state.m_startFolder; }
    void closeDocument() override { m_state.CloseDocument(); }
    void topicsChanged() override
    {
        if (m_state.topicsChanged)
            m_state.topicsChanged();
    }

private:
    MainState& m_state;
};

// The state starts with a new empty document showing the start picture, in the program folder. The
// settings are still the DefaultSettings values, so the page ratio comes from them.
MainState::MainState(Messages& messages, SettingsStore& store, SecretStore& secretStore,
                     ProgramFolders folders)
    : DocumentHost(RunDocumentLayout)
    , m_messages(messages)
    , m_store(store)
    , m_secretStore(secretStore)
    , m_folders(std::move(folders))
    , m_settings(DefaultSettings(m_folders))
    , m_topics(std::make_unique<Topics>(*this))
    , m_navigator(*m_topics, messages)
{
    m_document.NewDocument(seitRatioVorgabe());
    m_document.Basisbild = StartPicture();
    m_currentFolder = m_folders.Programm;
}

MainState::~MainState() = default;

void MainState::ReadAllSettings()
{
    ProgramSettings& s = m_settings;
    ReadSettings(m_store, s);
    // The settings record is the working copy of the two exchange secrets; the keyring
    // only keeps them. A plain value left in the store from earlier wins once.
    const auto plain = [](bool found, const QString& value) {
        return found ? std::optional<QString>(value) : std::nullopt;
    };
    // load gets nullopt for a secret the store did not hold in plain form, so only a plain value
    // that was found can win over the keyring. The record's fields are then overwritten with the
    // result.
    m_secrets.load(m_secretStore, plain(s.PlainZugangscodeFound, s.TBZugangscode),
                   plain(s.PlainKennwortFound, s.TBKennwort));
    s.TBZugangscode = m_secrets.zugangscode();
    s.TBKennwort = m_secrets.kennwort();
    // An enabled central section wins over both.
    ReadCentralSettings(m_folders.ConfigIni, s);
    // The document takes its font after the central file has been read, so a central font applies
    // too.
    m_document.Schriftart = s.Schriftart;
    m_board.chronicle.setFolder(s.ChronikOrdner);
    ReadStampTable(m_store, m_board.board.stamps);
    if (settingsRead)
        settingsRead();
}

bool MainState::WriteAllSettings()
{
    // Runs before anything is stored, so values it puts into m_settings are written too.
    if (settingsWriting)
        settingsWriting();
    // save writes to the keyring only what differs from its known content.
    m_secrets.setZugangscode(m_settings.TBZugangscode);
    m_secrets.setKennwort(m_settings.TBKennwort);
    m_secrets.save(m_secretStore, m_messages);
    WriteStampTable(m_store, m_board.board.stamps);
    return WriteSettings(m_store, m_settings);
}

void MainState::ApplyCommandLine(const QString& argument, const QString& workingFolder)
{
    // The start folder becomes whatever folder the argument led to, and the topic menu is then
    // built from it.
    applyCommandLine(argument, workingFolder);
    m_startFolder = m_currentFolder;
    m_navigator.Build();
}

void MainState::applyCommandLine(const QString& argument, const QString& workingFolder)
{
    if (argument.isEmpty()) {
        // Precedence for an empty argument: Themenordner from the settings first, then the start
        // folder, then the program folder.
        const QString home = m_folders.Start.isEmpty() ? m_folders.Programm : m_folders.Start;
        const QString start = m_settings.Themenordner.isEmpty() ? home : m_settings.Themenordner;
        setCurrentFolder(WithTrailingSeparator(start));
        return;
    }
    // A relative argument is taken relative to workingFolder, so "a.lwd" with working folder
    // "/home/u" gives "/home/u/a.lwd".
    const QFileInfo info(QDir(workingFolder), argument);
    const QString path = QDir::cleanPath(info.absoluteFilePath());
    if (info.isDir()) {
        setCurrentFolder(WithTrailingSeparator(path));
        return;
    }
    // For a file, the current folder becomes its folder even when the file is a package or fails
    // to open.
    setCurrentFolder(WithTrailingSeparator(QFileInfo(path).absolutePath()));
    // A series package is only remembered in m_startPackage, not opened here. The case of the
    // suffix is ignored.
    if (info.suffix().compare(QStringLiteral("lwusp"), Qt::CaseInsensitive) == 0) {
        m_startPackage = path;
        return;
    }
    // m_startPage is set only when the document could be read.
    if (OpenDocument(path))
        m_startPage = path;
}

void MainState::runLayout(Document& doc, bool createObjects)
{
    DocumentHost::runLayout(doc, createObjects);
    // Only question documents have a current question. For other types the view's question number
    // is left alone.
    if (doc.Header.DokTyp != kDokTypEinzelfragen && doc.Header.DokTyp != kDokTypMultipleChoice)
        return;
    // The question shown must be one the document has.
    const int count = doc.Header.AnzFrageNummern;
    int& current = m_view.currentQuestion;
    // With 5 questions, a current 7 or 0 becomes 1. With none, it becomes -1.
    if (count < 1)
        current = -1;
    else if (current < 1 || current > count)
        current = 1;
}

bool MainState::confirmAbortRun()
{
    // Only exercise and puzzle modes need ending. Any other mode passes at once.
    const bool puzzle = m_viewMode == ViewMode::Schiebepuzzle;
    if (!puzzle && m_viewMode != ViewMode::Uebung)
        return true;
    // A finished exercise still shows its results; it goes without a question.
    if ((puzzle || exerciseUnfinished) &&
        m_messages.ask(puzzle ? texts::kPuzzleAbbrechen : texts::kUebungAbbrechen,
                       Messages::Buttons::YesNo) != Messages::Answer::Yes)
        return false;
    // Whether the user was asked or not, the run ends here: the mode goes back to Lernansicht and
    // runAborted is called.
    exerciseUnfinished = false;
    m_viewMode = ViewMode::Lernansicht;
    if (runAborted)
        runAborted();
    return true;
}

bool MainState::confirmChanges()
{
    if (!m_document.Header.Geaendert)
        return true;
    const QString& path = m_document.Header.Dateiname;
    const QString question =
        path.isEmpty() ? texts::kAktuellesSpeichern : texts::AenderungenSpeichern(path);
    // Cancel, and any other answer, keeps the document.
    switch (m_messages.ask(question, Messages::Buttons::YesNoCancel)) {
    case Messages::Answer::Yes:
        // Only a document that really was saved may be given up.
        return Save();
    case Messages::Answer::No:
        return true;
    default:
        return false;
    }
}

bool MainState::ConfirmLeaveDocument()
{
    // The run is ended before the save question, so if the user then cancels the save, the run
    // stays ended.
    return confirmAbortRun() && confirmChanges();
}

bool MainState::OpenDocument(const QString& path)
{
    // Cleared before reading, so m_begun is false afterwards whether or not the read succeeds.
    // notifyShown runs in both cases.
    m_begun = false;
    const bool ok = ReadDocument(m_document, path, true, 0, m_messages, *this);
    notifyShown();
    return ok;
}

bool MainState::Save()
{
    // A part of a series package carries the package's name: writing there would replace
    // the whole package with this one document.
    const bool fromPackage = QFileInfo(m_document.Header.Dateiname)
                                 .suffix()
                                 .compare(QStringLiteral("lwusp"), Qt::CaseInsensitive) == 0;
    // A document without a file, or one from a package, needs a new name. Without askSavePath, or
    // when it returns empty text, nothing is saved and the result is false.
    if (m_document.Header.Dateiname.isEmpty() || fromPackage) {
        const QString path = askSavePath ? askSavePath() : QString();
        return !path.isEmpty() && SaveAs(path);
    }
    return SaveAs(m_document.Header.Dateiname);
}

bool MainState::SaveAs(const QString& path)
{
    // notifyShown runs whether or not the write succeeded.
    const bool ok = WriteDocument(m_document, path, m_messages);
    notifyShown();
    return ok;
}

void MainState::CloseDocument()
{
    // The closed document's path goes to the navigator before the new empty document replaces it.
    rememberPreviousDocument(m_document.Header.Dateiname);
    // No question is asked here. BeginNewDocument calls ConfirmLeaveDocument before it.
    m_document.NewDocument(seitRatioVorgabe());
    m_document.ClearObjects();
    m_document.Basisbild = StartPicture();
    m_document.Schriftart = m_settings.Schriftart;
    // The start picture's page for the ratio new documents take; nothing to save.
    m_document.Header.RandErw = CanvasMargins(m_document);
    m_begun = false;
    m_navigator.Build();
    // folderChanged fires here even though the folder itself did not change.
    if (folderChanged)
        folderChanged(m_currentFolder);
    notifyShown();
}

bool MainState::BeginNewDocument(qint32 dokTyp, qint32 dokUnterTyp)
{
    if (!ConfirmLeaveDocument())
        return false;
    CloseDocument();
    // Set after CloseDocument, which clears m_begun.
    m_begun = true;
    resetDrawingTool();
    m_document.Header.DokTyp = dokTyp;
    m_document.Header.DokUnterTyp = dokUnterTyp;
    // Type, subtype and margins are set after the close, which started the document from the
    // settings' page ratio.
    m_document.Header.EinrueckRand = DefaultMargins(dokTyp);
    if (assistantRequested)
        assistantRequested();
    notifyShown();
    return true;
}

bool MainState::numberedInOrder() const
{
    return m_numbering.modus() == kNummerGeordnet;
}

void MainState::renumberInOrder()
{
    m_numbering.Renumber(m_document, kNummerGeordnet);
}

bool MainState::ApplyBrandingToFolder(const WorksheetBranding& branding, ProgressReporter& progress)
{
    // A No here ends the command before anything is saved or written.
    if (m_messages.ask(BrandingQuestion(m_currentFolder), Messages::Buttons::YesNo) !=
        Messages::Answer::Yes)
        return false;
    // The open Document goes first: should it not be saved, its changes would be lost
    // when it is read back below, so the command ends before any other file is touched.
    if (!Save())
        return false;
    // Taken after Save and used to read the document back once the folder is done, so the open
    // document matches its changed file.
    const QString open = m_document.Header.Dateiname;
    lw::ApplyBrandingToFolder(m_currentFolder, branding, m_navigator.list().count(), m_messages,
                              progress, RunDocumentLayout);
    if (!open.isEmpty())
        OpenDocument(open);
    m_navigator.Build();
    return true;
}

bool MainState::ScalePicturesOfFolder(ProgressReporter& progress)
{
    if (m_view.objectEditorOpen) {
        m_messages.information(kBeschriftungseditorSchliessen);
        return false;
    }
    // confirmChanges accepts No, in which case the document is read back from its file afterwards
    // without the changes that were not saved.
    if (!confirmChanges())
        return false;
    const QString open = m_document.Header.Dateiname;
    const QString folder = TopicFolder(open, m_currentFolder);
    if (m_messages.ask(ScaleFolderQuestion(QDir::toNativeSeparators(folder)),
                       Messages::Buttons::YesNo) != Messages::Answer::Yes)
        return false;
    // The documents are read into a scratch Document; the open one, whose file may have
    // been rewritten, is read again afterwards.
    ScalePicturesInFolder(folder, m_navigator.list().count(), m_messages, progress,
                          RunDocumentLayout);
    if (!open.isEmpty())
        OpenDocument(open);
    m_navigator.Build();
    return true;
}

bool MainState::RequestClose()
{
    // Each question can still stop the close. networkRunAborted is sent once the run has ended,
    // and networkStopping only after every question has been passed.
    if (!confirmAbortRun())
        return false;
    if (networkRunAborted)
        networkRunAborted();
    if (!confirmChanges())
        return false;
    // The pictures stored in the chronicle during this run.
    if (!m_board.chronicle.AskAtEnd(m_messages))
        return false;
    if (networkStopping)
        networkStopping();
    // The program ends all the same, but the user learns that this session's settings
    // are gone (a full disk, a home folder that became read-only).
    if (!WriteAllSettings())
        m_messages.error(FileUnwritableMessage(m_store.fileName()));
    return true;
}

QString MainState::ApplicationTitle() const
{
    return texts::kProduktTitel + QStringLiteral(" - ") + texts::kUntertitel;
}

QString MainState::WindowCaption() const
{
    return titleLine().caption;
}

QString MainState::TitleLabel() const
{
    return titleLine().label;
}

TitleLineTexts MainState::titleLine() const
{
    // Caption and label both come from TitleLine, computed afresh on each call.
    return TitleLine(ApplicationTitle(), m_document.Header.Dateiname, m_document.Header.Titel,
                     m_navigator.list().current(), titleVisible);
}

QString MainState::SaveDialogFolder() const
{
    const QString& path = m_document.Header.Dateiname;
    // Save dialogs open in the document's folder, or in the current folder for a document without
    // a file.
    return path.isEmpty() ? m_currentFolder : WithTrailingSeparator(QFileInfo(path).absolutePath());
}

SeitRatioVorgabe MainState::seitRatioVorgabe() const
{
    return {m_settings.DokSeitRatioArt, m_settings.DokSeitRatioBreite,
            m_settings.DokSeitRatioHoehe};
}

QString MainState::currentFontName() const
{
    return m_settings.Schriftart;
}

void MainState::takeFolder(const QString& filePath)
{
    setCurrentFolder(WithTrailingSeparator(QFileInfo(filePath).absolutePath()));
}

QImage MainState::startPicture() const
{
    return StartPicture();
}

void MainState::resetDrawingTool()
{
    SelectTool(kWerkzeugZeiger);
}

void MainState::rememberPreviousDocument(const QString& path)
{
    m_navigator.rememberPreviousDocument(path);
}

void MainState::clearTopicMark()
{
    m_navigator.list().clearCurrent();
}

void MainState::renumber(Document& doc)
{
    m_numbering.Renumber(doc);
}

void MainState::showFolder(const QString& folder)
{
    setCurrentFolder(WithTrailingSeparator(folder));
    CloseDocument();
}

LinkFolders MainState::linkFolders() const
{
    const QString& path = m_document.Header.Dateiname;
    // The order matches LinkFolders: the working folder from the process's current path, then the
    // document's folder (empty without a file), the start folder and the program folder.
    return {QDir::currentPath(),
            path.isEmpty() ? QString() : WithTrailingSeparator(QFileInfo(path).absolutePath()),
            m_startFolder, m_folders.Programm};
}

void MainState::resetZoom()
{
    m_view.zoomStep = 0;
    m_composer.ResetWindow();
}

void MainState::setCurrentFolder(const QString& folder)
{
    // Sets the folder and calls folderChanged when it is set. The constructor sets m_currentFolder
    // directly, without this call.
    m_currentFolder = folder;
    if (folderChanged)
        folderChanged(folder);
}

void MainState::notifyShown()
{
    if (documentShown)
        documentShown();
}

} // namespace lw
