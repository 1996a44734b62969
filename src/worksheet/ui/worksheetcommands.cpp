/*
 * Connects the main window to the worksheet dialog through a file-menu item and a tool panel, both
 * ending in Arbeitsblatterstellen1Click. The dialog is created lazily through LazyWindow and kept,
 * with its onPrint hooked to printPage. m_printPlacement lasts as long as this object, so one
 * print placement serves all prints.
 */
#include "worksheet/ui/worksheetcommands.h"

#include "document/objectkinds.h"
#include "editors/crosslayout.h"
#include "editors/layouts.h"
#include "mainwindow/mainstate.h"
#include "mainwindow/ui/learningview.h"
#include "mainwindow/ui/tform1.h"
#include "mainwindow/ui/toolbarpanels.h"
#include "worksheet/print/pageprinting.h"
#include "worksheet/ui/tarbeitsblattform.h"
#include "worksheet/worksheetexport.h"

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

constexpr int kPanelHeight = 26;

} // namespace

WorksheetCommands::WorksheetCommands(TForm1& form)
    : QObject(&form)
    , m_form(form)
    , m_dialog([this, &form] {
        auto* dialog = new TArbeitsblattForm(form.messages(), &form);
        dialog->onPrint = [this](TArbeitsblattForm& shown) { printPage(shown); };
        return dialog;
    })
{
    // Each entry point is added only if its menu or layout exists. The menu item goes in front of
    // the Druckereinrichtung1 action.
    if (auto* datei = form.findChild<QMenu*>(u"DateiMenu"_s)) {
        auto* item = new QAction(u"&Arbeitsblatt erstellen..."_s, datei);
        item->setObjectName(u"Arbeitsblatterstellen1"_s);
        datei->insertAction(form.action(u"Druckereinrichtung1"_s), item);
        connect(item, &QAction::triggered, this, &WorksheetCommands::Arbeitsblatterstellen1Click);
        form.addLearningViewOnly(item);
    }
    if (QVBoxLayout* tools = form.toolsLayout()) {
        THoverPanel* button = ToolBarPanel(new THoverPanel(form.toolBar()), u"ABBtn"_s,
                                           u"Arbeitsblatt erstellen"_s,
                                           u"Arbeitsblatt, Lösungsblatt oder Ausschneideblatt erstellen"_s,
                                           kPanelHeight);
        connect(button, &THoverPanel::clicked, this, &WorksheetCommands::Arbeitsblatterstellen1Click);
        // Inserted before the layout's last item, so that item stays last.
        tools->insertWidget(tools->count() - 1, button);
    }
}

void WorksheetCommands::printPage(TArbeitsblattForm& dialog)
{
    PrintWorksheetPage(&dialog, ToMetafilePage(dialog.page()), dialog.options().landscape,
                       m_printPlacement);
}

// Only cross-assignment documents are laid out and shuffled. The shuffle gets the number of active
// cross text and cross picture objects.
void WorksheetCommands::rearrangeCrossAssignment()
{
    Document& doc = m_form.state().document();
    if (doc.Header.DokTyp != kDokTypUeberKreuz)
        return;
    RunDocumentLayout(doc, true, LayoutTarget{});
    int queries = 0;
    for (const ObjDataTyp& obj : doc.Objektliste)
        queries += kinds::isOneOf(obj.Typ, {kTypKreuzText, kTypKreuzBild}) && obj.Aktiv ? 1 : 0;
    ShuffleCrossRows(doc, queries, m_form.state().random());
}

// Shuffles before showing and passes the web address, plus the learning-view page image when that
// view is on. After the dialog closes, a cross-assignment is shuffled again and shown with
// Lernkarte1Click before the redraw.
void WorksheetCommands::Arbeitsblatterstellen1Click()
{
    MainState& state = m_form.state();
    Document& doc = state.document();
    rearrangeCrossAssignment();
    WorksheetExtras extras;
    extras.webAddress = state.settings().Webadresse;
    if (m_form.learningView())
        extras.learningView = state.composer().pageImage();
    m_dialog->ShowFor(doc, extras);
    if (doc.Header.DokTyp == kDokTypUeberKreuz) {
        rearrangeCrossAssignment();
        m_form.Lernkarte1Click();
    }
    m_form.Redraw();
    m_form.ShowTitle();
}

} // namespace lw
