/*
 * Encodes one page as an enhanced or a Windows metafile. Both encoders choose a logical scale from
 * the sheet size, build their record writer, replay the page's picture through a GdiPaintDevice,
 * and return the finished bytes. WriteMetafile picks the encoder by file suffix and writes the
 * bytes atomically, reporting failures through an optional error text.
 */
#include "metafilewriter.h"

#include "common/rounding.h"
#include "emfrecords.h"
#include "gdipaintdevice.h"
#include "platform/atomicfile.h"
#include "wmfrecords.h"

#include <QFileInfo>
#include <QIODevice>
#include <QPainter>

namespace lw {

namespace {

// Logical units per sheet unit: a tenth of a unit, fewer where the 16-bit coordinates
// of the Windows metafile would overflow.
constexpr double kFinest = 10.0;
constexpr double kLargestCoordinate = 32000.0;

double logicalScale(const QSizeF& sheet)
{
    const double larger = qMax(sheet.width(), sheet.height());
    // A 5000-unit sheet gives 32000 / 5000 = 6.4; a 1000-unit one keeps 10. An empty sheet keeps
    // 10.
    return larger > 0.0 ? qMin(kFinest, kLargestCoordinate / larger) : kFinest;
}

QSize logicalExtent(const QSizeF& sheet, double scale)
{
    return {qMax(1, roundHalfEven(sheet.width() * scale)),
            qMax(1, roundHalfEven(sheet.height() * scale))};
}

QSize safeFrame(const MetafilePage& page)
{
    // At least 1 each way, so the division in EncodeWmf never divides by zero.
    return {qMax(1, page.frame.width()), qMax(1, page.frame.height())};
}

void replay(const MetafilePage& page, double scale, GdiRecords& out)
{
    // Without a picture, the records are finished with no drawing calls.
    if (!page.picture)
        return;
    GdiPaintDevice device(page.sheet, scale, out);
    QPainter painter(&device);
    painter.drawPicture(QPointF(0, 0), *page.picture);
    painter.end();
}

} // namespace

QByteArray EncodeEmf(const MetafilePage& page)
{
    const double scale = logicalScale(page.sheet);
    EmfRecords records(safeFrame(page), logicalExtent(page.sheet, scale));
    replay(page, scale, records);
    return records.finish();
}

QByteArray EncodeWmf(const MetafilePage& page)
{
    const double scale = logicalScale(page.sheet);
    const QSize extent = logicalExtent(page.sheet, scale);
    // Logical units per inch from the frame's 96-dpi pixels: extent 8000 over a 768-pixel frame
    // gives 1000.
    const int unitsPerInch = roundHalfEven(extent.width() * 96.0 / safeFrame(page).width());
    WmfRecords records(extent, unitsPerInch);
    replay(page, scale, records);
    return records.finish();
}

QString InvalidExtensionText()
{
    return QStringLiteral("Speichern fehlgeschlagen wegen ungültiger Dateinamenserweiterung.");
}

bool WriteMetafile(const MetafilePage& page, const QString& path, QString* error)
{
    // The suffix is compared case-insensitively; any suffix other than emf or wmf writes nothing
    // and returns false.
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (suffix == u"emf") {
        bytes = EncodeEmf(page);
    } else if (suffix == u"wmf") {
        bytes = EncodeWmf(page);
    } else {
        if (error)
            *error = InvalidExtensionText();
        return false;
    }
    const bool written = writeFileAtomically(path, [&bytes](QIODevice& file) {
        return file.write(bytes) == bytes.size();
    });
    // The error text is set only when a pointer is given.
    if (!written && error)
        *error = QStringLiteral("Datei konnte nicht erstellt werden:\r\n") + path;
    return written;
}

} // namespace lw
