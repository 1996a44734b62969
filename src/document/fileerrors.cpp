/*
 * Builds the program's general file messages in German, each quoting the path in double quotes;
 * the unreadable and unwritable ones add their possible causes as dash lines joined by CR LF.
 */
#include "fileerrors.h"

namespace lw {

QString FileMissingMessage(const QString& path)
{
    return QStringLiteral("Die Datei \"") + path + QStringLiteral("\" existiert nicht.");
}

QString FileUnreadableMessage(const QString& path)
{
    // For the path a.lwd the text begins Die Datei "a.lwd" kann nicht gelesen werden, followed by
    // three cause lines.
    return QStringLiteral("Die Datei \"") + path +
           QStringLiteral("\" kann nicht gelesen werden. Mögliche Ursachen:\r\n"
                          "- Datei existiert nicht\r\n"
                          "- Ungültiges Dateiformat\r\n"
                          "- Fehlende Lesezugriffsberechtigung im Netzwerk");
}

QString FileUnwritableMessage(const QString& path)
{
    return QStringLiteral("Die Datei \"") + path +
           QStringLiteral("\" kann nicht geschrieben werden. Mögliche Ursachen:\r\n"
                          "- Ungültiger Ordner oder Dateiname\r\n"
                          "- Fehlende Schreibzugriffsberechtigung im Netzwerk");
}

} // namespace lw
