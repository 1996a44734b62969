#pragma once

#include "mainwindow/programfolders.h"

#include <QByteArrayView>
#include <QString>
#include <QTemporaryDir>

namespace lwtest {

// A throw-away installation: a program folder "prog" and a user data folder "daten"
// inside one temporary folder, every folder writable. Paths use "/" and the program
// folder ends in one.
class Installation {
public:
    bool isValid() const { return m_dir.isValid(); }
    // The temporary folder itself, without a trailing separator.
    QString root() const { return m_dir.path(); }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    QString programFolder() const { return path(QStringLiteral("prog/")); }
    lw::ProgramFolders folders() const;
    // Writes the central settings file into the program folder; false when that failed.
    bool writeConfig(QByteArrayView ini) const;

private:
    QTemporaryDir m_dir;
};

// Writes a small document with the given title to path, creating missing folders.
// Returns path, or an empty string when it could not be written.
QString writeDocument(const QString& path, const QString& titel);

} // namespace lwtest
