/*
 * Turns a QImage into the 24-bit bottom-up bitmap used by the metafiles. It first flattens any
 * alpha onto white, then copies the rows in reverse order with red and blue swapped into rows
 * padded to 4 bytes. Finally it writes the 40-byte info header.
 */
#include "dib.h"

#include "lebytes.h"

#include <QPainter>

namespace lw {

namespace {

QImage opaqueRgb888(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB888);
    QImage flat(picture.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    painter.end();
    return flat;
}

} // namespace

Dib24 MakeDib24(const QImage& picture)
{
    Dib24 dib;
    if (picture.isNull())
        return dib;
    const QImage rgb = opaqueRgb888(picture);
    dib.width = rgb.width();
    dib.height = rgb.height();
    // Rows are rounded up to whole 4-byte words: width 5 needs 15 bytes and gets 16.
    const qsizetype stride = (qsizetype(dib.width) * 3 + 3) & ~qsizetype(3);
    dib.bits.resize(stride * dib.height, '\0');
    for (int y = 0; y < dib.height; ++y) {
        const uchar* src = rgb.constScanLine(y);
        // Image row y goes to bitmap row height − 1 − y, since the positive height in the header
        // means bottom-up.
        char* dst = dib.bits.data() + stride * (dib.height - 1 - y);
        for (int x = 0; x < dib.width; ++x) {
            // the bitmap stores blue, green, red
            dst[3 * x] = char(src[3 * x + 2]);
            dst[3 * x + 1] = char(src[3 * x + 1]);
            dst[3 * x + 2] = char(src[3 * x]);
        }
    }
    LeBytes(dib.header)
        .u32(40)
        .i32(dib.width)
        .i32(dib.height) // positive: rows bottom-up
        .u16(1)
        .u16(24)
        .u32(0) // no compression
        .u32(quint32(dib.bits.size()))
        .i32(0)
        .i32(0)
        .u32(0)
        .u32(0);
    return dib;
}

} // namespace lw
