/*
 * Runs a tiny HTTP or HTTPS server on a free port so tests can script what the exchange client
 * receives. Each accepted connection buffers its bytes until the header block and the
 * Content-Length body are complete. The whole request is then recorded once and handed to the
 * responder, which writes the reply itself. answer builds the raw reply bytes, and formFieldNames
 * and formFieldValue read multipart fields back out of recorded requests.
 */
#include "scriptedserver.h"

#include <QRegularExpression>
#include <QSslServer>
#include <QTcpSocket>

namespace lwtest {

ScriptedServer::ScriptedServer(Responder responder, const QHostAddress& address)
    : m_server(std::make_unique<QTcpServer>())
    , m_responder(std::move(responder))
{
    connect(m_server.get(), &QTcpServer::newConnection, this, &ScriptedServer::accept);
    // Port 0 lets the system pick a free port; url reads it back through port().
    m_server->listen(address, 0);
}

ScriptedServer::ScriptedServer(Responder responder, const QSslConfiguration& tls)
    : m_tls(true)
    , m_responder(std::move(responder))
{
    // A QSslServer hands a connection on only after its handshake succeeded, and says
    // so with pendingConnectionAvailable (newConnection comes before the handshake).
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(tls);
    m_server = std::move(server);
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this,
            &ScriptedServer::accept);
    // The TLS variant listens on LocalHost only.
    m_server->listen(QHostAddress::LocalHost, 0);
}

ScriptedServer::~ScriptedServer() = default;

QString ScriptedServer::url(const QString& host) const
{
    return QStringLiteral("%1://%2:%3/tb")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"), host)
        .arg(port());
}

QByteArray ScriptedServer::answer(const QByteArray& body, int status, const QByteArray& extra)
{
    // For example, answer("ok", 200, "") gives "HTTP/1.1 200 X\r\nContent-Length: 2\r\nConnection:
    // close\r\n\r\nok". Any extra header lines must bring their own CRLF.
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extra + "\r\n"
           + body;
}

void ScriptedServer::accept()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        // Shared pointers give every copy of the lambda the same buffer and flag for this socket.
        auto buffer = std::make_shared<QByteArray>();
        auto done = std::make_shared<bool>(false);
        const auto onData = [this, socket, buffer, done] {
            *buffer += socket->readAll();
            // Once answered, later bytes are only buffered and the responder is not called again.
            if (*done)
                return;
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            static const QRegularExpression lengthRe(
                QStringLiteral("(?i)\r\ncontent-length:\\s*(\\d+)"));
            const auto match = lengthRe.match(QString::fromLatin1(buffer->left(end)));
            // Without Content-Length the body counts as empty. If the headers end at offset 100
            // and the length is 10, the request is complete at 114 bytes.
            const qsizetype length = match.hasMatch() ? match.captured(1).toLongLong() : 0;
            if (buffer->size() < end + 4 + length)
                return;
            *done = true;
            m_requests.append(*buffer);
            m_responder(socket, *buffer);
        };
        connect(socket, &QTcpSocket::readyRead, this, onData);
        // Over TLS the request may have come with the end of the handshake.
        if (socket->bytesAvailable() > 0)
            onData();
    }
}

QList<QByteArray> formFieldNames(const QByteArray& request)
{
    QList<QByteArray> names;
    static const QRegularExpression re(
        QStringLiteral("Content-Disposition: form-data; name=\"([^\"]*)\""));
    // Names come in request order, with duplicates kept.
    auto it = re.globalMatch(QString::fromLatin1(request));
    while (it.hasNext())
        names.append(it.next().captured(1).toLatin1());
    return names;
}

QByteArray formFieldValue(const QByteArray& request, const QByteArray& name)
{
    // Takes the first field with that name and returns the bytes between the blank line after its
    // headers and the next "\r\n--". It returns empty if either is missing, and the rest of the
    // request if no boundary follows.
    const QByteArray marker = "form-data; name=\"" + name + "\"";
    qsizetype at = request.indexOf(marker);
    if (at < 0)
        return {};
    at = request.indexOf("\r\n\r\n", at);
    if (at < 0)
        return {};
    at += 4;
    const qsizetype end = request.indexOf("\r\n--", at);
    return request.mid(at, end < 0 ? -1 : end - at);
}

} // namespace lwtest
