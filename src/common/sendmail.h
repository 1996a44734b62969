#pragma once

#include <QString>
#include <QStringList>

namespace lw {

class MailHandOff;
class Messages;

// The attachment list in comma-text form: items separated by commas, an item in double
// quotes may hold blanks and commas. Each item is one file, in list order.
QStringList SplitAttachmentList(const QString& attachmentList);

// Hands the message to the mail program and tells the user how that went. Returns the
// hand-off's result, 0 meaning the mail program took the message.
int SendMail(MailHandOff& mail, Messages& messages, const QString& attachmentList,
             const QString& body, const QString& subject);

} // namespace lw
