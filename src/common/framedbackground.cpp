#include "framedbackground.h"

#include <algorithm>
#include <QPainter>

namespace lw {
namespace {

// Copies a piece of the source into a rectangle of the target, stretching it when the
// sizes differ. The piece is cut out first so that smoothing never reaches across
// into the neighbouring piece.
void stretch(QPainter& painter, const QImage& source, const QRect& from, const QRect& to)
{
    const QRect piece = from.intersected(source.rect());
    if (piece.isEmpty() || to.isEmpty())
        return;
    QImage part = source.copy(piece);
    if (part.size() != to.size())
        part = part.scaled(to.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(to.topLeft(), part);
}

} // namespace

QImage FramedBackground(const QImage& source, QSize size, int border)
{
    if (size.isEmpty() || source.isNull())
        return {};
    const int w = size.width();
    const int h = size.height();
    const int sw = source.width();
    const int sh = source.height();
    const int b = border;

    QImage work(size, QImage::Format_ARGB32_Premultiplied);
    work.fill(source.pixelColor(std::clamp(b, 0, sw - 1), std::clamp(b, 0, sh - 1)));
    QPainter painter(&work);
    painter.setCompositionMode(QPainter::CompositionMode_Source);

    stretch(painter, source, QRect(b, b, sw - 2 * b, sh - 2 * b), QRect(0, 0, w, h));
    stretch(painter, source, QRect(0, 0, b, b), QRect(0, 0, b, b));
    stretch(painter, source, QRect(0, sh - b, b, b), QRect(0, h - b, b, b));
    stretch(painter, source, QRect(b, 0, sw - 2 * b, b), QRect(b, 0, w - 2 * b, b));
    stretch(painter, source, QRect(b, sh - b, sw - 2 * b, b), QRect(b, h - b, w - 2 * b, b));
    stretch(painter, source, QRect(0, b, b, sh - 2 * b), QRect(0, b, b, h - 2 * b));

    // The right column goes on last so that it wins wherever the window is narrower
    // than two borders.
    QImage column(b, h, QImage::Format_ARGB32_Premultiplied);
    column.fill(Qt::transparent);
    {
        QPainter strip(&column);
        strip.setCompositionMode(QPainter::CompositionMode_Source);
        stretch(strip, source, QRect(sw - b, 0, b, b), QRect(0, 0, b, b));
        stretch(strip, source, QRect(sw - b, sh - b, b, b), QRect(0, h - b, b, b));
        stretch(strip, source, QRect(sw - b, b, b, sh - 2 * b), QRect(0, b, b, h - 2 * b));
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(w - b, 0, column);
    painter.end();
    return work;
}

void DrawFramedBackground(QPainter& painter, const QRect& target, const QImage& source, int border)
{
    const QImage framed = FramedBackground(source, target.size(), border);
    if (!framed.isNull())
        painter.drawImage(target.topLeft(), framed);
}

} // namespace lw
