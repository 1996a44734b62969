#pragma once

#include "serverhandler.h"

#include <QString>

#include <memory>

namespace lwserver {

struct HttpServerOptions {
    ServerConfig config;
    QString database;               // see ServerStore
    QString address = QStringLiteral("127.0.0.1");
    int port = 8080;                // 0: the system picks one
    qint64 maxUpload = 50LL * 1024 * 1024;
    QString certFile;               // TLS when both are set
    QString keyFile;
    int threads = 4;
};

// The exchange over HTTP on libmicrohttpd: bounded connections, per-address limits,
// timeouts, a streaming form parser that writes file parts straight to disk, and the
// upload limit checked before a body is read.
class HttpServer {
public:
    explicit HttpServer(HttpServerOptions options);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    bool start(QString* error);
    int port() const { return m_port; }
    void stop();

    struct Impl;

private:
    std::unique_ptr<Impl> d;
    int m_port = 0;
};

} // namespace lwserver
