// The exchange's HTTP client against scripted servers on loopback: the form as it
// arrives at a raw socket, and every way a server or the network can fail, each ending
// in a German message with nothing kept or opened.
#include "exchange/exchangeclient.h"
#include "exchange/exchangetexts.h"
#include "exchange/updatecheck.h"
#include "platform/httptexts.h"
#include "platform/qthttpclient.h"
#include "support/recordingmessages.h"
#include "clientfixture.h"
#include "scriptedserver.h"

#include <QBuffer>
#include <QDir>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace lw;
using namespace lwtest;

namespace {

// Streams `total` bytes of a body in 64 KB pieces, as fast as the client takes them.
ScriptedServer::Responder endless(ScriptedServer*& self, qint64 total)
{
    // The lambda holds `self` by reference, so it sees the server pointer that the test assigns
    // after the server is built; the responder runs only once a client connects, which is after
    // that assignment.
    return [&self, total](QTcpSocket* socket, const QByteArray&) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                      "Connection: close\r\n\r\n");
        // The byte count lives on the heap, so every later `bytesWritten` call of `more` adds to
        // the same total after this responder has returned.
        auto sentSoFar = std::make_shared<qint64>(0);
        auto more = [&self, socket, total, sentSoFar] {
            // At most about 256 KB waits in the socket's buffer, so the server writes only as fast
            // as the client reads. The loop also stops once `total` is reached or the client has
            // hung up.
            while (socket->bytesToWrite() < 256 * 1024 && *sentSoFar < total
                   && socket->state() == QAbstractSocket::ConnectedState) {
                const QByteArray chunk(64 * 1024, 'x');
                socket->write(chunk);
                *sentSoFar += chunk.size();
                // The server's running total is what the final assertion of
                // `oversizeAnswerStopsEarly` checks.
                self->addSent(chunk.size());
            }
        };
        // The socket is the context object, so this connection ends when the socket is destroyed.
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
        // This writes the first batch; after that, each `bytesWritten` tops the buffer up again.
        more();
    };
}

} // namespace

class TestHttpClient : public QObject {
    Q_OBJECT

private slots:
    void fieldsArriveInOrder_data();
    void fieldsArriveInOrder();
    void categoriesThroughTheClient();
    void failures_data();
    void failures();
    void oversizeAnswerStopsEarly();
    void slowServersTimeOut_data();
    void slowServersTimeOut();
    void refusedConnection();
    void redirectsOnTheSameHostAreFollowed();
    void redirectElsewhereSendsNothingThere();
    void tooManyRedirects();
    void redirectRules_data();
    void redirectRules();
    void hugePreviewIsNotDecoded();
    void downloadKeepsDocumentsOnly();
    void emptyAddressAsksNothing();
    void updateCheckIsQuiet();
};

// With no password the access code is the school code alone; with one, it is joined after a '#',
// so "SCHULE-42" and "geheim#1" give "SCHULE-42#geheim#1".
void TestHttpClient::fieldsArriveInOrder_data()
{
    QTest::addColumn<QString>("kennwort");
    QTest::addColumn<QByteArray>("code");
    QTest::newRow("without password") << QString() << QByteArray("SCHULE-42");
    QTest::newRow("with password") << QStringLiteral("geheim#1") << QByteArray("SCHULE-42#geheim#1");
}

void TestHttpClient::fieldsArriveInOrder()
{
    QFETCH(QString, kennwort);
    QFETCH(QByteArray, code);
    // One line after "ok" yields one list entry, which the size check below expects.
    ScriptedServer server(reply(ScriptedServer::answer("ok\n3\tBrüche\t0\n")));
    QVERIFY(server.listening());
    Client c(server.url());
    auto& client = c.client;
    auto& messages = c.messages;
    client.setZugang(zugang(kennwort));

    // The three arguments reappear as the form fields `kategliste`, `klasse` and `schulart`.
    const auto list = client.dokListe(QStringLiteral("1,2,3"), 5, 0);
    QVERIFY(list.has_value());
    QCOMPARE(list->size(), 1);
    QVERIFY(messages.entries.isEmpty());
    QCOMPARE(server.requests().size(), 1);
    const QByteArray request = server.requests().first();
    QVERIFY(request.startsWith("POST /tb "));
    QVERIFY(request.contains("multipart/form-data; boundary="));
    // The field names are compared as a list, so their order in the multipart body matters, not
    // just their presence.
    QCOMPARE(lwtest::formFieldNames(request),
             QList<QByteArray>({"aktion", "kategliste", "klasse", "schulart", "benutzer",
                                "lwdversion", "zugangscode"}));
    QCOMPARE(lwtest::formFieldValue(request, "aktion"), QByteArray("getlwdliste"));
    QCOMPARE(lwtest::formFieldValue(request, "kategliste"), QByteArray("1,2,3"));
    QCOMPARE(lwtest::formFieldValue(request, "klasse"), QByteArray("5"));
    QCOMPARE(lwtest::formFieldValue(request, "schulart"), QByteArray("0"));
    QCOMPARE(lwtest::formFieldValue(request, "lwdversion"), QByteArray("5.0"));
    QCOMPARE(lwtest::formFieldValue(request, "benutzer"),
             QByteArray("LW5-01234567890123456789"));
    QCOMPARE(lwtest::formFieldValue(request, "zugangscode"), code);
}

void TestHttpClient::categoriesThroughTheClient()
{
    ScriptedServer server(reply(ScriptedServer::answer(kCategories)));
    Client c(server.url());
    auto& client = c.client;
    auto& messages = c.messages;
    const auto tree = client.kategorien();
    QVERIFY(tree.has_value());
    QCOMPARE(int(tree->nodes().size()), 2);
    QCOMPARE(tree->nodes().front().caption, QStringLiteral("Mathematik (3)"));
    QVERIFY(messages.entries.isEmpty());
}

// `texts` holds the expected error messages joined by '|'. Transport failures give a transfer
// message before the categories error; an answer that arrives but cannot be parsed gives only the
// categories error.
void TestHttpClient::failures_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("texts");

    const QString crlf = QStringLiteral("\r\n");
    QTest::newRow("HTTP 500") << ScriptedServer::answer("ok\n", 500)
                              << transfer(HttpTexte::netzHttpStatus(500)) + u'|'
                                     + TBTexte::fehlerKategorien();
    // The header promises 5000 bytes, but the connection closes after a few, which counts as an
    // interrupted transfer.
    QTest::newRow("cut connection")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\nok\n1\tA")
        << transfer(HttpTexte::netzUnterbrochen()) + u'|' + TBTexte::fehlerKategorien();
    QTest::newRow("binary junk")
        << ScriptedServer::answer(QByteArray("\x00\xff\xfe\x89PNG\x1a\n\t\t", 11))
        << TBTexte::fehlerKategorien();
    // The body is 200 OK but lacks the leading "ok" line, so only parsing fails.
    QTest::newRow("100000 TABs") << ScriptedServer::answer(QByteArray(100000, '\t'))
                                 << TBTexte::fehlerKategorien();
    // Without an HTTP status line, the client reports the transfer as interrupted.
    QTest::newRow("not HTTP at all") << QByteArray("SSH-2.0-OpenSSH\r\n")
                                     << transfer(HttpTexte::netzUnterbrochen()) + u'|'
                                            + TBTexte::fehlerKategorien();
}

void TestHttpClient::failures()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, texts);
    ScriptedServer server(reply(raw));
    Client c(server.url());
    auto& client = c.client;
    auto& messages = c.messages;
    QVERIFY(!client.kategorien().has_value());
    // The errors are joined in the order they were recorded, so the order is part of the
    // expectation.
    QCOMPARE(messages.errors().join(u'|'), texts);
}

void TestHttpClient::oversizeAnswerStopsEarly()
{
    // The server would send a gigabyte; the client stops at its cap for text answers.
    ScriptedServer* self = nullptr;
    // `1 << 30` is one gibibyte, far beyond any text answer.
    ScriptedServer server(endless(self, qint64(1) << 30));
    self = &server;
    Client c(server.url());
    auto& client = c.client;
    auto& messages = c.messages;
    QVERIFY(!client.kategorien().has_value());
    QCOMPARE(messages.errors(), QStringList({transfer(HttpTexte::netzZuGross()),
                                             TBTexte::fehlerKategorien()}));
    // Because the server only writes as the client reads, its count stays near what the client
    // took. Staying below 64 MiB shows the client closed long before the gigabyte.
    QVERIFY2(server.sent() < 64 * 1024 * 1024, qPrintable(QString::number(server.sent())));
}

void TestHttpClient::slowServersTimeOut_data()
{
    QTest::addColumn<int>("intervalMs");
    // With interval 0, only the headers and "ok\n" are sent, then nothing, so the promised 100000
    // bytes never arrive.
    QTest::newRow("silent after the headers") << 0;
    // A byte every 100 ms never stalls, but the whole answer would take minutes.
    QTest::newRow("trickle") << 100;
}

void TestHttpClient::slowServersTimeOut()
{
    QFETCH(int, intervalMs);
    // The timer is a child of the socket, so it stops writing when the socket goes away.
    ScriptedServer server([intervalMs](QTcpSocket* socket, const QByteArray&) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\nok\n");
        if (intervalMs == 0)
            return;
        auto* timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
        timer->start(intervalMs);
    });
    QtHttpClient http;
    HttpLimits limits = quick();
    // At one byte per 100 ms, 100000 bytes would take about 10000 seconds, so only this overall
    // 1500 ms deadline can end the trickle case.
    limits.deadline = std::chrono::milliseconds(1500);
    QElapsedTimer clock;
    clock.start();
    // The call goes straight to `QtHttpClient` with an empty form, so the `HttpResult` fields
    // themselves can be checked.
    const HttpResult result = http.post(QUrl(server.url()), {}, limits);
    QCOMPARE(result.failure, HttpResult::Failure::Timeout);
    QCOMPARE(result.error, HttpTexte::netzZeitueberschreitung());
    QVERIFY(result.body.isEmpty());
    // The 5000 ms bound leaves slack over the 1500 ms deadline while ruling out waiting for the
    // whole body.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

void TestHttpClient::refusedConnection()
{
    // Listening on port 0 yields a free port; the probe closes at the end of its block, so nothing
    // listens there and the connection is refused.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    Client c(QStringLiteral("http://127.0.0.1:%1/tb").arg(closedPort));
    auto& client = c.client;
    auto& messages = c.messages;
    QVERIFY(!client.kategorien().has_value());
    QCOMPARE(messages.errors(), QStringList({transfer(HttpTexte::netzAbgelehnt()),
                                             TBTexte::fehlerKategorien()}));
}

void TestHttpClient::redirectsOnTheSameHostAreFollowed()
{
    // The first POST to /tb gets a relative 307, and the follow-up to /neu gets the categories.
    // Under HTTP a 307 keeps the method and body, which the checks on the second request confirm.
    ScriptedServer server([](QTcpSocket* socket, const QByteArray& request) {
        if (request.startsWith("POST /tb ")) // a relative redirect on the same server
            socket->write(ScriptedServer::answer({}, 307, "Location: /neu\r\n"));
        else
            socket->write(ScriptedServer::answer(kCategories));
        // The connection closes after every answer, the redirect included.
        socket->disconnectFromHost();
    });
    Client c(server.url());
    auto& client = c.client;
    auto& messages = c.messages;
    client.setZugang(zugang());
    QVERIFY(client.kategorien().has_value());
    QVERIFY(messages.entries.isEmpty());
    QCOMPARE(server.requests().size(), 2);
    QVERIFY(server.requests().at(1).startsWith("POST /neu "));
    QCOMPARE(lwtest::formFieldValue(server.requests().at(1), "aktion"), QByteArray("getkateg"));
}

void TestHttpClient::redirectElsewhereSendsNothingThere()
{
    ScriptedServer elsewhere(reply(ScriptedServer::answer(kCategories)),
                             QHostAddress(QStringLiteral("127.0.0.2")));
    if (!elsewhere.listening())
        QSKIP("127.0.0.2 is not available here");
    const QByteArray target = elsewhere.url(QStringLiteral("127.0.0.2")).toLatin1();
    ScriptedServer server(reply(ScriptedServer::answer({}, 302, "Location: " + target + "\r\n")));
    Client c(server.url());
    auto& client = c.client;
    auto& messages = c.messages;
    client.setZugang(zugang());
    QVERIFY(!client.kategorien().has_value());
    // No request at the other host means nothing from the form, the access code included, was sent
    // there.
    QCOMPARE(elsewhere.requests().size(), 0);
    QCOMPARE(messages.errors(),
             QStringList({transfer(HttpTexte::netzWeiterleitung(QString::fromLatin1(target))),
                          TBTexte::fehlerKategorien()}));
}

void TestHttpClient::tooManyRedirects()
{
    int count = 0;
    // Each answer points to a new path (/weiter1, /weiter2, ...), so only the client's redirect
    // limit can stop the chain.
    ScriptedServer server([&count](QTcpSocket* socket, const QByteArray&) {
        ++count;
        socket->write(ScriptedServer::answer(
            {}, 301, "Location: /weiter" + QByteArray::number(count) + "\r\n"));
        socket->disconnectFromHost();
    });
    QtHttpClient http;
    const HttpResult result = http.post(QUrl(server.url()), {}, quick());
    QCOMPARE(result.failure, HttpResult::Failure::TooManyRedirects);
    QCOMPARE(result.error, HttpTexte::netzZuVieleWeiterleitungen());
    // The requests are the first one plus `kMaxRedirects` followed redirects; the next redirect is
    // refused. A limit of 5 would give 6 requests.
    QCOMPARE(count, QtHttpClient::kMaxRedirects + 1);
}

void TestHttpClient::redirectRules_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("allowed");
    // Per these rows, a redirect passes only on the same host (compared without case), with the
    // same scheme or from http up to https.
    QTest::newRow("same host, other path") << "http://a.de/x" << "http://a.de/y" << true;
    QTest::newRow("to https") << "http://a.de/x" << "https://a.de/x" << true;
    QTest::newRow("back to http") << "https://a.de/x" << "http://a.de/x" << false;
    QTest::newRow("other host") << "https://a.de/x" << "https://b.de/x" << false;
    QTest::newRow("case of the host") << "http://A.de/x" << "http://a.DE/y" << true;
    QTest::newRow("file scheme") << "http://a.de/x" << "file://a.de/etc/passwd" << false;
    QTest::newRow("subdomain") << "http://a.de/x" << "http://evil.a.de/x" << false;
}

void TestHttpClient::redirectRules()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, allowed);
    QCOMPARE(RedirectAllowed(QUrl(from), QUrl(to)), allowed);
}

void TestHttpClient::hugePreviewIsNotDecoded()
{
    // A PNG header that claims 100,000 x 100,000 pixels.
    QImage small(4, 4, QImage::Format_ARGB32);
    // A valid 4x4 PNG is made first; `buffer` keeps its original bytes for the good server.
    small.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "PNG");
    QByteArray png = buffer.data();
    // PNG stores integers big-endian, most significant byte first.
    const auto be32 = [](quint32 v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char(v >> (24 - 8 * i));
        return b;
    };
    // The header chunk with the new size and its CRC made anew, so the picture reads as
    // well-formed until its data runs out.
    png.replace(16, 8, QByteArray(be32(100000) + be32(100000)));
    // By the PNG format, the header chunk's type sits at bytes 12–15 and its 13 data bytes at
    // 16–28, so the CRC-32 covers bytes 12 to 28. It starts from all ones and is inverted at the
    // end.
    quint32 crc = 0xffffffffu;
    for (qsizetype i = 12; i < 29; ++i) {
        crc ^= quint8(png.at(i));
        // `0u - (crc & 1u)` is all ones when the low bit is set and zero otherwise, so the
        // polynomial is xored in only for a set bit.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    // The chunk's CRC follows its data at bytes 29–32.
    png.replace(29, 4, be32(~crc));

    ScriptedServer big(reply(ScriptedServer::answer(png)));
    ScriptedServer good(reply(ScriptedServer::answer(buffer.data())));
    Client c(big.url());
    auto& client = c.client;
    auto& messages = c.messages;
    // The claimed 100,000 x 100,000 pixels yield a null image, and no message is recorded, as the
    // last check shows.
    QVERIFY(client.vorschaubild(3).isNull());
    // The same client is reused, showing that the refused picture left it working.
    client.setServer(good.url());
    QCOMPARE(client.vorschaubild(3).size(), QSize(4, 4));
    QVERIFY(messages.entries.isEmpty());
}

void TestHttpClient::downloadKeepsDocumentsOnly()
{
    QTemporaryDir dir;
    // The body begins as a document the client accepts; the HTML page below it refuses.
    const QByteArray document = QByteArray("\x08\0\0\0", 4) + "LWD-2.21" + QByteArray(100, '\0');
    ScriptedServer good(reply(ScriptedServer::answer(document)));
    ScriptedServer junk(reply(ScriptedServer::answer("<html>Wartung</html>")));
    QtHttpClient http;
    lwtest::RecordingMessages messages;
    ExchangeClient client(http, messages);

    client.setServer(junk.url());
    // The name "../x" tries to leave the folder; on refusal no file may appear at all.
    QVERIFY(!client.herunterladen(4, dir.path(), QStringLiteral("../x")).has_value());
    QCOMPARE(messages.errors(), QStringList({TBTexte::keinLernwerkDokument()}));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // The second half must start with no recorded messages.
    messages.clear();
    client.setServer(good.url());
    const auto path = client.herunterladen(4, dir.path(), QStringLiteral("../x"));
    QVERIFY(path.has_value());
    // The name cannot climb out of the folder: "../x" comes out as "_x.lwd" inside `dir`.
    QCOMPARE(QFileInfo(*path).fileName(), QStringLiteral("_x.lwd"));
    QFile file(*path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The document is stored byte for byte as it was served.
    QCOMPARE(file.readAll(), document);
    QCOMPARE(lwtest::formFieldValue(good.requests().first(), "aktion"), QByteArray("getlwddatei"));
    QCOMPARE(lwtest::formFieldValue(good.requests().first(), "lwdid"), QByteArray("4"));
}

void TestHttpClient::emptyAddressAsksNothing()
{
    QtHttpClient http;
    lwtest::RecordingMessages messages;
    ExchangeClient client(http, messages);
    // Without a server address no request is made, and the note recorded is information, not an
    // error.
    QVERIFY(!client.kategorien().has_value());
    QCOMPARE(messages.texts(), QStringList({TBTexte::keineServerAdresse()}));
    QCOMPARE(messages.entries.first().kind, lwtest::RecordingMessages::Entry::Kind::Information);
}

void TestHttpClient::updateCheckIsQuiet()
{
    ScriptedServer server(reply(ScriptedServer::answer("ok\n5.1\n")));
    QtHttpClient http;
    QCOMPARE(NeuesteVersion(http, server.url(), QStringLiteral("LW5-1")), QStringLiteral("5.1"));
    // The version query sends exactly these three fields; no access code is among them.
    QCOMPARE(lwtest::formFieldNames(server.requests().first()),
             QList<QByteArray>({"aktion", "benutzer", "lwdversion"}));
    QCOMPARE(lwtest::formFieldValue(server.requests().first(), "aktion"), QByteArray("getversion"));

    // Offline: a port nobody listens on.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    // `NeuesteVersion` gets no message sink, so an unreachable server shows only as
    // `std::nullopt`.
    QCOMPARE(NeuesteVersion(http, QStringLiteral("http://127.0.0.1:%1/").arg(closedPort), {}),
             std::nullopt);
    ScriptedServer bad(reply(ScriptedServer::answer("fehler\n9.9\n")));
    // An answer whose first line is not "ok" gives no version, even with a version on the next
    // line.
    QCOMPARE(NeuesteVersion(http, bad.url(), {}), std::nullopt);
}

// `QTEST_MAIN` supplies the application object, whose event loop the sockets and timers in these
// tests need.
QTEST_MAIN(TestHttpClient)
#include "tst_httpclient.moc"
