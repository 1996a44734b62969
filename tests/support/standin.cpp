/*
 * Keeps a temporary folder of executable scripts at the front of PATH. The constructor saves PATH
 * and prefixes it, and the destructor restores it. add writes scripts into the folder, and
 * addLogging builds a shell script that appends its arguments to a log.
 */
#include "support/standin.h"

#include "support/tempfiles.h"

#include <QFile>

namespace lwtest {

StandInPrograms::StandInPrograms()
    : m_oldPath(qgetenv("PATH"))
{
    qputenv("PATH", m_dir.path().toLocal8Bit() + ':' + m_oldPath);
}

StandInPrograms::~StandInPrograms()
{
    qputenv("PATH", m_oldPath);
}

bool StandInPrograms::add(const QString& name, QByteArrayView script)
{
    const QString path = writeFile(m_dir.filePath(name), script);
    return !path.isEmpty() &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool StandInPrograms::addLogging(const QString& name, const QString& log, int exitCode)
{
    // printf '%s\n' writes each argument verbatim and ends it with a line break, even when the
    // argument starts with a dash or holds backslashes.
    QByteArray script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '";
    script += QFile::encodeName(log);
    script += "'\nexit " + QByteArray::number(exitCode) + '\n';
    return add(name, script);
}

} // namespace lwtest
