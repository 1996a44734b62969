/*
 * Holds the fixed German words of the info, progress and about windows as inline constants, so
 * every file that includes it shares one definition of each. The one message that names a file is
 * built for each path.
 */
#pragma once

#include <QString>

// The words of the info, progress and about windows.
namespace lw::texts {

inline const QString kInformation = QStringLiteral("Information");
inline const QString kDrucken = QStringLiteral("Drucken...");
inline const QString kSpeichern = QStringLiteral("Speichern...");
inline const QString kInZwischenablage = QStringLiteral("In Zwischenablage");
inline const QString kSchliessen = QStringLiteral("Schließen");
inline const QString kInfotextJob = QStringLiteral("Infotext");
inline const QString kInfotextSpeichern = QStringLiteral("Infotext in Datei speichern");

inline QString DateiNichtGeschrieben(const QString& path)
{
    // The path is put between quotes exactly as given, with no escaping.
    return QStringLiteral("Die Datei \"") + path +
           QStringLiteral("\" kann nicht geschrieben werden.");
}

inline const QString kInfo = QStringLiteral("Info");
inline const QString kOk = QStringLiteral("OK");
inline const QString kAbbrechen = QStringLiteral("Abbrechen");
// Starts with a blank so it can follow another word directly.
inline const QString kAmWhiteboard = QStringLiteral(" am Whiteboard");
// Ends with a blank so a number can be appended directly.
inline const QString kVersion = QStringLiteral("Version ");
// Who makes the program and how to reach them.
inline const QString kUeberText = QStringLiteral(
    "Lernwerk ist ein Werkzeug für den Unterricht: Lehrkräfte gestalten damit interaktive "
    "Lernmaterialien, decken Abfragefelder im Unterricht auf und zu, lassen Übungen "
    "bearbeiten und erstellen Arbeitsblätter.\n\n"
    "Lernwerk wird vom Lernwerk-Projekt als freie Software entwickelt.\n\n"
    "Fragen, Fehlerberichte und Wünsche richten Sie bitte an das Lernwerk-Projekt.\n\n"
    "Die Hilfe erreichen Sie über das Menü \"?\" und \"Inhalt\".");

} // namespace lw::texts
