/*
 * Shows the topic list as a modal, stay-on-top rich-text window with print, save, copy and close
 * buttons, built on RichTextWindow's text box and commands. Each time it is shown or becomes
 * active again, it reapplies the dialog look, moves the text back to its start and focuses
 * Schließen. ShowTopicListWindow sets the markup and runs the window until it closes.
 */
#include "mainwindow/ui/tthemenlisteform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/screenfit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {
namespace {

const QString kThemenliste = u"Themenliste"_s;
const QString kSpeichernTitel = u"Themenliste in Datei speichern"_s;
const QString kDrucken = u"Drucken..."_s;
const QString kSpeichern = u"Speichern..."_s;
const QString kKopieren = u"In Zwischenablage kopieren"_s;
const QString kSchliessen = u"Schließen"_s;

} // namespace

TThemenlisteForm::TThemenlisteForm(Messages& messages, QWidget* parent)
    : RichTextWindow(messages, kThemenliste, kSpeichernTitel, parent,
                     Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"ThemenlisteForm"_s);
    setWindowTitle(kThemenliste);
    setModal(true);
    resize(480, 520);
    // Lines are not wrapped, so each list line keeps its layout and the box scrolls sideways
    // instead.
    textBox()->setLineWrapMode(QTextEdit::NoWrap);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textBox(), 1);
    auto* row = new QHBoxLayout;
    TBitBtn2* print = CommandButton(row, kDrucken, u"DruckenBtn"_s);
    TBitBtn2* save = CommandButton(row, kSpeichern, u"SpeichernBtn"_s);
    TBitBtn2* copy = CommandButton(row, kKopieren, u"KopierenBtn"_s);
    row->addStretch(1);
    m_close = CommandButton(row, kSchliessen, u"SchliessenBtn"_s);
    // Return closes the window as Escape does.
    m_close->setDefault(true);
    layout->addLayout(row);

    connect(print, &TBitBtn2::clicked, this, &TThemenlisteForm::DruckenClick);
    connect(save, &TBitBtn2::clicked, this, &TThemenlisteForm::SpeichernClick);
    connect(copy, &TBitBtn2::clicked, this, &TThemenlisteForm::ZwischenablageClick);
    // Schließen rejects, the same result as Escape, and exec returns.
    connect(m_close, &TBitBtn2::clicked, this, &QDialog::reject);
    ApplyDialogLook(this);
}

void TThemenlisteForm::showEvent(QShowEvent* event)
{
    RichTextWindow::showEvent(event);
    // The window is centred on the screen after the base has handled the show, on every show.
    CentreFrameOnScreen(this);
    takeActivation();
}

void TThemenlisteForm::changeEvent(QEvent* event)
{
    // Only gaining activation resets the view; losing it changes nothing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        takeActivation();
    RichTextWindow::changeEvent(event);
}

void TThemenlisteForm::takeActivation()
{
    ApplyDialogLook(this);
    textBox()->moveCursor(QTextCursor::Start);
    m_close->setFocus();
}

void ShowTopicListWindow(QWidget* parent, const QString& text, Messages& messages)
{
    // The window lives on the stack for the length of the modal exec and is gone when the function
    // returns.
    TThemenlisteForm window(messages, parent);
    window.SetMarkup(text);
    window.exec();
}

} // namespace lw
