#pragma once

#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace lw {

// The framing of one mailbox datagram: a prefix naming the mailbox, then the lines
// "Message", the sender's user name, its computer name and the message's own lines,
// every line ending in CR LF, as single-byte text.

// The longest message text (framing lines included) a datagram may carry.
inline constexpr int kMailslotMaxText = 424;

struct MailslotMessage {
    QString computer;
    QString text; // the message's own lines with their line breaks
    QString user;
};

// The datagram for a message; empty when its text is longer than the limit.
QByteArray MailslotDatagram(const QString& mailBox, const QString& user,
                            const QString& computer, const QStringList& lines);

// The largest datagram a mailbox of this name accepts.
qsizetype MailslotDatagramLimit(const QString& mailBox);

// The message a datagram carries for mailBox; nothing for another mailbox's datagram,
// foreign traffic, an oversized one, a first line other than "Message" or a header cut
// short.
std::optional<MailslotMessage> ParseMailslotDatagram(const QString& mailBox,
                                                     QByteArrayView datagram);

// The port a mailbox name uses: one of count ports from base on, the same on every
// computer. Names are compared without regard to case.
quint16 MailslotPort(const QString& mailBox, quint16 base, int count);

} // namespace lw
