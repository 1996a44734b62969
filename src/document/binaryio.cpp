/*
 * Reads and writes the document's binary fields: little-endian int32 and doubles, rectangles as
 * four doubles, int32-length-prefixed byte strings (CP-1252 for text) and PNG pictures. ByteReader
 * works over a memory view or a window of size bytes on a device starting at its current position.
 * The first failure latches m_ok off, and later reads then return 0 or empty without touching the
 * device. m_ranOut tells data that ended early apart from data that is broken. ByteWriter latches
 * m_ok off in the same way on its first failed write.
 */
#include "binaryio.h"

#include "pictureprefetch.h"
#include "pictures.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <cstring>
#include <QFile>
#include <QIODevice>
#include <QtEndian>

namespace lw {

ByteReader::ByteReader(QByteArrayView data)
    : m_bytes(QByteArray::fromRawData(data.data(), data.size()))
    , m_buffer(&m_bytes)
    , m_device(m_buffer)
    , m_size(data.size())
{
    // If the buffer cannot open, m_ok stays false and every read fails.
    m_ok = m_buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

ByteReader::ByteReader(QIODevice& device, qint64 size)
    : m_device(device)
    , m_origin(device.pos())
    , m_size(std::max<qint64>(0, size))
{}

bool ByteReader::available(qint64 n)
{
    if (!m_ok)
        return false;
    if (n < 0 || n > remaining()) {
        m_ok = false;
        // A negative count is broken data, not a short stream: n = -1 leaves m_ranOut false.
        m_ranOut = n >= 0;
        return false;
    }
    return true;
}

bool ByteReader::take(qint64 n, char* to)
{
    if (!available(n))
        return false;
    if (m_device.read(to, n) != n) {
        // The file shrank under us.
        m_ok = false;
        m_ranOut = true;
        return false;
    }
    m_pos += n;
    return true;
}

qint32 ByteReader::readInt32()
{
    char bytes[4];
    if (!take(4, bytes))
        return 0;
    // Bytes are little-endian whatever the host order.
    return qFromLittleEndian<qint32>(bytes);
}

double ByteReader::readDouble()
{
    char bytes[8];
    if (!take(8, bytes))
        return 0.0;
    const quint64 bits = qFromLittleEndian<quint64>(bytes);
    double value;
    // Copies the bits unchanged into the double.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

RandTyp ByteReader::readRect()
{
    RandTyp r;
    // Left, top, right, bottom: the order writeRect uses.
    r.Links = readDouble();
    r.Oben = readDouble();
    r.Rechts = readDouble();
    r.Unten = readDouble();
    return r;
}

QByteArray ByteReader::readBytes()
{
    const qint32 n = readInt32();
    // A negative length cannot come from writeBytes and counts as broken.
    if (n < 0) {
        fail();
        return {};
    }
    // Only a length the data can satisfy is allocated.
    if (n > remaining()) {
        // take fails in available before the null pointer is used, marking the reader as run out:
        // with 10 bytes left, a length of 20 ends here.
        take(n, nullptr);
        return {};
    }
    QByteArray bytes(n, Qt::Uninitialized);
    if (!take(n, bytes.data()))
        return {};
    return bytes;
}

bool ByteReader::skip(qint64 n)
{
    if (!available(n))
        return false;
    // Seeks rather than reads, so skipped bytes are never copied.
    if (!m_device.seek(m_device.pos() + n)) {
        m_ok = false;
        m_ranOut = true;
        return false;
    }
    m_pos += n;
    return true;
}

QString ByteReader::readString()
{
    return fromCp1252(readBytes());
}

QImage ByteReader::readPicture()
{
    if (!m_ok)
        return {};
    PngStreamInfo info;
    // Checks the stream without decoding it, and fills info with its length.
    if (!ScanPngStream(m_device, remaining(), info)) {
        m_ok = false;
        m_ranOut = true; // a stream cut off and a broken one look alike here
        return {};
    }
    QImage picture;
    if (const auto* file = qobject_cast<const QFile*>(&m_device))
        picture = TakePrefetchedPicture(file->fileName(), m_origin + m_pos, info);
    if (picture.isNull())
        picture = DecodePicture(m_device, info);
    m_pos += info.length;
    // The decoder may have read ahead; the next field starts right after the stream.
    if (picture.isNull() || !m_device.seek(m_origin + m_pos)) {
        m_ok = false;
        // A decode or seek failure counts as broken, not as running out.
        m_ranOut = false;
        return {};
    }
    return picture;
}

void ByteWriter::writeRaw(const char* data, qsizetype size)
{
    // After a failed write, later writes are skipped.
    if (m_ok && m_device.write(data, size) != size)
        m_ok = false;
}

void ByteWriter::writeInt32(qint32 value)
{
    char buf[4];
    qToLittleEndian(value, buf);
    writeRaw(buf, 4);
}

void ByteWriter::writeDouble(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    char buf[8];
    qToLittleEndian(bits, buf);
    writeRaw(buf, 8);
}

void ByteWriter::writeRect(const RandTyp& rect)
{
    writeDouble(rect.Links);
    writeDouble(rect.Oben);
    writeDouble(rect.Rechts);
    writeDouble(rect.Unten);
}

void ByteWriter::writeBytes(QByteArrayView bytes)
{
    // The same length-prefixed shape that readBytes expects.
    writeInt32(static_cast<qint32>(bytes.size()));
    writeRaw(bytes.data(), bytes.size());
}

void ByteWriter::writeString(const QString& text)
{
    writeBytes(toCp1252(text));
}

void ByteWriter::writePicture(const QImage& picture)
{
    if (m_ok && !EncodePicture(picture, m_device))
        m_ok = false;
}

} // namespace lw
