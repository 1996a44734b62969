#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

// Hand-made PNG datastreams. They avoid Qt's encoder, so a test of a picture reader
// does not depend on the codec it reads through, and a test can place any chunk it
// likes. The image data is zlib with stored (uncompressed) deflate blocks.
namespace lwtest::png {

// One chunk: big-endian length, the four type bytes, the data, CRC-32 of type and data.
QByteArray chunk(QByteArrayView type4, QByteArrayView data);

// A zlib stream (header 0x78 0x01) of stored deflate blocks of at most 65535 bytes each,
// closed by the Adler-32 of raw.
QByteArray zlibStored(QByteArrayView raw);

// Signature, IHDR, chunksBeforeIdat (whole chunks, see chunk()), one IDAT, IEND.
// rawScanlines are the rows as PNG filters them, each with its leading filter byte.
QByteArray build(quint32 width, quint32 height, quint8 colourType, quint8 bitDepth,
                 QByteArrayView rawScanlines, const QList<QByteArray>& chunksBeforeIdat = {});

// Convenience builders, all 8 bits per sample, pixels row by row; the pixel lists must
// hold exactly w * h entries.

// Colour type 6; pixels as 0xAARRGGBB.
QByteArray rgba(int w, int h, const QList<quint32>& argb);
// Colour type 2; pixels as 0xRRGGBB (the top byte is ignored).
QByteArray rgb(int w, int h, const QList<quint32>& rgb);
// Colour type 4; pixels as (grey, alpha).
QByteArray greyAlpha(int w, int h, const QList<QPair<quint8, quint8>>& ga);
// Colour type 2 with a tRNS chunk naming the one fully transparent colour 0xRRGGBB.
QByteArray rgbWithTrns(int w, int h, const QList<quint32>& rgb, quint32 transparentRgb);
// Colour type 3: PLTE from paletteRgb (0xRRGGBB), a tRNS chunk when trnsAlpha is not
// empty (entries past its end stay opaque), one 8-bit index per pixel.
QByteArray palette(int w, int h, const QList<quint32>& paletteRgb, const QList<quint8>& trnsAlpha,
                   const QList<quint8>& indexes);

// The checksums the builder uses, for tests that patch chunks by hand.
quint32 crc32(QByteArrayView bytes);
quint32 adler32(QByteArrayView bytes);

} // namespace lwtest::png
