#pragma once

#include "platform/mailhandoff.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lwtest {

// A mail program that only remembers what it was handed and answers with a set result.
class RecordingMailHandOff final : public lw::MailHandOff {
public:
    struct Mail {
        QString subject;
        QString body;
        QStringList attachments;
    };
    QList<Mail> mails;
    int result = 0;

    int sendMail(const QString& subject, const QString& body,
                 const QStringList& attachments) override
    {
        mails.append({subject, body, attachments});
        return result;
    }
};

} // namespace lwtest
