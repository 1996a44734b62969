#pragma once

#include <QString>
#include <QStringList>

// The sliding puzzle's own words.
namespace lw::texts {

inline const QString kSchiebepuzzleMenu = QStringLiteral("&Schiebepuzzle");
inline const QString kSPuzzleOptTitel = QStringLiteral("Einstellungen zum Schiebepuzzle");
inline const QString kPuzzleTeileGruppe = QStringLiteral(" Puzzle-Teile ");
inline const QStringList kPuzzleTeile{QStringLiteral(" 3 x 3"), QStringLiteral(" 4 x 4"),
                                      QStringLiteral(" 5 x 5"), QStringLiteral(" 6 x 6")};
inline const QString kAnklickbarkeitGruppe = QStringLiteral(" Anklickbarkeit ");
inline const QString kNurNachbarteile = QStringLiteral(" Nur Nachbarteile anklickbar ");
inline const QString kJedesTeil = QStringLiteral(" Jedes Teil anklickbar ");
inline const QString kSchiebepuzzleStarten = QStringLiteral("Schiebepuzzle starten");
inline const QString kSchiebepuzzleGeloest = QStringLiteral("Das Schiebepuzzle ist gelöst!");

// Refusals of a new run while one is on screen or the object editor is open; the
// exercises give the same answers.
inline const QString kUebungNochNichtBeendet =
    QStringLiteral("Die aktuelle Übung ist noch nicht beendet.\r\nWählen Sie \"Übung abbrechen\", "
                   "um die aktuelle Übung vorzeitig abzubrechen.");
inline const QString kBeschriftungseditorSchliessen =
    QStringLiteral("Bitte zuerst den Beschriftungseditor schließen.");

} // namespace lw::texts
