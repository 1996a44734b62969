/*
 * Ties the cluster, cross-assignment and crossword editors into the authoring commands. Each
 * editor is made on first use by a LazyWindow maker. The cluster and cross-assignment editors go
 * through editTable as TableEditorForms, while the crossword editor's Edit is called directly.
 * Every maker dereferences m_authoring, which only AddCommands sets, so no editor may be made
 * before that. After OK, edited refreshes the title, mode display and page.
 */
#include "editors/ui/tablecommands.h"

#include "document/documenttypes.h"
#include "editors/tablecommit.h"
#include "editors/ui/authoringmenu.h"
#include "editors/ui/tkorbeditform.h"
#include "editors/ui/tkreuzeditform.h"
#include "editors/ui/tkreuzverbindungeditform.h"
#include "editors/ui/tschriftartform.h"
#include "editors/editorfont.h"
#include "mainwindow/ui/tform1.h"

using namespace Qt::StringLiterals;

namespace lw {

TableTypeCommands::TableTypeCommands(TForm1& form, PasswordEntry& passwords)
    : QObject(&form)
    , m_form(form)
{
    setObjectName(u"TableTypeCommands"_s);
    m_cluster.setMaker([this, &passwords] {
        // connectFonts returns the editor, so the maker can hand it back in one expression.
        return connectFonts(new TKorbEditForm(m_form.messages(), passwords, &m_form));
    });
    m_cross.setMaker([this, &passwords] {
        return connectFonts(new TKreuzverbindungEditForm(m_form.messages(), passwords, &m_form));
    });
    m_crossword.setMaker([this] {
        auto* editor = new TKreuzEditForm(m_form.messages(), &m_form);
        // The crossword editor gets only the document-font hook; its fields are not made to follow
        // the editor font. The Document argument goes unused.
        editor->documentFontRequested = [this](Document&) { m_authoring->documentFont().Edit(); };
        return editor;
    });
}

template <typename Editor> Editor* TableTypeCommands::connectFonts(Editor* editor)
{
    // The result of the document-font dialog is not used, so the main view is not redrawn here.
    editor->documentFontRequested = [this](Document&) { m_authoring->documentFont().Edit(); };
    m_authoring->editorFont().Follow(editor,
                                     [editor](const QFont& font) { editor->SetEditorFont(font); });
    return editor;
}

void TableTypeCommands::AddCommands(AuthoringCommands& authoring)
{
    // A new cluster exercise or cross-assignment starts with every cell a query text.
    authoring.AddNewDocumentCommand(
        {"InKoerbeeinsortieren1", u"Clu&ster-Übung"_s, kDokTypCluster, 0, 8}, [this] {
            // Runs before the editor loads the document, so Load sees the prepared cells.
            PrepareNewCluster(m_form.state().document());
            KoerbeBearbeiten1Click();
        });
    authoring.AddNewDocumentCommand(
        {"Kreuzverbindung1", u"Über-&Kreuz-Zuordnung"_s, kDokTypUeberKreuz, 0, 9}, [this] {
            PrepareNewCrossAssignment(m_form.state().document());
            KreuzverbindungBearbeiten1Click();
        });
    authoring.AddNewDocumentCommand(
        {"Kreuzwortraetsel1", u"Kreuz&worträtsel"_s, kDokTypKreuzwortraetsel, 0, 10},
        [this] { Kreuzwortraetselbearbeiten1Click(); });
    authoring.SetDocumentEditor(kDokTypCluster, [this] { KoerbeBearbeiten1Click(); });
    authoring.SetDocumentEditor(kDokTypUeberKreuz, [this] { KreuzverbindungBearbeiten1Click(); });
    authoring.SetDocumentEditor(kDokTypKreuzwortraetsel,
                                [this] { Kreuzwortraetselbearbeiten1Click(); });
    m_authoring = &authoring;
}

// A false result passes straight through; the form is refreshed only after OK.
bool TableTypeCommands::edited(bool ok)
{
    if (!ok)
        return false;
    m_form.ShowTitle();
    m_form.UpdateModeDisplay();
    m_form.Redraw();
    return true;
}

bool TableTypeCommands::editTable(TableEditorForm& editor, qint32 dokTyp)
{
    Document& doc = m_form.state().document();
    // Because && short-circuits, a document of another type never reaches Edit.
    return doc.Header.DokTyp == dokTyp && edited(editor.Edit(doc));
}

bool TableTypeCommands::KoerbeBearbeiten1Click()
{
    // Dereferencing m_cluster makes the editor on the first call, even when the type check in
    // editTable then fails.
    return editTable(*m_cluster, kDokTypCluster);
}

bool TableTypeCommands::KreuzverbindungBearbeiten1Click()
{
    return editTable(*m_cross, kDokTypUeberKreuz);
}

bool TableTypeCommands::Kreuzwortraetselbearbeiten1Click()
{
    Document& doc = m_form.state().document();
    // Checked here rather than through editTable, since the crossword editor is called through its
    // own Edit.
    return doc.Header.DokTyp == kDokTypKreuzwortraetsel && edited(m_crossword->Edit(doc));
}

} // namespace lw
