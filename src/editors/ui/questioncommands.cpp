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
    , m_fragen(new TFragenEditForm(form.messages(), &form))
    , m_choices(new TMultipleChoiceEditForm(form.messages(), authoring.passwords(), &form))
{
    setObjectName(u"QuestionCommands"_s);
    const auto editorFont = [this] { m_authoring.editorFontDialog().Edit(); };
    const auto documentFont = [this] {
        if (m_authoring.documentFont().Edit())
            documentEdited();
    };
    m_fragen->editorFontRequested = editorFont;
    m_fragen->documentFontRequested = documentFont;
    m_choices->editorFontRequested = editorFont;
    m_choices->documentFontRequested = documentFont;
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
    // The editors' text fields follow the editor font.
    m_authoring.editorFont().Follow(m_fragen,
                                    [this](const QFont& font) { m_fragen->SetEditorFont(font); });
    m_authoring.editorFont().Follow(m_choices,
                                    [this](const QFont& font) { m_choices->SetEditorFont(font); });
}

void QuestionCommands::NeuEinzelfragen1Click()
{
    if (QAction* action = m_form.findChild<QAction*>(u"NeuEinzelfragen1"_s))
        action->trigger();
}

bool QuestionCommands::Fragenbearbeiten1Click()
{
    Document& doc = m_form.state().document();
    if (doc.Header.DokTyp != kDokTypEinzelfragen)
        return false;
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
    if (doc.Header.DokTyp != kDokTypMultipleChoice)
        return false;
    if (!m_choices->Edit(doc, m_form.state()))
        return false;
    documentEdited();
    return true;
}

void QuestionCommands::documentEdited()
{
    m_form.ShowTitle();
    m_form.UpdateModeDisplay();
    m_form.Redraw();
}

} // namespace lw
