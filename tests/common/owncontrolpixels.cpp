/*
 * Pixel helpers for widget tests. Rendered grabs a widget as ARGB32 so every read sees one format.
 * Near compares the red, green and blue channels within a tolerance and ignores alpha. InkBox
 * joins every matching pixel of an area into one bounding rectangle.
 */
#include "owncontrolpixels.h"

#include <cstdlib>
#include <QPixmap>
#include <QWidget>

namespace lwtest {

QImage Rendered(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

bool Near(QRgb pixel, const QColor& colour, int tolerance)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

QRect InkBox(const QImage& image, const QRect& area, const QColor& colour, int tolerance)
{
    QRect box;
    // Clipping to the image keeps each pixel() read in range; an area wholly outside the image
    // leaves the box empty.
    const QRect within = area.intersected(image.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (Near(image.pixel(x, y), colour, tolerance))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace lwtest
