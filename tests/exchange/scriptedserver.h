#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <memory>

#include <functional>

class QSslConfiguration;
class QTcpSocket;

namespace lwtest {

// An HTTP server on a loopback port that answers each request from a script. It reads a
// request (headers and a Content-Length body), records it and hands the socket to the
// responder, which writes whatever the test needs: a good answer, junk, a trickle, a
// cut connection. It runs in the test's thread; the client's own event loop drives it.
class ScriptedServer : public QObject {
public:
    using Responder = std::function<void(QTcpSocket* socket, const QByteArray& request)>;

    explicit ScriptedServer(Responder responder,
                            const QHostAddress& address = QHostAddress::LocalHost);
    // The same over TLS on 127.0.0.1, with the certificate and key of the configuration;
    // a client that does not trust the certificate never gets a request through.
    ScriptedServer(Responder responder, const QSslConfiguration& tls);
    ~ScriptedServer() override;

    bool listening() const { return m_server->isListening(); }
    quint16 port() const { return m_server->serverPort(); }
    QString url(const QString& host = QStringLiteral("127.0.0.1")) const;
    // Every request received so far, whole.
    const QList<QByteArray>& requests() const { return m_requests; }
    // Bytes the responder wrote through send().
    qint64 sent() const { return m_sent; }
    void addSent(qint64 bytes) { m_sent += bytes; }

    // A complete answer with status, Content-Length and body.
    static QByteArray answer(const QByteArray& body, int status = 200,
                             const QByteArray& extraHeaders = {});

private:
    void accept();

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    Responder m_responder;
    QList<QByteArray> m_requests;
    qint64 m_sent = 0;
};

// The names of the form fields of a multipart request, in the order sent, and the value
// of one field.
QList<QByteArray> formFieldNames(const QByteArray& request);
QByteArray formFieldValue(const QByteArray& request, const QByteArray& name);

} // namespace lwtest
