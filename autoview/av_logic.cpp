/*
 * Decides what one run of the opener does. It takes the target from the arguments or from a start
 * page found in the working folder, then opens it through the injected ports, or shows the about
 * text or the open-failed text. Every outside effect goes through Ports, so OpenStartPage touches
 * neither the desktop nor the file system itself.
 */
#include "av_logic.h"

#include <QDir>

namespace av {

QString AboutText()
{
    return QStringLiteral("Programm zum automatischen Öffnen von HTML-Dateien per Webbrowser "
                          "beim Einlegen einer CD. \n") +
           QStringLiteral("Version ") + QStringLiteral(LERNWERK_VERSION);
}

QString OpenFailedText(const QString& target)
{
    return QStringLiteral("Die Datei \"") + target +
           QStringLiteral("\" kann nicht geöffnet werden. Sie benötigen einen Webbrowser "
                          "(z.B. Internet Explorer) um dieses Dokument anzusehen.");
}

QString ChooseTarget(const QStringList& arguments, const QString& workingFolder,
                     const std::function<bool(const QString& path)>& fileExists)
{
    // An empty first argument counts as none, as an autorun entry with a blank
    // parameter should still find the start page.
    if (!arguments.isEmpty() && !arguments.first().isEmpty())
        return arguments.first();

    const QDir folder(workingFolder);
    // Order matters: index.html wins when both exist. The bare name is returned, so the shell
    // later resolves it against the working folder again.
    for (const QString& name : {QStringLiteral("index.html"), QStringLiteral("info.html")}) {
        if (fileExists(folder.filePath(name)))
            return name;
    }
    return {};
}

void OpenStartPage(const QStringList& arguments, const QString& workingFolder, const Ports& ports)
{
    const QString target = ChooseTarget(arguments, workingFolder, ports.fileExists);
    if (target.isEmpty()) {
        ports.showInformation(AboutText());
        return;
    }
    if (!ports.shellOpen(target))
        ports.showError(OpenFailedText(target));
}

} // namespace av
