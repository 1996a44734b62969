#pragma once

#include <QByteArrayView>
#include <QImage>

class QIODevice;

namespace lw {

// The eight bytes every PNG datastream begins with.
inline constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// What the chunk walk learned about a PNG datastream.
struct PngStreamInfo {
    qsizetype length = 0; // signature through the IEND chunk's CRC
    quint32 width = 0;
    quint32 height = 0;
    quint8 bitDepth = 0;
    quint8 colourType = 0;
};

// Finds the PNG datastream at the device's position, within the next available bytes,
// without decoding it and without moving the device. Returns false when the bytes
// there do not begin with a well-formed chunk sequence ending in IEND, or when the
// picture could not be unpacked from the compressed data the stream holds (so no stream
// can make the decoder allocate more than its size warrants).
bool ScanPngStream(QIODevice& device, qint64 available, PngStreamInfo& info);
// The same for the stream at the start of data.
bool ScanPngStream(QByteArrayView data, PngStreamInfo& info);

// Makes Qt's image reader allow pictures as large as a document may hold. DecodePicture
// does it itself; a thread about to decode calls it first, on the main thread.
void SetPictureDecodeLimit();

// Decodes the PNG datastream that ScanPngStream found at the device's position into a
// picture kept as read: Format_ARGB32 (not premultiplied) when the PNG has an alpha
// channel (colour type 4 or 6), otherwise Format_RGB32 with every pixel opaque (a tRNS
// chunk does not make a picture transparent). Returns a null image on failure; where
// the device is left is then unspecified.
QImage DecodePicture(QIODevice& device, const PngStreamInfo& info);
// The same for a datastream held in memory.
QImage DecodePicture(QByteArrayView png, const PngStreamInfo& info);

// Writes a picture as one PNG datastream: with an alpha channel (colour type 6) when
// the picture has one, else as RGB.
bool EncodePicture(const QImage& picture, QIODevice& device);

// Whether the picture keeps per-pixel alpha.
inline bool PictureHasAlpha(const QImage& picture)
{
    return picture.hasAlphaChannel();
}

} // namespace lw
