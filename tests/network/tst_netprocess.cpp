// Whole network exercises between processes: an lwdtool initiator and three lwdtool
// participants, by mailbox datagrams and by message files, on this computer and across
// two network namespaces that only know each other by their own names.
#include "netfixture.h"

#include "exercise/highscores.h"
#include "network/netfolder.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Every process that Place starts runs this tool, either directly or through ip netns exec.
const QString kTool = QStringLiteral(LWDTOOL_PATH);

// Derives the port base from the process id so that test runs in parallel differ. pid % 400 gives
// 0 to 399, so bases run from 36000 to 61536 in steps of 64. For example, pid 12345 gives 345 × 64
// + 36000 = 58080.
quint16 TestPortBase()
{
    return quint16(36000 + (QCoreApplication::applicationPid() % 400) * 64);
}

// Initiator and participants get the same port base, so they meet on the same ports. The offscreen
// platform lets the tool run without a display.
QProcessEnvironment ToolEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"LERNWERK_MAILSLOT_PORT_BASE"_s, QString::number(TestPortBase()));
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    return env;
}

// How a process is started: directly, or inside a network namespace under its own
// computer name.
struct Place {
    QString netns;
    QString hostName;

    // With no namespace the tool starts directly. Otherwise unshare --uts gives the process its
    // own hostname, so the hostname call does not rename the host. In the sh -c script $0 is
    // hostName and "$@" is the tool and its arguments. exec replaces the shell, so the exit code
    // QProcess sees is the tool's.
    void start(QProcess& p, const QStringList& args) const
    {
        p.setProcessEnvironment(ToolEnvironment());
        if (netns.isEmpty()) {
            p.start(kTool, args);
            return;
        }
        p.start(u"ip"_s, QStringList{u"netns"_s, u"exec"_s, netns, u"unshare"_s, u"--uts"_s,
                                     u"sh"_s, u"-c"_s,
                                     u"hostname \"$0\" && exec \"$@\""_s, hostName, kTool} +
                             args);
    }
};

// An empty problem means every process finished with code 0. highScoreEntries stays -1 until
// RunExercise loads the list.
struct Outcome {
    QStringList rows;         // participant rows of the TSV, title row removed
    int highScoreEntries = -1;
    QString problem;
};

// Writes a four-label document and starts the initiator. It waits for the initiator's "port" line
// before starting any pupil. It then runs three pupils at once and waits for all of them and the
// initiator. Finally it reads the initiator's TSV and loads the channel's high-score list.
// Problems are appended rather than returned early, so one failing join still lets the others and
// the initiator be waited for.
Outcome RunExercise(const QString& folder, bool files, const Place& teacher, const Place& pupils)
{
    Outcome out;
    const QString document = folder + u"/quelle.lwd"_s;
    if (!netfixture::WriteLabelDocument(document, u"Haus"_s,
                                        {u"Dach"_s, u"Tür"_s, u"Fenster"_s, u"Keller"_s})) {
        out.problem = u"fixture not written"_s;
        return out;
    }
    const QString kom = folder + u"/kom"_s;
    QStringList common{u"--channel"_s, u"KL-7"_s};
    if (files)
        common.append(u"--files"_s);

    QProcess initiator;
    teacher.start(initiator, QStringList{u"net-initiate"_s, document, u"--folder"_s, kom,
                                         u"--until"_s, u"3"_s, u"--seconds"_s, u"60"_s} +
                                 common);
    // No pupil may start before the initiator has printed its first line, so joins never race its
    // start-up.
    if (!initiator.waitForReadyRead(20000)) {
        out.problem = u"no port line: "_s + QString::fromUtf8(initiator.readAllStandardError());
        return out;
    }
    const QString portLine = QString::fromUtf8(initiator.readLine()).trimmed();
    if (!portLine.startsWith(u"port "_s)) {
        out.problem = u"unexpected first line: "_s + portLine;
        return out;
    }
    // All three are started before any is waited on, so the participants run at the same time.
    QList<QProcess*> joins;
    for (int i = 0; i < 3; ++i) {
        auto* p = new QProcess;
        // Each pupil gets a distinct name and seed: 11, 22 and 33.
        pupils.start(*p, QStringList{u"net-join"_s, kom, u"--name"_s, u"Kind %1"_s.arg(i + 1),
                                     u"--seed"_s, QString::number(11 * (i + 1))} +
                             common);
        joins.append(p);
    }
    for (QProcess* p : joins) {
        if (!p->waitForFinished(60000) || p->exitCode() != 0)
            out.problem += u"join failed: "_s + QString::fromUtf8(p->readAllStandardError());
        delete p;
    }
    // Kills and reaps the initiator if it failed, so the QProcess is not destroyed while still
    // running.
    if (!initiator.waitForFinished(60000) || initiator.exitCode() != 0) {
        out.problem += u" initiator failed: "_s + QString::fromUtf8(initiator.readAllStandardError());
        initiator.kill();
        initiator.waitForFinished();
    }
    const QString tsv = QString::fromUtf8(initiator.readAllStandardOutput());
    // Lines end in CRLF. Empty parts are dropped so a trailing CRLF adds no row, and mid(1) drops
    // the title row.
    out.rows = tsv.split(u"\r\n"_s, Qt::SkipEmptyParts).mid(1);
    lwtest::RecordingMessages messages;
    lwtest::FakeClock clock;
    const auto list = lw::LoadHighScores(lw::NetworkHighScorePath(kom, u"KL-7"_s), true,
                                         messages, clock);
    // A list that does not load counts as 0 entries, not the -1 it starts with.
    out.highScoreEntries = list ? int(list->size()) : 0;
    return out;
}

// Each row must have 17 tab-separated cells. Cell 2 is the name, cell 3 the status, and cells 13
// to 16 the four positions of the document's four labels. The names are sorted because the order
// in which pupils joined is arbitrary. A failing check returns from this helper only, though the
// test is still marked failed.
void CheckOutcome(const Outcome& out)
{
    QVERIFY2(out.problem.isEmpty(), qPrintable(out.problem));
    QCOMPARE(out.rows.size(), 3);
    QStringList names;
    for (const QString& row : out.rows) {
        const QStringList cells = row.split(u'\t');
        QVERIFY2(cells.size() == 17, qPrintable(row));
        QCOMPARE(cells[3], u"fertig"_s);
        names.append(cells[2]);
        // Every position was solved in the end: ok, after up to two failures.
        for (int c = 13; c < 17; ++c)
            QVERIFY2(cells[c] == u"ok"_s || cells[c] == u"f ok"_s || cells[c] == u"ff ok"_s,
                     qPrintable(row));
        QCOMPARE(cells[10], u"0"_s);
    }
    names.sort();
    QCOMPARE(names, (QStringList{u"Kind 1"_s, u"Kind 2"_s, u"Kind 3"_s}));
    QCOMPARE(out.highScoreEntries, 3);
}

// Succeeds only on a normal exit with code 0 within 20 seconds.
bool Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit &&
           p.exitCode() == 0;
}

} // namespace

class TstNetProcess : public QObject {
    Q_OBJECT

private slots:
    void threeParticipantsOnThisComputer_data()
    {
        QTest::addColumn<bool>("files");
        QTest::newRow("mailbox datagrams") << false;
        QTest::newRow("message files") << true;
    }

    void threeParticipantsOnThisComputer()
    {
        QFETCH(bool, files);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Empty Places start both sides directly on this computer.
        CheckOutcome(RunExercise(dir.path(), files, {}, {}));
        // The exercise's files are gone; the high-score list stays.
        QCOMPARE(QDir(dir.path() + u"/kom"_s).entryList(QDir::Files),
                 QStringList{u"KL-7-vqnnetzuebung.hsc"_s});
    }

    void threeParticipantsInAnotherNetwork()
    {
        if (geteuid() != 0)
            QSKIP("needs root to create network namespaces");
        if (QStandardPaths::findExecutable(u"ip"_s).isEmpty() ||
            QStandardPaths::findExecutable(u"unshare"_s).isEmpty())
            QSKIP("needs the programs ip and unshare");
        const QString id = QString::number(QCoreApplication::applicationPid() % 100000);
        const QString nsA = u"lwA"_s + id, nsB = u"lwB"_s + id;
        const QString vethA = u"lwa"_s + id, vethB = u"lwb"_s + id;
        const int net = 1 + QCoreApplication::applicationPid() % 250;
        const QString addrA = u"10.213.%1.1"_s.arg(net), addrB = u"10.213.%1.2"_s.arg(net);
        // Failures are ignored here, so cleanup also works when nothing exists. It runs first to
        // clear what an earlier run with the same id left behind.
        const auto cleanup = [&] {
            Run(u"ip"_s, {u"netns"_s, u"del"_s, nsA});
            Run(u"ip"_s, {u"netns"_s, u"del"_s, nsB});
            QDir(u"/etc/netns/"_s + nsA).removeRecursively();
            QDir(u"/etc/netns/"_s + nsB).removeRecursively();
        };
        cleanup();
        // && stops at the first failing command, and the skip below then removes whatever was
        // made.
        const bool made =
            Run(u"ip"_s, {u"netns"_s, u"add"_s, nsA}) && Run(u"ip"_s, {u"netns"_s, u"add"_s, nsB}) &&
            Run(u"ip"_s, {u"link"_s, u"add"_s, vethA, u"type"_s, u"veth"_s, u"peer"_s, u"name"_s,
                          vethB}) &&
            Run(u"ip"_s, {u"link"_s, u"set"_s, vethA, u"netns"_s, nsA}) &&
            Run(u"ip"_s, {u"link"_s, u"set"_s, vethB, u"netns"_s, nsB}) &&
            Run(u"ip"_s, {u"-n"_s, nsA, u"addr"_s, u"add"_s, addrA + u"/24"_s, u"dev"_s, vethA}) &&
            Run(u"ip"_s, {u"-n"_s, nsB, u"addr"_s, u"add"_s, addrB + u"/24"_s, u"dev"_s, vethB}) &&
            Run(u"ip"_s, {u"-n"_s, nsA, u"link"_s, u"set"_s, vethA, u"up"_s}) &&
            Run(u"ip"_s, {u"-n"_s, nsB, u"link"_s, u"set"_s, vethB, u"up"_s}) &&
            Run(u"ip"_s, {u"-n"_s, nsA, u"link"_s, u"set"_s, u"lo"_s, u"up"_s}) &&
            Run(u"ip"_s, {u"-n"_s, nsB, u"link"_s, u"set"_s, u"lo"_s, u"up"_s});
        if (!made) {
            cleanup();
            QSKIP("network namespaces with a veth pair cannot be made here");
        }
        // Each side knows both computers by name, only inside its own namespace.
        const QByteArray hosts = addrA.toLatin1() + " lehrer-" + id.toLatin1() + '\n' +
                                 addrB.toLatin1() + " schueler-" + id.toLatin1() + '\n' +
                                 "127.0.0.1 localhost\n";
        // ip netns exec binds /etc/netns/<name>/hosts over /etc/hosts, so these names resolve only
        // inside the namespaces.
        for (const QString& ns : {nsA, nsB}) {
            QDir().mkpath(u"/etc/netns/"_s + ns);
            QFile f(u"/etc/netns/"_s + ns + u"/hosts"_s);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(hosts) == hosts.size());
        }
        QTemporaryDir dir;
        const Outcome out = RunExercise(dir.path(), false, {nsA, u"lehrer-"_s + id},
                                        {nsB, u"schueler-"_s + id});
        // Cleans up before checking, so a failed check that ends the test leaves no namespaces
        // behind.
        cleanup();
        CheckOutcome(out);
        // The pupils' computer name arrived with their messages.
        for (const QString& row : out.rows)
            QCOMPARE(row.split(u'\t').at(1), u"schueler-"_s + id);
    }
};

// QTEST_GUILESS_MAIN gives a QCoreApplication; all widgets live in the tool processes, which use
// the offscreen platform.
QTEST_GUILESS_MAIN(TstNetProcess)
#include "tst_netprocess.moc"
