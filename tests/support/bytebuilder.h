#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace lwtest {

// Builds file bytes field by field, little-endian like the document files, so a reader
// test states its fixture independently of our writer:
//   ByteBuilder().i32(3).text(u"Titel"_s).rect(0, 0, 1, 1).bytes()
class ByteBuilder {
public:
    ByteBuilder& i32(qint32 value);
    ByteBuilder& f64(double value);
    // Four doubles in the order left, top, right, bottom.
    ByteBuilder& rect(double l, double t, double r, double b);
    // An int32 length followed by the bytes as they are.
    ByteBuilder& str(QByteArrayView bytes);
    // An int32 length followed by the text's Windows-1252 bytes.
    ByteBuilder& text(const QString& text);
    // The bytes as they are, without a length.
    ByteBuilder& raw(QByteArrayView bytes);

    QByteArray bytes() const { return m_bytes; }
    qsizetype size() const { return m_bytes.size(); }

private:
    QByteArray m_bytes;
};

} // namespace lwtest
