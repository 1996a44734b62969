/*
 * Appends fields to one byte array in little-endian order. Each method returns the builder so
 * calls chain, and the compound fields reuse i32, f64 and raw.
 */
#include "support/bytebuilder.h"

#include "platform/cp1252.h"

#include <bit>
#include <QtEndian>

namespace lwtest {

ByteBuilder& ByteBuilder::i32(qint32 value)
{
    const qint32 le = qToLittleEndian(value);
    m_bytes.append(reinterpret_cast<const char*>(&le), sizeof le);
    return *this;
}

ByteBuilder& ByteBuilder::f64(double value)
{
    // The double's bits are swapped as one 64-bit integer, so 1.0 is written as 00 00 00 00 00 00
    // F0 3F.
    const quint64 le = qToLittleEndian(std::bit_cast<quint64>(value));
    m_bytes.append(reinterpret_cast<const char*>(&le), sizeof le);
    return *this;
}

ByteBuilder& ByteBuilder::rect(double l, double t, double r, double b)
{
    return f64(l).f64(t).f64(r).f64(b);
}

ByteBuilder& ByteBuilder::str(QByteArrayView bytes)
{
    return i32(static_cast<qint32>(bytes.size())).raw(bytes);
}

ByteBuilder& ByteBuilder::text(const QString& text)
{
    return str(lw::toCp1252(text));
}

ByteBuilder& ByteBuilder::raw(QByteArrayView bytes)
{
    m_bytes.append(bytes);
    return *this;
}

} // namespace lwtest
