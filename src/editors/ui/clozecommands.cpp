/*
 * Ties the cloze family into the authoring commands. All five new-document commands and the DokTyp
 * editor entry lead to Lueckentextbearbeiten1Click, which opens the TLueckEditForm on the open
 * document; the form is made on first use by the LazyWindow maker. The maker dereferences
 * m_authoring, which is null until AddCommands has run, so the editor must not be made before
 * that. After OK, the main form's title, mode display and page are refreshed.
 */
#include "editors/ui/clozecommands.h"

#include "document/documenttypes.h"
#include "editors/editorfont.h"
#include "editors/ui/authoringmenu.h"
#include "editors/ui/tlueckeditform.h"
#include "mainwindow/ui/tform1.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace lw {

ClozeCommands::ClozeCommands(TForm1& form, PasswordEntry& passwords)
    : QObject(&form)
    , m_form(form)
{
    setObjectName(u"ClozeCommands"_s);
    // The maker captures passwords by reference, so the PasswordEntry has to outlive the first use
    // of the editor.
    m_editor.setMaker([this, &passwords] {
        auto* editor = new TLueckEditForm(m_form.messages(), passwords, &m_form);
        // The editor's text fields follow the editor font.
        m_authoring->editorFont().Follow(
            editor, [editor](const QFont& font) { editor->SetEditorFont(font); });
        return editor;
    });
}

void ClozeCommands::AddCommands(AuthoringCommands& authoring)
{
    // Their places among all the new-document commands.
    const NeuDokumentBefehl rows[] = {
        {"NeuLueckentext1", u"&Lückentext"_s, kDokTypLueckentext, kUnterTypLueckentext, 0},
        {"TabellarischeTextzuordnung1", u"&Tabellarische Text-Bild-/Bild-Text-Zuordnung"_s,
         kDokTypLueckentext, kUnterTypTabellarisch, 3},
        {"CTest1", u"&C-Test-Generator"_s, kDokTypLueckentext, kUnterTypCTest, 5},
        {"ErweiterterLueckentextmitFalschwoertern1",
         u"Erweiterter Lückentext mit &Falschwörtern"_s, kDokTypLueckentext,
         kUnterTypLueckentextFalschwoerter, 6},
        {"ErweiterterCTestmitFalschwoertern1", u"Erweiterter C-Test mit Falschwörtern"_s,
         kDokTypLueckentext, kUnterTypCTestFalschwoerter, 7},
    };
    // All five rows share one handler; they differ only in the type, subtype and place handed to
    // AddNewDocumentCommand.
    for (const NeuDokumentBefehl& row : rows)
        authoring.AddNewDocumentCommand(row, [this] { Lueckentextbearbeiten1Click(); });
    authoring.SetDocumentEditor(kDokTypLueckentext, [this] { Lueckentextbearbeiten1Click(); });
    m_authoring = &authoring;
}

void ClozeCommands::NeuLueckentext(int subtype)
{
    // When BeginNewDocument reports false, no editor is opened.
    if (!m_form.state().BeginNewDocument(kDokTypLueckentext, subtype))
        return;
    Lueckentextbearbeiten1Click();
}

bool ClozeCommands::Lueckentextbearbeiten1Click()
{
    Document& doc = m_form.state().document();
    // Any other document type returns false without making or opening the editor.
    if (doc.Header.DokTyp != kDokTypLueckentext)
        return false;
    // A cancelled edit leaves the title, mode display and page as they were.
    if (!m_editor->Edit(doc))
        return false;
    m_form.ShowTitle();
    m_form.UpdateModeDisplay();
    m_form.Redraw();
    return true;
}

} // namespace lw
