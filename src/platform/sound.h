#pragma once

#include <QString>

namespace lw {

// Plays WAV files for the exercise feedback. A file that is missing, unreadable or no
// WAV, or a computer without a sound device, gives silence: no message, no exception and
// no wait longer than the sound itself. Whether a file is there is the caller's question.
class Sound {
public:
    virtual ~Sound();
    // Stops any sound that still plays and starts path; returns at once.
    virtual void playAsync(const QString& path) = 0;
    // Stops any sound that still plays and plays path to its end before returning.
    virtual void playSync(const QString& path) = 0;
    virtual void stop() = 0;
};

// For programs and tests that must stay quiet.
class SilentSound final : public Sound {
public:
    void playAsync(const QString&) override {}
    void playSync(const QString&) override {}
    void stop() override {}
};

// The playing time of a PCM WAV file in milliseconds (rounded up), or -1 when the file
// cannot be read or is no RIFF/WAVE file with a PCM format and a data chunk. A data
// chunk that claims more bytes than the file holds counts with the bytes present.
qint64 WavDurationMs(const QString& path);

} // namespace lw
