/*
 * Fixed German captions and messages of the object editor, kept as inline constants so that every
 * file including them shares a single instance of each string.
 */
#pragma once

#include <QString>

namespace lw::texts {

inline const QString kObjEditCaption = QStringLiteral("Beschriftungs- und Bildobjekte bearbeiten");
inline const QString kNurLernansicht =
    QStringLiteral("Beschriftungen können nur in der Lernansicht bearbeitet werden.");
inline const QString kLinkDateiWaehlen = QStringLiteral("Zu verknüpfende Datei auswählen");
inline const QString kLinkDokWaehlen =
    QStringLiteral("Zu verknüpfendes Lernwerk-Dokument auswählen");
inline const QString kUngueltigeErweiterung =
    QStringLiteral("Öffnen fehlgeschlagen wegen ungültiger Dateinamenserweiterung.");

} // namespace lw::texts
