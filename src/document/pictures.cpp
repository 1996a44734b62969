/*
 * Checks, decodes and encodes PNG streams embedded in a document file. ScanPngStream walks the
 * chunks from the device's position without moving it, checks the header, bounds each chunk by the
 * bytes available and reports the stream's total length. DecodePicture decodes those bytes with
 * Qt, checks the size against the header and settles on ARGB32 or RGB32; EncodePicture writes the
 * same two formats as PNG. The byte-view overloads wrap data in an unbuffered QBuffer without
 * copying.
 */
#include "pictures.h"

#include <cmath>
#include <cstring>
#include <QBuffer>
#include <QFileDevice>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>
#include <unistd.h>

namespace lw {

namespace {

constexpr qsizetype kSignatureSize = 8;
// PNG limits a chunk length to 2^31 - 1; the same bound is applied to width and height.
constexpr quint32 kMaxChunkLength = 0x7FFFFFFF;
// Deflate cannot unpack to more than 1032 times its input; a stream promising more
// pixels than its compressed data can hold is refused before anything is allocated.
constexpr double kMaxInflateRatio = 1032.0;
constexpr int kDecodeLimitMegabytes = 1024;

// Samples per pixel by PNG colour type: 0 grey, 2 RGB, 3 palette index, 4 grey with alpha, 6 RGBA;
// any other type gives 0.
int channelsOf(quint8 colourType)
{
    switch (colourType) {
    case 0:
    case 3:
        return 1;
    case 2:
        return 3;
    case 4:
        return 2;
    case 6:
        return 4;
    default:
        return 0;
    }
}

// The bit depths PNG allows for each colour type; an unknown type fails.
bool validDepth(quint8 colourType, quint8 depth)
{
    switch (colourType) {
    case 0:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

// Reads n bytes at offset of the device without moving it. A file is read at the offset
// directly: the chunk walk jumps through the file, and a buffered read at every chunk
// would copy the whole picture once more into the file's buffer.
bool readAt(QIODevice& device, qint64 offset, char* to, qint64 n)
{
    if (auto* file = qobject_cast<QFileDevice*>(&device); file && file->handle() >= 0)
        return ::pread(file->handle(), to, size_t(n), off_t(offset)) == n;
    // Other devices are seeked and read, then put back at their old position; a failed restore
    // fails the read too.
    const qint64 keep = device.pos();
    const bool ok = device.seek(offset) && device.read(to, n) == n;
    return device.seek(keep) && ok;
}

void makeOpaque(QImage& image)
{
    // RGB32 expects every alpha byte to be 0xFF, so alpha is forced full before the format is
    // reinterpreted without converting pixels.
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

} // namespace

bool ScanPngStream(QIODevice& device, qint64 available, PngStreamInfo& info)
{
    const qint64 start = device.pos();
    char signature[kSignatureSize];
    if (available < kSignatureSize || !readAt(device, start, signature, kSignatureSize) ||
        std::memcmp(signature, kPngSignature, kSignatureSize) != 0)
        return false;
    // pos is relative to start, and every read goes through readAt, so the device position stays
    // unchanged.
    qint64 pos = kSignatureSize;
    double idatBytes = 0.0;
    bool first = true;
    while (true) {
        // Length, type and, for the first chunk, the 13 bytes of IHDR.
        char head[8 + 13];
        // Each chunk needs at least 12 bytes for length, type and CRC.
        if (available - pos < 12 || !readAt(device, start + pos, head, 8))
            return false;
        const quint32 length = qFromBigEndian<quint32>(head);
        const char* type = head + 4;
        // Data and CRC must fit within available, which also rejects a stream that runs out before
        // IEND.
        if (length > kMaxChunkLength || qint64(length) > available - pos - 12)
            return false;
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13 ||
                !readAt(device, start + pos + 8, head + 8, 13))
                return false;
            const char* body = head + 8;
            info.width = qFromBigEndian<quint32>(body);
            info.height = qFromBigEndian<quint32>(body + 4);
            info.bitDepth = static_cast<quint8>(body[8]);
            info.colourType = static_cast<quint8>(body[9]);
            if (info.width == 0 || info.height == 0 || info.width > kMaxChunkLength ||
                info.height > kMaxChunkLength || !validDepth(info.colourType, info.bitDepth))
                return false;
            first = false;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            idatBytes += length;
        }
        // The IEND chunk is counted before the break, so length spans from the signature to IEND's
        // CRC.
        pos += 12 + qint64(length);
        if (std::memcmp(type, "IEND", 4) == 0)
            break;
    }
    const double bitsPerRow =
        double(info.width) * channelsOf(info.colourType) * double(info.bitDepth);
    // Example: 100 by 50 RGBA at depth 8 gives 3200 bits and 400 bytes a row, 20000 bytes in all,
    // so IDAT must hold at least 20000 / 1032, about 19.4 bytes.
    const double packedBytes = double(info.height) * std::ceil(bitsPerRow / 8.0);
    if (packedBytes > idatBytes * kMaxInflateRatio)
        return false;
    info.length = pos;
    return true;
}

bool ScanPngStream(QByteArrayView data, PngStreamInfo& info)
{
    QByteArray bytes = QByteArray::fromRawData(data.data(), data.size());
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered) &&
           ScanPngStream(buffer, data.size(), info);
}

void SetPictureDecodeLimit()
{
    // Set once: a second thread may be decoding (PrefetchPictures) and reads it.
    if (QImageReader::allocationLimit() != kDecodeLimitMegabytes)
        QImageReader::setAllocationLimit(kDecodeLimitMegabytes);
}

QImage DecodePicture(QIODevice& device, const PngStreamInfo& info)
{
    SetPictureDecodeLimit();
    QImageReader reader(&device, "png");
    // Auto transform is off so the decoded size compares directly with the IHDR width and height.
    reader.setAutoTransform(false);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return {};
    if (uint(image.width()) != info.width || uint(image.height()) != info.height)
        return {};
    const bool keepAlpha = info.colourType == 4 || info.colourType == 6;
    if (keepAlpha) {
        if (image.format() != QImage::Format_ARGB32)
            image.convertTo(QImage::Format_ARGB32);
    } else if (image.hasAlphaChannel()) {
        makeOpaque(image);
    } else if (image.format() != QImage::Format_RGB32) {
        image.convertTo(QImage::Format_RGB32);
    }
    return image;
}

QImage DecodePicture(QByteArrayView png, const PngStreamInfo& info)
{
    QByteArray bytes = QByteArray::fromRawData(png.data(), png.size());
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    return DecodePicture(buffer, info);
}

bool EncodePicture(const QImage& picture, QIODevice& device)
{
    QImage image = picture;
    if (image.isNull()) {
        // Kinds that must carry a picture get the smallest one there is.
        image = QImage(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    } else if (image.hasAlphaChannel()) {
        if (image.format() != QImage::Format_ARGB32)
            image.convertTo(QImage::Format_ARGB32);
    } else if (image.format() != QImage::Format_RGB32) {
        image.convertTo(QImage::Format_RGB32);
    }
    QImageWriter writer(&device, "png");
    writer.setQuality(50);
    return writer.write(image);
}

} // namespace lw
