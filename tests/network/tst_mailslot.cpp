// The mailbox transport on the loopback interface: what arrives, in which order, how
// often the mailbox is polled, and what it drops.
#include "platform/mailslot.h"
#include "platform/mailslotframe.h"
#include "support/recordingmessages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

using lw::TALMailSlot2;
using namespace Qt::StringLiterals;

namespace {

// A port range of its own per test process, so parallel runs do not meet.
quint16 TestPortBase()
{
    // Each process gets one of 400 blocks of 64 ports. For example, pid 1234 gives 1234 % 400 =
    // 34, so the base is 30000 + 34·64 = 32176. The highest block starts at 30000 + 399·64 =
    // 55536.
    return quint16(30000 + (QCoreApplication::applicationPid() % 400) * 64);
}

// One OnNewMessage emission, with its three arguments in signal order: computer, text, user.
struct Received {
    QString computer;
    QString text;
    QString user;
};

// Reads arguments 0, 1 and 2 of each recorded emission as strings, keeping the order in which the
// signals were emitted.
QList<Received> Collect(QSignalSpy& spy)
{
    QList<Received> out;
    for (const QList<QVariant>& args : spy)
        out.append({args.at(0).toString(), args.at(1).toString(), args.at(2).toString()});
    return out;
}

} // namespace

class TstMailslot : public QObject {
    Q_OBJECT

private:
    // A single recorder is shared by every slot in every test of this class, so a test that
    // inspects its texts clears it first.
    lwtest::RecordingMessages m_messages;

    // Sets the port base, name and polling interval, then activates and checks that activation
    // took. A failing QVERIFY here returns only from this helper, not from the calling test.
    void makeActive(TALMailSlot2& slot, const QString& mailBox, int interval)
    {
        slot.setPortBase(TestPortBase());
        slot.setMailBox(mailBox);
        slot.setCheckInterval(interval);
        slot.setActive(true);
        QVERIFY(slot.Active());
    }

    // A sender to mailBox on this test's ports; sending needs no activation.
    void makeSender(TALMailSlot2& slot, const QString& mailBox)
    {
        slot.setPortBase(TestPortBase());
        slot.setMailBox(mailBox);
    }

    // Writes bytes straight to the port PortFor derives for mailBox, bypassing TALMailSlot2's
    // sending side, so malformed datagrams can be delivered. The compare confirms that the whole
    // datagram went out.
    void sendRaw(const QByteArray& datagram, const QString& mailBox)
    {
        QUdpSocket socket;
        QCOMPARE(socket.writeDatagram(datagram, QHostAddress::LocalHost,
                                      TALMailSlot2::PortFor(mailBox, TestPortBase())),
                 datagram.size());
    }

private slots:
    // An empty line list still produces a message: its text is empty, while the framing still
    // carries the sender's computer and user names.
    void headerOnlyMessageArrivesWithEmptyText()
    {
        TALMailSlot2 receiver(m_messages);
        makeActive(receiver, u"KANAL-1"_s, 20);
        TALMailSlot2 sender(m_messages);
        makeSender(sender, u"KANAL-1"_s);
        QSignalSpy spy(&receiver, &TALMailSlot2::OnNewMessage);
        sender.Send(u"127.0.0.1"_s, {});
        QVERIFY(spy.wait(2000));
        const QList<Received> got = Collect(spy);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].text, QString());
        QVERIFY(!got[0].computer.isEmpty());
        QVERIFY(!got[0].user.isEmpty());
    }

    // The datagram names the box in lower case while the receiver listens as KANAL-1, so its
    // arrival shows that matching ignores case. Each line comes back followed by CR LF, and
    // non-ASCII names pass through unchanged.
    void linesArriveWithTheirLineBreaks()
    {
        TALMailSlot2 receiver(m_messages);
        makeActive(receiver, u"KANAL-1"_s, 20);
        QSignalSpy spy(&receiver, &TALMailSlot2::OnNewMessage);
        sendRaw(lw::MailslotDatagram(u"kanal-1"_s, u"lehrer"_s, u"PC-Ä7"_s,
                                     {u"TN-INIT"_s, u"Jörg"_s}),
                u"KANAL-1"_s);
        QVERIFY(spy.wait(2000));
        const QList<Received> got = Collect(spy);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].computer, u"PC-Ä7"_s);
        QCOMPARE(got[0].user, u"lehrer"_s);
        QCOMPARE(got[0].text, u"TN-INIT\r\nJörg\r\n"_s);
    }

    // Both datagrams wait in the socket until poll() runs. A single poll then drains all of them
    // in send order and raises pollCount by exactly one.
    void twoWaitingMessagesComeInOneStepInOrder()
    {
        TALMailSlot2 receiver(m_messages);
        // The timer never fires during the test: only the explicit step delivers.
        makeActive(receiver, u"KANAL-2"_s, 600000);
        // Gives the immediate first step after activation time to run, so the explicit poll below
        // is the one being measured.
        QTest::qWait(50);
        QSignalSpy spy(&receiver, &TALMailSlot2::OnNewMessage);
        TALMailSlot2 sender(m_messages);
        makeSender(sender, u"KANAL-2"_s);
        sender.Send(u"127.0.0.1"_s, {u"erste"_s});
        sender.Send(u"127.0.0.1"_s, {u"zweite"_s});
        // Lets both datagrams reach the socket. No emission at this point shows that nothing is
        // delivered without a step.
        QTest::qWait(100);
        QCOMPARE(spy.size(), 0);
        const int before = receiver.pollCount();
        receiver.poll();
        QCOMPARE(receiver.pollCount(), before + 1);
        const QList<Received> got = Collect(spy);
        QCOMPARE(got.size(), 2);
        QCOMPARE(got[0].text, u"erste\r\n"_s);
        QCOMPARE(got[1].text, u"zweite\r\n"_s);
    }

    void pollsAtItsInterval_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        // The first step comes at once, then one every interval.
        QTest::newRow("150 ms: about seven a second") << 150 << 1000 << 6 << 8;
        QTest::newRow("500 ms: two or three a second") << 500 << 1000 << 2 << 3;
        QTest::newRow("3000 ms: only the first within a second") << 3000 << 1000 << 1 << 1;
    }

    void pollsAtItsInterval()
    {
        QFETCH(int, interval);
        QFETCH(int, window);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        TALMailSlot2 receiver(m_messages);
        makeActive(receiver, u"TAKT"_s, interval);
        QTest::qWait(window);
        const int polls = receiver.pollCount();
        // The actual poll count is printed when the bounds fail.
        QVERIFY2(polls >= lowest && polls <= highest, qPrintable(QString::number(polls)));
    }

    void renamingWhileActiveKeepsItActiveUnderTheNewName()
    {
        TALMailSlot2 receiver(m_messages);
        makeActive(receiver, u"ALT"_s, 20);
        // Renaming an active slot moves it to the new name instead of deactivating it; the sender
        // below targets NEU's port to prove the switch.
        receiver.setMailBox(u"NEU"_s);
        QVERIFY(receiver.Active());
        QCOMPARE(receiver.MailBox(), u"NEU"_s);
        QSignalSpy spy(&receiver, &TALMailSlot2::OnNewMessage);
        TALMailSlot2 sender(m_messages);
        makeSender(sender, u"NEU"_s);
        sender.Send(u"127.0.0.1"_s, {u"hallo"_s});
        QVERIFY(spy.wait(2000));
        QCOMPARE(Collect(spy).at(0).text, u"hallo\r\n"_s);
    }

    void tooLongANameIsRefusedWithAWarning()
    {
        TALMailSlot2 slot(m_messages);
        // Clearing first ensures the comparison below sees only the warning from this rename.
        m_messages.clear();
        slot.setMailBox(u"NEUNZEICH"_s);
        // The default name MailBox is kept when a nine-character name is refused; eight characters
        // are still accepted.
        QCOMPARE(slot.MailBox(), u"MailBox"_s);
        QCOMPARE(m_messages.texts(),
                 QStringList{u"MailBox name cannot be greater than 8 characters long."_s});
        slot.setMailBox(u"ACHTZEIC"_s);
        QCOMPARE(slot.MailBox(), u"ACHTZEIC"_s);
    }

    void aSecondComponentOnThePortStaysInactive()
    {
        TALMailSlot2 first(m_messages);
        makeActive(first, u"KANAL-3"_s, 20);
        TALMailSlot2 second(m_messages);
        makeSender(second, u"KANAL-3"_s);
        // The port is already bound by the first slot, so this activation fails and the second
        // slot stays inactive and receives nothing.
        second.setActive(true);
        QVERIFY(!second.Active());
        // The first keeps every message.
        QSignalSpy firstSpy(&first, &TALMailSlot2::OnNewMessage);
        QSignalSpy secondSpy(&second, &TALMailSlot2::OnNewMessage);
        sendRaw(lw::MailslotDatagram(u"KANAL-3"_s, u"u"_s, u"c"_s, {u"eins"_s}),
                u"KANAL-3"_s);
        QVERIFY(firstSpy.wait(2000));
        QCOMPARE(secondSpy.size(), 0);
    }

    void harmfulDatagramsAreDropped_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        const QString box = u"KANAL-4"_s;
        const QByteArray valid =
            lw::MailslotDatagram(box, u"u"_s, u"c"_s, {u"TN-INIT"_s, u"x"_s});
        // prefix marks where "Message" starts, so valid.left(prefix) is the framing before it and
        // valid.mid(prefix) is everything after it.
        const qsizetype prefix = valid.indexOf("Message");
        QTest::newRow("foreign") << QByteArray("GET / HTTP/1.0\r\n\r\n");
        QTest::newRow("empty") << QByteArray();
        QByteArray oversized = valid.left(prefix) + "Message\r\nu\r\nc\r\n";
        // Pads the part after the prefix to exactly kMailslotMaxText + 1 bytes: the 15 bytes of
        // "Message\r\nu\r\nc\r\n" plus kMailslotMaxText + 1 − 15 bytes of 'A'.
        oversized += QByteArray(lw::kMailslotMaxText + 1 - (oversized.size() - prefix), 'A');
        QTest::newRow("one byte over the limit") << oversized;
        QTest::newRow("far over the limit") << valid + QByteArray(60000, 'B');
        // The computer line lacks its final CR LF, so the header is incomplete.
        QTest::newRow("header cut short") << valid.left(prefix) + "Message\r\nu\r\nc";
        QTest::newRow("prefix only") << valid.left(prefix);
        // One letter differs from "Message", so the datagram has the right shape but the wrong
        // keyword.
        QTest::newRow("not a Message") << valid.left(prefix) + "Massage\r\nu\r\nc\r\nTN-INIT\r\n";
        // A well-formed datagram for another mailbox, sent to KANAL-4's port.
        QTest::newRow("another mailbox")
            << lw::MailslotDatagram(u"KANAL-5"_s, u"u"_s, u"c"_s, {u"TN-INIT"_s});
        QTest::newRow("no prefix") << valid.mid(prefix);
    }

    void harmfulDatagramsAreDropped()
    {
        QFETCH(QByteArray, datagram);
        const QString box = u"KANAL-4"_s;
        TALMailSlot2 receiver(m_messages);
        makeActive(receiver, box, 20);
        QSignalSpy spy(&receiver, &TALMailSlot2::OnNewMessage);
        // Each bad datagram is followed by a good one; the test requires that the good one
        // arrives, arrives alone, and leaves the receiver active.
        sendRaw(datagram, box);
        // A good message after the bad one still comes, and comes alone.
        sendRaw(lw::MailslotDatagram(box, u"u"_s, u"c"_s, {u"gut"_s}), box);
        QVERIFY(spy.wait(2000));
        // The extra wait gives a wrongly accepted bad datagram time to show up before the count is
        // checked.
        QTest::qWait(60);
        const QList<Received> got = Collect(spy);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].text, u"gut\r\n"_s);
        QVERIFY(receiver.Active());
    }

    void aTooLongMessageIsNotSent()
    {
        const QString box = u"KANAL-6"_s;
        TALMailSlot2 receiver(m_messages);
        makeActive(receiver, box, 20);
        TALMailSlot2 sender(m_messages);
        makeSender(sender, box);
        QSignalSpy spy(&receiver, &TALMailSlot2::OnNewMessage);
        // Longer than the whole limit, whatever the sender's own names take of it.
        const QString tooLong(lw::kMailslotMaxText, u'x');
        sender.Send(u"127.0.0.1"_s, {tooLong});
        sender.Send(u"127.0.0.1"_s, {u"kurz"_s});
        QVERIFY(spy.wait(2000));
        QTest::qWait(60);
        const QList<Received> got = Collect(spy);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].text, u"kurz\r\n"_s);
    }

    void datagramLimitCountsTheFramingLines_data()
    {
        QTest::addColumn<int>("textLength");
        QTest::addColumn<bool>("accepted");
        // "Message" CR LF "u" CR LF "c" CR LF = 15 bytes, a line adds its CR LF.
        QTest::newRow("exactly 424") << 424 - 15 - 2 << true;
        QTest::newRow("425") << 424 - 15 - 1 << false;
    }

    void datagramLimitCountsTheFramingLines()
    {
        QFETCH(int, textLength);
        QFETCH(bool, accepted);
        const QByteArray d =
            lw::MailslotDatagram(u"K"_s, u"u"_s, u"c"_s, {QString(textLength, u'x')});
        QCOMPARE(!d.isEmpty(), accepted);
        if (accepted)
            QVERIFY(lw::ParseMailslotDatagram(u"k"_s, d).has_value());
    }

    void portsStayInTheirRangeAndIgnoreCase()
    {
        // MailslotPort maps a name into [base, base + count) regardless of case. Different names
        // land on more than one port, and MASTER-1 with base 47100 and 32 ports gives 47106.
        QCOMPARE(lw::MailslotPort(u"master-1"_s, 47100, 32),
                 lw::MailslotPort(u"MASTER-1"_s, 47100, 32));
        QSet<quint16> seen;
        for (const QString& name : {u"MASTER-1"_s, u"VQN-1"_s, u"A"_s, u"ZZZZZZZZ"_s}) {
            const quint16 port = lw::MailslotPort(name, 47100, 32);
            QVERIFY(port >= 47100 && port < 47132);
            seen.insert(port);
        }
        QVERIFY(seen.size() > 1);
        // The README names this port, so that a firewall can be opened for it.
        QCOMPARE(lw::MailslotPort(u"MASTER-1"_s, 47100, 32), quint16(47106));
        // The range never runs past the last port.
        QVERIFY(lw::MailslotPort(u"ZZZZZZZZ"_s, 65530, 32) >= 65530);
    }
};

// A QCoreApplication without a GUI is enough for the sockets, timers and signal spies used here.
QTEST_GUILESS_MAIN(TstMailslot)
#include "tst_mailslot.moc"
