/*
 * Sends a multipart form POST and waits for it by running a nested event loop, so callers get an
 * HttpResult as if the call blocked. post follows redirects up to kMaxRedirects, and only those
 * RedirectAllowed accepts, giving each postOnce whatever is left of one overall deadline. postOnce
 * builds the request, enforces the stall timeout, the deadline and the byte limit through signal
 * handlers, and then maps the outcome onto a failure kind and a German text. The proxy and the
 * extra CA certificates set on the shared Private apply to every later post.
 */
#include "qthttpclient.h"

#include "httptexts.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QCursor>
#include <QFileDevice>
#include <QGuiApplication>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QThread>
#include <QTimer>

namespace lw {

namespace {

// Only the first reported error chooses the text; an empty list gets the plain text that the
// connection was broken off.
QString tlsProblem(const QList<QSslError>& errors)
{
    if (errors.isEmpty())
        return QStringLiteral("Der Verbindungsaufbau wurde abgebrochen.");
    switch (errors.first().error()) {
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
        return QStringLiteral("Das Zertifikat des Servers ist selbst ausgestellt und nicht "
                              "vertrauenswürdig.");
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted:
        return QStringLiteral("Das Zertifikat des Servers stammt von keiner "
                              "vertrauenswürdigen Stelle.");
    case QSslError::CertificateExpired:
        return QStringLiteral("Das Zertifikat des Servers ist abgelaufen.");
    case QSslError::CertificateNotYetValid:
        return QStringLiteral("Das Zertifikat des Servers ist noch nicht gültig.");
    case QSslError::HostNameMismatch:
        return QStringLiteral("Das Zertifikat des Servers gilt nicht für diesen Servernamen.");
    case QSslError::CertificateRevoked:
        return QStringLiteral("Das Zertifikat des Servers wurde widerrufen.");
    default:
        return QStringLiteral("Das Zertifikat des Servers ist ungültig.");
    }
}

// Form names are ours; a file name comes from the user and must not break the header.
QByteArray quotedHeaderValue(const QString& text)
{
    // UTF-8 bytes of 128 and above pass unchanged; only quote, backslash and control bytes become
    // '_', so a"b.txt is sent as "a_b.txt".
    QByteArray bytes = text.toUtf8();
    for (char& c : bytes)
        if (c == '"' || c == '\\' || (static_cast<unsigned char>(c) < 32))
            c = '_';
    return '"' + bytes + '"';
}

// Every failure result has an empty body; the status stays 0 unless a caller passes one.
HttpResult failed(HttpResult::Failure failure, const QString& text, int status = 0)
{
    HttpResult r;
    r.failure = failure;
    r.error = text;
    r.httpStatus = status;
    return r;
}

// Shows the wait cursor for the life of the object, when there is a screen to show it on.
class WaitCursor {
public:
    // Active only in a GUI application on its main thread, so console tools and worker threads
    // never touch the cursor, and the restore in the destructor always matches a set.
    WaitCursor()
        : m_active(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
                   && QThread::currentThread() == QCoreApplication::instance()->thread())
    {
        if (m_active)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor()
    {
        if (m_active)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_active;
};

} // namespace

struct QtHttpClient::Private {
    QNetworkAccessManager manager;
    QList<QSslCertificate> extraCa;
};

struct QtHttpClient::Attempt {
    HttpResult result;
    QUrl redirect; // set when the server sent the request elsewhere
};

bool RedirectAllowed(const QUrl& from, const QUrl& to)
{
    if (!to.isValid() || to.host().compare(from.host(), Qt::CaseInsensitive) != 0)
        return false;
    const QString a = from.scheme().toLower();
    const QString b = to.scheme().toLower();
    return a == b ? (a == u"http" || a == u"https")
                  : (a == u"http" && b == u"https");
}

QtHttpClient::QtHttpClient()
    : d(std::make_unique<Private>())
{
    // Without setProxy, requests go direct rather than through a system proxy.
    d->manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

QtHttpClient::~QtHttpClient() = default;

void QtHttpClient::setProxy(const HttpProxySettings& proxy)
{
    // A blank host or a port outside 1 to 65535 switches the proxy off instead of failing.
    if (proxy.host.trimmed().isEmpty() || proxy.port <= 0 || proxy.port > 65535) {
        d->manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return;
    }
    d->manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host.trimmed(),
                                      quint16(proxy.port), proxy.user, proxy.password));
}

bool QtHttpClient::addCaCertificatesPem(const QByteArray& pem)
{
    // Certificates add up over calls, and every later request trusts all of them on top of the
    // defaults; the result only says whether this PEM held at least one.
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(pem, QSsl::Pem);
    d->extraCa += certificates;
    return !certificates.isEmpty();
}

HttpResult QtHttpClient::post(const QUrl& url, const QList<HttpFormPart>& parts,
                              const HttpLimits& limits, QIODevice* sink)
{
    WaitCursor cursor;
    // One deadline covers the whole chain of redirects; a negative remaining time is read by
    // postOnce as the full limits.deadline.
    const QDeadlineTimer deadline(limits.deadline);
    QUrl current = url;
    for (int redirects = 0;; ++redirects) {
        Attempt attempt = postOnce(current, parts, limits, sink, deadline.remainingTime());
        if (attempt.redirect.isEmpty())
            return attempt.result;
        // A relative redirect target is resolved against the URL that sent it, before it is
        // checked.
        const QUrl next = current.resolved(attempt.redirect);
        if (!RedirectAllowed(current, next))
            return failed(HttpResult::Failure::Redirect,
                          HttpTexte::netzWeiterleitung(next.toDisplayString(QUrl::RemoveUserInfo)));
        // redirects counts those already followed, so the redirect after kMaxRedirects followed
        // ones fails.
        if (redirects + 1 > kMaxRedirects)
            return failed(HttpResult::Failure::TooManyRedirects,
                          HttpTexte::netzZuVieleWeiterleitungen());
        // Files are truncated and seekable devices rewound, so the next answer is written from the
        // start.
        if (sink != nullptr) {
            // Whatever came with the redirect is not the answer.
            if (auto* file = qobject_cast<QFileDevice*>(sink))
                file->resize(0);
            if (!sink->isSequential())
                sink->seek(0);
        }
        current = next;
    }
}

QtHttpClient::Attempt QtHttpClient::postOnce(const QUrl& url, const QList<HttpFormPart>& parts,
                                             const HttpLimits& limits, QIODevice* sink,
                                             qint64 deadlineLeftMs)
{
    Attempt attempt;
    // A used-up deadline fails before anything is sent.
    if (deadlineLeftMs == 0) {
        attempt.result = failed(HttpResult::Failure::Timeout, HttpTexte::netzZeitueberschreitung());
        return attempt;
    }

    QNetworkRequest request(url);
    // Manual redirects let post check each target with RedirectAllowed before following it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    if (!d->extraCa.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(d->extraCa);
        request.setSslConfiguration(tls);
    }

    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const HttpFormPart& part : parts) {
        QHttpPart http;
        QByteArray disposition = "form-data; name=" + quotedHeaderValue(part.name);
        if (!part.fileName.isEmpty()) {
            disposition += "; filename=" + quotedHeaderValue(part.fileName);
            http.setHeader(QNetworkRequest::ContentTypeHeader, part.contentType);
        }
        http.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
        if (!part.path.isEmpty()) {
            // Each file is a child of multi, so it stays open for the upload and deleting multi,
            // here or with the reply, closes it.
            auto* file = new QFile(part.path, multi);
            if (!file->open(QIODevice::ReadOnly)) {
                delete multi;
                attempt.result = failed(HttpResult::Failure::File,
                                        QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.")
                                            .arg(part.path));
                return attempt;
            }
            http.setBodyDevice(file);
        } else {
            http.setBody(part.value);
        }
        multi->append(http);
    }

    std::unique_ptr<QNetworkReply> reply(d->manager.post(request, multi));
    // Once multi is reparented, destroying the reply at the end of postOnce frees the form and its
    // files.
    multi->setParent(reply.get());

    QEventLoop loop;
    QTimer stall;
    stall.setSingleShot(true);
    QTimer deadline;
    deadline.setSingleShot(true);
    HttpResult::Failure ownFailure = HttpResult::Failure::None;
    QString ownError;
    QList<QSslError> tlsErrors;
    qint64 received = 0;
    int status = 0;

    // Only the first reason is kept; the abort makes the reply finish, which quits the loop.
    const auto giveUp = [&](HttpResult::Failure f, const QString& text) {
        if (ownFailure == HttpResult::Failure::None) {
            ownFailure = f;
            ownError = text;
        }
        reply->abort();
    };
    // Each sign of progress restarts the stall timer, so it fires only after limits.stall ms with
    // nothing moving.
    const auto alive = [&] { stall.start(limits.stall); };

    QObject::connect(&stall, &QTimer::timeout, &loop, [&] {
        giveUp(HttpResult::Failure::Timeout, HttpTexte::netzZeitueberschreitung());
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        giveUp(HttpResult::Failure::Timeout, HttpTexte::netzZeitueberschreitung());
    });
    QObject::connect(reply.get(), &QNetworkReply::uploadProgress, &loop, alive);
    QObject::connect(reply.get(), &QNetworkReply::sslErrors, &loop,
                     [&](const QList<QSslError>& errors) { tlsErrors = errors; });
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        alive();
        status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A 3xx answer without a target is not followed; it ends below as an HTTP status failure.
        if (status >= 300 && status < 400) {
            attempt.redirect =
                reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            if (!attempt.redirect.isEmpty())
                reply->abort(); // the body of a redirect is of no interest
            return;
        }
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // The announced length is checked only for success answers. For example, maxBytes 1000
        // with a Content-Length of 5000 gives up before any body is read.
        if (status >= 200 && status < 300 && length.isValid()
            && length.toLongLong() > limits.maxBytes)
            giveUp(HttpResult::Failure::TooLarge, HttpTexte::netzZuGross());
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        alive();
        // After giving up or seeing a redirect, incoming data is ignored.
        if (ownFailure != HttpResult::Failure::None || !attempt.redirect.isEmpty())
            return;
        while (reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(64 * 1024);
            if (chunk.isEmpty())
                break;
            received += chunk.size();
            // The limit is checked before writing, so the sink never gets more than maxBytes. For
            // example, with maxBytes 100000 the second 64 KiB chunk takes received to 131072 and
            // is not written.
            if (received > limits.maxBytes) {
                giveUp(HttpResult::Failure::TooLarge, HttpTexte::netzZuGross());
                return;
            }
            if (sink != nullptr) {
                if (sink->write(chunk) != chunk.size()) {
                    giveUp(HttpResult::Failure::File,
                           QStringLiteral("Die heruntergeladene Datei kann nicht "
                                          "geschrieben werden."));
                    return;
                }
            } else {
                attempt.result.body += chunk;
            }
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);

    alive();
    deadline.start(std::chrono::milliseconds(deadlineLeftMs < 0 ? limits.deadline.count()
                                                                : deadlineLeftMs));
    // A reply that has already finished would not send the finished signal again, so the loop is
    // skipped; user input is held back while waiting.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    stall.stop();
    deadline.stop();

    // A redirect counts only when nothing gave up; the cancellation error its abort left on the
    // reply is ignored.
    if (!attempt.redirect.isEmpty() && ownFailure == HttpResult::Failure::None)
        return attempt;
    // Own failures come before reply->error(), which after an abort only reports the cancellation.
    if (ownFailure != HttpResult::Failure::None) {
        attempt.result = failed(ownFailure, ownError, status);
        return attempt;
    }
    // The status is 0 when metaDataChanged never came, for example when no connection was made.
    if (status == 0)
        status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();

    using F = HttpResult::Failure;
    switch (reply->error()) {
    case QNetworkReply::NoError:
        break;
    case QNetworkReply::ConnectionRefusedError:
        attempt.result = failed(F::Refused, HttpTexte::netzAbgelehnt());
        return attempt;
    case QNetworkReply::HostNotFoundError:
        attempt.result = failed(F::UnknownHost, HttpTexte::netzUnbekannterServer(url.host()));
        return attempt;
    case QNetworkReply::TimeoutError:
        attempt.result = failed(F::Timeout, HttpTexte::netzZeitueberschreitung());
        return attempt;
    case QNetworkReply::SslHandshakeFailedError:
        attempt.result = failed(F::Tls, HttpTexte::netzTls(tlsProblem(tlsErrors)));
        return attempt;
    case QNetworkReply::ProxyAuthenticationRequiredError:
        attempt.result = failed(F::ProxyAuthentication, HttpTexte::netzProxyAnmeldung());
        return attempt;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownProxyError:
        // Some proxies report a refused login as a proxy error with status 407.
        if (status == 407) {
            attempt.result = failed(F::ProxyAuthentication, HttpTexte::netzProxyAnmeldung());
            return attempt;
        }
        attempt.result = failed(F::Proxy, HttpTexte::netzProxy());
        return attempt;
    default:
        // Some proxies (tinyproxy among them) turn a wrong password away with 401 rather
        // than 407. The exchange and the update service never ask for a login of their
        // own, so behind a proxy with a login it is the proxy's answer.
        if (status == 401 && d->manager.proxy().type() == QNetworkProxy::HttpProxy
            && !d->manager.proxy().user().isEmpty()) {
            attempt.result = failed(F::ProxyAuthentication, HttpTexte::netzProxyAnmeldung());
            return attempt;
        }
        // Any other error with a 4xx or 5xx status is reported with its code.
        if (status >= 400) {
            attempt.result = failed(F::HttpStatus, HttpTexte::netzHttpStatus(status), status);
            return attempt;
        }
        if (reply->error() == QNetworkReply::RemoteHostClosedError
            || reply->error() == QNetworkReply::ProtocolFailure
            || reply->error() == QNetworkReply::NetworkSessionFailedError
            || reply->error() == QNetworkReply::UnknownNetworkError) {
            attempt.result = failed(F::Interrupted, HttpTexte::netzUnterbrochen());
            return attempt;
        }
        attempt.result = failed(F::Other, HttpTexte::netzSonstiges());
        return attempt;
    }
    // No network error but no 2xx status, such as a 3xx without a target, is still a failure.
    if (status < 200 || status >= 300) {
        attempt.result = failed(F::HttpStatus, HttpTexte::netzHttpStatus(status), status);
        return attempt;
    }
    // On success the body is already in the result, or in the sink.
    attempt.result.httpStatus = status;
    return attempt;
}

} // namespace lw
