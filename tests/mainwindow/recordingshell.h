#pragma once

#include "platform/shell.h"

#include <QStringList>

namespace lwtest {

// Records the targets handed to the desktop's "open" and answers with a fixed result.
class RecordingShell final : public lw::Shell {
public:
    QStringList opened;
    bool result = true;

    bool open(const QString& target) override
    {
        opened.append(target);
        return result;
    }
};

} // namespace lwtest
