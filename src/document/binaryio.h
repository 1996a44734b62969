#pragma once

#include "document.h"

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
    explicit ByteReader(QByteArrayView data)
        : m_data(data)
    {}

    bool ok() const { return m_ok; }
    // The data ended before a field was complete (as opposed to a malformed field).
    bool ranOut() const { return m_ranOut; }
    qsizetype position() const { return m_pos; }
    qsizetype remaining() const { return m_data.size() - m_pos; }
    void fail() { m_ok = false; }

    qint32 readInt32();
    double readDouble();
    RandTyp readRect();
    QByteArray readBytes();
    QString readString();
    // The bytes of one PNG datastream; empty on failure.
    QImage readPicture();

private:
    bool take(qsizetype n, const char** at);

    QByteArrayView m_data;
    qsizetype m_pos = 0;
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
