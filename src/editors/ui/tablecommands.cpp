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
    , m_cluster(new TKorbEditForm(form.messages(), passwords, &form))
    , m_cross(new TKreuzverbindungEditForm(form.messages(), passwords, &form))
    , m_crossword(new TKreuzEditForm(form.messages(), &form))
{
    setObjectName(u"TableTypeCommands"_s);
}

void TableTypeCommands::AddCommands(AuthoringCommands& authoring)
{
    // A new cluster exercise or cross-assignment starts with every cell a query text.
    authoring.AddNewDocumentCommand(
        {"InKoerbeeinsortieren1", u"Clu&ster-Übung"_s, kDokTypCluster, 0, 8}, [this] {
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
    // "Schriftart..." of every editor: the document font, as in the options menu.
    const auto documentFont = [&authoring](Document&) { authoring.documentFont().Edit(); };
    m_cluster->documentFontRequested = documentFont;
    m_cross->documentFontRequested = documentFont;
    m_crossword->documentFontRequested = documentFont;
    // The cell memos follow the editor font.
    m_cluster->SetEditorFont(authoring.editorFont().font());
    m_cross->SetEditorFont(authoring.editorFont().font());
    authoring.editorFont().Follow(m_cluster, [this](const QFont& font) {
        m_cluster->SetEditorFont(font);
        m_cross->SetEditorFont(font);
    });
}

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
    return doc.Header.DokTyp == dokTyp && edited(editor.Edit(doc));
}

bool TableTypeCommands::KoerbeBearbeiten1Click()
{
    return editTable(*m_cluster, kDokTypCluster);
}

bool TableTypeCommands::KreuzverbindungBearbeiten1Click()
{
    return editTable(*m_cross, kDokTypUeberKreuz);
}

bool TableTypeCommands::Kreuzwortraetselbearbeiten1Click()
{
    Document& doc = m_form.state().document();
    return doc.Header.DokTyp == kDokTypKreuzwortraetsel && edited(m_crossword->Edit(doc));
}

} // namespace lw
