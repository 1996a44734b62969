/*
 * Builds the "Autorenfunktion" menu of the main window and runs its commands on the form's current
 * Document. The constructor registers makers for the dialogs, builds the menu and hooks the
 * state's settings, assistant and document-shown callbacks. It then lets the cloze, question and
 * table command sets add their new-document rows and editors. AddNewDocumentCommand puts each kind
 * into both the new-document menu and the assistant's popup in a fixed order.
 * InhalteBearbeiten1Click opens the editor registered through SetDocumentEditor for the Document's
 * kind, or else the object editor. Commands that change the page end in pageChanged, which
 * refreshes the title, the mode display and the drawing.
 */
#include "authoringmenu.h"

#include "document/documenttypes.h"
#include "document/ui/tbilderpasswortform.h"
#include "document/ui/tprojektinfoform.h"
#include "document/ui/tseitenverhaeltnisform.h"
#include "editors/editorfont.h"
#include "editors/layouts.h"
#include "editors/objecteditor.h"
#include "editors/ui/clozecommands.h"
#include "editors/ui/questioncommands.h"
#include "editors/ui/tablecommands.h"
#include "editors/ui/tautorassistform.h"
#include "editors/ui/teditorschriftartform.h"
#include "editors/ui/tobjeditneuform.h"
#include "editors/ui/tobjtransform.h"
#include "editors/ui/tschriftartform.h"
#include "mainwindow/ui/tform1.h"
#include "pictures/basepicture.h"
#include "pictures/ui/picturetransfer.h"
#include "pictures/ui/tbilderwform.h"
#include "pictures/scaledocument.h"
#include "pictures/ui/tbildergalerieform.h"
#include "pictures/ui/tbilderherunterskalierenform.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QUndoStack>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

QAction* AddCommand(QMenu& menu, const char* name, const QString& text,
                    const QList<QKeySequence>& keys, const std::function<void()>& command)
{
    // The action belongs to the menu, and connecting with the menu as context ends the connection
    // when the menu is destroyed.
    QAction* action = menu.addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    QObject::connect(action, &QAction::triggered, &menu, command);
    return action;
}

} // namespace

// Parented to the form, so the form deletes it.
AuthoringCommands::AuthoringCommands(TForm1& form, ProgressReporter& progress)
    : QObject(&form)
    , m_form(form)
    , m_state(form.state())
    , m_messages(form.messages())
    , m_progress(progress)
    , m_passwords(new TBilderPasswortForm(&form))
    , m_assistant(new TAutorAssistForm(form))
    , m_editorFont(new EditorFont(this))
{
    setObjectName(u"Autorenfunktion"_s);
    const auto changed = [this] { pageChanged(); };
    // The page-ratio dialog is shared: the picture and properties dialogs get it through *m_ratio,
    // and every dialog that can change the page reports back through pageChanged.
    m_ratio.setMaker([this, changed] {
        auto* ratio = new TSeitenverhaeltnisForm(m_state.settings(), m_state.document(), &m_form);
        ratio->pageChanged = changed;
        return ratio;
    });
    m_bildErw.setMaker([this, changed] {
        auto* bildErw = new TBildErwForm(m_state.document(), *m_ratio, &m_form);
        bildErw->pageChanged = changed;
        return bildErw;
    });
    m_properties.setMaker([this, changed] {
        auto* properties = new TProjektInfoForm(m_state, m_messages, *m_passwords, *m_ratio,
                                                m_progress, &m_form);
        properties->pageChanged = changed;
        properties->titleChanged = [this] { m_form.ShowTitle(); };
        return properties;
    });
    m_objectEditor.setMaker([this] {
        // Without a child named BezMemo, no field follows the editor font.
        auto* editor = new TObjEditneuForm(m_form, *m_passwords, &m_form);
        // The object editor's text field is an editor field like the others.
        if (auto* memo = editor->findChild<QPlainTextEdit*>(u"BezMemo"_s))
            m_editorFont->Follow(memo, [memo](const QFont& font) { memo->setFont(font); });
        return editor;
    });
    m_transform.setMaker([this] { return new TObjtransForm(&m_form); });
    m_editorFontDialog.setMaker(
        [this] { return new TEditorSchriftartForm(*m_editorFont, &m_form); });
    m_documentFont.setMaker([this] { return new TSchriftartForm(m_state.document(), &m_form); });
    m_gallery = new TBilderGalerieForm(m_messages, m_form.shell(),
                                       [this] { return m_state.settings().BilderGalerieOrdner; },
                                       &m_form);
    // The gallery is made at once and handed to SetPictureGallery.
    SetPictureGallery(m_gallery);
    m_scaleDialog.setMaker([this] { return new TBilderHerunterskalierenForm(&m_form); });
    // The menu must exist before the new-document rows below, which insert into m_neuMenu.
    buildMenu();
    RegisterEditorFontSubstitutes();
    // The editor font is loaded with the settings and stored into them when they are written.
    m_state.settingsRead = [this] { m_editorFont->LoadFrom(m_state.settings()); };
    m_state.settingsWriting = [this] { m_editorFont->StoreTo(m_state.settings()); };
    m_state.assistantRequested = [this] { m_assistant->ShowAtPlace(); };
    // Another Document in place of the edited one: the editor's selection and steps go.
    auto shown = m_state.documentShown;
    // Keeps the previous callback and runs it after informing the editor. ifMade yields no editor
    // when none was made, so an editor that was never opened is not created here.
    m_state.documentShown = [this, shown] {
        if (TObjEditneuForm* editor = m_objectEditor.ifMade())
            editor->DocumentReplaced();
        if (shown)
            shown();
    };
    // The menu text follows the assistant's visibility, however it was shown or hidden.
    connect(m_assistant, &TAutorAssistForm::visibilityChanged, this, [this](bool visible) {
        m_assistantAction->setText(visible ? u"Assistent ausblenden"_s
                                           : u"&Assistent einblenden"_s);
    });
    // The free assignment row has order 4 and opens the object editor once a new Document has
    // begun.
    AddNewDocumentCommand({"NeuBildbeschriftung1", u"Freie Text-&Bild-/Bild-Text-Zuordnung"_s,
                           kDokTypFreieZuordnung, kUnterTypLueckentext, 4},
                          [this] { m_objectEditor->Open(); });
    auto* cloze = new ClozeCommands(m_form, *m_passwords);
    cloze->AddCommands(*this);
    auto* questions = new QuestionCommands(m_form, *this);
    questions->AddCommands();
    // Cluster, cross-assignment and crossword.
    auto* tables = new TableTypeCommands(m_form, *m_passwords);
    tables->AddCommands(*this);
    // Hints are updated after every command set has added its rows.
    m_assistant->UpdateHints();
}

void AuthoringCommands::AddNewDocumentCommand(const NeuDokumentBefehl& row,
                                              std::function<void()> openEditor)
{
    // The editor opens only when BeginNewDocument succeeded and an editor function was given.
    const auto run = [this, row, openEditor] {
        if (m_state.BeginNewDocument(row.dokTyp, row.dokUnterTyp) && openEditor)
            openEditor();
    };
    // Both menus keep the rows in their order, whatever order the editors add them in.
    const auto insert = [&row, &run](QMenu* menu, const QString& caption, const QString& name) {
        auto* action = new QAction(caption, menu);
        action->setObjectName(name);
        action->setProperty("reihenfolge", row.reihenfolge);
        QAction* before = nullptr;
        // Inserts before the first action with a higher order. Actions without an order are passed
        // over, and when none is higher the action is appended. Orders 2 and 5 with a new 4 give
        // 2, 4, 5, and an equal order goes after the existing one.
        for (QAction* other : menu->actions()) {
            const QVariant order = other->property("reihenfolge");
            if (order.isValid() && order.toInt() > row.reihenfolge) {
                before = other;
                break;
            }
        }
        menu->insertAction(before, action);
        QObject::connect(action, &QAction::triggered, menu, run);
    };
    // Only the menu caption gets "..."; the assistant's copy gets the same handler name with the
    // prefix "Assistent".
    insert(m_neuMenu, row.caption + u"..."_s, QString::fromLatin1(row.handler));
    insert(m_assistant->NeuPopupMenu(), row.caption,
           u"Assistent"_s + QString::fromLatin1(row.handler));
}

void AuthoringCommands::SetDocumentEditor(qint32 dokTyp, std::function<void()> openEditor)
{
    // A later call for the same kind replaces the earlier editor.
    m_editors[dokTyp] = std::move(openEditor);
}

void AuthoringCommands::buildMenu()
{
    m_menu = new QMenu(u"&Autorenfunktion"_s, &m_form);
    m_menu->setObjectName(u"AutorenfunktionMenu"_s);

    m_neuMenu = m_menu->addMenu(u"&Neues Dokument anlegen"_s);
    m_neuMenu->setObjectName(u"NeuesDokumentMenu"_s);
    m_assistantAction = AddCommand(*m_menu, "Assistenteinblenden1", u"&Assistent einblenden"_s,
                                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)},
                                   [this] { Assistenteinblenden1Click(); });
    m_menu->addSeparator();
    AddCommand(*m_menu, "InhalteBearbeiten1", u"&Dokument bearbeiten..."_s,
               {QKeySequence(Qt::Key_F2)}, [this] { InhalteBearbeiten1Click(); });
    AddCommand(*m_menu, "Dokumenteigenschaften1", u"Dokument&eigenschaften..."_s,
               {QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)},
               [this] { Dokumenteigenschaften1Click(); });
    AddCommand(*m_menu, "Seitenverhaeltnis1", u"&Seitenverhältnis..."_s,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)},
               [this] { Seitenverhaeltnis1Click(); });

    QMenu* basisbild = m_menu->addMenu(u"&Basisbild"_s);
    basisbild->setObjectName(u"BasisbildMenu"_s);
    AddCommand(*basisbild, "BasisbildAusDatei1", u"Einfügen aus &Datei..."_s,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
               [this] { BasisbildAusDatei1Click(); });
    AddCommand(*basisbild, "BasisbildAusZwischenablage1", u"Einfügen aus &Zwischenablage"_s,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
               [this] { BasisbildAusZwischenablage1Click(); });
    basisbild->addSeparator();
    AddCommand(*basisbild, "BasisbildKopieren1", u"&Kopieren in Zwischenablage"_s,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
               [this] { BasisbildKopieren1Click(); });
    AddCommand(*basisbild, "BasisbildLoeschen1", u"&Löschen"_s,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)},
               [this] { BasisbildLoeschen1Click(); });
    basisbild->addSeparator();
    AddCommand(*basisbild, "BasisbildGroesse1", u"&Größe, Ausrichtung, Deckkraft..."_s,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)},
               [this] { BasisbildGroesse1Click(); });

    QMenu* objekte = m_menu->addMenu(u"Objekteditor: &Texte, Bilder, Infopunkte"_s);
    objekte->setObjectName(u"ObjekteditorMenu"_s);
    AddCommand(*objekte, "BeschriftungEdit", u"&Bearbeiten..."_s, {QKeySequence(Qt::Key_F3)},
               [this] { BeschriftungEditClick(); });
    AddCommand(*objekte, "Transformieren1", u"&Transformieren..."_s, {},
               [this] { Transformieren1Click(); });
    AddCommand(*objekte, "AlleBeschriftungenloeschen1", u"Alle &löschen"_s, {},
               [this] { AlleBeschriftungenloeschen1Click(); });
    m_menu->addSeparator();
    AddCommand(*m_menu, "EditorSchriftart1", u"Edi&tor-Schriftart..."_s, {},
               [this] { EditorSchriftart1Click(); });
    AddCommand(*m_menu, "Vorschaubilder1", u"&Vorschaubilder generieren..."_s, {},
               [this] { m_form.VorschaubilderClick(); });
    // The picture tools end the menu.
    AddCommand(*m_menu, "BilderHerunterskalieren1", u"Bilder &herunterskalieren..."_s, {},
               [this] { BilderHerunterskalieren1Click(); });
    AddCommand(*m_menu, "Bildergalerie1", u"Bilder&galerie..."_s,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B)}, [this] { Bildergalerie1Click(); });

    QMenuBar* bar = m_form.menuBar();
    QMenu* hilfe = m_form.findChild<QMenu*>(u"HilfeMenu"_s);
    // The menu goes before the help menu when there is one, else at the end of the bar.
    if (hilfe)
        bar->insertMenu(hilfe->menuAction(), m_menu);
    else
        bar->addMenu(m_menu);
    m_form.addLearningViewOnly(m_menu->menuAction());
    // Schrift&art is added only if the options menu exists.
    if (QMenu* optionen = m_form.findChild<QMenu*>(u"OptionenMenu"_s))
        AddCommand(*optionen, "Schriftart1", u"Schrift&art..."_s, {},
                   [this] { Schriftart1Click(); });
}

void AuthoringCommands::pageChanged()
{
    m_form.ShowTitle();
    m_form.UpdateModeDisplay();
    m_form.Redraw();
}

void AuthoringCommands::NeuBildbeschriftung1Click()
{
    // Finds the row by its object name among the menu's children and triggers it, which runs the
    // same path as a menu click.
    if (QAction* action = m_neuMenu->findChild<QAction*>(u"NeuBildbeschriftung1"_s))
        action->trigger();
}

void AuthoringCommands::Assistenteinblenden1Click()
{
    if (m_assistant->isVisible())
        m_assistant->hide();
    else
        m_assistant->ShowAtPlace();
}

void AuthoringCommands::ViewModeChanged(bool learningView)
{
    // Leaving the learning view hides a visible assistant and remembers that. Returning shows it
    // again only if it was hidden this way.
    if (!learningView && m_assistant->isVisible()) {
        m_assistant->hide();
        m_assistantAside = true;
    } else if (learningView && m_assistantAside) {
        m_assistantAside = false;
        m_assistant->ShowAtPlace();
    }
}

void AuthoringCommands::InhalteBearbeiten1Click()
{
    // A kind registered with an empty function also falls back to the object editor.
    const auto editor = m_editors.find(m_state.document().Header.DokTyp);
    if (editor != m_editors.end() && editor->second)
        editor->second();
    else
        m_objectEditor->Open();
}

void AuthoringCommands::BeschriftungEditClick()
{
    m_objectEditor->Open();
    // Reached by its key, the editor takes the focus, so the next keys go to its fields.
    if (m_objectEditor->isVisible())
        m_objectEditor->activateWindow();
}

void AuthoringCommands::Transformieren1Click()
{
    Document& doc = m_state.document();
    // An empty list gets a message instead of the dialog.
    if (doc.Objektliste.isEmpty()) {
        m_messages.information(kKeineTransformObjekte);
        return;
    }
    // Without a value nothing changes.
    const std::optional<ObjTransform> t = m_transform->Ask();
    if (!t)
        return;
    // The selection is cleared before the editor applies the transform.
    m_objectEditor->editor().select(-1);
    m_objectEditor->editor().Transform(*t);
    pageChanged();
}

void AuthoringCommands::AlleBeschriftungenloeschen1Click()
{
    // Returns early when DeleteAuthoredObjects gives false, and editor and page stay as they were.
    if (!m_state.document().DeleteAuthoredObjects(m_messages, m_state))
        return;
    // The list changed under the editor: nothing of it can be undone any more.
    m_objectEditor->editor().undoStack().clear();
    m_objectEditor->editor().select(-1);
    pageChanged();
}

void AuthoringCommands::EditorSchriftart1Click()
{
    m_editorFontDialog->Edit();
}

void AuthoringCommands::Schriftart1Click()
{
    // Redraws only when the font dialog returns true.
    if (m_documentFont->Edit())
        pageChanged();
}

void AuthoringCommands::Dokumenteigenschaften1Click()
{
    m_properties->Dokumenteigenschaften();
}

void AuthoringCommands::Seitenverhaeltnis1Click()
{
    m_ratio->Seitenverhaeltnis();
}

void AuthoringCommands::BasisbildAusDatei1Click()
{
    const QString path = AskPictureFile(
        &m_form, u"Basisbild aus Datei einfügen"_s,
        {u"Alle Dateien (*.*)"_s, u"PNG (*.png)"_s, u"JPEG (*.jpg)"_s, u"Bitmap (*.bmp)"_s});
    // An empty path ends the command, and so does a file that yields no picture.
    if (path.isEmpty())
        return;
    const std::optional<QImage> picture = ReadPictureFileWaiting(path, m_messages);
    if (!picture)
        return;
    ReplaceBasePicture(m_state.document(), *picture, RunDocumentLayout);
    pageChanged();
}

void AuthoringCommands::BasisbildAusZwischenablage1Click()
{
    if (InsertBasePictureFromClipboard(m_state.document(), ClipboardPicture(), m_messages,
                                       RunDocumentLayout))
        pageChanged();
}

void AuthoringCommands::BasisbildKopieren1Click()
{
    Document& doc = m_state.document();
    CopyPictureToClipboard(doc.Basisbild, doc.Header, *m_passwords, m_messages);
}

void AuthoringCommands::BasisbildLoeschen1Click()
{
    if (DeleteBasePicture(m_state.document(), m_messages, m_state.startPicture(),
                          RunDocumentLayout))
        pageChanged();
}

void AuthoringCommands::BasisbildGroesse1Click()
{
    m_bildErw->Edit();
}

void AuthoringCommands::BilderHerunterskalieren1Click()
{
    const auto umfang = m_scaleDialog->Ask();
    if (!umfang)
        return;
    // Scaling a whole folder refreshes only the title and the drawing, not the mode display that
    // pageChanged also updates.
    if (*umfang == TBilderHerunterskalierenForm::Umfang::AlleDokumente) {
        m_state.ScalePicturesOfFolder(m_progress);
        m_form.ShowTitle();
        m_form.Redraw();
        return;
    }
    // A visible editor loses its selection before the current Document's pictures change, and the
    // page is redrawn only when at least one picture was scaled.
    if (TObjEditneuForm* editor = m_objectEditor.ifMade(); editor && editor->isVisible())
        editor->editor().select(-1);
    // The Document changes but is not written; the author saves it.
    if (ScaleDocumentPictures(m_state.document(), true, m_messages, RunDocumentLayout) > 0)
        pageChanged();
}

TBilderGalerieForm& AuthoringCommands::gallery() const
{
    return *m_gallery;
}

void AuthoringCommands::Bildergalerie1Click()
{
    m_gallery->Open(nullptr);
}

AuthoringCommands* BuildAuthoringMenu(TForm1& form, ProgressReporter& progress)
{
    // The form becomes the parent and owner, and the caller gets only a pointer.
    return new AuthoringCommands(form, progress);
}

} // namespace lw
