/*
 * Talks to the exchange server through HTTP form posts. Each action builds an ordered list of
 * name/value fields that starts with "aktion". formFields appends user, version and access code,
 * and post sends the result with size limits to the configured server. Text actions go through
 * textAnfrage, which parses the answer and shows the given error when the status is not "ok";
 * statusAnfrage reduces that to a bool. herunterladen streams a file into a new local file whose
 * name is cleaned and made unique, checks the file's header, and deletes the file on any failure.
 */
#include "exchangeclient.h"

#include "document/documentreader.h"
#include "exchangeanswer.h"
#include "exchangetexts.h"
#include "platform/messages.h"
#include "vorschaubild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lw {

namespace {

QString num(int value) { return QString::number(value); }

// A request: the action first, then its fields in the order the server reads them.
TBFelder Anfrage(const char* aktion,
                 std::initializer_list<std::pair<const char*, QString>> felder = {})
{
    TBFelder request{{QStringLiteral("aktion"), QString::fromLatin1(aktion)}};
    for (const auto& [name, value] : felder)
        request.append({QString::fromLatin1(name), value});
    return request;
}

// The fields a document is described by, in upload and edit alike.
TBFelder DokumentAnfrage(const char* aktion, std::optional<int> id, const TBDokAngaben& a)
{
    // Only document edits name an existing document with lwdid; an upload sends none.
    TBFelder request = id ? Anfrage(aktion, {{"lwdid", num(*id)}}) : Anfrage(aktion);
    const std::pair<const char*, QString> angaben[] = {{"titel", a.titel},
                                                       {"autor", a.autor},
                                                       {"klasse", a.klassen},
                                                       {"schulart", a.schularten},
                                                       {"beschreibung", a.beschreibung},
                                                       {"kateg", num(a.kategorie)}};
    for (const auto& [name, value] : angaben)
        request.append({QString::fromLatin1(name), value});
    return request;
}

// A document file starts with its magic as a string: four length bytes, then the text.
bool IstDokumentAnfang(const QByteArray& head)
{
    // Skips the four length bytes. herunterladen passes only the first 12 bytes, which leaves 8
    // bytes of text to compare.
    const QByteArray text = head.mid(4);
    return text.startsWith(kDokumentMagic) || text.startsWith("QRF-1.01");
}

} // namespace

ExchangeClient::ExchangeClient(HttpClient& http, Messages& messages)
    : m_http(http)
    , m_messages(messages)
{}

QList<HttpFormPart> ExchangeClient::formFields(const TBFelder& request, const TBZugang& zugang)
{
    QList<HttpFormPart> parts;
    for (const auto& [name, value] : request)
        parts.append({name, value.toUtf8(), {}, {}});
    // The password is joined to the access code with '#' only when the password is not empty.
    const QString code = zugang.kennwort.isEmpty() ? zugang.zugangscode
                                                   : zugang.zugangscode + u'#' + zugang.kennwort;
    // These three fields always follow the request's own fields.
    parts.append({QStringLiteral("benutzer"), zugang.benutzer.toUtf8(), {}, {}});
    parts.append({QStringLiteral("lwdversion"), version().toUtf8(), {}, {}});
    parts.append({QStringLiteral("zugangscode"), code.toUtf8(), {}, {}});
    return parts;
}

HttpLimits ExchangeClient::limits(qint64 maxBytes) const
{
    // A copy of the shared limits in which only the byte cap changes per call.
    HttpLimits l = m_limits;
    l.maxBytes = maxBytes;
    return l;
}

std::optional<QByteArray> ExchangeClient::post(const TBFelder& fields, const HttpLimits& limits,
                                               QIODevice* sink, const QList<HttpFormPart>& files)
{
    const QUrl url = QUrl::fromUserInput(m_server);
    // A missing or invalid server address is only reported as information. It returns nullopt, so
    // the callers return nullopt or false without any further message.
    if (m_server.isEmpty() || !url.isValid()) {
        m_messages.information(TBTexte::keineServerAdresse());
        return std::nullopt;
    }
    const HttpResult result = m_http.post(url, formFields(fields, m_zugang) + files, limits, sink);
    if (!result.ok()) {
        m_messages.error(TBTexte::transferFehler() + QStringLiteral("\r\n") + result.error);
        // After a transfer error, the caller's parse fails the status test, and a non-empty fehler
        // is shown as a second message.
        return QByteArray(); // an empty answer: the caller's status test fails
    }
    return result.body;
}

std::optional<QList<QStringList>> ExchangeClient::textAnfrage(const TBFelder& fields,
                                                              const QString& fehler)
{
    // Text answers are capped at kMaxText bytes.
    const std::optional<QByteArray> body = post(fields, limits(kMaxText));
    if (!body)
        return std::nullopt;
    ExchangeAnswer answer = ExchangeAnswer::parse(*body);
    if (!answer.ok) {
        // An empty fehler suppresses the message. eigeneKategorie passes one, so a negative answer
        // there stays silent.
        if (!fehler.isEmpty())
            m_messages.error(fehler);
        return std::nullopt;
    }
    return std::move(answer.records);
}

bool ExchangeClient::statusAnfrage(const TBFelder& fields, const QString& fehler)
{
    return textAnfrage(fields, fehler).has_value();
}

std::optional<CategoryTree> ExchangeClient::kategorien()
{
    const auto records = textAnfrage(Anfrage("getkateg"), TBTexte::fehlerKategorien());
    if (!records)
        return std::nullopt;
    return CategoryTree::fromRecords(*records);
}

std::optional<QList<TBDokEintrag>> ExchangeClient::dokListe(const QString& kategliste, int klasse,
                                                            int schulart)
{
    const auto records = textAnfrage(
        Anfrage("getlwdliste",
                {{"kategliste", kategliste}, {"klasse", num(klasse)}, {"schulart", num(schulart)}}),
        TBTexte::fehlerDokListe());
    if (!records)
        return std::nullopt;
    return DokListeAusRecords(*records);
}

std::optional<TBDokDetails> ExchangeClient::dokInfo(int id)
{
    const auto records =
        textAnfrage(Anfrage("getlwdinfo", {{"lwdid", num(id)}}), TBTexte::fehlerDokInfo());
    if (!records)
        return std::nullopt;
    // value(0) gives an empty record when the answer had no lines after "ok". fromRecord then
    // yields id 0 and "no information" texts.
    return TBDokDetails::fromRecord(records->value(0));
}

QImage ExchangeClient::vorschaubild(int id)
{
    const std::optional<QByteArray> body =
        post(Anfrage("getlwdvorschaubild", {{"lwdid", num(id)}}), limits(kMaxVorschau));
    // A missing server address gives a null QImage without decoding anything.
    return body ? DecodeVorschaubild(*body) : QImage();
}

bool ExchangeClient::infoUpdate(const TBDokAngaben& a)
{
    return statusAnfrage(DokumentAnfrage("lwdinfoupdate", a.id, a), TBTexte::fehlerInfoUpdate());
}

bool ExchangeClient::loeschen(int id)
{
    return statusAnfrage(Anfrage("lwdloeschen", {{"lwdid", num(id)}}), TBTexte::fehlerLoeschen());
}

bool ExchangeClient::eigeneKategorie(int kategId, const QString& kategliste)
{
    return statusAnfrage(
        Anfrage("lwdcheckeigenkateg", {{"kategid", num(kategId)}, {"kategliste", kategliste}}),
        QString());
}

bool ExchangeClient::kategorieAnlegen(const QString& name, int oberId)
{
    return statusAnfrage(Anfrage("createkateg", {{"kategname", name}, {"oberkateg", num(oberId)}}),
                         TBTexte::fehlerKategAnlegen());
}

bool ExchangeClient::kategorieUmbenennen(int id, const QString& name)
{
    return statusAnfrage(Anfrage("kategumbenennen", {{"kategid", num(id)}, {"kategname", name}}),
                         TBTexte::fehlerKategUmbenennen());
}

bool ExchangeClient::kategorieVerschieben(int id, int oberId)
{
    return statusAnfrage(
        Anfrage("kategverschieben", {{"kategid", num(id)}, {"oberkateg", num(oberId)}}),
        TBTexte::fehlerKategVerschieben());
}

bool ExchangeClient::kategorieLoeschen(int id)
{
    return statusAnfrage(Anfrage("kategloeschen", {{"kategid", num(id)}}),
                         TBTexte::fehlerKategLoeschen());
}

bool ExchangeClient::benutzerAnlegen(const QString& name, const QString& email)
{
    return statusAnfrage(Anfrage("createbenutzer", {{"name", name}, {"email", email}}),
                         TBTexte::fehlerBenutzer());
}

QString SichererDateiname(const QString& ordner, const QString& name)
{
    QString clean;
    for (const QChar c : name) {
        if (c.unicode() < 32 || c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?'
            || c == u'"' || c == u'<' || c == u'>' || c == u'|' || c.unicode() == 0x7f)
            clean += u'_';
        else
            clean += c;
    }
    // A loop is needed because one replace pass turns "..." into "..".
    while (clean.contains(QStringLiteral("..")))
        clean.replace(QStringLiteral(".."), QStringLiteral("."));
    clean = clean.trimmed();
    while (clean.startsWith(u'.') || clean.startsWith(u'-'))
        clean.remove(0, 1);
    if (clean.endsWith(QStringLiteral(".lwd"), Qt::CaseInsensitive))
        clean.chop(4);
    // Cut to 100 characters and trimmed again, since the cut can leave a trailing space. Trailing
    // dots are then removed.
    clean = clean.left(100).trimmed();
    while (clean.endsWith(u'.'))
        clean.chop(1);
    if (clean.isEmpty())
        clean = QStringLiteral("Dokument");
    const QDir dir(ordner);
    // Tries "name.lwd", then "name (2).lwd", and so on up to "(1000)". It returns an empty path
    // when every candidate exists.
    for (int n = 1; n <= 1000; ++n) {
        const QString candidate = n == 1 ? QString(clean + QStringLiteral(".lwd"))
                                         : QString(clean + QStringLiteral(" (") +
                                                   QString::number(n) + QStringLiteral(").lwd"));
        if (!QFileInfo::exists(dir.filePath(candidate)))
            return dir.filePath(candidate);
    }
    return {};
}

std::optional<QString> ExchangeClient::herunterladen(int id, const QString& ordner,
                                                     const QString& name)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(ordner)) {
        m_messages.error(TBTexte::fehlerHerunterladen());
        return std::nullopt;
    }
    const QString pfad = SichererDateiname(ordner, name);
    QFile file(pfad);
    // NewOnly: a file that appeared since the name was chosen is never overwritten.
    if (pfad.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        m_messages.error(TBTexte::fehlerHerunterladen());
        return std::nullopt;
    }
    // The body is written straight into file through the sink. The size is read before closing.
    const std::optional<QByteArray> body =
        post(Anfrage("getlwddatei", {{"lwdid", num(id)}}), limits(kMaxDownload), &file);
    const qint64 size = file.size();
    file.close();
    // When post returned nullopt, post has already shown its message. An empty file after a post
    // that returned shows the download error here.
    bool good = body.has_value() && size > 0;
    if (good) {
        QFile check(pfad);
        // Opened again for reading, because the write handle was opened write-only and has been
        // closed.
        good = check.open(QIODevice::ReadOnly) && IstDokumentAnfang(check.read(12));
        if (!good)
            m_messages.error(TBTexte::keinLernwerkDokument());
    } else if (body.has_value() && size == 0) {
        m_messages.error(TBTexte::fehlerHerunterladen());
    }
    if (!good) {
        // Removed on every failure, so no partial or foreign file stays under the chosen name.
        QFile::remove(pfad);
        return std::nullopt;
    }
    return pfad;
}

bool ExchangeClient::hochladen(const TBDokAngaben& a, const QString& lwdPfad,
                               const QByteArray& vorschauPng)
{
    QList<HttpFormPart> files;
    // The document goes as a part built from its path and file name. The preview goes as in-memory
    // bytes named vorschau.png with the type image/png.
    files.append({QStringLiteral("lwddatei"), {}, QFileInfo(lwdPfad).fileName(), lwdPfad});
    files.append({QStringLiteral("vorschaubild"),
                  vorschauPng,
                  QStringLiteral("vorschau.png"),
                  {},
                  QByteArrayLiteral("image/png")});
    // Uses the same text-size limit as the status requests.
    HttpLimits l = limits(kMaxText);
    const std::optional<QByteArray> body =
        post(DokumentAnfrage("lwdhochladen", std::nullopt, a), l, nullptr, files);
    if (!body)
        return false;
    // Only the status line is checked; any records in the answer are ignored.
    if (!ExchangeAnswer::parse(*body).ok) {
        m_messages.error(TBTexte::fehlerHochladen());
        return false;
    }
    return true;
}

} // namespace lw
