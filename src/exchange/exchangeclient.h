#pragma once

#include "categorytree.h"
#include "documentdetails.h"
#include "platform/httpclient.h"

#include <QImage>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

namespace lw {

class Messages;

// What every request carries besides its own fields.
struct TBZugang {
    QString benutzer;    // "TB-Benutzer"
    QString zugangscode; // never logged or shown
    QString kennwort;    // optional personal password
};

// The fields the upload dialog collects (new document and edit mode).
struct TBDokAngaben {
    int id = -1; // edit mode only
    QString titel;
    QString autor;
    QString klassen;    // "1,5": comma-separated ids in list order
    QString schularten;
    QString beschreibung;
    int kategorie = -1;
};

using TBFelder = QList<std::pair<QString, QString>>;

// The requests of the exchange. Every failure is told to the user through Messages:
// first the transport's failure, then the request's own message when the status is
// not "ok"; the functions then return nothing or false.
class ExchangeClient {
public:
    static QString version() { return QStringLiteral("5.0"); }
    // The caps of the answers.
    static constexpr qint64 kMaxText = 8 * 1024 * 1024;
    static constexpr qint64 kMaxVorschau = 2 * 1024 * 1024;
    static constexpr qint64 kMaxDownload = 100 * 1024 * 1024;

    ExchangeClient(HttpClient& http, Messages& messages);

    void setServer(const QString& address) { m_server = address.trimmed(); }
    void setZugang(const TBZugang& zugang) { m_zugang = zugang; }
    void setLimits(const HttpLimits& limits) { m_limits = limits; }
    const QString& server() const { return m_server; }

    // The request's fields, then "benutzer", "lwdversion" and "zugangscode".
    static QList<HttpFormPart> formFields(const TBFelder& request, const TBZugang& zugang);

    std::optional<CategoryTree> kategorien();
    std::optional<QList<TBDokEintrag>> dokListe(const QString& kategliste, int klasse,
                                                int schulart);
    std::optional<TBDokDetails> dokInfo(int id);
    // The preview of a document; a null image when there is none or it cannot be shown.
    QImage vorschaubild(int id);
    bool infoUpdate(const TBDokAngaben& angaben);
    bool loeschen(int id);
    // Whether the user may edit an own category; a refusal shows no message here.
    bool eigeneKategorie(int kategId, const QString& kategliste);
    bool kategorieAnlegen(const QString& name, int oberId);
    bool kategorieUmbenennen(int id, const QString& name);
    bool kategorieVerschieben(int id, int oberId);
    bool kategorieLoeschen(int id);
    bool benutzerAnlegen(const QString& name, const QString& email);
    // Downloads a document into the folder under a cleaned form of the name; returns
    // the path of the new file.
    std::optional<QString> herunterladen(int id, const QString& ordner, const QString& name);
    bool hochladen(const TBDokAngaben& angaben, const QString& lwdPfad,
                   const QByteArray& vorschauPng);

private:
    // Posts and reports a transport failure; nullopt after a failure or without address.
    std::optional<QByteArray> post(const TBFelder& fields, const HttpLimits& limits,
                                   QIODevice* sink = nullptr,
                                   const QList<HttpFormPart>& files = {});
    std::optional<QList<QStringList>> textAnfrage(const TBFelder& fields, const QString& fehler);
    bool statusAnfrage(const TBFelder& fields, const QString& fehler);
    HttpLimits limits(qint64 maxBytes) const;

    HttpClient& m_http;
    Messages& m_messages;
    QString m_server;
    TBZugang m_zugang;
    HttpLimits m_limits;
};

// A file name for a downloaded document: no folders, no "..", no control characters,
// ending in ".lwd", never the name of a file already in the folder. Empty when no free
// name is found.
QString SichererDateiname(const QString& ordner, const QString& name);

} // namespace lw
