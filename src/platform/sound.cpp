/*
 * Works out a WAV file's playing time by walking its RIFF chunks. The fmt chunk gives bytes per
 * second as sample rate times block alignment. The first data chunk after it gives the byte count,
 * which is turned into milliseconds.
 */
#include "sound.h"

#include <QFile>
#include <QtEndian>

namespace lw {

Sound::~Sound() = default;

namespace {

constexpr quint16 kPcm = 1;
constexpr quint16 kFloat = 3;
constexpr quint16 kExtensible = 0xFFFE;

struct Chunk {
    QByteArray id;
    qint64 size = 0;
    qint64 start = 0; // file offset of the chunk's data
};

bool readChunkHeader(QFile& file, Chunk& chunk)
{
    const QByteArray head = file.read(8);
    if (head.size() != 8)
        return false;
    chunk.id = head.left(4);
    // The 32-bit little-endian size is held in a qint64, so start plus size cannot overflow when
    // seeking past the chunk.
    chunk.size = qFromLittleEndian<quint32>(head.constData() + 4);
    chunk.start = file.pos();
    return true;
}

} // namespace

qint64 WavDurationMs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return -1;

    qint64 bytesPerSecond = 0;
    Chunk chunk;
    while (readChunkHeader(file, chunk)) {
        if (chunk.id == "fmt ") {
            // Only the first 16 bytes of fmt are read; the seek below skips any extension.
            const QByteArray fmt = file.read(16);
            if (fmt.size() != 16)
                return -1;
            const quint16 format = qFromLittleEndian<quint16>(fmt.constData());
            const quint16 channels = qFromLittleEndian<quint16>(fmt.constData() + 2);
            const quint32 rate = qFromLittleEndian<quint32>(fmt.constData() + 4);
            const quint16 blockAlign = qFromLittleEndian<quint16>(fmt.constData() + 12);
            if ((format != kPcm && format != kFloat && format != kExtensible) || channels == 0)
                return -1;
            bytesPerSecond = qint64(rate) * blockAlign;
            if (bytesPerSecond <= 0)
                return -1;
        } else if (chunk.id == "data") {
            // A data chunk before any format cannot be played.
            if (bytesPerSecond <= 0)
                return -1;
            const qint64 bytes = qMin(chunk.size, file.size() - chunk.start);
            // This rounds up. At 44100 Hz, 16-bit stereo, the block align is 4 and the rate 176400
            // bytes per second, so 100000 bytes give 567 ms.
            return (bytes * 1000 + bytesPerSecond - 1) / bytesPerSecond;
        }
        // Chunks are padded to an even length.
        if (!file.seek(chunk.start + chunk.size + (chunk.size & 1)))
            return -1;
    }
    // Running out of chunk headers before a data chunk means the file gives no duration.
    return -1;
}

} // namespace lw
