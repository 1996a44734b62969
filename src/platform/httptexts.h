/*
 * German messages for the HTTP client's failures, one inline function per kind of failure. The
 * functions that take an argument put it in place of %1 with QString::arg, and every call builds a
 * new QString.
 */
#pragma once

#include <QString>

namespace lw {

// The German texts of the HTTP client's failures.
namespace HttpTexte {

inline QString netzAbgelehnt() { return QStringLiteral("Der Server hat die Verbindung abgelehnt."); }
inline QString netzUnbekannterServer(const QString& host)
{
    // The host is inserted as given, between quotes; an empty host gives empty quotes.
    return QStringLiteral("Der Server \"%1\" wurde nicht gefunden.").arg(host);
}
inline QString netzZeitueberschreitung()
{
    return QStringLiteral("Der Server antwortet nicht (Zeitüberschreitung).");
}
inline QString netzUnterbrochen()
{
    return QStringLiteral("Die Verbindung zum Server wurde unterbrochen.");
}
inline QString netzTls(const QString& problem)
{
    // The problem text follows the colon directly, so the caller passes a complete description.
    return QStringLiteral("Die sichere Verbindung zum Server ist gescheitert: %1").arg(problem);
}
inline QString netzProxyAnmeldung()
{
    return QStringLiteral("Der Proxy-Server hat die Anmeldung abgelehnt. Bitte überprüfen Sie "
                          "Benutzername und Kennwort des Proxy-Servers.");
}
inline QString netzProxy() { return QStringLiteral("Der Proxy-Server ist nicht erreichbar."); }
inline QString netzHttpStatus(int status)
{
    return QStringLiteral("Der Server meldet den HTTP-Fehler %1.").arg(status);
}
inline QString netzZuGross() { return QStringLiteral("Die Antwort des Servers ist zu groß."); }
inline QString netzWeiterleitung(const QString& ziel)
{
    // The redirect target is shown between quotes exactly as passed in.
    return QStringLiteral("Der Server leitet die Anfrage an \"%1\" weiter. Diese Weiterleitung "
                          "wird nicht befolgt, weil sie den Zugangscode an eine andere "
                          "Adresse senden würde.")
        .arg(ziel);
}
inline QString netzZuVieleWeiterleitungen()
{
    return QStringLiteral("Der Server leitet die Anfrage zu oft weiter.");
}
inline QString netzSonstiges() { return QStringLiteral("Die Verbindung zum Server ist gescheitert."); }
inline QString netzDatei(const QString& path)
{
    // The path is shown between quotes exactly as passed in.
    return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(path);
}
inline QString netzVorschauZuGross()
{
    // This text covers a preview image that is too large, separate from the general netzZuGross
    // text for the server's answer.
    return QStringLiteral("Das Vorschaubild des Servers ist zu groß.");
}

} // namespace HttpTexte
} // namespace lw
