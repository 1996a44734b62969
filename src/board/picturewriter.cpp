#include "board/picturewriter.h"

#include "platform/atomicfile.h"
#include "platform/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

namespace lw {

namespace {

constexpr int kJpegQualitaet = 99;
// Qt's PNG writer turns quality q into zlib level (100 - q) * 9 / 91: 45 gives level 5.
constexpr int kPngQualitaet = 45;

// Transparent parts would show whatever the viewer puts below them; the picture on
// screen lies on white.
QImage opaque(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB32);
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, picture);
    return flat;
}

} // namespace

bool WritePicture(const QImage& picture, const QString& path, Messages& messages)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray format = "bmp";
    int quality = -1;
    if (suffix == u"jpg") {
        format = "jpeg";
        quality = kJpegQualitaet;
    } else if (suffix == u"png") {
        format = "png";
        quality = kPngQualitaet;
    }
    const bool written = !picture.isNull() && writeFileAtomically(path, [&](QIODevice& device) {
        QImageWriter writer(&device, format);
        writer.setQuality(quality);
        return writer.write(opaque(picture));
    });
    if (!written) {
        messages.error(QStringLiteral("Datei konnte nicht erstellt werden:\r\n") +
                       QDir::toNativeSeparators(path));
    }
    return written;
}

} // namespace lw
