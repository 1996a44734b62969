#include "programfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lw {

QString WithTrailingSeparator(const QString& path)
{
    if (path.isEmpty() || path.endsWith(u'/') || path.endsWith(u'\\'))
        return path;
    // A path written the Windows way (a central file shared with Windows machines)
    // keeps its style.
    const bool windowsStyle = path.contains(u'\\') && !path.contains(u'/');
    return path + (windowsStyle ? u'\\' : u'/');
}

bool IsFolderWritable(const QString& folder)
{
    QFileInfo info(QDir::cleanPath(QDir(folder).absolutePath()));
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath())
            return false; // reached the root without finding anything
        info = QFileInfo(parent);
    }
    return info.isDir() && info.isWritable();
}

ProgramFolders LocateProgramFolders(const QString& programFolder, const QString& dataFolder,
                                    const FolderWritable& writable)
{
    const QString program = WithTrailingSeparator(QDir::cleanPath(programFolder));
    const QString data =
        dataFolder.isEmpty() ? QString() : WithTrailingSeparator(QDir::cleanPath(dataFolder));

    const auto readOnly = [&](const QString& name) -> QString { return program + name + u'/'; };
    const auto written = [&](const QString& name) -> QString {
        const QString inProgram = readOnly(name);
        if (data.isEmpty() || writable(inProgram))
            return inProgram;
        return data + name + u'/';
    };

    ProgramFolders f;
    f.Programm = program;
    f.Sound = readOnly(QStringLiteral("sound"));
    f.Hilfe = readOnly(QStringLiteral("hilfe"));
    f.Chronik = written(QStringLiteral("chronik"));
    f.Tauschboerse = written(QStringLiteral("tauschboerse"));
    f.BilderGalerie = written(QStringLiteral("bildergalerie"));
    f.Protokolle = written(QStringLiteral("protokolle"));
    f.Bestenlisten = written(QStringLiteral("bestenlisten"));
    f.Kom = written(QStringLiteral("kom"));
    f.ConfigIni = program + QStringLiteral("config.ini");
    return f;
}

bool CreateWrittenFolders(const ProgramFolders& folders)
{
    bool all = true;
    for (const QString* folder : {&folders.Chronik, &folders.Tauschboerse, &folders.BilderGalerie,
                                  &folders.Protokolle, &folders.Bestenlisten, &folders.Kom})
        all = QDir().mkpath(*folder) && all;
    return all;
}

ProgramFolders LocateProgramFolders()
{
    return LocateProgramFolders(QCoreApplication::applicationDirPath(),
                                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                IsFolderWritable);
}

} // namespace lw
