#pragma once

#include "platform/shell.h"

#include <QUrl>

namespace lw {

// Opens targets with the desktop's default handler through xdg-open; a target it has
// no handler for is a failure the caller reports.
class DesktopShell final : public Shell {
public:
    bool open(const QString& target) override;

    // The URL handed to the desktop: web addresses as they are, everything else as a
    // local file that must exist. An invalid URL when the target cannot be opened.
    static QUrl ResolveTarget(const QString& target);
};

} // namespace lw
