#pragma once

#include <QByteArray>
#include <QString>

// The network exercise's own words, in one place.
namespace lw::netz {

inline const QString kChannelDefault = QStringLiteral("MASTER-1");
inline const QString kFileStem = QStringLiteral("vqnnetzuebung");
inline const QByteArray kOkxContent = QByteArrayLiteral("NetzUebDateiOKX");

inline const QString kNoTitle = QStringLiteral("(kein Titel)");

inline const QString kTnInit = QStringLiteral("TN-INIT");
inline const QString kTnAktion = QStringLiteral("TN-AKTION");
inline const QString kTnFertig = QStringLiteral("TN-FERTIG");
inline const QString kTnBestList = QStringLiteral("TN-BESTLIST");

inline const QString kKeyNoteMinQuote = QStringLiteral("NoteMinQuote");
inline const QString kKeyPunkteMinQuote = QStringLiteral("PunkteMinQuote");
inline const QString kKeyBewertSkala = QStringLiteral("BewertSkala");
inline const QString kKeyAnzZeichenVorgeben = QStringLiteral("AnzZeichenVorgeben");

// The status column of the participant table, by end state 0..3.
inline const QString kStatusAktiv = QStringLiteral("aktiv");
inline const QString kStatusFertig = QStringLiteral("fertig");
inline const QString kStatusAbgebrochen = QStringLiteral("abgebr.");
inline const QString kStatusTimeout = QStringLiteral("timeout");

inline const QString kReadError = QStringLiteral("Fehler beim Einlesen der Datei \"");
inline const QString kWriteErrorStart = QStringLiteral("Die Datei \"");
inline const QString kWriteErrorEnd =
    QStringLiteral("\" kann nicht geschrieben werden. Mögliche Ursachen:\r\n"
                   "- Ungültiger Ordner oder Dateiname\r\n"
                   "- Fehlende Schreibzugriffsberechtigung im Netzwerk");

inline const QString kChannelCharacters = QStringLiteral(
    "Der Kommunikationskanal darf nur Buchstaben, Ziffern, \"-\" und \"_\" enthalten.");
inline const QString kSettingsDuringExercise =
    QStringLiteral("Die Einstellungen zur Netzwerk-Kommunikation können nicht während einer "
                   "Netzwerk-Übung geändert werden.");
inline const QString kFolderInvalid = QStringLiteral("Der angegebene Ordner ist ungültig.");
inline const QString kAccessSkipped =
    QStringLiteral("Aufgrund Mailslot-Kommunikation kein Datei-Zugriffstest erforderlich.");
inline const QString kAccessOk = QStringLiteral("Test für Lese- und Schreibzugriff erfolgreich.");
inline const QString kAccessFailedStart =
    QStringLiteral("Sie verfügen nicht über ausreichende Zugriffsrechte für den angegebenen "
                   "Kommunikationsordner. Für diesen Ordner (");
inline const QString kAccessFailedMiddle =
    QStringLiteral(") benötigen Sie Lese- und Schreibzugriffsrechte. \r\n\r\n"
                   "Setzen Sie die nötigen Zugriffsrechte oder wählen Sie ");
inline const QString kAccessFailedMenu =
    QStringLiteral("unter dem Menüpunkt \"Optionen / Kommunikationsordner...\" ");
inline const QString kAccessFailedEnd =
    QStringLiteral("ein anderes Verzeichnis aus. Wenden Sie sich gegebenenfalls an Ihren "
                   "Netzwerk-Administrator.");

inline const QString kEndQuestion =
    QStringLiteral("Netzwerk-Übung beenden?\r\nÜbungsteilnehmer können die laufende Übung noch "
                   "zu Ende bearbeiten, die Kontrollanzeige wird jedoch nicht mehr "
                   "aktualisiert.");
inline const QString kNoExerciseActive = QStringLiteral("Es ist keine Netzwerk-Übung aktiv.");

} // namespace lw::netz
