#pragma once

#include "httpclient.h"

#include <memory>


namespace lw {

// The exchange's HTTP client on Qt Network. It blocks in a local event loop that takes
// no user input, shows the wait cursor, and gives up after the stall time without a
// byte or at the deadline. Redirects are followed by hand, on the same host only and
// never from https back to http, because every request carries the access code.
// Certificate errors are never ignored.
class QtHttpClient final : public HttpClient {
public:
    static constexpr int kMaxRedirects = 5;

    QtHttpClient();
    ~QtHttpClient() override;

    // Set once at start from the central settings; an empty host means no proxy.
    void setProxy(const HttpProxySettings& proxy);
    // Certificates (PEM) trusted besides the system's store, for a school's own
    // authority; false when the text holds no certificate.
    bool addCaCertificatesPem(const QByteArray& pem);

    HttpResult post(const QUrl& url, const QList<HttpFormPart>& parts, const HttpLimits& limits,
                    QIODevice* sink = nullptr) override;

private:
    struct Attempt;
    Attempt postOnce(const QUrl& url, const QList<HttpFormPart>& parts, const HttpLimits& limits,
                     QIODevice* sink, qint64 deadlineLeftMs);

    struct Private;
    std::unique_ptr<Private> d;
};

// Whether a redirect from `from` to `to` may be followed: the same host, and the same
// scheme or http to https.
bool RedirectAllowed(const QUrl& from, const QUrl& to);

} // namespace lw
