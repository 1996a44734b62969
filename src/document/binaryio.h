#pragma once

#include "document.h"

#include <QBuffer>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

namespace lw {

// Forward reader over the bytes of a file. Every read is checked against what is
// left, so a length field can never ask for more than the file holds; the first
// failure sticks and every later read returns a default value.
class ByteReader {
public:
    // Reads the bytes of data, which must outlive the reader.
    explicit ByteReader(QByteArrayView data);
    // Reads the next size bytes of the device, from its position on. A file is read
    // field by field, so its pictures go straight from the file to the decoder.
    ByteReader(QIODevice& device, qint64 size);
    ByteReader(const ByteReader&) = delete;
    ByteReader& operator=(const ByteReader&) = delete;

    bool ok() const { return m_ok; }
    // The data ended before a field was complete (as opposed to a malformed field).
    bool ranOut() const { return m_ranOut; }
    qint64 position() const { return m_pos; }
    qint64 remaining() const { return m_size - m_pos; }
    void fail() { m_ok = false; }

    qint32 readInt32();
    double readDouble();
    RandTyp readRect();
    QByteArray readBytes();
    // Passes over the next n bytes without reading them; fails like a read when fewer
    // are left.
    bool skip(qint64 n);
    QString readString();
    // The bytes of one PNG datastream; empty on failure.
    QImage readPicture();

private:
    // Whether n more bytes are there; fails (and notes running out) when not.
    bool available(qint64 n);
    // Copies the next n bytes to to; fails without reading when fewer are left.
    bool take(qint64 n, char* to);

    QByteArray m_bytes;
    QBuffer m_buffer;
    QIODevice& m_device;
    qint64 m_origin = 0;
    qint64 m_size = 0;
    qint64 m_pos = 0;
    bool m_ok = true;
    bool m_ranOut = false;
};

// Little-endian writer on a device; remembers whether every write succeeded.
class ByteWriter {
public:
    explicit ByteWriter(QIODevice& device)
        : m_device(device)
    {}

    bool ok() const { return m_ok; }
    void writeInt32(qint32 value);
    void writeDouble(double value);
    void writeRect(const RandTyp& rect);
    void writeBytes(QByteArrayView bytes);
    void writeString(const QString& text);
    void writePicture(const QImage& picture);

private:
    void writeRaw(const char* data, qsizetype size);

    QIODevice& m_device;
    bool m_ok = true;
};

} // namespace lw
