/*
 * Turns an opener target into a URL the desktop can open, refusing up front what the shell would
 * refuse, and passes it to QDesktopServices. HasScheme separates addresses from file names.
 * ResolveShellTarget checks that local files exist. DesktopShellOpen calls openUrl only when
 * resolution gave a URL.
 */
#include "av_shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace av {

namespace {

bool HasScheme(const QString& target)
{
    // The + needs at least one more letter before the colon, so "C:\x" is not a scheme while
    // "http:" is.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(target).hasMatch();
}

} // namespace

std::optional<QUrl> ResolveShellTarget(const QString& target, const QString& workingFolder)
{
    if (target.isEmpty())
        return std::nullopt;

    if (HasScheme(target)) {
        const QUrl url(target);
        if (!url.isValid())
            return std::nullopt;
        // A file address to a missing file fails on Windows just like a missing file name.
        if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
            return std::nullopt;
        return url;
    }

    const QFileInfo file(QDir(workingFolder).absoluteFilePath(target));
    if (!file.exists())
        return std::nullopt;
    return QUrl::fromLocalFile(file.absoluteFilePath());
}

bool DesktopShellOpen(const QString& target, const QString& workingFolder)
{
    const std::optional<QUrl> url = ResolveShellTarget(target, workingFolder);
    return url && QDesktopServices::openUrl(*url);
}

} // namespace av
