#pragma once

#include <QByteArray>
#include <QImage>

namespace lw {

// The largest preview the exchange shows, per side.
inline constexpr int kMaxVorschauSeite = 4000;

// Decodes a preview answer (PNG bytes). A picture whose header claims more than
// kMaxVorschauSeite pixels on a side is not decoded at all; bad bytes give a null image.
QImage DecodeVorschaubild(const QByteArray& png);

} // namespace lw
