/*
 * Builds the protocol window on top of RichTextWindow: a text box that fills the window above a
 * row of command buttons wired to copy, save, print, comment, mail and close. A comment is
 * appended to the markup already shown. Mailing sends the current markup together with the folder,
 * document file and series flag the window holds at the moment of the click.
 */
#include "exercise/ui/tuebprotokollform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "exercise/protocolmail.h"
#include "exercise/protocoltexts.h"
#include "exercise/ui/tprotkomform.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

TUebProtokollForm::TUebProtokollForm(Messages& messages, MailHandOff& mail, QString protocolFolder,
                                     QString documentFile, bool series, QWidget* parent)
    : RichTextWindow(messages, texts::kProtokollTitel, texts::kProtokollSpeichernTitel, parent)
    , m_mail(mail)
    , m_protocolFolder(std::move(protocolFolder))
    , m_documentFile(std::move(documentFile))
    , m_series(series)
{
    setObjectName(u"UebProtokollForm"_s);
    setWindowTitle(texts::kProtokollTitel);
    resize(640, 520);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textBox(), 1);
    auto* row = new QHBoxLayout;
    TBitBtn2* copy = CommandButton(row, texts::kProtKopieren, u"KopierenBtn"_s);
    TBitBtn2* save = CommandButton(row, texts::kProtSpeichern, u"SpeichernBtn"_s);
    TBitBtn2* print = CommandButton(row, texts::kProtDrucken, u"DruckenBtn"_s);
    TBitBtn2* comment = CommandButton(row, texts::kProtKommentar, u"KommentarBtn"_s);
    TBitBtn2* mailButton = CommandButton(row, texts::kProtEMail, u"EMailBtn"_s);
    row->addStretch(1);
    // The close button is kept as a member because showEvent gives it the focus and closeButton
    // hands it out; it closes the window by rejecting the dialog.
    m_close = CommandButton(row, texts::kProtSchliessen, u"SchliessenBtn"_s);
    layout->addLayout(row);

    connect(copy, &TBitBtn2::clicked, this, &TUebProtokollForm::ZwischenablageClick);
    connect(save, &TBitBtn2::clicked, this, &TUebProtokollForm::SpeichernClick);
    connect(print, &TBitBtn2::clicked, this, &TUebProtokollForm::DruckenClick);
    connect(comment, &TBitBtn2::clicked, this, &TUebProtokollForm::KommentarClick);
    connect(mailButton, &TBitBtn2::clicked, this, &TUebProtokollForm::EMailClick);
    connect(m_close, &TBitBtn2::clicked, this, &QDialog::reject);
    ApplyDialogLook(this);
}

void TUebProtokollForm::AddComment(const QString& comment)
{
    // A comment of only whitespace is dropped, so no empty heading gets into the protocol.
    if (comment.trimmed().isEmpty())
        return;
    // The heading stands on its own line between CR-LF breaks, and the comment text follows below
    // it.
    AppendMarkup(u"\r\n"_s + texts::kKommentarUeberschrift + u"\r\n"_s + comment);
}

void TUebProtokollForm::KommentarClick()
{
    TProtKomForm dialog(this);
    // A cancelled comment dialog leaves the protocol unchanged.
    if (dialog.exec() == QDialog::Accepted)
        AddComment(dialog.comment());
}

void TUebProtokollForm::EMailClick()
{
    // The time passed to MailProtocol is taken at the moment of the click, not when the protocol
    // was made.
    MailProtocol(m_mail, m_messages, markup(), m_protocolFolder, QDateTime::currentDateTime(),
                 m_series, m_documentFile);
}

void TUebProtokollForm::showEvent(QShowEvent* event)
{
    ApplyDialogLook(this);
    RichTextWindow::showEvent(event);
    // Set after the base handler has run, so the close button holds the keyboard when the window
    // appears.
    m_close->setFocus();
}

} // namespace lw
