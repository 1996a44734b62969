#include "documentmail.h"

#include "common/sendmail.h"
#include "document/commatext.h"
#include "mainstate.h"
#include "mainwindowtexts.h"
#include "platform/messages.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace lw {

QString DocumentMailSubject()
{
    return texts::kMailBetreff;
}

QString DocumentMailBody(const QString& documentPath, const QString& webAddress)
{
    const QString crlf = u"\r\n"_s;
    return u"Lernwerk-Themendokument: "_s + QFileInfo(documentPath).fileName() + crlf + crlf +
           u"- Information -"_s + crlf +
           u"Lernwerk ist ein Autorensystem für digitale Lern- und Übungseinheiten. "_s + crlf +
           u"Weitere Informationen im Internet unter: "_s + crlf + webAddress + crlf;
}

int MailCurrentDocument(MainState& state, MailHandOff& mail, Messages& messages,
                        const std::function<bool(const QString& path)>& confirm)
{
    const Document& doc = state.document();
    if (doc.Header.Geaendert) {
        const QString& path = doc.Header.Dateiname;
        const QString question =
            path.isEmpty() ? texts::kAktuellesSpeichern : texts::AenderungenSpeichern(path);
        const Messages::Answer answer = messages.ask(question, Messages::Buttons::YesNoCancel);
        if (answer == Messages::Answer::Cancel)
            return -1;
        // A document whose file could not be written must not go out in its old form;
        // the write error has been shown. One still without a file is told below.
        if (answer == Messages::Answer::Yes && !state.Save() && !doc.Header.Dateiname.isEmpty())
            return -1;
    }
    const QString path = doc.Header.Dateiname;
    if (path.isEmpty()) {
        messages.information(texts::kMailErstSpeichern);
        return -1;
    }
    if (confirm && !confirm(path))
        return -1;
    // The attachment list is comma text, which quotes the path whole.
    return SendMail(mail, messages, toCommaText({path}),
                    DocumentMailBody(path, state.settings().Webadresse), DocumentMailSubject());
}

} // namespace lw
