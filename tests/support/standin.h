#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QTemporaryDir>

namespace lwtest {

// Desktop programs (xdg-open, xdg-email) played by shell scripts: a folder of its own is
// put in front of PATH for as long as the object lives, and the old PATH comes back
// afterwards.
class StandInPrograms {
public:
    StandInPrograms();
    ~StandInPrograms();
    StandInPrograms(const StandInPrograms&) = delete;
    StandInPrograms& operator=(const StandInPrograms&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    // Writes an executable script under name; false when that failed.
    bool add(const QString& name, QByteArrayView script);
    // A script that writes each argument on a line of its own to log and ends with
    // exitCode.
    bool addLogging(const QString& name, const QString& log, int exitCode);

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

} // namespace lwtest
