/*
 * Wires the learning view's print, save and copy commands into the main window. The constructor
 * creates the copy action, puts it in the "&Datei" menu before the printer set-up entry (or on the
 * form when that menu is absent) and builds three tool-bar buttons. Every command takes its
 * picture from CurrentPicture, so with no learning view there is a null picture. A focus watcher
 * takes Ctrl+C away from the action while the note's text has the focus. The save dialog is
 * reached only through m_askSaveName, which starts as askSaveName and can be swapped by
 * setSaveNameAsk.
 */
#include "worksheet/print/viewcommands.h"

#include "common/ui/tnotizboxform.h"
#include "mainwindow/ui/learningview.h"
#include "mainwindow/ui/tform1.h"
#include "mainwindow/ui/toolbarpanels.h"
#include "mainwindow/ui/utilitycommands.h"
#include "worksheet/print/pageprinting.h"
#include "worksheet/print/viewoutput.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

constexpr int kButtonHeight = 24;
const QKeySequence kCopyKeys(Qt::CTRL | Qt::Key_C);

QString askSaveName(QWidget* parent)
{
    QFileDialog dialog(parent, u"Ansicht in Bilddatei speichern"_s, QString(), ViewExportFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(u"png"_s);
    dialog.selectNameFilter(u"PNG (*.png)"_s);
    // Cancelling, or accepting with no file, gives an empty path, which ExportBtnClick takes as
    // "save nothing".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

ViewCommands::ViewCommands(TForm1& form)
    : QObject(&form)
    , m_form(form)
    , m_askSaveName(askSaveName)
{
    // "&Datei": copying the view goes before the printer set-up.
    m_copy = new QAction(u"In &Zwischenablage kopieren"_s, &form);
    m_copy->setObjectName(u"InZwischenablageKopieren1"_s);
    m_copy->setShortcut(kCopyKeys);
    connect(m_copy, &QAction::triggered, this, &ViewCommands::ClipbordBtnClick);
    if (auto* datei = form.findChild<QMenu*>(u"DateiMenu"_s))
        datei->insertAction(form.action(u"Druckereinrichtung1"_s), m_copy);
    else
        form.addAction(m_copy);
    form.addLearningViewOnly(m_copy);
    // The old widget is ignored; the shortcut is worked out again from the newly focused widget on
    // every focus change.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusChanged(now); });
    buildButtons();
}

// The buttons go on with the board's grid of buttons, beside the area tool they work
// with; without that grid they get a row of their own in the tool bar.
void ViewCommands::buildButtons()
{
    QWidget* board = m_form.toolBar()->findChild<QWidget*>(u"TafelPan"_s);
    QGridLayout* grid = board ? board->findChild<QGridLayout*>() : nullptr;
    QWidget* box = board;
    QHBoxLayout* row = nullptr;
    if (!grid) {
        box = new QWidget(m_form.toolBar());
        box->setObjectName(u"AnsichtAusgabePan"_s);
        row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        QVBoxLayout* tools = m_form.toolsLayout();
        // Inserting at count() - 1 puts the row before the layout's last item: with four items it
        // goes in at index 3.
        tools->insertWidget(tools->count() - 1, box);
    }
    const auto button = [&](const QString& name, const QString& caption, const QString& hint,
                            void (ViewCommands::*handler)()) {
        THoverPanel* b = ToolBarPanel(new THoverPanel(box), name, caption, hint, kButtonHeight);
        connect(b, &THoverPanel::clicked, this, handler);
        if (grid) {
            // index counts what the grid already holds, so the buttons follow the board's own, two
            // to a row: 0 goes to (0,0), 1 to (0,1), 2 to (1,0).
            const int index = grid->count();
            grid->addWidget(b, index / 2, index % 2);
        } else {
            row->addWidget(b);
        }
    };
    button(u"DruckBtn"_s, u"Drucken"_s, u"Ansicht drucken"_s, &ViewCommands::DruckBtnClick);
    button(u"ExportBtn"_s, u"Speichern"_s, u"Ansicht in Bilddatei speichern"_s,
           &ViewCommands::ExportBtnClick);
    button(u"ClipbordBtn"_s, u"Kopieren"_s, u"Ansicht in Zwischenablage kopieren"_s,
           &ViewCommands::ClipbordBtnClick);
}

// Ctrl+C copies the note's text while the note has the focus, the view otherwise.
void ViewCommands::focusChanged(QWidget* now)
{
    const TNotizboxForm* notes = m_form.utilities() ? m_form.utilities()->notizbox() : nullptr;
    const bool inNote = notes && now && now == notes->note();
    // An empty sequence clears the action's shortcut, so Ctrl+C reaches the note's text editor
    // instead.
    m_copy->setShortcut(inNote ? QKeySequence() : kCopyKeys);
}

QImage ViewCommands::CurrentPicture() const
{
    const LearningView* view = m_form.learningView();
    // A null image when there is no learning view; save and copy then stop, and print is handed
    // the null picture as it is.
    return view ? ViewOutputPicture(view->viewImage(), view->selection()) : QImage();
}

void ViewCommands::DruckBtnClick()
{
    PrintViewPicture(&m_form, CurrentPicture(), m_placement);
}

void ViewCommands::ExportBtnClick()
{
    const QImage picture = CurrentPicture();
    if (picture.isNull())
        return;
    const QString path = m_askSaveName(&m_form);
    if (!path.isEmpty())
        ExportViewPicture(picture, path, m_form.messages());
}

void ViewCommands::ClipbordBtnClick()
{
    const QImage picture = CurrentPicture();
    if (!picture.isNull())
        CopyViewPicture(picture);
}

} // namespace lw
