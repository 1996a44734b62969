#pragma once

#include <optional>
#include <QString>
#include <QUrl>

namespace av {

// What the desktop should be asked to open for `target`, or nothing when the
// Windows shell would have refused it. xdg-open reports success as soon as it
// starts, even for a file that is not there, so the refusal has to be decided here.
// An address with a scheme (two letters or more, so that "C:" stays a file name) is
// taken as it is; anything else is a file or folder name, relative names being
// resolved against `workingFolder`.
std::optional<QUrl> ResolveShellTarget(const QString& target, const QString& workingFolder);

// The shell's "open" action on the desktop; false when nothing could be opened.
bool DesktopShellOpen(const QString& target, const QString& workingFolder);

} // namespace av
