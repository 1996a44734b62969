/*
 * Gathers every word the network exercise shows or sends as inline constants, so the initiator,
 * the participant and the dialogs share one spelling. Some of them are protocol: the message type
 * words open each message and are compared exactly, and the status words fill the table's status
 * column by end state. Several messages are split into pieces that callers join around a path or
 * folder name. The rest are the titles, labels, hints and menu items of the exercise's windows.
 */
#pragma once

#include <QByteArray>
#include <QString>

// The network exercise's own words, in one place.
namespace lw::netz {

// Matches the default channel of NetzKomSettings; the two should stay equal.
inline const QString kChannelDefault = QStringLiteral("MASTER-1");
inline const QString kFileStem = QStringLiteral("vqnnetzuebung");
inline const QByteArray kOkxContent = QByteArrayLiteral("NetzUebDateiOKX");

// Shown by LookForExercise when the document header's title is blank after trimming.
inline const QString kNoTitle = QStringLiteral("(kein Titel)");

// The message types. The whole first line of a message must equal one of these, and a message of
// any other type is ignored, so a change here changes the protocol on both sides.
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

// Ends in an opening quote; JoinNetworkExercise appends the native path and the closing quote.
inline const QString kReadError = QStringLiteral("Fehler beim Einlesen der Datei \"");
// Start and end of one write error, with the file path between them; the end lists causes on lines
// of their own, separated by CR LF.
inline const QString kWriteErrorStart = QStringLiteral("Die Datei \"");
inline const QString kWriteErrorEnd =
    QStringLiteral("\" kann nicht geschrieben werden. Mögliche Ursachen:\r\n"
                   "- Ungültiger Ordner oder Dateiname\r\n"
                   "- Fehlende Schreibzugriffsberechtigung im Netzwerk");

// The channel names the exercise's files and mailbox, which is why its characters are restricted.
inline const QString kChannelCharacters = QStringLiteral(
    "Der Kommunikationskanal darf nur Buchstaben, Ziffern, \"-\" und \"_\" enthalten.");
// Shown when the communication settings are opened while an exercise runs.
inline const QString kSettingsDuringExercise =
    QStringLiteral("Die Einstellungen zur Netzwerk-Kommunikation können nicht während einer "
                   "Netzwerk-Übung geändert werden.");
inline const QString kFolderInvalid = QStringLiteral("Der angegebene Ordner ist ungültig.");
// The access test result in the combined method, where no file test is made.
inline const QString kAccessSkipped =
    QStringLiteral("Aufgrund Mailslot-Kommunikation kein Datei-Zugriffstest erforderlich.");
inline const QString kAccessOk = QStringLiteral("Test für Lese- und Schreibzugriff erfolgreich.");
// Pieces of one access error: the folder path goes between the start and the middle piece's
// closing parenthesis, and the menu hint is a separate piece ahead of the end.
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

// The question EndNetworkExercise asks when ask is set; it says that pupils may finish their run
// but the control display stops updating.
inline const QString kEndQuestion =
    QStringLiteral("Netzwerk-Übung beenden?\r\nÜbungsteilnehmer können die laufende Übung noch "
                   "zu Ende bearbeiten, die Kontrollanzeige wird jedoch nicht mehr "
                   "aktualisiert.");
// Shown by SetAdmission when no exercise was initiated.
inline const QString kNoExerciseActive = QStringLiteral("Es ist keine Netzwerk-Übung aktiv.");

// The windows of the network exercise.
inline const QString kKommVerzTitel = QStringLiteral("Kommunikation für Netzwerk-Übungen");
inline const QString kOrdnerGruppe = QStringLiteral(" Kommunikations&ordner ");
inline const QString kDurchsuchen = QStringLiteral("&Durchsuchen...");
inline const QString kOrdnerDialogTitel = QStringLiteral("Kommunikationsordner festlegen");
inline const QString kVerfahrenGruppe =
    QStringLiteral(" Kommunikation vom Übungs-&Teilnehmer zum Lehrer-PC ");
inline const QString kVerfahrenOrdner =
    QStringLiteral(" Kommunikation erfolgt über den oben angegebenen Kommunikationsordner. ");
inline const QString kVerfahrenKombiniert =
    QStringLiteral(" Kombiniert: Kommunikationsordner und über Mailslots (virtuelle Dateien)  -  "
                   "empfohlen ");
inline const QString kKanalGruppe = QStringLiteral(" Kommunikations&kanal ");
inline const QString kZugriffstest = QStringLiteral("&Zugriffstest");

// Texts of the start dialog, where a pupil waits for an offer and enters a name or computer
// number.
inline const QString kStartTitel = QStringLiteral("An Netzwerk-Übung teilnehmen");
inline const QString kStatusGruppe = QStringLiteral(" Status der Netzwerk-Übung ");
inline const QString kBitteWarten = QStringLiteral("Bitte warten...");
inline const QString kVerfuegbar = QStringLiteral("Netzwerk-Übung verfügbar: ");
inline const QString kNichtInitiiert =
    QStringLiteral("Netzwerk-Übung nicht initiiert. Bitte warten...");
inline const QString kNameLabel = QStringLiteral("&Name oder Rechnernummer:");
inline const QString kTeilnehmen = QStringLiteral("Teilnehmen");
inline const QString kNameFehlt = QStringLiteral("Bitte Name oder Rechnernummer eintragen!");
inline const QString kOrdnerNichtVerfuegbar =
    QStringLiteral("Der angegebene Kommunikationsordner ist nicht verfügbar. Wählen Sie zur "
                   "Korrektur den Menüpunkt \"Optionen/Kommunikationsordner...\"");

// Reasons a join is refused: a running exercise, the initiating computer itself, an open label
// editor, or a repeat that was not admitted.
inline const QString kJoinDuringRun =
    QStringLiteral("Um an einer Netzwerk-Übung teilnehmen zu können, muss die aktuelle Übung "
                   "zunächst beendet werden. Wählen Sie \"Übung abbrechen\", um die aktuelle "
                   "Übung vorzeitig abzubrechen.");
inline const QString kJoinOnInitiator =
    QStringLiteral("Die Netzwerk-Übung wurde auf diesem Rechner initiiert. Die Teilnahme an der "
                   "Netzwerk-Übung muss an einem anderen Rechner erfolgen.");
inline const QString kJoinWithEditor =
    QStringLiteral("Bitte zuerst den Beschriftungseditor schließen.");
inline const QString kRejoinRefused =
    QStringLiteral("Eine Wiederholung der Netzwerk-Übung wurde nicht zugelassen.");
// Shown before initiating; every setting is passed on to the participants.
inline const QString kInitiateNote =
    QStringLiteral("Klicken Sie auf \"Übung starten\" um die Netzwerk-Übung zu initiieren.        "
                   "Alle getätigten Einstellungen werden an die Übungsteilnehmer übermittelt.");

// Texts of the control display; the two status texts begin with a separator so they can follow the
// window title.
inline const QString kKontrollTitel = QStringLiteral("Netzwerk-Übung - Kontrollanzeige");
inline const QString kStatusAktivTitel = QStringLiteral(" - Status: aktiv");
inline const QString kStatusBeendetTitel = QStringLiteral(" - Status: beendet");
inline const QString kTeilnehmerProtokoll = QStringLiteral("Teilnehmer- Protokoll");
inline const QString kTeilnehmerProtokollHint =
    QStringLiteral("Echtzeit-Teilnehmerprotokoll anzeigen");
inline const QString kUebungsInformation = QStringLiteral("Übungs- Information");
inline const QString kUebungsInformationHint =
    QStringLiteral("Informationen zur Netzwerk-Übung anzeigen");
inline const QString kTeilnehmerHinweis =
    QStringLiteral("An den Teilnehmer-PCs muss \"Übung / An Netzwerk-Übung teilnehmen\" "
                   "aufgerufen werden, solange Sie weitere Teilnehmer zulassen.");
// Label of the admission switch, which writes or deletes the admission file.
inline const QString kZulassen = QStringLiteral("Anmeldung weiterer Teilnehmer zulassen");
inline const QString kKopieren = QStringLiteral("In Zw.abl. kopieren");
inline const QString kSpeichern = QStringLiteral("Speichern...");
inline const QString kDrucken = QStringLiteral("Drucken...");
inline const QString kKommentar = QStringLiteral("Kommentar hinzufügen...");
inline const QString kKommentarTitel =
    QStringLiteral("Kommentar zur Übungsinformation hinzufügen");
inline const QString kBestenliste = QStringLiteral("Bestenliste...");
inline const QString kBeendenSchliessen = QStringLiteral("Netz-Übung beenden und schließen");
// Titles of the dialogs for saving the participant log and the exercise information.
inline const QString kTabelleSpeichernTitel =
    QStringLiteral("Teilnehmerprotokoll in Datei speichern");
inline const QString kInfoSpeichernTitel = QStringLiteral("Übungsinformation in Datei speichern");
inline const QString kDruckTitel = QStringLiteral("Netzwerk-Übung");

// Menu items and the tool button.
inline const QString kMenuTeilnehmen = QStringLiteral("An Netzwerk-Übung &teilnehmen...");
inline const QString kMenuInitiieren = QStringLiteral("&Netzwerk-Übung initiieren...");
inline const QString kMenuBeenden = QStringLiteral("Netzwerk-Übung &beenden");
inline const QString kMenuKontrollanzeige = QStringLiteral("&Kontrollanzeige...");
inline const QString kMenuKommunikation = QStringLiteral("Netzwerk-&Kommunikation...");
inline const QString kToolTeilnehmen = QStringLiteral("Netz-Übung teilnehmen");

} // namespace lw::netz
