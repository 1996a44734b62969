/*
 * Implements the recording sound port: every call appends one Call to calls, and played drops the
 * Stop calls to list the paths of both kinds of play.
 */
#include "recordingsound.h"

namespace lwtest {

QStringList RecordingSound::played() const
{
    QStringList paths;
    for (const Call& call : calls)
        if (call.kind != Call::Kind::Stop)
            paths.append(call.path);
    return paths;
}

void RecordingSound::playAsync(const QString& path)
{
    calls.append({Call::Kind::Async, path});
}

void RecordingSound::playSync(const QString& path)
{
    calls.append({Call::Kind::Sync, path});
}

void RecordingSound::stop()
{
    calls.append({Call::Kind::Stop, {}});
}

} // namespace lwtest
