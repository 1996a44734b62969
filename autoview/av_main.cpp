#include "av_boxes.h"
#include "av_logic.h"
#include "av_shell.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("autoview"));
    QApplication::setApplicationDisplayName(QStringLiteral("autoview"));
    QApplication::setApplicationVersion(QStringLiteral(LERNWERK_VERSION));

    // The CD's autorun entry starts us in the CD root; that is where the pages are.
    const QString workingFolder = QDir::currentPath();

    av::Ports ports;
    ports.shellOpen = [&](const QString& target) {
        return av::DesktopShellOpen(target, workingFolder);
    };
    ports.showInformation = av::ShowInformationBox;
    ports.showError = av::ShowErrorBox;
    ports.fileExists = [](const QString& path) { return QFileInfo(path).isFile(); };

    av::OpenStartPage(QApplication::arguments().mid(1), workingFolder, ports);

    // The browser runs on its own; there is nothing left for us to do, and no exit
    // code of our own to report.
    return 0;
}
