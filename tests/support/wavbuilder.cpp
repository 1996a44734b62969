/*
 * Writes a PCM WAV file in memory. The samples are built first, so that their size is known. The
 * format chunk, the optional LIST chunk and the data chunk follow. The RIFF header, whose size
 * counts everything after it, is put in front last.
 */
#include "wavbuilder.h"

#include <QtEndian>

namespace lwtest {

namespace {

// Appends the value as two little-endian bytes, the byte order that RIFF uses.
void u16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void u32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

QByteArray wavBytes(const WavShape& shape)
{
    const int bytesPerSample = shape.bitsPerSample / 8;
    const int blockAlign = shape.channels * bytesPerSample;
    // Frames are rounded down; 8000 Hz for 100 ms gives 800 frames. The 64-bit product keeps rate
    // × milliseconds from overflowing.
    const qint64 frames = qint64(shape.sampleRate) * shape.milliseconds / 1000;

    QByteArray samples;
    for (qint64 frame = 0; frame < frames; ++frame) {
        // The level flips every 20 frames, which makes a square wave with a 40-frame period.
        const bool high = (frame / 20) % 2 == 0;
        for (int channel = 0; channel < shape.channels; ++channel) {
            // 8-bit PCM is unsigned, and the cast to quint16 keeps the two's-complement bit
            // pattern of -2000.
            if (bytesPerSample == 1)
                samples.append(char(high ? 0x90 : 0x70)); // unsigned around 0x80
            else
                u16(samples, quint16(high ? 2000 : -2000));
        }
    }

    QByteArray body("WAVE");
    body.append("fmt ");
    u32(body, 16);
    u16(body, 1); // PCM
    u16(body, quint16(shape.channels));
    u32(body, quint32(shape.sampleRate));
    // The byte rate is sampleRate × blockAlign, for example 8000 × 2 = 16000 for mono 16-bit.
    u32(body, quint32(shape.sampleRate * blockAlign));
    u16(body, quint16(blockAlign));
    u16(body, quint16(shape.bitsPerSample));
    if (shape.listChunkBeforeData) {
        body.append("LIST");
        // The length of 5 counts only the bytes that follow it, and the zero byte appended after
        // them is padding to an even size.
        u32(body, 5);
        body.append("INFOx");
        body.append('\0');
    }
    body.append("data");
    u32(body, quint32(samples.size()));
    body.append(samples);

    QByteArray file("RIFF");
    // The RIFF size counts the body from WAVE onward, not the first eight bytes.
    u32(file, quint32(body.size()));
    return file + body;
}

} // namespace lwtest
