/*
 * Puts a recorded page on the clipboard both as EMF bytes under "image/x-emf" and as a raster
 * image. PageImage scales sheet units to frame pixels: a sheet 1000 wide in a frame 794 wide gives
 * 0.794 per unit. A zero frame becomes 1 x 1, and a missing picture or an empty sheet leaves the
 * image plain white.
 */
#include "worksheet/print/pageclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace lw {

QImage PageImage(const MetafilePage& page)
{
    const QSize size = page.frame.expandedTo(QSize(1, 1));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (page.picture && !page.sheet.isEmpty()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(size.width() / page.sheet.width(), size.height() / page.sheet.height());
        painter.drawPicture(QPointF(0, 0), *page.picture);
    }
    return image;
}

void PutPageOnClipboard(const MetafilePage& page)
{
    // The clipboard takes ownership of the QMimeData passed to setMimeData.
    auto* data = new QMimeData;
    data->setData(u"image/x-emf"_s, EncodeEmf(page));
    data->setImageData(PageImage(page));
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace lw
