#include "pictures/picturefile.h"

#include "document/fileerrors.h"
#include "platform/messages.h"

#include <QFileInfo>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace lw {

const QString kUngueltigeErweiterung =
    u"Öffnen fehlgeschlagen wegen ungültiger Dateinamenserweiterung."_s;

std::optional<QImage> ReadPictureFile(const QString& path, Messages& messages)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    QByteArray format;
    if (extension == u"jpg"_s)
        format = "jpeg";
    else if (extension == u"png"_s)
        format = "png";
    else if (extension == u"bmp"_s)
        format = "bmp";
    else {
        messages.error(kUngueltigeErweiterung);
        return std::nullopt;
    }
    // Only regular files: a pipe would wait for a writer.
    if (!QFileInfo(path).isFile()) {
        messages.error(FileUnreadableMessage(path));
        return std::nullopt;
    }
    // The reader's allocation limit stays on: a hostile file cannot make it reserve
    // gigabytes for a picture that is not there.
    QImageReader reader(path, format);
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull()) {
        messages.error(FileUnreadableMessage(path));
        return std::nullopt;
    }
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    return image;
}

} // namespace lw
