/*
 * Holds the fixed German texts that the exchange client and the update check show or put into
 * their lists: marks and placeholders for entries, the transport failure, the missing server
 * address, and one failure text for each kind of request. Each text is an inline function that
 * returns a QStringLiteral. The header can therefore be included anywhere without a separate
 * definition file, and each call builds its string from static data.
 */
#pragma once

#include <QString>

namespace lw {

// The exchange's and the update check's own words, in one place.
namespace TBTexte {

// The leading space keeps the mark apart from the text it follows. The mark is the same "(*)" that
// the dialogs' legend explains.
inline QString eigenMarke() { return QStringLiteral(" (*)"); }
// The text of the top-level choice, which the parent list of the category dialogs begins with.
inline QString hauptkategorie() { return QStringLiteral("(Hauptkategorie)"); }
inline QString keineAngabe() { return QStringLiteral("k.A."); }
inline QString alle() { return QStringLiteral("(alle)"); }

// Shown for any failed transfer. The client reports it before a request's own failure text.
inline QString transferFehler()
{
    return QStringLiteral("Beim Datentransfer über das Internet ist ein Fehler aufgetreten. "
                          "Bitte überprüfen Sie Ihre Internet-Verbindung, Firewall, etc.");
}
// Names the section and key of the central settings file, so the user knows where the address has
// to be entered; \r\n breaks the message into two lines.
inline QString keineServerAdresse()
{
    return QStringLiteral("Für die Tauschbörse ist keine Serveradresse eingestellt.\r\n"
                          "Die Adresse wird im Abschnitt \"Tauschboerse\" der zentralen "
                          "Einstellungsdatei (Schlüssel \"ServerAdresse\") festgelegt.");
}

// From here on, each text names the failure of one kind of request, in the same order as the
// request functions of ExchangeClient.
inline QString fehlerKategorien() { return QStringLiteral("Fehler beim Einlesen der Kategorien."); }
inline QString fehlerDokListe() { return QStringLiteral("Fehler beim Einlesen der Dokumentenliste."); }
inline QString fehlerDokInfo() { return QStringLiteral("Fehler beim Einlesen der Dokumentenangaben."); }
inline QString fehlerInfoUpdate()
{
    return QStringLiteral("Die Angaben zum Dokument konnten nicht geändert werden.");
}
inline QString fehlerLoeschen() { return QStringLiteral("Das Dokument konnte nicht gelöscht werden."); }
inline QString fehlerKategAnlegen()
{
    return QStringLiteral("Die Kategorie konnte auf dem Server nicht angelegt werden.");
}
inline QString fehlerKategUmbenennen()
{
    return QStringLiteral("Die Kategorie konnte auf dem Server nicht umbenannt werden.");
}
inline QString fehlerKategVerschieben()
{
    return QStringLiteral("Die Kategorie konnte auf dem Server nicht verschoben werden.");
}
inline QString fehlerKategLoeschen()
{
    return QStringLiteral("Die Kategorie konnte auf dem Server nicht gelöscht werden.");
}
inline QString fehlerBenutzer()
{
    return QStringLiteral(
        "Der Zugang zur Tauschbörse konnte auf dem Server nicht angelegt werden.");
}
inline QString fehlerHerunterladen()
{
    return QStringLiteral("Das Dokument konnte nicht von der Tauschbörse geladen werden.");
}
inline QString fehlerHochladen()
{
    return QStringLiteral("Das Dokument konnte nicht zur Tauschbörse hochgeladen werden.");
}
// A success message, not a failure: the upload command shows it only after hochladen has returned
// true.
inline QString hochgeladen()
{
    return QStringLiteral("Das Dokument wurde zur Tauschbörse hochgeladen.");
}
// For a downloaded file whose content turns out not to be a Lernwerk document.
inline QString keinLernwerkDokument()
{
    return QStringLiteral("Die heruntergeladene Datei ist kein Lernwerk-Dokument.");
}

} // namespace TBTexte
} // namespace lw
