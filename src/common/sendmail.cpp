/*
 * Passes a message and its attachments to the mail program through MailHandOff, then tells the
 * user the outcome through Messages.
 */
#include "common/sendmail.h"

#include "document/commatext.h"
#include "platform/mailhandoff.h"
#include "platform/messages.h"

using namespace Qt::StringLiterals;

namespace lw {
namespace {

// Shown on success. The mail program may only queue the message, so the user is told they may
// still have to send it from there.
const QString kUebermittelt =
    u"Die Nachricht wurde dem E-Mail-Programm erfolgreich übermittelt. Falls Ihr "
    u"E-Mail-Programm Nachrichten nicht sofort versendet, sondern erst im Postausgang "
    u"zwischenspeichert, müssen Sie den Versand in Ihrem E-Mail-Programm noch selbst "
    u"auslösen."_s;
const QString kAbgebrochen =
    u"Der E-Mail-Versand wurde abgebrochen oder es ist ein Fehler aufgetreten."_s;

} // namespace

QStringList SplitAttachmentList(const QString& attachmentList)
{
    return fromCommaText(attachmentList);
}

int SendMail(MailHandOff& mail, Messages& messages, const QString& attachmentList,
             const QString& body, const QString& subject)
{
    const int result = mail.sendMail(subject, body, SplitAttachmentList(attachmentList));
    // Any nonzero result counts as cancelled or failed.
    if (result == 0)
        messages.information(kUebermittelt);
    else
        messages.error(kAbgebrochen);
    return result;
}

} // namespace lw
