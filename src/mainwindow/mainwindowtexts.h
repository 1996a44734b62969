/*
 * Holds the main window's fixed German user texts for start-up, the file commands, mail sending
 * and shutdown. The constants are inline variables, so the program has one definition of each. The
 * functions splice a path, a file name or numbers into a fixed message and build a new QString on
 * each call. Line breaks inside the texts are written as "\r\n" pairs and are shown as they stand.
 */
#pragma once

#include <QString>

// The main window's own words for start-up, the file commands and shutdown.
namespace lw::texts {

inline const QString kProduktTitel = QStringLiteral("Lernwerk");
inline const QString kUntertitel = QStringLiteral("Interaktive Lernmaterialien");

// There are two variants of the abort question, one for an ordinary exercise and one for an
// unsolved sliding puzzle. Both end with the same question.
inline const QString kUebungAbbrechen =
    QStringLiteral("Die aktuelle Übung ist noch nicht beendet.\r\nÜbung wirklich abbrechen?");
inline const QString kPuzzleAbbrechen = QStringLiteral(
    "Das aktuelle Schiebepuzzle ist noch nicht gelöst.\r\nÜbung wirklich abbrechen?");
inline const QString kAktuellesSpeichern = QStringLiteral("Aktuelles Dokument speichern?");

// The path is inserted between quotation marks exactly as given.
inline QString AenderungenSpeichern(const QString& path)
{
    return QStringLiteral("Änderungen im aktuellen Dokument unter \"") + path +
           QStringLiteral("\" speichern?");
}

// Sending the current document by mail.
inline const QString kMailBetreff = QStringLiteral("Lernwerk-Dokument");
inline const QString kMailErstSpeichern = QStringLiteral(
    "Das aktuelle Dokument muss zunächst gespeichert werden, um es per E-Mail zu versenden.");
inline const QString kMailFormTitel = QStringLiteral("Dokument per E-Mail versenden");
inline const QString kMailMenue = QStringLiteral("Per E-&Mail versenden...");

inline const QString kGrafikmodusAnfang = QStringLiteral(
    "Ungeeigneter Grafikmodus! (Windows-Systemsteuerung / Eigenschaften von Anzeige)\r\n\r\n"
    "Für dieses Programm sollte ein Grafikmodus mit einer Auflösung von mindestens 1024 x 768 "
    "Pixel (Bildpunkte) und einer Farbtiefe von mindestens 16 Bit (High Color) eingestellt "
    "sein. \r\nAktuelle Einstellungen:\r\n- Auflösung: ");

// Appends the current screen mode to the fixed warning head. For example, 800, 600 and 8 give "800
// x 600 Pixel", then a line "- Farbtiefe: 8 Bit", then an empty line, then the question whether to
// start anyway.
inline QString GrafikmodusWarnung(int width, int height, int depth)
{
    return kGrafikmodusAnfang + QString::number(width) + QStringLiteral(" x ") +
           QString::number(height) + QStringLiteral(" Pixel") + QStringLiteral("\r\n") +
           QStringLiteral("- Farbtiefe: ") + QString::number(depth) + QStringLiteral(" Bit") +
           QStringLiteral("\r\n") + QStringLiteral("\r\n") +
           QStringLiteral("Programm trotzdem starten?");
}

// Runs of "\r\n" pairs leave blank lines between three hints: how to open a document, how to
// create one, and how to start a new board sheet.
inline const QString kStartPanelText = QStringLiteral(
    "Um ein Lernwerk-Dokument anzuzeigen,\r\n\r\nrufen Sie das Menü \"Themenauswahl\" oder "
    "\"Datei / Öffnen\" auf.\r\n\r\n\r\n\r\nUm ein neues Dokument anzulegen, verwenden Sie das "
    "Menü \"Autorenfunktion\".\r\n\r\n\r\n\r\nFür einen neuen Tafelanschrieb\r\n\r\nklicken Sie "
    "auf den Knopf \"Neues Blatt\" (rechts bei Tafelanschrieb).\r\n");

// The target is quoted as given, inside a message that says a web browser is needed to view it.
inline QString BrowserFehlt(const QString& target)
{
    return QStringLiteral("Die Datei \"") + target +
           QStringLiteral("\" kann nicht geöffnet werden. Sie benötigen einen Webbrowser "
                          "(z.B. Internet Explorer) um dieses Dokument anzusehen.");
}

inline const QString kDialogOeffnen = QStringLiteral("Dokument öffnen");
inline const QString kDialogSpeichernUnter = QStringLiteral("Dokument speichern unter");
// The file filter of both document dialogs, in the dialogs' own notation.
inline const QString kDokumentFilter =
    QStringLiteral("Lernwerk-Dokument (*.lwd);;VQN-Dokument (*.vqn);;Alle Dateien (*)");

inline const QString kOhneTitel = QStringLiteral("(ohne Titel)");

} // namespace lw::texts
