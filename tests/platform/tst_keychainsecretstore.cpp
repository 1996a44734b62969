#include "platform/keychainsecretstore.h"
#include "support/standin.h"

#include <chrono>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Test entries go under their own service so that a developer's own Lernwerk secrets
// are never touched when the suite runs on a desktop.
const QString kService = u"Lernwerk-Test"_s;

// With this set the executable acts as a child: it opens its own store, asks it and
// prints what it saw. A fresh process has its own bus connection, so the parent can
// give it a broken bus, or check what really reached the keyring.
const char kChildVariable[] = "LERNWERK_KEYCHAIN_CHILD";
const char kNameVariable[] = "LERNWERK_KEYCHAIN_NAME";
const char kTimeoutVariable[] = "LERNWERK_KEYCHAIN_TIMEOUT_MS";

int runChild()
{
    const QString name = qEnvironmentVariable(kNameVariable);
    lw::KeychainSecretStore store(
        kService, std::chrono::milliseconds(qEnvironmentVariableIntValue(kTimeoutVariable)));
    QElapsedTimer clock;
    clock.start();
    const bool available = store.available();
    const std::optional<QString> value = store.read(name);
    const bool wrote = store.write(name + u"-geschrieben"_s, u"x"_s);
    const bool removed = store.remove(name + u"-geschrieben"_s);
    // Hex keeps the characters intact whatever the child's locale does to its output.
    QTextStream(stdout) << "available=" << int(available) << " read="
                        << (value ? QString::fromLatin1(value->toUtf8().toHex()) : u"none"_s)
                        << " write=" << int(wrote) << " remove=" << int(removed)
                        << " ms=" << clock.elapsed() << Qt::endl;
    return 0;
}

struct ChildReport {
    QMap<QString, QString> fields;
    bool finished = false;
};

ChildReport runChildWith(const QProcessEnvironment& environment, const QString& name,
                         std::chrono::milliseconds timeout)
{
    QProcessEnvironment env = environment;
    env.insert(QString::fromLatin1(kChildVariable), u"1"_s);
    env.insert(QString::fromLatin1(kNameVariable), name);
    env.insert(QString::fromLatin1(kTimeoutVariable), QString::number(timeout.count()));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    ChildReport report;
    // Generous: a child that hangs past this is exactly the fault looked for.
    report.finished = child.waitForFinished(int((timeout * 4 + 10s).count()));
    if (!report.finished) {
        child.kill();
        child.waitForFinished();
        return report;
    }
    const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    for (const QString& field : out.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype eq = field.indexOf(u'=');
        report.fields.insert(field.left(eq), field.mid(eq + 1));
    }
    return report;
}

// A socket that takes connections (the kernel queues them) but never reads or answers:
// a session bus that hangs.
class SilentSocket {
public:
    explicit SilentSocket(const QString& path)
    {
        const QByteArray file = path.toLocal8Bit();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (file.size() >= qsizetype(sizeof(address.sun_path)))
            return;
        std::copy(file.begin(), file.end(), address.sun_path);
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (m_fd < 0 ||
            ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(m_fd, 16) != 0) {
            close();
        }
    }
    ~SilentSocket() { close(); }
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;
    bool listening() const { return m_fd >= 0; }

private:
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    int m_fd = -1;
};

QString hexOf(const QString& value)
{
    return QString::fromLatin1(value.toUtf8().toHex());
}

} // namespace

class TestKeychainSecretStore : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void missingName();
    void unreachableBus_data();
    void unreachableBus();

private:
    // Skips when no keyring answers, unless the test script promised one.
    bool requireSecretService(lw::KeychainSecretStore& store);
    QString uniqueName(const QString& base) const;
};

bool TestKeychainSecretStore::requireSecretService(lw::KeychainSecretStore& store)
{
    if (store.available())
        return true;
    if (qEnvironmentVariableIsSet("LERNWERK_SECRET_SERVICE"))
        QTest::qFail("The test script started a Secret Service, but it does not answer.", __FILE__,
                     __LINE__);
    else
        QTest::qSkip("No Secret Service on this session bus; scripts/test starts one.", __FILE__,
                     __LINE__);
    return false;
}

QString TestKeychainSecretStore::uniqueName(const QString& base) const
{
    return base + u'-' + QString::number(QCoreApplication::applicationPid());
}

void TestKeychainSecretStore::roundTrip_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("umlauts") << u"Zugangscode äöüÄÖÜß"_s << u"Kennwört"_s;
    QTest::newRow("signs and spaces") << u" €§ \"x\"=1; "_s << u"a"_s;
    QTest::newRow("line breaks") << u"erste\r\nzweite\nZeile"_s << u"kurz\u00e9"_s;
    QTest::newRow("long") << QString(2000, u'ß') << u"x"_s.repeated(3);
}

void TestKeychainSecretStore::roundTrip()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    lw::KeychainSecretStore store(kService);
    if (!requireSecretService(store))
        return;
    const QString name = uniqueName(u"TB-Zugangscode"_s);
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    QVERIFY(store.write(name, first));
    QCOMPARE(store.read(name), first);
    // Another process finds it: it went to the keyring, not into this process.
    ChildReport seen = runChildWith(env, name, 5s);
    QVERIFY(seen.finished);
    QCOMPARE(seen.fields.value(u"read"_s), hexOf(first));

    QVERIFY(store.write(name, second));
    QCOMPARE(store.read(name), second);

    QVERIFY(store.remove(name));
    QCOMPARE(store.read(name), std::nullopt);
    seen = runChildWith(env, name, 5s);
    QVERIFY(seen.finished);
    QCOMPARE(seen.fields.value(u"read"_s), u"none"_s);
    QVERIFY(store.available());
}

void TestKeychainSecretStore::missingName()
{
    lw::KeychainSecretStore store(kService);
    if (!requireSecretService(store))
        return;
    const QString name = uniqueName(u"nie-geschrieben"_s);
    QCOMPARE(store.read(name), std::nullopt);
    QVERIFY(store.remove(name));
    // Finding nothing is an answer, not a broken keyring.
    QVERIFY(store.available());
    // The service name separates the entries.
    QVERIFY(store.write(name, u"nur im Test"_s));
    lw::KeychainSecretStore otherService(kService + u"-anderer"_s);
    QCOMPARE(otherService.read(name), std::nullopt);
    QVERIFY(store.remove(name));
}

void TestKeychainSecretStore::unreachableBus_data()
{
    QTest::addColumn<QString>("bus");
    QTest::addColumn<bool>("display");
    // "silent" is replaced by a socket that takes the connection and never answers.
    QTest::newRow("no session bus") << QString() << false;
    // D-Bus could start a bus of its own for the display; no keyring would be on it.
    QTest::newRow("no session bus, on a display") << QString() << true;
    QTest::newRow("bus address leads nowhere") << u"unix:path=/nonexistent/lernwerk-bus"_s << false;
    QTest::newRow("bus never answers") << u"silent"_s << false;
}

void TestKeychainSecretStore::unreachableBus()
{
    QFETCH(QString, bus);
    QFETCH(bool, display);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Starting a bus on the fly goes through dbus-launch; a stand-in tells if it was.
    lwtest::StandInPrograms programs;
    const QString launched = dir.filePath(u"dbus-launch.log"_s);
    QVERIFY(programs.addLogging(u"dbus-launch"_s, launched, 1));
    std::optional<SilentSocket> silent;
    if (bus == u"silent"_s) {
        const QString path = dir.filePath(u"bus"_s);
        silent.emplace(path);
        QVERIFY(silent->listening());
        bus = u"unix:path="_s + path;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
    // Without a display no bus can be started on the fly either.
    env.remove(u"DISPLAY"_s);
    if (display)
        env.insert(u"DISPLAY"_s, u":0"_s);
    // No bus socket in the runtime folder either.
    env.insert(u"XDG_RUNTIME_DIR"_s, dir.filePath(u"runtime"_s));
    if (!bus.isEmpty())
        env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, bus);
    // A plain fallback file would land in the child's config folder; keep it in view.
    env.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"config"_s));
    env.insert(u"HOME"_s, dir.path());

    const auto timeout = 1500ms;
    const ChildReport seen = runChildWith(env, u"TB-Kennwort"_s, timeout);
    QVERIFY2(seen.finished, "the store hung on a bus that does not answer");
    QCOMPARE(seen.fields.value(u"available"_s), u"0"_s);
    QCOMPARE(seen.fields.value(u"read"_s), u"none"_s);
    QCOMPARE(seen.fields.value(u"write"_s), u"0"_s);
    QCOMPARE(seen.fields.value(u"remove"_s), u"0"_s);
    QVERIFY2(!QFileInfo::exists(dir.filePath(u"config"_s)), "something was written in the clear");
    QVERIFY2(!QFileInfo::exists(launched), "a session bus was started for the keyring");
    // All four calls together wait at most once: after the first timeout the store
    // knows the keyring is gone for this run.
    const int ms = seen.fields.value(u"ms"_s).toInt();
    QVERIFY2(ms < timeout.count() + 900, qPrintable(u"took %1 ms"_s.arg(ms)));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild();
    TestKeychainSecretStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keychainsecretstore.moc"
