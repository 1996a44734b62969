#pragma once

#include <QDateTime>
#include <QString>

namespace lw {

class MailHandOff;
class Messages;

// The body of the protocol mail: a series protocol names the series, any other the
// topic document's file.
QString ProtocolMailBody(bool series, const QString& documentFile);

// Saves a copy of the protocol into the protocol folder and hands it to the mail
// program. The hand-off's result; -1 when the copy could not be saved (the write error
// was shown and no mail program was asked).
int MailProtocol(MailHandOff& mail, Messages& messages, const QString& markedUp,
                 const QString& folder, const QDateTime& now, bool series,
                 const QString& documentFile);

} // namespace lw
