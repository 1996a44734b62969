#include "pictures.h"

#include <cmath>
#include <cstring>
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

namespace lw {

namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kSignatureSize = 8;
constexpr quint32 kMaxChunkLength = 0x7FFFFFFF;
// Deflate cannot unpack to more than 1032 times its input; a stream promising more
// pixels than its compressed data can hold is refused before anything is allocated.
constexpr double kMaxInflateRatio = 1032.0;
constexpr int kDecodeLimitMegabytes = 1024;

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

void makeOpaque(QImage& image)
{
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

} // namespace

bool ScanPngStream(QByteArrayView data, PngStreamInfo& info)
{
    if (data.size() < kSignatureSize ||
        std::memcmp(data.data(), kPngSignature, kSignatureSize) != 0)
        return false;
    qsizetype pos = kSignatureSize;
    double idatBytes = 0.0;
    bool first = true;
    while (true) {
        if (data.size() - pos < 12)
            return false;
        const quint32 length = qFromBigEndian<quint32>(data.data() + pos);
        const char* type = data.data() + pos + 4;
        if (length > kMaxChunkLength || qsizetype(length) > data.size() - pos - 12)
            return false;
        const char* body = type + 4;
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13)
                return false;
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
        pos += 12 + qsizetype(length);
        if (std::memcmp(type, "IEND", 4) == 0)
            break;
    }
    const double bitsPerRow =
        double(info.width) * channelsOf(info.colourType) * double(info.bitDepth);
    const double packedBytes = double(info.height) * std::ceil(bitsPerRow / 8.0);
    if (packedBytes > idatBytes * kMaxInflateRatio)
        return false;
    info.length = pos;
    return true;
}

QImage DecodePicture(QByteArrayView png, const PngStreamInfo& info)
{
    QImageReader::setAllocationLimit(kDecodeLimitMegabytes);
    QByteArray bytes = QByteArray::fromRawData(png.data(), png.size());
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, "png");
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
