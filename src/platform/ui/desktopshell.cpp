#include "desktopshell.h"

#include "platform/xdgopen.h"

#include <QFileInfo>

namespace lw {

QUrl DesktopShell::ResolveTarget(const QString& target)
{
    if (target.isEmpty())
        return {};
    const QUrl url(target);
    // A scheme of two or more letters is an address; "C:" would be a drive.
    if (url.isValid() && url.scheme().size() >= 2) {
        if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
            return {};
        return url;
    }
    // The desktop reports success as soon as its helper starts, so a missing file
    // is caught here, as the shell of other systems would.
    if (!QFileInfo::exists(target))
        return {};
    return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

bool DesktopShell::open(const QString& target)
{
    const QUrl url = ResolveTarget(target);
    return url.isValid() && XdgOpen().open(url);
}

} // namespace lw
