#pragma once

#include <QByteArray>
#include <QImage>

namespace lw {

// A picture as a device-independent bitmap of 24 bits per pixel, the form both metafile
// kinds carry: the 40-byte info header and the rows bottom-up, each padded to 4 bytes.
// Transparent pixels are laid over white first, since the bitmap has no alpha.
struct Dib24 {
    QByteArray header;
    QByteArray bits;
    int width = 0;
    int height = 0;
};

Dib24 MakeDib24(const QImage& picture);

} // namespace lw
