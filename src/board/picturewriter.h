#pragma once

#include <QImage>
#include <QString>

namespace lw {

class Messages;

// Writes a picture as an opaque file chosen by the lower-case extension of its name:
// ".jpg" as JPEG of quality 99, ".png" as PNG of compression level 5, anything else as
// a Windows bitmap. The file is replaced only when the whole picture was written, so
// an existing file survives a failure. A failure shows "Datei konnte nicht erstellt
// werden:" with the file name and returns false.
bool WritePicture(const QImage& picture, const QString& path, Messages& messages);

} // namespace lw
