#pragma once

// The clipboard side of a recorded page.
//
//   PutPageOnClipboard(page)   puts the page on the clipboard twice: as an enhanced
//                              metafile (MIME "image/x-emf") and as a picture of the
//                              frame's pixel size on white, for programs that take
//                              bitmaps only.
//   PageImage(page)            that picture.

#include "worksheet/metafile/metafilewriter.h"

#include <QImage>

namespace lw {

QImage PageImage(const MetafilePage& page);
void PutPageOnClipboard(const MetafilePage& page);

} // namespace lw
