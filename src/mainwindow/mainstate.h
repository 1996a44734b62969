#pragma once

#include "board/boardsession.h"
#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentproperties.h"
#include "editors/layouts.h"
#include "exchangesecrets.h"
#include "links.h"
#include "numbering.h"
#include "page/pagecomposer.h"
#include "page/viewstate.h"
#include "platform/random.h"
#include "programfolders.h"
#include "programsettings.h"
#include "series/seriesstate.h"
#include "topicnavigation.h"

#include <functional>
#include <memory>
#include <QString>
#include <QStringList>

namespace lw {

class Messages;
class SecretStore;
class SettingsStore;

// View modes of the main window.
enum class ViewMode { Lernansicht = 2, Uebung = 3, Schiebepuzzle = 4 };

// Everything the main window owns for the whole run: the Document, the settings, the
// current folder and the view mode, with the file commands and the shutdown sequence.
// The window holds one of these and only shows what it says.
struct WorksheetBranding;
class ProgressReporter;

class MainState : public DocumentHost, public DocumentLinkHost, public PropertiesHost {
public:
    MainState(Messages& messages, SettingsStore& store, SecretStore& secretStore,
              ProgramFolders folders);
    ~MainState() override;

    Document& document() override { return m_document; }
    const Document& document() const { return m_document; }
    ProgramSettings& settings() { return m_settings; }
    const ProgramFolders& folders() const { return m_folders; }
    ExchangeSecrets& secrets() { return m_secrets; }
    // The keyring the secrets of the program live in.
    SecretStore& secretStore() { return m_secretStore; }

    // The numbering of the query fields and the random source of every shuffle.
    Numbering& numbering() { return m_numbering; }
    Random& random() { return m_random; }
    // Where relative link texts are looked up.
    LinkFolders linkFolders() const;
    // The topic menu's list and commands.
    TopicNavigator& navigator() { return m_navigator; }

    // The learning view: what it shows and the composed page.
    ViewState& view() { return m_view; }
    PageComposer& composer() { return m_composer; }

    // The blackboard: drawing tools, chronicle, sheet dialogs.
    BoardSession& board() { return m_board; }
    // Selects a tool of the learning view or the blackboard.
    void SelectTool(int tool);
    // Shows a picture as a new board sheet: the Document is given up (the caller asked
    // first), the picture becomes its base picture with no margins, the title is set and
    // the Document counts as unchanged; the pointer and the hand give way to the pen.
    void ShowBoardSheet(const QImage& picture, const QString& title);
    // Writes the board as a document: the picture (the view with its drawings) becomes
    // the base picture without margins and the title follows the file name. Covered
    // fields stay covered objects. False when nothing was written.
    bool SaveBoardAs(const QString& path, const QImage& picture);
    // "Tafelanschrieb verlassen": the board is closed and the document shown before it
    // opens again.
    void LeaveBoard();

    ViewMode viewMode() const { return m_viewMode; }
    void setViewMode(ViewMode mode) { m_viewMode = mode; }
    // Set by the exercise engine while a run has not ended.
    bool exerciseUnfinished = false;

    QString startPage() const { return m_startPage; }
    // The exercise series; a package named on the command line waits here until the
    // window is up to ask whether to run it.
    SeriesState& series() { return m_series; }
    QString startPackage() const { return m_startPackage; }
    QString startFolder() const { return m_startFolder; }
    bool titleVisible = true;

    // First activation: the per-user store, then the central file, then the secrets.
    void ReadAllSettings();
    // Shutdown's last step: every setting back to the per-user store.
    bool WriteAllSettings();
    // The command line's first argument (empty when none).
    void ApplyCommandLine(const QString& argument, const QString& workingFolder);

    // The running-exercise question, then the change question; false when the user
    // keeps what is open. Guards every command that replaces the Document.
    bool ConfirmLeaveDocument();
    bool OpenDocument(const QString& path);
    // Writes to the Document's path, or asks for one; false when nothing was written.
    bool Save();
    bool SaveAs(const QString& path);
    void CloseDocument();
    // The first steps of every new-document command: the open Document is closed after
    // the running-exercise and change questions, the start panel goes, the assistant is
    // asked for and the pointer tool chosen; the Document takes the type, its subtype and
    // the type's default margins. The caller then opens the type's editor. False when
    // the user kept what is open.
    bool BeginNewDocument(qint32 dokTyp, qint32 dokUnterTyp);
    // A Document begun by a new-document command has no content yet, but it is no longer
    // the empty start: the start panel stays hidden for it.
    bool documentBegun() const { return m_begun; }
    // "Für alle Dokumente des aktuellen Ordners übernehmen": after its question the open
    // Document is saved; when that is cancelled or fails, no other file is touched. Then
    // every document of the current folder gets logo and footer, the open one is read
    // again and the topic list rebuilt. False when the command ended early.
    bool ApplyBrandingToFolder(const WorksheetBranding& branding,
                               ProgressReporter& progress) override;
    // "von allen Dokumenten des aktuellen Ordners": refused while the object editor is
    // open; after the change question and the folder question every document of the open
    // document's folder (else the current folder) gets its pictures scaled and is written
    // back, then the open document is read again and the topic list rebuilt. False when
    // the command ended early.
    bool ScalePicturesOfFolder(ProgressReporter& progress);
    // PropertiesHost
    bool numberedInOrder() const override;
    void renumberInOrder() override;
    // The shutdown questions in their order; true when the program may end.
    bool RequestClose();

    QString ApplicationTitle() const;
    QString WindowCaption() const;
    QString TitleLabel() const;
    TitleLineTexts titleLine() const;
    // The folder the open and save dialogs start in.
    QString OpenDialogFolder() const { return m_currentFolder; }
    QString SaveDialogFolder() const;

    // The window supplies these; tests script them.
    std::function<QString()> askSavePath; // empty result: cancelled
    std::function<void()> documentShown;  // caption, start panel and view need a refresh
    std::function<void(const QString& folder)> folderChanged; // the topic menu is rebuilt
    std::function<void()> runAborted;                         // the learning view comes back
    std::function<void()> topicsChanged;      // the topic menu and the title line follow
    std::function<void()> assistantRequested; // a new document shows the author assistant
    // Settings kept by other parts of the program: taken after reading, given back before
    // writing.
    std::function<void()> settingsRead;
    std::function<void()> settingsWriting;
    // Shutdown's network steps: a participant's running exercise is reported as
    // aborted, and later every mailbox and timer stops and an initiated exercise's files
    // are removed.
    std::function<void()> networkRunAborted;
    std::function<void()> networkStopping;

    // DocumentHost
    SeitRatioVorgabe seitRatioVorgabe() const override;
    QString currentFontName() const override;
    void takeFolder(const QString& filePath) override;
    QImage startPicture() const override;
    void resetDrawingTool() override;
    void resetZoom() override;
    void renumber(Document& doc) override;
    void runLayout(Document& doc, bool createObjects) override;
    void rememberPreviousDocument(const QString& path) override;
    void clearTopicMark() override;

    // DocumentLinkHost
    bool confirmLeaveDocument() override { return ConfirmLeaveDocument(); }
    QString currentFolder() const override { return m_currentFolder; }
    void showFolder(const QString& folder) override;
    void openDocument(const QString& path) override { OpenDocument(path); }

private:
    class Topics;
    void applyCommandLine(const QString& argument, const QString& workingFolder);
    bool confirmAbortRun();
    bool confirmChanges();
    void setCurrentFolder(const QString& folder);
    void notifyShown();

    Messages& m_messages;
    SettingsStore& m_store;
    SecretStore& m_secretStore;
    ProgramFolders m_folders;
    ProgramSettings m_settings;
    ExchangeSecrets m_secrets;
    Document m_document;
    ViewMode m_viewMode = ViewMode::Lernansicht;
    ViewState m_view;
    PageComposer m_composer{RunDocumentLayout};
    SystemRandom m_random;
    Numbering m_numbering{m_random};
    QString m_startFolder;
    std::unique_ptr<Topics> m_topics;
    TopicNavigator m_navigator;
    QString m_currentFolder;
    QString m_startPage;
    bool m_begun = false;
    BoardSession m_board;
    // The question document left for a board and the question it showed, so that
    // leaving the board shows that question again.
    QString m_boardLeftDocument;
    int m_boardLeftQuestion = -1;
    SeriesState m_series;
    QString m_startPackage;
};

} // namespace lw
