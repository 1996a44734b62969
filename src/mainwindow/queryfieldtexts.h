#pragma once

#include <QString>

// The main window's own words for covering, numbering, links and the cover sheet.
namespace lw::texts {

// Menu items, tool bar buttons (object name, caption where it differs) and hints.
inline const QString kAlleAbdecken = QStringLiteral("Alle Abfragefelder &abdecken");
inline const QString kAlleAbdeckenHinweis = QStringLiteral("Alle Abfragefelder abdecken");
inline const QString kAlleAufdecken = QStringLiteral("Alle Abfragefelder auf&decken");
inline const QString kAlleAufdeckenKnopf = QStringLiteral("Lösung");
inline const QString kAlleAufdeckenHinweis = QStringLiteral("Alle Abfragefelder aufdecken");
inline const QString kNummerGeordnet = QStringLiteral("&Geordnet");
inline const QString kNummerGeordnetHinweis = QStringLiteral("Abfragefelder geordnet nummerieren");
inline const QString kNummerZufaellig = QStringLiteral("&Zufällig");
inline const QString kNummerZufaelligHinweis = QStringLiteral("Abfragefelder zufällig nummerieren");
inline const QString kNummerFragezeichen = QStringLiteral("&Fragezeichen");
inline const QString kNummerFragezeichenKnopf = QStringLiteral("?");
inline const QString kNummerFragezeichenHinweis = QStringLiteral("Abfragefelder mit Fragezeichen");
inline const QString kAbdeckblattEin = QStringLiteral("Abdeckblatt &einblenden");
inline const QString kAbdeckblattAus = QStringLiteral("Abdeckblatt aus&blenden");
inline const QString kAbdeckerHinweis =
    QStringLiteral("verschiebbares Abdeckblatt ein-/ausblenden");

inline const QString kPasswortFalsch = QStringLiteral("Das Passwort ist falsch.");

inline QString DateiExistiertNicht(const QString& path)
{
    return QStringLiteral("Die Datei \"") + path + QStringLiteral("\" existiert nicht.");
}

inline QString LinkNichtOeffenbar(const QString& target)
{
    return QStringLiteral("Die Datei oder Internet-Adresse \"") + target +
           QStringLiteral("\" kann nicht geöffnet werden.");
}

// The link password dialog; its caption and field are the picture password dialog's.
inline const QString kLinkPasswortInfo =
    QStringLiteral("Diese Verknüpfung ist passwort-geschützt. Um den Inhalt anzusehen, wird das "
                   "Passwort benötigt.");

} // namespace lw::texts
