/*
 * Holds the fixed German captions of the exercise option dialogs as inline constants, so every
 * translation unit shares one instance of each. They cover window titles, buttons, group captions
 * and the labels of the radio choices. Leading and trailing spaces are part of several captions
 * and belong to the displayed text.
 */
#pragma once

#include <QString>

// The words of the four exercise option dialogs.
namespace lw::texts {

// The title of the UebOpt dialog, which serves assignment, cloze and crossword.
inline const QString kUebOptTitel =
    QStringLiteral("Übungseinstellungen für Text-Bild- / Bild-Text-Zuordnung und Lückentext");
// The title of the UebOptFragen dialog, for single questions and multiple choice.
inline const QString kUebOptFragenTitel =
    QStringLiteral("Übungseinstellungen für Einzelfragen und Multiple-Choice-Fragen");
// The titles of the cluster dialog and of the cross-assignment dialog.
inline const QString kUebOptKorbTitel = QStringLiteral("Übungseinstellungen für Cluster-Übung");
inline const QString kUebOptKreuzTitel =
    QStringLiteral("Übungseinstellungen für Über-Kreuz-Zuordnung");

// Button captions; the options dialogs return true from runOptionDialog when kUebungStarten is
// chosen.
inline const QString kUebungStarten = QStringLiteral("Übung starten");
inline const QString kAbbrechenBtn = QStringLiteral("Abbrechen");
// The caption of the check box whose value OptionDialogMemory keeps as DialogVorJederUebung.
inline const QString kDialogVorJederUebung =
    QStringLiteral(" Dieses Dialogfenster vor jeder Übung anzeigen ");
inline const QString kErweitert = QStringLiteral("Erweitert...");
// A note that typing mode offers no further options.
inline const QString kTexteingabeHinweis =
    QStringLiteral("Beim Abfragemodus \"Texteingabe\" sind keine weiteren Optionen verfügbar.");
inline const QString kAnzZeichenVorgeben =
    QStringLiteral("Anzahl der Zeichen im Eingabefeld vorgeben <?>");
// A message that the settings cannot be changed while an exercise runs.
inline const QString kWaehrendUebung =
    QStringLiteral("Die Übungseinstellungen können nicht während der Übung geändert werden.");

// Group captions.
inline const QString kAbfrageModusGruppe = QStringLiteral(" Abfragemodus ");
inline const QString kZeitlimitGruppe = QStringLiteral(" Zeitlimit ");
inline const QString kRichtigGruppe = QStringLiteral(" Bei richtiger Zuordnung ");
inline const QString kFalschGruppe = QStringLiteral(" Bei falscher Zuordnung ");
inline const QString kZuordnungstexteGruppe = QStringLiteral(" Zuordnungstexte ");
inline const QString kZuordnungszieleGruppe = QStringLiteral(" Zuordnungsziele (Positionen) ");
inline const QString kRueckmeldungGruppe = QStringLiteral(" Rückmeldung richtig / falsch ");
inline const QString kFragenAbfrageGruppe = QStringLiteral(" Abfragemodus ");
inline const QString kAntwortenGruppe = QStringLiteral(" Reihenfolge der Antworten ");
inline const QString kFragenGruppe = QStringLiteral(" Reihenfolge der Fragen ");

// The labels of the AbfrageModus values 0 to 3: free, one card at a time, one position at a time,
// typing.
inline const QString kFreieZuordnung = QStringLiteral(" Freie Zuordnung ");
inline const QString kEinzelTexte = QStringLiteral(" Einzelabfrage Texte/Bilder ");
inline const QString kEinzelPositionen = QStringLiteral(" Einzelabfrage Positionen ");
inline const QString kTexteingabe = QStringLiteral(" Texteingabe ");

// The labels of the Zeitlimit values 0, 1 and 2: clock counting up, countdown, no clock.
inline const QString kMitUhr = QStringLiteral("Ohne Zeitlimit, mit Uhr");
inline const QString kMitZeitlimit = QStringLiteral("Mit Zeitlimit:");
inline const QString kOhneUhr = QStringLiteral("Ohne Zeitlimit, ohne Uhr");
inline const QString kMinuten = QStringLiteral("Min.");
inline const QString kSekunden = QStringLiteral("Sek.");

// The labels of ZuordnungRichtig 0 and 1.
inline const QString kBeschriftungEinblenden = QStringLiteral("Beschriftung einblenden");
inline const QString kHaekchenSetzen = QStringLiteral("Grünes Häkchen setzen");
// The labels of ZuordnungFalsch 0 and 1 for the assignment types.
inline const QString kBeliebigVieleVersuche =
    QStringLiteral("Beliebig viele Zuordnungsversuche erlaubt");
inline const QString kKeineErneuteZuordnung =
    QStringLiteral("Rotes Kreuz setzen, keine erneute Zuordnung an dieser Position");
// The labels of Zuordnungstexte 0 and 1.
inline const QString kAlphabetisch = QStringLiteral("Alphabetisch geordnet");
inline const QString kZufaelligGemischt = QStringLiteral("Zufällig gemischt");
// The labels of Zuordnungsziele 0, 1 and 2.
inline const QString kGeordnetNummeriert = QStringLiteral("Geordnet nummeriert");
inline const QString kZufaelligNummeriert = QStringLiteral("Zufällig gemischt nummeriert");
inline const QString kFragezeichen = QStringLiteral("Fragezeichen");
// The labels of RiFaRueckmeldung 0 and 1.
inline const QString kSofort = QStringLiteral(" sofort bei jeder Zuordnung ");
inline const QString kAmEnde = QStringLiteral(" erst am Ende der Übung ");

// The question-type labels of ZuordnungFalsch 0 and 1: repeat until right, or ask once.
inline const QString kSolangeWiederholen =
    QStringLiteral("Solange wiederholen, bis jede Frage richtig beantwortet wurde");
inline const QString kNurEinmal = QStringLiteral("Jede Frage nur einmal stellen");
// The order-0 labels of the answer and question groups.
inline const QString kWieVorgegebenAntworten =
    QStringLiteral("Alphabetisch / Wie vorgegeben geordnet");
inline const QString kWieVorgegeben = QStringLiteral("Wie vorgegeben geordnet");

} // namespace lw::texts
