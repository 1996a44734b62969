#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

namespace lw {

// Every dialog frames itself with the same small pictures: the corners keep their size,
// the edges stretch along their length only and the plain inside fills the rest, so
// frame lines keep their width at any window size.
constexpr int kFrameBorder = 30;

// The source scaled to size in nine parts with a border of the given width.
QImage FramedBackground(const QImage& source, QSize size, int border = kFrameBorder);

// The same, drawn into target.
void DrawFramedBackground(QPainter& painter, const QRect& target, const QImage& source,
                          int border = kFrameBorder);

} // namespace lw
