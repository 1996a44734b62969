/*
 * Reads the index of a series package in the writer's field order: magic, version, a reserved
 * string, the settings, the item count, title and information, all item records, then one
 * length-prefixed document per item. The documents themselves are not loaded; each item gets the
 * offset and length of its bytes. The caller's package is replaced only after the whole index and
 * every document length were read without error.
 */
#include "seriespackage.h"

#include "document/binaryio.h"
#include "document/fileerrors.h"
#include "platform/messages.h"
#include "seriestexts.h"

#include <QFile>
#include <QFileInfo>

namespace lw {

namespace {

// The smallest item record: three empty strings and two or three numbers.
qint64 MinItemBytes(bool withQueryMode)
{
    // With a query mode, for example, this is 3 × 4 + 3 × 4 = 24 bytes.
    return 3 * 4 + (withQueryMode ? 3 : 2) * 4;
}

} // namespace

bool VersionHasQueryModes(const QByteArray& version)
{
    // Byte-wise comparison: "01.00" lies below "01.01" and its records carry no query mode;
    // "01.01" and anything sorting above it do.
    return version >= QByteArrayView(kPaketVersion);
}

bool ReadSeriesPackage(const QString& path, SeriesPackage& package, Messages& messages)
{
    if (!QFileInfo(path).isFile()) {
        messages.error(FileMissingMessage(path));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        messages.error(FileUnreadableMessage(path));
        return false;
    }
    ByteReader r(file, file.size());
    SeriesPackage p;
    const QByteArray magic = r.readBytes();
    if (!r.ok() || magic != QByteArrayView(kPaketMagic)) {
        messages.error(seriestexts::kUngueltigesFormat);
        return false;
    }
    p.Version = r.readBytes();
    r.readBytes(); // reserved
    p.Ordner = r.readString();
    p.StdGewichtung = r.readInt32();
    p.StdMinuten = r.readInt32();
    p.Modus = r.readInt32();
    const qint32 count = r.readInt32();
    p.Titel = r.readString();
    p.Information = r.readString();
    const bool withQueryMode = VersionHasQueryModes(p.Version);
    // Each item needs its record and at least a length prefix for its document.
    if (!r.ok() || count < 0 || count > r.remaining() / (MinItemBytes(withQueryMode) + 4)) {
        messages.error(seriestexts::kUngueltigesFormat);
        return false;
    }
    // The count is bounded by now, so a damaged count cannot reserve more than the file could
    // hold: with 280 bytes left and query modes, at most 280 / 28 = 10 items.
    p.Items.reserve(count);
    for (qint32 i = 0; i < count && r.ok(); ++i) {
        UebungsserieDokTyp item;
        item.Pfad = r.readString();
        item.Titel = r.readString();
        item.Dateiname = r.readString();
        item.Gewichtung = r.readInt32();
        item.Minuten = r.readInt32();
        // Older records have no query mode, so their items get mode 0; DokTyp is not in the record
        // and stays 0.
        item.AbfrageModus = withQueryMode ? r.readInt32() : 0;
        p.Items.append(item);
    }
    for (UebungsserieDokTyp& item : p.Items) {
        const qint32 length = r.readInt32();
        item.DokOffset = r.position();
        item.DokLaenge = length;
        if (!r.skip(length))
            break;
    }
    if (!r.ok()) {
        messages.error(seriestexts::kUngueltigesFormat);
        return false;
    }
    package = std::move(p);
    return true;
}

} // namespace lw
