#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace lw {

// Files hold single-byte Windows-1252 text; in memory every text is a QString.
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the C1 control characters of the same value, so every byte survives a
// decode/encode round trip.
QString fromCp1252(QByteArrayView bytes);

// Characters without a Windows-1252 byte become '?'.
QByteArray toCp1252(const QString& text);

} // namespace lw
