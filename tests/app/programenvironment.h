#pragma once

#include "support/tempfiles.h"

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace lwtest {

// The environment for starting the program as a user would, with a throw-away home:
// the user's own settings and keyring stay untouched, the screen is large enough that
// the display check does not stop the start, and the start-up log is on. Empty when the
// screen description could not be written.
inline QProcessEnvironment ProgramEnvironment(const QTemporaryDir& home)
{
    using namespace Qt::StringLiterals;
    const QString screen = home.filePath(u"screen.json"_s);
    if (writeFile(screen, R"({"screens": [{"name": "Bildschirm", "x": 0, "y": 0,
        "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
            .isEmpty())
        return {};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen:configfile="_s + screen);
    env.insert(u"HOME"_s, home.path());
    env.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u".config"_s));
    env.insert(u"XDG_DATA_HOME"_s, home.filePath(u".local/share"_s));
    // No session bus: the keyring of the user running the tests stays out of reach.
    env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path="_s + home.filePath(u"kein-bus"_s));
    env.insert(u"LERNWERK_STARTUP_LOG"_s, u"1"_s);
    return env;
}

} // namespace lwtest
