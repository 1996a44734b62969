/*
 * Sends and receives short text messages between computers over UDP, under a mailbox name of at
 * most eight characters that selects the port. setActive and the setters open or reopen a
 * receiving socket bound only by this program. A timer then polls that socket, reads at most
 * kMaxPerStep datagrams per step and emits OnNewMessage for each one ParseMailslotDatagram
 * accepts. Send looks up a computer name once and caches the addresses in m_resolved. While a
 * lookup runs, further messages for that computer wait in m_pending, and lookedUp sends them all
 * once the answer arrives. Outgoing datagrams use a second socket, created on first use.
 */
#include "platform/mailslot.h"

#include "platform/mailslotframe.h"
#include "platform/machinenames.h"
#include "platform/messages.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <QUdpSocket>

namespace lw {

namespace {

// Pending messages for one unresolved computer; more are dropped, as a lost datagram.
constexpr int kMaxPendingPerComputer = 256;

// Of the addresses another computer announced, the one in a network of this computer,
// else the first: one address only, so a message never arrives twice.
QList<QHostAddress> ReachableFallback(const QList<QHostAddress>& announced)
{
    // With no announced address there is nothing to send to, and the message is lost.
    if (announced.isEmpty())
        return {};
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QHostAddress& candidate : announced) {
        for (const QNetworkInterface& nic : interfaces) {
            for (const QNetworkAddressEntry& entry : nic.addressEntries()) {
                if (entry.prefixLength() > 0
                    && candidate.isInSubnet(entry.ip(), entry.prefixLength()))
                    return {candidate};
            }
        }
    }
    // When no announced address lies in a local network, the first one is used.
    return {announced.first()};
}

} // namespace

TALMailSlot2::TALMailSlot2(Messages& messages, QObject* parent)
    : QObject(parent)
    , m_messages(messages)
    , m_userName(LoginName().left(255))
    , m_computerName(ComputerName().left(255))
{
    m_timer.setInterval(m_checkInterval);
    connect(&m_timer, &QTimer::timeout, this, &TALMailSlot2::poll);
}

TALMailSlot2::~TALMailSlot2()
{
    // Closing stops the timer and deletes the socket. Then every lookup still running is aborted,
    // and the messages waiting for it are dropped.
    setActive(false);
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
        QHostInfo::abortHostLookup(it.key());
}

quint16 TALMailSlot2::DefaultPortBase()
{
    bool ok = false;
    const int base = qEnvironmentVariableIntValue("LERNWERK_MAILSLOT_PORT_BASE", &ok);
    // The environment variable overrides the default only when it is a number from 1024 to 65535 -
    // kPortCount, so base + kPortCount never passes 65535.
    return ok && base >= 1024 && base <= 65535 - kPortCount ? quint16(base) : kDefaultPortBase;
}

quint16 TALMailSlot2::PortFor(const QString& mailBox, quint16 base)
{
    return MailslotPort(mailBox, base, kPortCount);
}

void TALMailSlot2::setMailBox(const QString& name)
{
    // A name that is too long is warned about and rejected, and the mailbox keeps its old name.
    if (name.size() > 8) {
        m_messages.warning(QStringLiteral("MailBox name cannot be greater than 8 characters long."));
        return;
    }
    if (name == m_mailBox)
        return;
    m_mailBox = name;
    // An active mailbox moves to the new name's port at once. If the new bind fails, the mailbox
    // becomes inactive.
    if (m_active) {
        close();
        m_active = open();
    }
}

void TALMailSlot2::setActive(bool on)
{
    if (on == m_active)
        return;
    if (on) {
        m_active = open();
    } else {
        close();
        m_active = false;
    }
}

void TALMailSlot2::setCheckInterval(int ms)
{
    // Intervals below 1 ms become 1 ms.
    m_checkInterval = qMax(1, ms);
    m_timer.setInterval(m_checkInterval);
}

void TALMailSlot2::setPortBase(quint16 base)
{
    if (base == m_portBase)
        return;
    m_portBase = base;
    if (m_active) {
        close();
        m_active = open();
    }
}

void TALMailSlot2::setFallbackAddresses(const QList<QHostAddress>& addresses)
{
    m_fallback = addresses;
}

void TALMailSlot2::forgetResolvedNames()
{
    m_resolved.clear();
}

bool TALMailSlot2::open()
{
    auto* socket = new QUdpSocket(this);
    // Not shared: a second program on this computer must not take the datagrams meant
    // for the first, just as a mailbox name can be held by one program only.
    if (!socket->bind(QHostAddress::Any, PortFor(m_mailBox, m_portBase),
                      QAbstractSocket::DontShareAddress)) {
        delete socket;
        return false;
    }
    m_socket = socket;
    m_pollCount = 0;
    m_timer.start();
    // The first step comes at once, as the first query of a freshly opened mailbox.
    QTimer::singleShot(0, this, [this] {
        if (m_active)
            poll();
    });
    return true;
}

void TALMailSlot2::close()
{
    m_timer.stop();
    delete m_socket;
    m_socket = nullptr;
}

void TALMailSlot2::poll()
{
    if (!m_socket)
        return;
    ++m_pollCount;
    const qint64 limit = MailslotDatagramLimit(m_mailBox);
    // m_socket is checked again on every pass, because a slot connected to OnNewMessage may close
    // the mailbox and delete the socket.
    for (int n = 0; n < kMaxPerStep && m_socket && m_socket->hasPendingDatagrams(); ++n) {
        const qint64 size = m_socket->pendingDatagramSize();
        if (size < 0 || size > limit) {
            // Discarded unread: no buffer larger than the mailbox limit is ever taken.
            m_socket->readDatagram(nullptr, 0);
            continue;
        }
        QByteArray datagram(size, Qt::Uninitialized);
        const qint64 got = m_socket->readDatagram(datagram.data(), size);
        // A failed read skips this datagram and goes on with the next.
        if (got < 0)
            continue;
        datagram.truncate(got);
        if (const auto message = ParseMailslotDatagram(m_mailBox, datagram))
            emit OnNewMessage(message->computer, message->text, message->user);
    }
}

void TALMailSlot2::Send(const QString& computer, const QStringList& lines)
{
    const QByteArray datagram = MailslotDatagram(m_mailBox, m_userName, m_computerName, lines);
    // Nothing is sent when MailslotDatagram returns an empty array or no computer is named.
    if (datagram.isEmpty() || computer.isEmpty())
        return;
    const quint16 port = PortFor(m_mailBox, m_portBase);
    QHostAddress literal;
    // An address given as a literal is cached directly and needs no lookup.
    if (literal.setAddress(computer)) {
        m_resolved.insert(computer, {literal});
    }
    const auto known = m_resolved.constFind(computer);
    if (known != m_resolved.cend()) {
        sendTo(*known, datagram, port);
        return;
    }
    const auto running = m_lookupOf.constFind(computer);
    if (running != m_lookupOf.cend()) {
        // The message joins the running lookup's queue, which holds at most 256; any more are
        // dropped.
        Pending& pending = m_pending[*running];
        if (pending.datagrams.size() < kMaxPendingPerComputer)
            pending.datagrams.append(datagram);
        return;
    }
    // The lookup id is recorded in both directions: computer to id to find a running lookup, and
    // id to the computer, the port current at this first Send, and the queued datagrams.
    const int id = QHostInfo::lookupHost(computer, this, &TALMailSlot2::lookedUp);
    m_lookupOf.insert(computer, id);
    m_pending.insert(id, Pending{computer, port, {datagram}});
}

void TALMailSlot2::lookedUp(const QHostInfo& info)
{
    const Pending pending = m_pending.take(info.lookupId());
    m_lookupOf.remove(pending.computer);
    QList<QHostAddress> addresses;
    // One address is enough; IPv4 first, as the mailbox listens on both.
    for (const QHostAddress& a : info.addresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol) {
            addresses = {a};
            break;
        }
    }
    // Without an IPv4 address, the first address of any protocol is used.
    if (addresses.isEmpty() && !info.addresses().isEmpty())
        addresses = {info.addresses().first()};
    if (addresses.isEmpty())
        addresses = ReachableFallback(m_fallback);
    if (addresses.isEmpty())
        return; // the computer is unknown: the messages are lost, as undeliverable ones
    // The result stays cached until forgetResolvedNames clears it.
    m_resolved.insert(pending.computer, addresses);
    for (const QByteArray& datagram : pending.datagrams)
        sendTo(addresses, datagram, pending.port);
}

void TALMailSlot2::sendTo(const QList<QHostAddress>& addresses, const QByteArray& datagram,
                          quint16 port)
{
    if (!m_sender)
        m_sender = new QUdpSocket(this);
    for (const QHostAddress& address : addresses)
        m_sender->writeDatagram(datagram, address, port);
}

} // namespace lw
