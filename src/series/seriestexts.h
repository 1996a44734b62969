/*
 * Keeps the series' user-facing German texts as shared constants, together with the function that
 * builds the end-of-part message from them.
 */
#pragma once

#include <QString>

// The exercise series' own words, in one place.
namespace lw::seriestexts {

// Shown for every structural failure while a package is read.
inline const QString kUngueltigesFormat = QStringLiteral("Ungültiges Dateiformat.");
// Stands in for an empty document title when a folder is read.
inline const QString kOhneTitel = QStringLiteral("(ohne Titel)");
inline const QString kStandardTitel = QStringLiteral("Titel der Übungsserie");
inline const QString kKeineDokumente = QStringLiteral(
    "Es wurden noch keine Lernwerk-Dokumente für die Übungs-Serie ausgewählt.");
inline const QString kOrdnerUngueltig =
    QStringLiteral("Der angegebene Ordner für die Übungsserie ist ungültig.");
inline const QString kUebungLaeuft = QStringLiteral(
    "Die aktuelle Übung ist noch nicht beendet.\r\nWählen Sie \"Übung abbrechen\", um die "
    "aktuelle Übung vorzeitig abzubrechen.");
inline const QString kBeschriftungseditorSchliessen =
    QStringLiteral("Bitte zuerst den Beschriftungseditor schließen.");
// Ends with a blank line; SeriesStartQuestion appends the title and information after it.
inline const QString kStartFrage =
    QStringLiteral("Die Übungs-Serie wird jetzt gestartet. Fortfahren?\r\n\r\n");
// Starts with a line break, as PartEndedMessage appends it directly to its sentence.
inline const QString kNaechsteTeiluebung =
    QStringLiteral("\r\nMit Klick auf OK startet die nächste Teilübung.");
// Two file dialog filters, separated by ";;".
inline const QString kPaketFilter = QStringLiteral(
    "Lernwerk-Übungs-Serien-Paket (*.lwusp);;Alle Dateien (*)");
inline const QString kPaketOeffnen = QStringLiteral("Lernwerk-Übungs-Serien-Paket öffnen");
inline const QString kPaketErstellen = QStringLiteral("Übungs-Serien-Paket erstellen");

// "Teilübung Nr. 1 von 3 ist beendet." and, while parts remain, the hint on OK.
QString PartEndedMessage(int finishedPart, int partCount);

} // namespace lw::seriestexts
