#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class QWidget;

namespace lwtest {

// The widget as it paints itself, in ARGB32.
QImage Rendered(QWidget* widget);

// Whether pixel is colour, each channel within tolerance.
bool Near(QRgb pixel, const QColor& colour, int tolerance = 0);

// The smallest rectangle within area holding every pixel near colour; empty for none.
QRect InkBox(const QImage& image, const QRect& area, const QColor& colour, int tolerance);

} // namespace lwtest
