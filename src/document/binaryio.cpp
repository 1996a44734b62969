#include "binaryio.h"

#include "pictures.h"
#include "platform/cp1252.h"

#include <cstring>
#include <QIODevice>
#include <QtEndian>

namespace lw {

bool ByteReader::take(qsizetype n, const char** at)
{
    if (!m_ok)
        return false;
    if (n < 0 || n > remaining()) {
        m_ok = false;
        m_ranOut = n >= 0;
        return false;
    }
    *at = m_data.data() + m_pos;
    m_pos += n;
    return true;
}

qint32 ByteReader::readInt32()
{
    const char* p = nullptr;
    if (!take(4, &p))
        return 0;
    return qFromLittleEndian<qint32>(p);
}

double ByteReader::readDouble()
{
    const char* p = nullptr;
    if (!take(8, &p))
        return 0.0;
    const quint64 bits = qFromLittleEndian<quint64>(p);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

RandTyp ByteReader::readRect()
{
    RandTyp r;
    r.Links = readDouble();
    r.Oben = readDouble();
    r.Rechts = readDouble();
    r.Unten = readDouble();
    return r;
}

QByteArray ByteReader::readBytes()
{
    const qint32 n = readInt32();
    if (n < 0) {
        fail();
        return {};
    }
    const char* p = nullptr;
    if (!take(n, &p))
        return {};
    return QByteArray(p, n);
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
    if (!ScanPngStream(m_data.sliced(m_pos), info)) {
        m_ok = false;
        m_ranOut = true; // a stream cut off and a broken one look alike here
        return {};
    }
    const char* p = nullptr;
    take(info.length, &p);
    QImage picture = DecodePicture(QByteArrayView(p, info.length), info);
    if (picture.isNull()) {
        m_ok = false;
        m_ranOut = false;
    }
    return picture;
}

void ByteWriter::writeRaw(const char* data, qsizetype size)
{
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
