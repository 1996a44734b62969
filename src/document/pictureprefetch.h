#pragma once

#include "document/pictures.h"

#include <QImage>
#include <QString>

namespace lw {

// Decoding its pictures is most of the time opening a document takes. When the program
// starts with a file, PrefetchPictures decodes the PNG streams in it on a second thread
// while the window is being made; reading the document then takes each picture from
// here instead of decoding it once more. A picture is handed out only for the same
// stream of the same file, unchanged since, and only once; whatever is not taken goes
// with the first document read.
//
// The work is bounded: files above 256 MB are not looked at, at most 64 pictures and
// 512 MB of decoded pixels are kept, and each picture passes the same checks as when
// it is read (ScanPngStream, DecodePicture).
void PrefetchPictures(const QString& path);

// The picture decoded ahead for the PNG stream at this offset of this file, waiting for
// the second thread if it still runs; a null image when there is none.
QImage TakePrefetchedPicture(const QString& path, qint64 offset, const PngStreamInfo& info);

// Forgets everything decoded ahead (waiting for the second thread to finish).
void DropPrefetchedPictures();

} // namespace lw
