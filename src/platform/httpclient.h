#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>

class QIODevice;

namespace lw {

// One part of a multipart form: a text field, or a file when fileName is set. A file's
// bytes come from the file at path (streamed) or, when path is empty, from value.
struct HttpFormPart {
    QString name;
    QByteArray value;
    QString fileName;
    QString path;
    QByteArray contentType = QByteArrayLiteral("application/octet-stream");
};

struct HttpLimits {
    qint64 maxBytes = 8 * 1024 * 1024;            // the answer's body; more fails
    std::chrono::milliseconds stall{30000};        // no byte in either direction
    std::chrono::milliseconds deadline{10 * 60 * 1000}; // the whole exchange
};

struct HttpResult {
    enum class Failure {
        None,
        Refused,
        UnknownHost,
        Timeout,
        Tls,
        ProxyAuthentication,
        Proxy,
        HttpStatus,
        TooLarge,
        Redirect,
        TooManyRedirects,
        Interrupted,
        File,
        Other
    };
    Failure failure = Failure::None;
    // The German text of the failure, empty on success.
    QString error;
    int httpStatus = 0;
    QByteArray body; // empty when the body went to a sink
    bool ok() const { return failure == Failure::None; }
};

// Posts a multipart form and waits for the answer while the program takes no input.
class HttpClient {
public:
    virtual ~HttpClient();
    // With a sink the body is written there as it arrives instead of into the result.
    virtual HttpResult post(const QUrl& url, const QList<HttpFormPart>& parts,
                            const HttpLimits& limits, QIODevice* sink = nullptr) = 0;
};

struct HttpProxySettings {
    QString host;
    int port = 0;
    QString user;
    QString password;
};

} // namespace lw
