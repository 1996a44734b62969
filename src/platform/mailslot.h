#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QUdpSocket;
class QHostInfo;

namespace lw {

class Messages;

// One-way short messages between computers, addressed by a mailbox name of at most 8
// characters. Each message is one UDP datagram to the named computer, on a port derived
// from the mailbox name; the datagram starts with a short prefix naming the mailbox, so
// foreign traffic on the port and another mailbox sharing it are told apart. Nothing is
// acknowledged: a message that cannot be delivered is lost without notice.
//
// Receiving runs on a timer of the user-interface thread every CheckInterval ms; the
// socket never blocks, and each step delivers the waiting messages in arrival order.
class TALMailSlot2 final : public QObject {
    Q_OBJECT
public:
    // The most messages one polling step delivers; the rest wait for the next step.
    static constexpr int kMaxPerStep = 256;
    // Mailbox names map onto this many ports from the port base on.
    static constexpr int kPortCount = 32;
    static constexpr quint16 kDefaultPortBase = 47100;

    explicit TALMailSlot2(Messages& messages, QObject* parent = nullptr);
    ~TALMailSlot2() override;

    QString MailBox() const { return m_mailBox; }
    // A name longer than 8 characters is refused with a warning and the old one stays.
    // A new name while active reopens the local mailbox under it.
    void setMailBox(const QString& name);

    bool Active() const { return m_active; }
    // Opens the local mailbox and starts polling; stays false when the port is taken
    // by another program.
    void setActive(bool on);

    int CheckInterval() const { return m_checkInterval; }
    void setCheckInterval(int ms);

    // The port base of new components: LERNWERK_MAILSLOT_PORT_BASE when it holds a
    // port number that leaves room for the range, else kDefaultPortBase.
    static quint16 DefaultPortBase();
    // The first port of the range; tests move it away from a running program.
    quint16 PortBase() const { return m_portBase; }
    void setPortBase(quint16 base);
    // The port a mailbox name uses with the given base.
    static quint16 PortFor(const QString& mailBox, quint16 base);

    // Addresses used for a computer whose name does not resolve.
    void setFallbackAddresses(const QList<QHostAddress>& addresses);
    // Forgets the resolved computer names, so the next send looks them up again.
    void forgetResolvedNames();

    // Sends "Message", the user name, the computer name and lines to the mailbox of
    // the same name on computer. Too long a message is dropped silently. The name is
    // resolved without blocking; the message waits for the answer.
    void Send(const QString& computer, const QStringList& lines);

    // The polling steps made since activation.
    int pollCount() const { return m_pollCount; }
    // Runs one polling step now.
    void poll();

signals:
    void OnNewMessage(const QString& computer, const QString& text, const QString& user);

private:
    bool open();
    void close();
    void sendTo(const QList<QHostAddress>& addresses, const QByteArray& datagram, quint16 port);
    void lookedUp(const QHostInfo& info);

    Messages& m_messages;
    QString m_mailBox = QStringLiteral("MailBox");
    bool m_active = false;
    int m_checkInterval = 1000;
    quint16 m_portBase = DefaultPortBase();
    int m_pollCount = 0;
    QUdpSocket* m_socket = nullptr;
    QUdpSocket* m_sender = nullptr;
    QTimer m_timer;
    QString m_userName;
    QString m_computerName;
    QList<QHostAddress> m_fallback;
    QHash<QString, QList<QHostAddress>> m_resolved;
    // Messages waiting for their computer's name to resolve, by lookup id.
    struct Pending {
        QString computer;
        quint16 port = 0;
        QList<QByteArray> datagrams;
    };
    QHash<int, Pending> m_pending;
    QHash<QString, int> m_lookupOf;
};

} // namespace lw
