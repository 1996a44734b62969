#include "editors/ui/clozecommands.h"

#include "document/documenttypes.h"
#include "editors/ui/tlueckeditform.h"
#include "mainwindow/programsettings.h"
#include "mainwindow/ui/tform1.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace lw {

ClozeCommands::ClozeCommands(TForm1& form, PasswordEntry& passwords)
    : QObject(&form)
    , m_form(form)
    , m_editor(new TLueckEditForm(form.messages(), passwords, &form))
{
    setObjectName(u"ClozeCommands"_s);
    const ProgramSettings& s = form.state().settings();
    QFont font(s.EditorSchriftartFontName, s.EditorSchriftartFontSize);
    font.setBold(s.EditorSchriftartFontFett);
    m_editor->SetEditorFont(font);
}

void ClozeCommands::AddNewDocumentEntries(QMenu& neu)
{
    const struct {
        const char* name;
        QString caption;
        qint32 subtype;
    } entries[] = {
        {"NeuLueckentext1", u"&Lückentext..."_s, kUnterTypLueckentext},
        {"TabellarischeTextzuordnung1", u"&Tabellarische Text-Bild-/Bild-Text-Zuordnung..."_s,
         kUnterTypTabellarisch},
        {"CTest1", u"&C-Test-Generator..."_s, kUnterTypCTest},
        {"ErweiterterLueckentextmitFalschwoertern1",
         u"Erweiterter Lückentext mit &Falschwörtern..."_s, kUnterTypLueckentextFalschwoerter},
        {"ErweiterterCTestmitFalschwoertern1", u"Erweiterter C-Test mit Falschwörtern..."_s,
         kUnterTypCTestFalschwoerter},
    };
    for (const auto& e : entries) {
        QAction* action = neu.addAction(e.caption);
        action->setObjectName(QString::fromLatin1(e.name));
        connect(action, &QAction::triggered, this,
                [this, subtype = e.subtype] { NeuLueckentext(subtype); });
    }
}

void ClozeCommands::NeuLueckentext(int subtype)
{
    if (!m_form.state().BeginNewDocument(kDokTypLueckentext, subtype))
        return;
    Lueckentextbearbeiten1Click();
}

bool ClozeCommands::Lueckentextbearbeiten1Click()
{
    Document& doc = m_form.state().document();
    if (doc.Header.DokTyp != kDokTypLueckentext)
        return false;
    if (!m_editor->Edit(doc))
        return false;
    m_form.ShowTitle();
    m_form.UpdateModeDisplay();
    m_form.Redraw();
    return true;
}

bool ClozeCommands::InhalteBearbeiten()
{
    if (m_form.state().document().Header.DokTyp != kDokTypLueckentext)
        return false;
    Lueckentextbearbeiten1Click();
    return true;
}

} // namespace lw
