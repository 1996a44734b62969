#pragma once

#include <QByteArray>

class QImage;

namespace lw {
class Document;
struct HeaderDataTyp;
} // namespace lw

namespace lwdtool {

class JsonWriter;

// The whole Document as the dump command shows it: magic, header, objects, base picture.
QByteArray DocumentToJson(const lw::Document& doc);

// The leading header fields that ReadHeader fills, with the file's magic.
QByteArray HeaderToJson(const lw::HeaderDataTyp& header, const QByteArray& magic);

// SHA-256 (hex) of the R, G, B, A bytes of every pixel, row by row from the top, of the
// non-premultiplied picture; an opaque picture counts with A = 255.
QByteArray PictureRgbaSha256(const QImage& picture);

// null, or {width, height, alpha, rgba_sha256}.
void WritePicture(JsonWriter& json, const QImage& picture);

} // namespace lwdtool
