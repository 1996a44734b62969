#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace lwtest {

// One record of a metafile as the file states it: its type (EMF) or function (WMF),
// and its bytes from the start of the record.
struct MetaRecord {
    quint32 type = 0;
    QByteArray bytes;

    qint32 i32(qsizetype at) const;
    quint32 u32(qsizetype at) const;
    qint16 i16(qsizetype at) const;
    quint16 u16(qsizetype at) const;
};

// Walks the records of a metafile by their stated sizes. error is set when a size is
// impossible (zero, beyond the end, not aligned), when the walk ends before the end of
// file record, or when bytes follow it.
QList<MetaRecord> EmfRecordsOf(const QByteArray& file, QString* error);
// The records after the placeable header and the metafile header.
QList<MetaRecord> WmfRecordsOf(const QByteArray& file, QString* error);

} // namespace lwtest
