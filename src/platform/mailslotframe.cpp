/*
 * Builds and reads the datagrams of the mailbox messages and picks each mailbox's port.
 * MailslotDatagram writes a mailbox prefix, then the "Message", user and computer lines and the
 * message lines, each ending in CR LF. ParseMailslotDatagram checks the size and the same prefix,
 * then splits off the three header lines. Both sides build the prefix and the port from the
 * upper-cased name, so case never matters.
 */
#include "platform/mailslotframe.h"

#include "platform/cp1252.h"

namespace lw {

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

QByteArray PrefixFor(const QString& mailBox)
{
    return QByteArrayLiteral("LWMS:") + toCp1252(mailBox.toUpper()) + '\n';
}

} // namespace

QByteArray MailslotDatagram(const QString& mailBox, const QString& user,
                            const QString& computer, const QStringList& lines)
{
    // Only the message lines are checked against kMailslotMaxText, each one as it is appended, so
    // an oversized message stops early and yields an empty datagram.
    QByteArray text = "Message" + kCrLf + toCp1252(user) + kCrLf + toCp1252(computer) + kCrLf;
    for (const QString& line : lines) {
        text += toCp1252(line) + kCrLf;
        if (text.size() > kMailslotMaxText)
            return {};
    }
    return PrefixFor(mailBox) + text;
}

qsizetype MailslotDatagramLimit(const QString& mailBox)
{
    return PrefixFor(mailBox).size() + kMailslotMaxText;
}

std::optional<MailslotMessage> ParseMailslotDatagram(const QString& mailBox,
                                                     QByteArrayView datagram)
{
    const QByteArray prefix = PrefixFor(mailBox);
    // Both the size test and the prefix are computed for the receiving mailbox, so a datagram from
    // another mailbox on a shared port fails the prefix test.
    if (datagram.size() > prefix.size() + kMailslotMaxText || !datagram.startsWith(prefix))
        return std::nullopt;
    const QByteArrayView text = datagram.sliced(prefix.size());
    // Three header lines, each with its line break: "Message", user, computer.
    qsizetype pos = 0;
    QByteArrayView header[3];
    for (QByteArrayView& line : header) {
        const qsizetype end = text.indexOf(kCrLf, pos);
        if (end < 0)
            return std::nullopt;
        line = text.sliced(pos, end - pos);
        pos = end + kCrLf.size();
    }
    if (header[0] != "Message")
        return std::nullopt;
    // The text is everything after the third header line, line breaks included; an empty remainder
    // gives an empty text.
    return MailslotMessage{fromCp1252(header[2]), fromCp1252(text.sliced(pos)),
                           fromCp1252(header[1])};
}

quint16 MailslotPort(const QString& mailBox, quint16 base, int count)
{
    // A small, stable hash of the name, so every computer derives the same port.
    quint32 h = 0;
    for (const char c : toCp1252(mailBox.toUpper()))
        h = h * 31u + static_cast<unsigned char>(c);
    // The span is clipped so no port can pass 65535. For example, base 47100 and count 32 give
    // span 32 and ports 47100 to 47131, while base 65530 and count 32 give span 6 and ports 65530
    // to 65535.
    const int span = qBound(1, count, 65536 - int(base));
    return static_cast<quint16>(base + h % quint32(span));
}

} // namespace lw
