/*
 * Compares dotted version strings and asks the update service for its newest version over HTTP.
 * parts turns a version into a list of at most eight non-negative numbers; IstNeuereVersion
 * compares two such lists number by number, padding the shorter one with zeros. NeuesteVersion
 * posts a small form with limits on size and time and returns the first field of the first answer
 * record, or nothing on any failure.
 */
#include "updatecheck.h"

#include "exchangeanswer.h"
#include "exchangeclient.h"
#include "platform/httpclient.h"

#include <QUrl>

namespace lw {

namespace {

// The numbers of a version; nullopt when it is not "n.n...". At most eight parts.
std::optional<QList<qint64>> parts(const QString& version)
{
    const QStringList texts = version.trimmed().split(u'.');
    if (texts.size() > 8)
        return std::nullopt;
    QList<qint64> numbers;
    for (const QString& t : texts) {
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        // Each part must parse as a non-negative number of at most nine characters, so it always
        // fits qint64. An empty part, as in "5..1", fails toLongLong and rejects the whole
        // version.
        if (!ok || n < 0 || t.size() > 9)
            return std::nullopt;
        numbers.append(n);
    }
    return numbers;
}

} // namespace

bool IstNeuereVersion(const QString& gemeldet, const QString& eigene)
{
    const auto a = parts(gemeldet);
    const auto b = parts(eigene);
    if (!a || !b)
        return false;
    const qsizetype n = std::max(a->size(), b->size());
    for (qsizetype i = 0; i < n; ++i) {
        // value(i, 0) pads the shorter list: "5.1" against "5.1.0" compares 5=5, 1=1, 0=0 and
        // gives false; "5.10" against "5.9" decides at 10 > 9.
        const qint64 x = a->value(i, 0);
        const qint64 y = b->value(i, 0);
        if (x != y)
            return x > y;
    }
    return false;
}

std::optional<QString> NeuesteVersion(HttpClient& http, const QString& adresse,
                                      const QString& benutzer)
{
    const QUrl url = QUrl::fromUserInput(adresse.trimmed());
    // An empty or invalid address ends the check without any request.
    if (adresse.trimmed().isEmpty() || !url.isValid())
        return std::nullopt;
    // The answer may be at most 64 KiB, may stall for 15 seconds and must finish within 30
    // seconds.
    HttpLimits limits;
    limits.maxBytes = 64 * 1024;
    limits.stall = std::chrono::seconds(15);
    limits.deadline = std::chrono::seconds(30);
    const QList<HttpFormPart> parts{
        {QStringLiteral("aktion"), QByteArrayLiteral("getversion"), {}, {}},
        {QStringLiteral("benutzer"), benutzer.toUtf8(), {}, {}},
        {QStringLiteral("lwdversion"), ExchangeClient::version().toUtf8(), {}, {}}};
    const HttpResult result = http.post(url, parts, limits);
    if (!result.ok())
        return std::nullopt;
    const ExchangeAnswer answer = ExchangeAnswer::parse(result.body);
    if (!answer.ok || answer.records.isEmpty())
        return std::nullopt;
    // Only the first field of the first record counts; a blank value is treated as no answer.
    const QString version = AnswerField(answer.records.first(), 0).trimmed();
    if (version.isEmpty())
        return std::nullopt;
    return version;
}

} // namespace lw
