#pragma once

#include "document/document.h"
#include "document/documentwriter.h"
#include "support/bytebuilder.h"

#include <QBuffer>
#include <QImage>
#include <QList>
#include <QStringList>

namespace lwtest {

// The bytes of a document file with a title and one query label per text, spread over
// the page so that every label has a place of its own.
inline QByteArray DocumentBytes(const QString& title, const QStringList& labels,
                                qint32 dokTyp = lw::kDokTypFreieZuordnung)
{
    lw::Document doc;
    doc.Header.Titel = title;
    doc.Header.DokTyp = dokTyp;
    // A page to place the labels on, as a teacher's document has.
    QImage page(300, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    doc.Basisbild = page;
    for (int i = 0; i < labels.size(); ++i) {
        const double at = 0.1 + 0.8 * i / std::max<qsizetype>(1, labels.size());
        doc.AddObject(lw::kTypAbfrageBeschriftung, 1, labels[i], 12, at, at, at, at, -1);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    lw::WriteDocumentTo(doc, buffer);
    return buffer.data();
}

// One item record as a package stores it.
struct ItemRecord {
    QString path;
    QString title;
    QString fileName;
    qint32 weight = 1;
    qint32 minutes = 0;
    qint32 queryMode = 0;
};

// A package built field by field, independently of the program's writer. With version
// "01.00" the records carry no query mode.
inline ByteBuilder PackageHead(const QByteArray& version, qint32 mode, qint32 count,
                               const QString& title, const QString& information)
{
    ByteBuilder b;
    b.str("LWSUP-").str(version).str("").text(QStringLiteral("/schule/serie/")).i32(2).i32(5);
    b.i32(mode).i32(count).text(title).text(information);
    return b;
}

inline QByteArray PackageBytes(const QByteArray& version, qint32 mode, const QString& title,
                               const QString& information, const QList<ItemRecord>& items,
                               const QList<QByteArray>& documents)
{
    ByteBuilder b = PackageHead(version, mode, qint32(items.size()), title, information);
    for (const ItemRecord& item : items) {
        b.text(item.path).text(item.title).text(item.fileName).i32(item.weight).i32(item.minutes);
        if (version >= "01.01")
            b.i32(item.queryMode);
    }
    for (const QByteArray& document : documents)
        b.str(document);
    return b.bytes();
}

} // namespace lwtest
