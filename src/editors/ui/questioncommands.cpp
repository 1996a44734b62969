/*
 * Connects the single-question and multiple-choice editors to the authoring commands. Both editors
 * are made on first use by LazyWindow makers, which also hook their font buttons to the shared
 * editor-font and document-font dialogs. Each new-document command and each DokTyp editor entry
 * leads to the matching bearbeiten handler. The handler checks the open document's type, runs the
 * editor with the main state and, after OK, refreshes the title, mode display and page through
 * documentEdited. Because m_authoring is bound in the constructor, the makers may run at any time
 * after construction.
 */
#include "editors/ui/questioncommands.h"

#include "document/documenttypes.h"
#include "document/ui/tbilderpasswortform.h"
#include "editors/editorfont.h"
#include "editors/ui/authoringmenu.h"
#include "editors/ui/teditorschriftartform.h"
#include "editors/ui/tfrageneditform.h"
#include "editors/ui/tmultiplechoiceeditform.h"
#include "editors/ui/tschriftartform.h"
#include "mainwindow/mainstate.h"
#include "mainwindow/ui/tform1.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace lw {

QuestionCommands::QuestionCommands(TForm1& form, AuthoringCommands& authoring)
    : QObject(&form)
    , m_form(form)
    , m_authoring(authoring)
{
    setObjectName(u"QuestionCommands"_s);
    // Runs on the first dereference of m_fragen, not at construction.
    m_fragen.setMaker([this] {
        auto* editor = new TFragenEditForm(m_form.messages(), &m_form);
        connectFonts(*editor);
        return editor;
    });
    m_choices.setMaker([this] {
        auto* editor =
            new TMultipleChoiceEditForm(m_form.messages(), m_authoring.passwords(), &m_form);
        connectFonts(*editor);
        return editor;
    });
}

// editorFontRequested only opens the editor-font dialog; the new font reaches the editor through
// Follow below.
template <typename Editor> void QuestionCommands::connectFonts(Editor& editor)
{
    editor.editorFontRequested = [this] { m_authoring.editorFontDialog().Edit(); };
    editor.documentFontRequested = [this] {
        // The view is refreshed only when the document-font dialog reports a change.
        if (m_authoring.documentFont().Edit())
            documentEdited();
    };
    // The editor's text fields follow the editor font.
    m_authoring.editorFont().Follow(&editor,
                                    [&editor](const QFont& font) { editor.SetEditorFont(font); });
}

void QuestionCommands::AddCommands()
{
    // Their places among all the new-document commands.
    m_authoring.AddNewDocumentCommand(
        {"NeuEinzelfragen1", u"&Einzelfragen"_s, kDokTypEinzelfragen, 0, 1},
        [this] { Fragenbearbeiten1Click(); });
    m_authoring.AddNewDocumentCommand(
        {"MultipleChoiceFragen1", u"&Multiple-Choice-Fragen"_s, kDokTypMultipleChoice, 0, 2},
        [this] { MultipleChoiceFragenbearbeiten1Click(); });
    m_authoring.SetDocumentEditor(kDokTypEinzelfragen, [this] { Fragenbearbeiten1Click(); });
    m_authoring.SetDocumentEditor(kDokTypMultipleChoice,
                                  [this] { MultipleChoiceFragenbearbeiten1Click(); });
}

void QuestionCommands::NeuEinzelfragen1Click()
{
    // Triggering the registered action takes the same path as the menu entry; without an action of
    // that name nothing happens.
    if (QAction* action = m_form.findChild<QAction*>(u"NeuEinzelfragen1"_s))
        action->trigger();
}

bool QuestionCommands::Fragenbearbeiten1Click()
{
    Document& doc = m_form.state().document();
    // Any other document type returns false without opening the editor.
    if (doc.Header.DokTyp != kDokTypEinzelfragen)
        return false;
    // A cancelled edit returns false and leaves the main window as it was.
    if (!m_fragen->Edit(doc, m_form.state()))
        return false;
    documentEdited();
    return true;
}

void QuestionCommands::MultipleChoiceFragen1Click()
{
    if (QAction* action = m_form.findChild<QAction*>(u"MultipleChoiceFragen1"_s))
        action->trigger();
}

bool QuestionCommands::MultipleChoiceFragenbearbeiten1Click()
{
    Document& doc = m_form.state().document();
    // Same guard as for single questions, with the multiple-choice type.
    if (doc.Header.DokTyp != kDokTypMultipleChoice)
        return false;
    if (!m_choices->Edit(doc, m_form.state()))
        return false;
    documentEdited();
    return true;
}

// Shared by both editors' OK paths and by a changed document font.
void QuestionCommands::documentEdited()
{
    m_form.ShowTitle();
    m_form.UpdateModeDisplay();
    m_form.Redraw();
}

} // namespace lw
