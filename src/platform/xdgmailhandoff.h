#pragma once

#include "platform/mailhandoff.h"

#include <optional>

namespace lw {

// Hands the message to the desktop's mail program through xdg-email. The program is
// looked up on the first message and remembered for the rest of the run.
class XdgMailHandOff final : public MailHandOff {
public:
    // The exit code of xdg-email; 1 when it is missing or cannot be started.
    int sendMail(const QString& subject, const QString& body,
                 const QStringList& attachments) override;

    // Its arguments: the subject and body always (an empty subject stays empty), then
    // one "--attach" per file in the given order.
    static QStringList Arguments(const QString& subject, const QString& body,
                                 const QStringList& attachments);

private:
    std::optional<QString> m_program; // empty once known to be missing
};

} // namespace lw
