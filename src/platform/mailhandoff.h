#pragma once

#include <QString>
#include <QStringList>

namespace lw {

// Hands a prepared message with file attachments to the user's mail program, which
// shows its compose window; the user chooses the recipient there. The program never
// sends mail itself.
class MailHandOff {
public:
    virtual ~MailHandOff();
    // 0 when the mail program took the message; anything else when it could not be
    // reached or refused it.
    virtual int sendMail(const QString& subject, const QString& body,
                         const QStringList& attachments) = 0;
};

} // namespace lw
