#include "platform/machinenames.h"

#include <pwd.h>
#include <QDir>
#include <QSysInfo>
#include <unistd.h>

namespace lw {

QString ComputerName()
{
    return QSysInfo::machineHostName();
}

QString LoginName()
{
    // The account database knows the login name whatever the environment says; a
    // session started without USER (a display manager, a service) still names the
    // pupil right.
    if (const passwd* account = getpwuid(getuid());
        account && account->pw_name && account->pw_name[0] != '\0')
        return QString::fromLocal8Bit(account->pw_name);
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return QDir::home().dirName();
}

} // namespace lw
