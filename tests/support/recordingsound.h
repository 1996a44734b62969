#pragma once

#include "platform/sound.h"

#include <QList>
#include <QString>

namespace lwtest {

// Records what the program asked the sound output to do, in order.
class RecordingSound final : public lw::Sound {
public:
    struct Call {
        enum class Kind { Async, Sync, Stop };
        Kind kind;
        QString path; // empty for Stop

        bool operator==(const Call&) const = default;
    };

    QList<Call> calls;

    // The files played, in order, whether waited for or not.
    QStringList played() const;

    void playAsync(const QString& path) override;
    void playSync(const QString& path) override;
    void stop() override;
};

} // namespace lwtest
