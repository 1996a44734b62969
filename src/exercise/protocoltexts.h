/*
 * Gathers the German wording of the exercise protocol as inline constants of lw::texts, so every
 * translation unit shares one object per text. Protocol code builds lines by concatenation: a
 * label ending in a tab followed by its value, or a count wrapped by texts that bring their own
 * blanks. Several value groups are picked by index from option fields, so the order inside each
 * group carries the settings' meaning. Heading lines begin with a "<tit>" prefix.
 */
#pragma once

#include <QString>

// The words of the exercise protocol, its window and its files.
namespace lw::texts {

inline const QString kProtokollTitel = QStringLiteral("Übungsprotokoll");
inline const QString kKommentarTitel = QStringLiteral("Kommentar zum Übungsprotokoll hinzufügen");
// Begins with the same heading prefix that kUebungseinstellungen carries.
inline const QString kKommentarUeberschrift = QStringLiteral("<tit>Kommentar");
inline const QString kProtokollSpeichernTitel =
    QStringLiteral("Übungsprotokoll in Datei speichern");

// Buttons of the protocol window and its comment dialog.
inline const QString kProtSchliessen = QStringLiteral("Schließen");
inline const QString kProtKopieren = QStringLiteral("In Zwischenablage kopieren");
inline const QString kProtSpeichern = QStringLiteral("Speichern...");
inline const QString kProtDrucken = QStringLiteral("Drucken...");
inline const QString kProtKommentar = QStringLiteral("Kommentar hinzufügen...");
inline const QString kProtEMail = QStringLiteral("Per E-Mail versenden");
inline const QString kProtOk = QStringLiteral("OK");
inline const QString kProtAbbrechen = QStringLiteral("Abbrechen");

// Labels of the header block; each is followed by a tab and its value.
inline const QString kDatumUhrzeit = QStringLiteral("Datum/Uhrzeit (Beginn):\t");
inline const QString kTeilnehmername = QStringLiteral("Teilnehmername:\t");
inline const QString kRechnername = QStringLiteral("Rechnername:\t");
inline const QString kRechnerbenutzer = QStringLiteral("Rechnerbenutzer:\t");
inline const QString kUebungsart = QStringLiteral("Übungsart:\t");
inline const QString kKommunikationsordner = QStringLiteral("Kommunikationsordner:\t");
inline const QString kKommunikationskanal = QStringLiteral("Kommunikationskanal:\t");
// Unlike the other labels it has no tab and is written as a heading line of its own.
inline const QString kUebungseinstellungen = QStringLiteral("<tit>Übungseinstellungen");
inline const QString kTitel = QStringLiteral("Titel:\t");
inline const QString kDatei = QStringLiteral("Datei:\t");
inline const QString kDokumententyp = QStringLiteral("Dokumententyp:\t");
inline const QString kUebungsumfang = QStringLiteral("Übungsumfang:\t");
inline const QString kAbfragemodus = QStringLiteral("Abfragemodus:\t");
inline const QString kZeitlimit = QStringLiteral("Zeitlimit:\t");
inline const QString kBeiRichtig = QStringLiteral("Verhalten bei richtiger Zuordnung:\t");
inline const QString kBeiFehlversuch = QStringLiteral("Verhalten bei Fehlversuch:\t");
inline const QString kZuordnungstexte = QStringLiteral("Zuordnungstexte:\t");
inline const QString kZuordnungsziele = QStringLiteral("Zuordnungsziele (Positionen):\t");
inline const QString kAntwortmoeglichkeiten = QStringLiteral("Antwortmöglichkeiten:\t");
inline const QString kReihenfolgeFragen = QStringLiteral("Reihenfolge der Fragen:\t");
inline const QString kNotengrenzen = QStringLiteral("Notengrenzen bzgl. Gesamtleistung:\t");
inline const QString kPunktegrenzen = QStringLiteral("Punktegrenzen bzgl. Gesamtleistung:\t");

// Values of the header block.
inline const QString kKeinName = QStringLiteral("(kein Name)");
// NameOf uses this as the name of a network initiator, in place of any stored name.
inline const QString kInitiatorName = QStringLiteral("(Initiator der Netzwerk-Übung)");
inline const QString kIndividualUebung = QStringLiteral("Individual-Übung");
inline const QString kTeilnahmeNetzwerk = QStringLiteral("Teilnahme an Netzwerk-Übung");
inline const QString kInitiierteNetzwerk = QStringLiteral("Initiierte Netzwerk-Übung");
inline const QString kTeiluebungSerie = QStringLiteral("Teilübung einer Übungsserie");
// These follow the asked count directly, hence the leading blanks: "20 Abfragen (komplette Übung)"
// or "12 von 20 Abfragen (Teilwiederholung)".
inline const QString kKompletteUebung = QStringLiteral(" Abfragen (komplette Übung)");
inline const QString kVon = QStringLiteral(" von ");
inline const QString kTeilwiederholung = QStringLiteral(" Abfragen (Teilwiederholung)");

// Indexed by AbfrageModus 0 to 3 in this order; index 3, text input, also suppresses the
// assignment lines.
inline const QString kModusFrei = QStringLiteral("freie Zuordnung in beliebiger Reihenfolge");
inline const QString kModusEinzelTexte = QStringLiteral("Einzelabfrage Texte/Bilder");
inline const QString kModusEinzelPositionen = QStringLiteral("Einzelabfrage Positionen");
inline const QString kModusTexteingabe = QStringLiteral("Texteingabe");
// kNeinMitUhr, kJa and kNeinOhneUhr match Zeitlimit 0, 1 and 2; kJa ends in ", " because the
// limit's duration follows it.
inline const QString kNeinMitUhr = QStringLiteral("nein, mit Uhr");
inline const QString kJa = QStringLiteral("ja, ");
inline const QString kNeinOhneUhr = QStringLiteral("nein, ohne Uhr");
// The unit texts carry blanks on both sides, except "Sek.", which ends every duration, so numbers
// and units join to "2 Min. 5 Sek.".
inline const QString kStd = QStringLiteral(" Std. ");
inline const QString kMin = QStringLiteral(" Min. ");
inline const QString kSek = QStringLiteral(" Sek.");

// Indexed by ZuordnungRichtig 0 to 2.
inline const QString kRichtigBeschriftung = QStringLiteral("Beschriftung einblenden");
inline const QString kRichtigHaekchen = QStringLiteral("grünes Häkchen setzen");
inline const QString kRichtigKeine = QStringLiteral("keine Richtig-Rückmeldung");
// Indexed by ZuordnungFalsch 0 to 2 for document types 0, 1 and 6.
inline const QString kFalschBeliebig = QStringLiteral("beliebig viele Zuordnungsversuche erlaubt");
inline const QString kFalschKreuz =
    QStringLiteral("rotes Kreuz setzen, keine erneute Zuordnung an dieser Position");
inline const QString kFalschKeine =
    QStringLiteral("keine Falsch-Rückmeldung, keine erneute Zuordnung an dieser Position");
// Index 0 of the assignment text order, and also the given answer order of kDokTypEinzelfragen.
inline const QString kAlphabetischGeordnet = QStringLiteral("alphabetisch geordnet");
// Shared as the mixed choice of assignment texts, answers and question order.
inline const QString kZufaelligGemischtKlein = QStringLiteral("zufällig gemischt");
// With kZufaelligNummeriertKlein and kFragezeichenZiele, indexed by Zuordnungsziele 0 to 2.
inline const QString kGeordnetNummeriertKlein = QStringLiteral("geordnet nummeriert");
inline const QString kZufaelligNummeriertKlein = QStringLiteral("zufällig gemischt nummeriert");
inline const QString kFragezeichenZiele = QStringLiteral("Fragezeichen");
// For document types 2 and 3, ZuordnungFalsch picks one of these three, in this order.
inline const QString kFragenWiederholen =
    QStringLiteral("solange wiederholen, bis jede Frage richtig beantwortet wurde");
inline const QString kFragenEinmal = QStringLiteral("jede Frage nur einmal stellen");
inline const QString kFragenOhneRueckmeldung =
    QStringLiteral("keine Falsch-Rückmeldung, jede Frage nur einmal stellen");
// Index 0 of the answer order for the type other than kDokTypEinzelfragen, and the question order
// whenever Zuordnungsziele is 0.
inline const QString kWieVorgegebenGeordnet = QStringLiteral("wie vorgegeben geordnet");

// Files written from the protocol.
inline const QString kNichtFuerEMail = QStringLiteral(
    "Das Übungsprotokoll konnte nicht für den E-Mail-Versand zwischengespeichert werden. "
    "Überprüfen Sie die Einstellungen unter \"Optionen | Ordner für Protokolle und "
    "Bestenlisten\".");
// kNichtFuerEMail and kNichtAutomatisch are the consequences ProtocolWriteError appends after a
// blank line, when the mail copy or the automatic save could not be written.
inline const QString kNichtAutomatisch = QStringLiteral(
    "Das Übungsprotokoll konnte nicht automatisch gespeichert werden. Überprüfen Sie die "
    "Einstellungen unter \"Optionen / Ordner für Protokolle und Bestenlisten\".");

// The message handed to the mail program.
inline const QString kProtokollBetreff = QStringLiteral("Lernwerk-Übungsprotokoll");
// Ends in CR LF itself; the document text is instead followed by the file name and then CR LF in
// ProtocolMailBody.
inline const QString kProtokollSerieText =
    QStringLiteral("Anbei Lernwerk-Übungsprotokoll zur Übungsserie\r\n");
inline const QString kProtokollDokumentText =
    QStringLiteral("Anbei Lernwerk-Übungsprotokoll zu Themendokument: ");

} // namespace lw::texts
