#pragma once

#include "seriesitem.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace lw {

class Messages;

inline constexpr char kPaketMagic[] = "LWSUP-";
inline constexpr char kPaketVersion[] = "01.01";

// The contents of a ".lwusp" file: the series settings and one record per item. A read
// package keeps each document where it lies in the file (DokOffset, DokLaenge).
struct SeriesPackage {
    QByteArray Version = kPaketVersion;
    QString Ordner;          // the composing folder; not used when running
    qint32 StdGewichtung = 1; // the dialog's defaults; not used when running
    qint32 StdMinuten = 0;
    qint32 Modus = 0; // the series mode, 0..2
    QString Titel;
    QString Information; // tabs written as "<tab>"
    QList<UebungsserieDokTyp> Items;
};

// Whether the item records of this version carry a query mode.
bool VersionHasQueryModes(const QByteArray& version);

// Writes the active items of package, in their order, each followed at the end by the
// unchanged bytes of its document file. The file is replaced only when everything was
// written; a document that cannot be read stops the write with its message.
bool WriteSeriesPackage(const QString& path, const SeriesPackage& package, Messages& messages);

// Reads the index of the package at path: settings, item records and where each
// document lies; the documents themselves are passed over. Shows the message and
// returns false for a missing file or one that is not a complete package.
bool ReadSeriesPackage(const QString& path, SeriesPackage& package, Messages& messages);

} // namespace lw
