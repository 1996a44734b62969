#pragma once

#include "common/ui/lazywindow.h"

#include <functional>
#include <map>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;

namespace lw {

class Messages;
class MainState;
class ProgressReporter;
class EditorFont;
class TAutorAssistForm;
class TBildErwForm;
class TBilderGalerieForm;
class TBilderHerunterskalierenForm;
class TEditorSchriftartForm;
class TObjEditneuForm;
class TObjtransForm;
class TSchriftartForm;
class TBilderPasswortForm;
class TForm1;
class TProjektInfoForm;
class TSeitenverhaeltnisForm;

// One new-document command: the same row makes the item of the main window's submenu
// (caption + "...") and of the assistant's menu.
struct NeuDokumentBefehl {
    const char* handler; // the action's object name
    QString caption;     // as the assistant shows it
    qint32 dokTyp;
    qint32 dokUnterTyp;
    // The place among the new-document commands; rows are kept in this order whatever
    // order they are added in.
    int reihenfolge;
};

// The commands of the menu "&Autorenfunktion" and the dialogs they open, each made once,
// when it is first needed. The menu is usable in the learning view only.
class AuthoringCommands : public QObject {
    Q_OBJECT
public:
    AuthoringCommands(TForm1& form, ProgressReporter& progress);

    // Each editor adds its new-document command: the command begins a new document of
    // the row's type and then opens the editor.
    void AddNewDocumentCommand(const NeuDokumentBefehl& row, std::function<void()> openEditor);
    // "&Dokument bearbeiten..." opens the editor registered for the document type; the
    // object editor for the free assignment and every type without one.
    void SetDocumentEditor(qint32 dokTyp, std::function<void()> openEditor);
    // The assistant steps aside while an exercise or another view has the page, and
    // comes back with the learning view.
    void ViewModeChanged(bool learningView);

    // "Freie Text-&Bild-/Bild-Text-Zuordnung...": begins a new document of that type and
    // opens the object editor.
    void NeuBildbeschriftung1Click();
    // "&Assistent einblenden" / "Assistent ausblenden".
    void Assistenteinblenden1Click();
    // "&Dokument bearbeiten...".
    void InhalteBearbeiten1Click();
    // "&Bearbeiten..." of the object editor.
    void BeschriftungEditClick();
    // "&Transformieren...".
    void Transformieren1Click();
    // "Alle &löschen".
    void AlleBeschriftungenloeschen1Click();
    // "Edi&tor-Schriftart...".
    void EditorSchriftart1Click();
    // "Schrift&art..." of the options menu and the object editor's "Schriftart...".
    void Schriftart1Click();
    // "Dokument&eigenschaften...".
    void Dokumenteigenschaften1Click();
    // "&Seitenverhältnis...".
    void Seitenverhaeltnis1Click();
    // The "&Basisbild" submenu.
    void BasisbildAusDatei1Click();
    void BasisbildAusZwischenablage1Click();
    void BasisbildKopieren1Click();
    void BasisbildLoeschen1Click();
    void BasisbildGroesse1Click();
    // "Bilder &herunterskalieren...": the dialog, then the open document or the folder.
    void BilderHerunterskalieren1Click();
    // "Bilder&galerie...".
    void Bildergalerie1Click();

    QMenu* menu() const { return m_menu; }
    TBilderPasswortForm& passwords() const { return *m_passwords; }
    TSeitenverhaeltnisForm& ratio() const { return *m_ratio; }
    TBildErwForm& basePicture() const { return *m_bildErw; }
    TProjektInfoForm& properties() const { return *m_properties; }
    TObjEditneuForm& objectEditor() const { return *m_objectEditor; }
    TObjtransForm& transform() const { return *m_transform; }
    TAutorAssistForm& assistant() const { return *m_assistant; }
    EditorFont& editorFont() const { return *m_editorFont; }
    TEditorSchriftartForm& editorFontDialog() const { return *m_editorFontDialog; }
    TSchriftartForm& documentFont() const { return *m_documentFont; }
    TBilderGalerieForm& gallery() const;
    TBilderHerunterskalierenForm& scaleDialog() const { return *m_scaleDialog; }

private:
    void buildMenu();
    // After a command changed the page: caption, start panel and page follow.
    void pageChanged();

    TForm1& m_form;
    MainState& m_state;
    Messages& m_messages;
    QMenu* m_menu = nullptr;
    ProgressReporter& m_progress;
    TBilderPasswortForm* m_passwords;
    TAutorAssistForm* m_assistant;
    EditorFont* m_editorFont;
    LazyWindow<TSeitenverhaeltnisForm> m_ratio;
    LazyWindow<TBildErwForm> m_bildErw;
    LazyWindow<TProjektInfoForm> m_properties;
    LazyWindow<TObjEditneuForm> m_objectEditor;
    LazyWindow<TObjtransForm> m_transform;
    LazyWindow<TEditorSchriftartForm> m_editorFontDialog;
    LazyWindow<TSchriftartForm> m_documentFont;
    // Made at once: it follows every modal editor from the start.
    QPointer<TBilderGalerieForm> m_gallery;
    LazyWindow<TBilderHerunterskalierenForm> m_scaleDialog;
    QMenu* m_neuMenu = nullptr;
    QAction* m_assistantAction = nullptr;
    bool m_assistantAside = false;
    std::map<qint32, std::function<void()>> m_editors;
};

// Puts "&Autorenfunktion" into the window's menu bar, before "&Hilfe", with its dialogs.
AuthoringCommands* BuildAuthoringMenu(TForm1& form, ProgressReporter& progress);

} // namespace lw
