#pragma once

#include <functional>
#include <QString>

namespace lw {

// The folders the program works with. Every folder is held with a trailing path
// separator so that a file name can simply be appended.
struct ProgramFolders {
    QString Programm; // the folder of the program file
    QString Sound;
    QString Hilfe;
    QString Chronik;
    QString Tauschboerse;
    QString BilderGalerie;
    QString Protokolle;
    QString Bestenlisten;
    QString Kom;
    QString ConfigIni; // the central settings file, a file in the program folder
    // Where the topic menu starts when no "Themenordner" is set: empty for the program
    // folder; an installed program starts in the user's documents folder.
    QString Start;

    bool operator==(const ProgramFolders&) const = default;
};

// Whether the program may create and write files in a folder.
using FolderWritable = std::function<bool(const QString& folder)>;

// The central settings file of an installed program.
inline const QString kSystemConfigIni = QStringLiteral("/etc/lernwerk/config.ini");

// The folders below programFolder. An installed program (one with "../share/lernwerk/"
// beside its folder, wherever the installation's root is) reads sounds and help from
// there, the central file from kSystemConfigIni and starts in documentsFolder. A folder
// the program writes to (chronicle,
// exchange downloads, gallery, protocols, high scores, network communication) that is
// not writable there - an installation the user may not change - moves to the same
// subfolder of dataFolder. Sounds, help and the central file are only read and stay.
// Nothing is created here; see CreateWrittenFolders.
ProgramFolders LocateProgramFolders(const QString& programFolder, const QString& dataFolder,
                                    const FolderWritable& writable,
                                    const QString& documentsFolder = {});

// The folders one per line, for LERNWERK_STARTUP_LOG.
QString DescribeFolders(const ProgramFolders& folders);

// Creates the folders the program writes to, with their parents, where they are missing,
// so that a fresh installation has them before the first protocol or high-score list
// (and the folder dialog finds its own defaults). Writers still create a folder the user
// chose when they first need it. False when one could not be created.
bool CreateWrittenFolders(const ProgramFolders& folders);

// The folders of the running program: the folder of the executable and the user's
// application data folder, checked with IsFolderWritable.
ProgramFolders LocateProgramFolders();

// A folder is writable when it exists and may be written, or, when it does not exist
// yet, when its nearest existing parent may be written (so it can be created).
bool IsFolderWritable(const QString& folder);

// path with a trailing separator: "\" for a path that uses only backslashes, "/"
// otherwise. An empty path stays empty, and one that already ends in "/" or "\" is left
// as it is.
QString WithTrailingSeparator(const QString& path);

} // namespace lw
