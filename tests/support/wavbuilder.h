#pragma once

#include <QByteArray>

namespace lwtest {

// The bytes of a PCM WAV file: a RIFF header, a "fmt " chunk and a data chunk holding a
// quiet square wave of the given length. Written byte by byte here, so a test of the
// WAV reading does not depend on the code under test.
struct WavShape {
    int sampleRate = 8000;
    int channels = 1;
    int bitsPerSample = 16;
    int milliseconds = 100;
    // An extra chunk ("LIST", odd length, so padded) between the format and the data.
    bool listChunkBeforeData = false;
};

QByteArray wavBytes(const WavShape& shape);

} // namespace lwtest
