#pragma once

#include <optional>
#include <QImage>
#include <QString>

namespace lw {

class Messages;

// "Öffnen fehlgeschlagen wegen ungültiger Dateinamenserweiterung."
extern const QString kUngueltigeErweiterung;

// Reads a picture file the author chose for a document: by its extension, compared in
// lower case, ".jpg" as JPEG, ".png" as PNG with its alpha channel and ".bmp" as a
// Windows bitmap. Any other extension is refused with kUngueltigeErweiterung; a file
// that does not decode, or whose picture is larger than the image reader allows, gives
// the general read message. The picture comes as read, not premultiplied, so a document
// keeps its pixels exactly.
std::optional<QImage> ReadPictureFile(const QString& path, Messages& messages);

} // namespace lw
