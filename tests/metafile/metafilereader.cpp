/*
 * Splits a metafile's bytes into records by the sizes the records state, for tests that check
 * written files field by field. The at template reads little-endian values and yields zero for any
 * read past either end, so neither the walkers nor the MetaRecord accessors can read outside the
 * bytes. EmfRecordsOf and WmfRecordsOf stop at the first impossible size and report through error;
 * the records read until then are still returned.
 */
#include "metafilereader.h"

#include <QtEndian>

namespace lwtest {

namespace {

template <typename T>
T at(const QByteArray& bytes, qsizetype offset)
{
    // For example, u32(2) on a 4-byte record fails the check, because 2 + 4 > 4, and returns 0.
    if (offset < 0 || offset + qsizetype(sizeof(T)) > bytes.size())
        return T{};
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

constexpr qsizetype kPlaceableSize = 22;
// The WMF walk starts at 22 + 18 = 40 bytes into the file.
constexpr qsizetype kWmfHeaderSize = 18;

} // namespace

// Offsets count from the start of the record, not from the start of the file.
qint32 MetaRecord::i32(qsizetype o) const { return at<qint32>(bytes, o); }
quint32 MetaRecord::u32(qsizetype o) const { return at<quint32>(bytes, o); }
qint16 MetaRecord::i16(qsizetype o) const { return at<qint16>(bytes, o); }
quint16 MetaRecord::u16(qsizetype o) const { return at<quint16>(bytes, o); }

QList<MetaRecord> EmfRecordsOf(const QByteArray& file, QString* error)
{
    QList<MetaRecord> records;
    qsizetype offset = 0;
    while (offset < file.size()) {
        const quint32 type = at<quint32>(file, offset);
        const quint32 size = at<quint32>(file, offset + 4);
        // Eight bytes is the smallest size, covering the type and size fields themselves. A record
        // stating size 6 stops the walk, and so does one whose size passes the end of the file.
        if (size < 8 || size % 4 != 0 || offset + qsizetype(size) > file.size()) {
            *error = QStringLiteral("record %1 at %2 has size %3").arg(type).arg(offset).arg(size);
            return records;
        }
        records.append({type, file.mid(offset, size)});
        offset += size;
        if (type == 14) // end of file
            break;
    }
    // error is only ever written here, never cleared, so a caller sees success only if it passed
    // an empty string in.
    if (records.isEmpty() || records.constLast().type != 14)
        *error = QStringLiteral("no end-of-file record");
    else if (offset != file.size())
        *error = QStringLiteral("%1 bytes after the end-of-file record").arg(file.size() - offset);
    return records;
}

QList<MetaRecord> WmfRecordsOf(const QByteArray& file, QString* error)
{
    QList<MetaRecord> records;
    qsizetype offset = kPlaceableSize + kWmfHeaderSize;
    while (offset < file.size()) {
        const quint32 words = at<quint32>(file, offset);
        const quint16 function = at<quint16>(file, offset + 4);
        // Three words are the size and function fields; a stated size of 3 takes 6 bytes.
        if (words < 3 || offset + qsizetype(words) * 2 > file.size()) {
            *error = QStringLiteral("record %1 at %2 has %3 words").arg(function).arg(offset).arg(words);
            return records;
        }
        records.append({function, file.mid(offset, qsizetype(words) * 2)});
        offset += qsizetype(words) * 2;
        // Function 0 is the end record; it is appended before the loop stops.
        if (function == 0)
            break;
    }
    if (records.isEmpty() || records.constLast().type != 0)
        *error = QStringLiteral("no end-of-file record");
    else if (offset != file.size())
        *error = QStringLiteral("%1 bytes after the end-of-file record").arg(file.size() - offset);
    return records;
}

} // namespace lwtest
