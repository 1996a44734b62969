#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstring>

namespace lw {

// Appends the little-endian fields of a metafile record to a byte array.
class LeBytes {
public:
    explicit LeBytes(QByteArray& out) : m_out(out) {}

    LeBytes& u8(quint8 v) { m_out.append(char(v)); return *this; }
    LeBytes& u16(quint16 v) { return put(qToLittleEndian(v)); }
    LeBytes& i16(qint16 v) { return put(qToLittleEndian(v)); }
    LeBytes& u32(quint32 v) { return put(qToLittleEndian(v)); }
    LeBytes& i32(qint32 v) { return put(qToLittleEndian(v)); }
    LeBytes& f32(float v)
    {
        quint32 bits;
        static_assert(sizeof bits == sizeof v);
        std::memcpy(&bits, &v, sizeof bits);
        return u32(bits);
    }
    LeBytes& raw(const QByteArray& bytes) { m_out.append(bytes); return *this; }
    LeBytes& zeros(qsizetype n) { m_out.append(n, '\0'); return *this; }

private:
    template <typename T>
    LeBytes& put(T v)
    {
        m_out.append(reinterpret_cast<const char*>(&v), sizeof v);
        return *this;
    }
    QByteArray& m_out;
};

// Overwrites a 32-bit little-endian field that was written as a placeholder.
inline void PatchU32(QByteArray& out, qsizetype at, quint32 v)
{
    qToLittleEndian(v, out.data() + at);
}

inline void PatchU16(QByteArray& out, qsizetype at, quint16 v)
{
    qToLittleEndian(v, out.data() + at);
}

} // namespace lw
