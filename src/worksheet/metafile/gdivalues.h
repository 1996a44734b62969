#pragma once

#include "lebytes.h"

#include <QRgb>

namespace lw {

// Values both metafile kinds write in their records.
constexpr qint32 kAnisotropic = 8;     // mapping mode: the window stretched to the viewport
constexpr qint32 kTransparent = 1;     // background mode: text leaves the background
constexpr qint32 kBaselineLeft = 24;   // text alignment: the origin on the baseline's left
constexpr quint32 kSourceCopy = 0x00CC0020; // raster operation: the picture as it is

// A colour as the records store it: red, green, blue and a zero byte.
inline void colorRef(LeBytes& out, QRgb color)
{
    out.u8(quint8(qRed(color))).u8(quint8(qGreen(color))).u8(quint8(qBlue(color))).u8(0);
}

} // namespace lw
