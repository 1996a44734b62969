#include "platform/machinenames.h"

#include <QDir>
#include <QSysInfo>

namespace lw {

QString ComputerName()
{
    return QSysInfo::machineHostName();
}

QString LoginName()
{
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    // Without an environment to ask, the home folder is named after the user.
    return QDir::home().dirName();
}

} // namespace lw
