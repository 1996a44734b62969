/*
 * Paints paths into a 32-bit view picture in three ways: an opaque antialiased fill, a translucent
 * fill combined by the darker channel, and an XOR outline that undoes itself. Each method first
 * converts a view of another format to RGB32, so the pixel loops can read scanlines as QRgb. Each
 * returns the clipped rectangle that changed, so the caller can repaint only that. The translucent
 * path keeps one scratch image in the object and reuses it from call to call.
 */
#include "board/strokepainter.h"

#include "board/boardtools.h"

#include <algorithm>
#include <QPainter>

namespace lw {

namespace {

// The pixel rectangle a path can touch with antialiased edges, inside the picture.
QRect touchedRect(const QPainterPath& path, const QImage& view, int margin)
{
    // The bounding rectangle is rounded outward to whole pixels, grown by the margin and cut to
    // the picture, so it is empty for a path lying wholly outside the view.
    return path.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin) &
           view.rect();
}

bool is32Bit(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
           image.format() == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QRect StrokePainter::Fill(QImage& view, const QPainterPath& path, int colourNumber)
{
    if (view.isNull() || path.isEmpty())
        return {};
    if (!is32Bit(view))
        view.convertTo(QImage::Format_RGB32);
    const QColor colour = QColor::fromRgb(ColourRgb(colourNumber));
    if (!IsTranslucent(colourNumber)) {
        QPainter p(&view);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(path, colour);
        // One extra pixel covers antialiased edge pixels past the bounding box.
        return touchedRect(path, view, 1);
    }

    const QRect box = touchedRect(path, view, kTransparenzRand);
    if (box.isEmpty())
        return {};
    // The scratch layer only needs the operation's box: it grows to the largest box
    // seen and is cleared only where this operation draws.
    if (m_scratch.width() < box.width() || m_scratch.height() < box.height()) {
        m_scratch =
            QImage(std::max(m_scratch.width(), box.width()),
                   std::max(m_scratch.height(), box.height()), QImage::Format_ARGB32_Premultiplied);
    }
    const QRect local(QPoint(0, 0), box.size());
    {
        QPainter p(&m_scratch);
        // Source mode replaces the leftover pixels of earlier operations with full transparency
        // instead of blending over them.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(local, Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setRenderHint(QPainter::Antialiasing);
        // The clip keeps the path out of scratch pixels beyond this operation's box, which the
        // combining loop neither clears nor reads.
        p.setClipRect(local);
        p.translate(-box.topLeft());
        p.fillPath(path, colour);
    }
    // The scratch pixel as it would look over white, then the darker of it and the view.
    for (int y = 0; y < box.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(m_scratch.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(view.scanLine(box.top() + y)) + box.left();
        for (int x = 0; x < box.width(); ++x) {
            const QRgb s = from[x];
            // The scratch is premultiplied, so adding 255 minus alpha to a channel gives its
            // colour over white. Red at half alpha, stored as (128, 0, 0) with alpha 128, becomes
            // (255, 127, 127).
            const int white = 255 - qAlpha(s);
            // Fully transparent scratch pixels leave the view pixel untouched.
            if (white == 255)
                continue;
            const QRgb d = to[x];
            to[x] =
                qRgba(std::min(qRed(s) + white, qRed(d)), std::min(qGreen(s) + white, qGreen(d)),
                      std::min(qBlue(s) + white, qBlue(d)), qAlpha(d));
        }
    }
    return box;
}

QRect StrokePainter::Invert(QImage& view, const QPainterPath& path)
{
    if (view.isNull() || path.isEmpty())
        return {};
    if (!is32Bit(view))
        view.convertTo(QImage::Format_RGB32);
    const QRect box = touchedRect(path, view, 2);
    if (box.isEmpty())
        return {};
    QImage mask(box.size(), QImage::Format_Grayscale8);
    // The mask starts at zero, so only pixels the pen touched are inverted.
    mask.fill(0);
    {
        QPainter p(&mask);
        p.translate(-box.topLeft());
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    for (int y = 0; y < box.height(); ++y) {
        const uchar* m = mask.constScanLine(y);
        QRgb* to = reinterpret_cast<QRgb*>(view.scanLine(y + box.top())) + box.left();
        for (int x = 0; x < box.width(); ++x) {
            if (m[x])
                to[x] ^= 0x00FFFFFFu;
        }
    }
    return box;
}

} // namespace lw
