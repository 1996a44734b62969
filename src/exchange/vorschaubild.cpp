/*
 * Wraps the bytes in a read-only buffer and lets a PNG-only QImageReader read the size from the
 * header before read() decodes any pixels; empty input returns a null image at once.
 */
#include "vorschaubild.h"

#include <QBuffer>
#include <QImageReader>

namespace lw {

QImage DecodeVorschaubild(const QByteArray& png)
{
    if (png.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxVorschauSeite || size.height() > kMaxVorschauSeite)
        return {};
    return reader.read();
}

} // namespace lw
