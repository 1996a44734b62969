/*
 * Works out where the program reads its sounds and help from, and where it writes its chronicle,
 * exchange, gallery, protocol, high-score and communication files. LocateProgramFolders decides
 * this from two facts: whether a share folder exists beside the program folder, and whether the
 * program folder may be written. The parameterless overload feeds it the running program's paths,
 * with IsFolderWritable as the test. WithTrailingSeparator keeps every result ready for appending
 * a file name. CreateWrittenFolders then makes the write folders, and DescribeFolders lists the
 * result.
 */
#include "programfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

namespace lw {

QString WithTrailingSeparator(const QString& path)
{
    // Example: "C:\Daten" becomes "C:\Daten\" and "/opt/lw" becomes "/opt/lw/". A mixed "C:/a\b"
    // contains a slash, so it gets "/".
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
    // Climbs until an existing entry is found. For "/home/u/neu/sub" with only "/home/u" present,
    // the answer is whether "/home/u" is a writable folder. If the nearest existing entry is a
    // plain file, the result is false.
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        // The root is its own parent, so this ends the climb when nothing on the path exists.
        if (parent == info.absoluteFilePath())
            return false; // reached the root without finding anything
        info = QFileInfo(parent);
    }
    return info.isDir() && info.isWritable();
}

ProgramFolders LocateProgramFolders(const QString& programFolder, const QString& dataFolder,
                                    const FolderWritable& writable,
                                    const QString& documentsFolder)
{
    const QString program = WithTrailingSeparator(QDir::cleanPath(programFolder));
    const QString data =
        dataFolder.isEmpty() ? QString() : WithTrailingSeparator(QDir::cleanPath(dataFolder));

    // Installed (the read-only data beside the program's folder): nothing is ever written
    // into the installation, even where it could be (as root).
    const QString shared = QDir::cleanPath(program + QStringLiteral("../share/lernwerk"));
    // Only the existence of the share folder decides this, not its content.
    const bool installed = QFileInfo(shared).isDir();
    const auto readOnly = [&](const QString& name) -> QString { return program + name + u'/'; };
    const auto written = [&](const QString& name) -> QString {
        const QString inProgram = readOnly(name);
        // Without a data folder, the program folder is used even when it cannot be written. When a
        // data folder is set, an installed program always writes below it.
        if (data.isEmpty() || (!installed && writable(inProgram)))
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

    // Installed: the read-only data beside the program's folder, the central file in
    // the system's configuration, the start in the user's documents.
    if (installed) {
        const QString share = WithTrailingSeparator(shared);
        f.Sound = share + QStringLiteral("sound/");
        f.Hilfe = share + QStringLiteral("hilfe/");
        f.ConfigIni = kSystemConfigIni;
        // Outside an installation Start stays empty, which means the program folder.
        f.Start = documentsFolder.isEmpty() ? QString()
                                            : WithTrailingSeparator(QDir::cleanPath(documentsFolder));
    }
    return f;
}

bool CreateWrittenFolders(const ProgramFolders& folders)
{
    bool all = true;
    // mkpath is evaluated before the && so that every folder is still attempted after an earlier
    // one failed.
    for (const QString* folder : {&folders.Chronik, &folders.Tauschboerse, &folders.BilderGalerie,
                                  &folders.Protokolle, &folders.Bestenlisten, &folders.Kom})
        all = QDir().mkpath(*folder) && all;
    return all;
}

ProgramFolders LocateProgramFolders()
{
    return LocateProgramFolders(QCoreApplication::applicationDirPath(),
                                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                IsFolderWritable,
                                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString DescribeFolders(const ProgramFolders& f)
{
    const std::pair<const char*, const QString*> rows[] = {
        {"Programm", &f.Programm},         {"Sound", &f.Sound},
        {"Hilfe", &f.Hilfe},               {"Chronik", &f.Chronik},
        {"Tauschboerse", &f.Tauschboerse}, {"BilderGalerie", &f.BilderGalerie},
        {"Protokolle", &f.Protokolle},     {"Bestenlisten", &f.Bestenlisten},
        {"Kom", &f.Kom},                   {"ConfigIni", &f.ConfigIni},
        {"Start", &f.Start}};
    QString out;
    // Each row gives one "Name: value" line, in the order of the table.
    for (const auto& [name, value] : rows)
        out += QString::fromLatin1(name) + QStringLiteral(": ") + *value + u'\n';
    return out;
}

} // namespace lw
