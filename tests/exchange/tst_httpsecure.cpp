// The exchange's HTTP client through a proxy that wants a user and password (a scripted
// one that checks the header, and a real tinyproxy that forwards), and over
// HTTPS against a loopback server whose certificate comes from an authority made for
// the test: only an authority handed to the client is trusted, and an https server
// cannot send the request (with its access code) back to plain http.
#include "clientfixture.h"
#include "platform/httptexts.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QtTest>

using namespace lw;
using namespace lwtest;

namespace {

const QString kProxyUser = QStringLiteral("lehrer");
const QString kProxyPassword = QStringLiteral("Pr0xy-Geheimnis");

// A proxy that answers 407 until a request carries the right Basic credentials, then
// answers itself as the exchange would. It never forwards anything.
ScriptedServer::Responder proxy(int& authorized)
{
    return [&authorized](QTcpSocket* socket, const QByteArray& request) {
        const QByteArray right = "Proxy-Authorization: Basic "
                                 + (kProxyUser + u':' + kProxyPassword).toUtf8().toBase64()
                                 + "\r\n";
        if (request.contains(right)) {
            ++authorized;
            socket->write(ScriptedServer::answer(kCategories));
        } else {
            socket->write(ScriptedServer::answer(
                {}, 407, "Proxy-Authenticate: Basic realm=\"Schulnetz\"\r\n"));
        }
        socket->disconnectFromHost();
    };
}

// A tinyproxy on loopback that wants kProxyUser and kProxyPassword, started from a
// configuration of its own in a temporary folder.
struct Tinyproxy {
    QTemporaryDir dir;
    QProcess process;
    quint16 port = 0;
    QString problem;

    Tinyproxy()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"), {
            QStringLiteral("/usr/bin"), QStringLiteral("/usr/sbin")});
        if (program.isEmpty()) {
            problem = QStringLiteral("tinyproxy is not installed (scripts/test installs it)");
            return;
        }
        {
            QTcpServer probe; // a free port, handed on to the proxy
            probe.listen(QHostAddress::LocalHost, 0);
            port = probe.serverPort();
        }
        QFile conf(dir.filePath(QStringLiteral("tinyproxy.conf")));
        const QByteArray text = "Port " + QByteArray::number(port) + "\n"
                                "Listen 127.0.0.1\n"
                                "Timeout 30\n"
                                "MaxClients 8\n"
                                "LogLevel Error\n"
                                "Allow 127.0.0.1\n"
                                "BasicAuth " + kProxyUser.toUtf8() + ' ' + kProxyPassword.toUtf8()
                                + "\n";
        if (!conf.open(QIODevice::WriteOnly) || conf.write(text) != text.size()) {
            problem = QStringLiteral("the configuration cannot be written");
            return;
        }
        conf.close();
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, {QStringLiteral("-d"), QStringLiteral("-c"), conf.fileName()});
        if (!process.waitForStarted(5000)) {
            problem = QStringLiteral("tinyproxy does not start");
            return;
        }
        // Ready once it takes connections.
        for (int i = 0; i < 100; ++i) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, port);
            if (s.waitForConnected(100))
                return;
            if (process.state() != QProcess::Running)
                break;
            QTest::qWait(50);
        }
        problem = QStringLiteral("tinyproxy does not listen: ")
                  + QString::fromLocal8Bit(process.readAll());
    }
    ~Tinyproxy()
    {
        process.terminate();
        if (!process.waitForFinished(3000))
            process.kill();
        process.waitForFinished(3000);
    }
};

// Every message Qt or the program logs while the test runs.
QStringList g_logged;
void recordLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_logged.append(text);
}

// Asks for the categories through the proxy on port with the teacher's user and this
// password, recording every log line on the way.
auto categoriesThroughProxy(Client& c, quint16 port, const QString& password)
{
    c.http.setProxy({QStringLiteral("127.0.0.1"), port, kProxyUser, password});
    c.client.setZugang(zugang());
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordLog);
    auto tree = c.client.kategorien();
    qInstallMessageHandler(previous);
    return tree;
}

// The password shows up nowhere: no log line, no message.
void checkPasswordUnseen(const Client& c, const QString& password)
{
    for (const QString& text : g_logged + c.messages.texts())
        QVERIFY2(!text.contains(kProxyPassword) && (password.isEmpty() || !text.contains(password)),
                 qPrintable(text));
}

// An authority and a server certificate for 127.0.0.1 signed by it, made by openssl in
// a temporary folder.
struct TestAuthority {
    QTemporaryDir dir;
    QByteArray caPem;
    QSslConfiguration server;
    QString problem; // why it could not be made

    TestAuthority()
    {
        const auto run = [this](std::initializer_list<const char*> words) {
            QStringList args;
            for (const char* w : words)
                args.append(QString::fromLatin1(w));
            QProcess p;
            p.setWorkingDirectory(dir.path());
            p.start(QStringLiteral("openssl"), args);
            if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit
                || p.exitCode() != 0) {
                problem = QStringLiteral("openssl %1: %2")
                              .arg(args.join(u' '), QString::fromLocal8Bit(p.readAllStandardError()));
                return false;
            }
            return true;
        };
        QFile ext(dir.filePath(QStringLiteral("server.ext")));
        if (!ext.open(QIODevice::WriteOnly)
            || ext.write("basicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1,DNS:localhost\n"
                         "extendedKeyUsage=serverAuth\n") < 0) {
            problem = QStringLiteral("server.ext cannot be written");
            return;
        }
        ext.close();
        // Elliptic-curve keys: made in milliseconds.
        if (!run({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                  "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj",
                  "/CN=Lernwerk Test-Zertifizierungsstelle", "-addext",
                  "basicConstraints=critical,CA:TRUE", "-addext",
                  "keyUsage=critical,keyCertSign,cRLSign"})
            || !run({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                     "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"})
            || !run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                     "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile",
                     "server.ext"}))
            return;
        const auto read = [this](const char* name) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        caPem = read("ca.pem");
        server = QSslConfiguration::defaultConfiguration();
        server.setLocalCertificate(QSslCertificate(read("server.pem"), QSsl::Pem));
        server.setPrivateKey(QSslKey(read("server.key"), QSsl::Ec, QSsl::Pem));
        server.setPeerVerifyMode(QSslSocket::VerifyNone); // the client shows no certificate
        if (caPem.isEmpty() || server.localCertificate().isNull() || server.privateKey().isNull())
            problem = QStringLiteral("the certificates made by openssl cannot be read");
    }
};

} // namespace

class TestHttpSecure : public QObject {
    Q_OBJECT

private slots:
    void proxyWithPassword_data();
    void proxyWithPassword();
    void throughTinyproxy_data();
    void throughTinyproxy();
    void httpsTrustsTheGivenAuthorityOnly_data();
    void httpsTrustsTheGivenAuthorityOnly();
    void httpsNeverRedirectsToHttp();
};

void TestHttpSecure::proxyWithPassword_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("passes");
    QTest::newRow("right password") << kProxyPassword << true;
    QTest::newRow("wrong password") << QStringLiteral("falsch") << false;
    QTest::newRow("no password") << QString() << false;
}

void TestHttpSecure::proxyWithPassword()
{
    QFETCH(QString, password);
    QFETCH(bool, passes);
    int authorized = 0;
    ScriptedServer server(proxy(authorized));
    QVERIFY(server.listening());
    // The exchange's name is never looked up here: the proxy takes the whole address.
    Client c(QStringLiteral("http://tauschboerse.schule.invalid/tb"));
    const auto tree = categoriesThroughProxy(c, server.port(), password);

    QCOMPARE(tree.has_value(), passes);
    QCOMPARE(authorized, passes ? 1 : 0);
    QVERIFY(!server.requests().isEmpty());
    QVERIFY(server.requests().first().startsWith(
        "POST http://tauschboerse.schule.invalid/tb HTTP/1.1\r\n"));
    if (passes) {
        QVERIFY(c.messages.entries.isEmpty());
        QCOMPARE(formFieldValue(server.requests().last(), "aktion"), QByteArray("getkateg"));
    } else {
        QCOMPARE(c.messages.errors(), QStringList({transfer(HttpTexte::netzProxyAnmeldung()),
                                                   TBTexte::fehlerKategorien()}));
    }
    checkPasswordUnseen(c, password);
}

void TestHttpSecure::throughTinyproxy_data()
{
    proxyWithPassword_data();
}

// The request goes through a real proxy to the exchange: with the right password it
// arrives and is answered, with a wrong one the proxy refuses it and nothing arrives.
void TestHttpSecure::throughTinyproxy()
{
    QFETCH(QString, password);
    QFETCH(bool, passes);
    Tinyproxy proxy;
    if (!proxy.problem.isEmpty())
        QFAIL(qPrintable(proxy.problem));
    ScriptedServer exchange([](QTcpSocket* socket, const QByteArray&) {
        socket->write(ScriptedServer::answer(kCategories));
        socket->disconnectFromHost();
    });
    QVERIFY(exchange.listening());
    Client c(exchange.url());
    const auto tree = categoriesThroughProxy(c, proxy.port, password);

    QCOMPARE(tree.has_value(), passes);
    if (passes) {
        QVERIFY(c.messages.entries.isEmpty());
        QCOMPARE(exchange.requests().size(), 1);
        QCOMPARE(formFieldValue(exchange.requests().first(), "aktion"), QByteArray("getkateg"));
    } else {
        QVERIFY(exchange.requests().isEmpty());
        QCOMPARE(c.messages.errors(), QStringList({transfer(HttpTexte::netzProxyAnmeldung()),
                                                   TBTexte::fehlerKategorien()}));
    }
    checkPasswordUnseen(c, password);
}

void TestHttpSecure::httpsTrustsTheGivenAuthorityOnly_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::newRow("authority given") << true;
    QTest::newRow("unknown authority") << false;
}

void TestHttpSecure::httpsTrustsTheGivenAuthorityOnly()
{
    QFETCH(bool, trusted);
    if (!QSslSocket::supportsSsl())
        QSKIP("Qt has no TLS backend here");
    TestAuthority authority;
    if (!authority.problem.isEmpty())
        QSKIP(qPrintable(authority.problem));
    ScriptedServer server(reply(ScriptedServer::answer(kCategories)), authority.server);
    QVERIFY(server.listening());
    QVERIFY(server.url().startsWith(u"https://127.0.0.1:"));
    Client c(server.url());
    if (trusted)
        QVERIFY(c.http.addCaCertificatesPem(authority.caPem));
    c.client.setZugang(zugang(QStringLiteral("kennwort")));

    const auto tree = c.client.kategorien();
    QVERIFY2(tree.has_value() == trusted, qPrintable(c.messages.texts().join(u'|')));
    if (trusted) {
        QVERIFY(c.messages.entries.isEmpty());
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(formFieldValue(server.requests().first(), "zugangscode"),
                 QByteArray("SCHULE-42#kennwort"));
    } else {
        // The handshake failed, so the access code never left the client.
        QCOMPARE(server.requests().size(), 0);
        QCOMPARE(c.messages.errors(),
                 QStringList({transfer(HttpTexte::netzTls(QStringLiteral(
                                  "Das Zertifikat des Servers stammt von keiner "
                                  "vertrauenswürdigen Stelle."))),
                              TBTexte::fehlerKategorien()}));
    }
}

void TestHttpSecure::httpsNeverRedirectsToHttp()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("Qt has no TLS backend here");
    TestAuthority authority;
    if (!authority.problem.isEmpty())
        QSKIP(qPrintable(authority.problem));
    ScriptedServer plain(reply(ScriptedServer::answer(kCategories)));
    const QByteArray target = plain.url().toLatin1(); // the same host, plain http
    ScriptedServer secure(reply(ScriptedServer::answer({}, 302, "Location: " + target + "\r\n")),
                          authority.server);
    Client c(secure.url());
    QVERIFY(c.http.addCaCertificatesPem(authority.caPem));
    c.client.setZugang(zugang(QStringLiteral("kennwort")));

    QVERIFY(!c.client.kategorien().has_value());
    QCOMPARE(secure.requests().size(), 1);
    QCOMPARE(plain.requests().size(), 0);
    QCOMPARE(c.messages.errors(),
             QStringList({transfer(HttpTexte::netzWeiterleitung(QString::fromLatin1(target))),
                          TBTexte::fehlerKategorien()}));
}

QTEST_MAIN(TestHttpSecure)
#include "tst_httpsecure.moc"
