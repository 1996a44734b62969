#pragma once

// Metafiles of a recorded page.
//
// A page is a QPicture drawn in sheet units (origin top-left, y downwards) together with
// the sheet's extent and the frame: the page's size in pixels of a 96-dpi screen, which
// gives its printed size (frame pixels / 96 inch).
//
//   EncodeEmf(page)   the page as an enhanced metafile: the header's frame in 0.01 mm,
//                     pens, brushes, fonts by name, text as UTF-16 with the advance of
//                     every character, polylines, polygons, rectangles, ellipses and
//                     pictures as 24-bit bitmaps.
//   EncodeWmf(page)   the same as a placeable Windows metafile (16-bit records, text in
//                     Windows-1252).
//   WriteMetafile(page, path, error)
//                     ".emf" or ".wmf" by the name's extension in any case; another
//                     extension writes nothing and returns false with
//                     "Speichern fehlgeschlagen wegen ungültiger Dateinamenserweiterung.".
//                     The file is replaced only when it was written completely.
//
// Coordinates keep a tenth of a sheet unit where the 16 bits of the Windows metafile
// allow it. Clipping of the recorded page is not carried into the metafile.

#include <QByteArray>
#include <QPicture>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace lw {

struct MetafilePage {
    const QPicture* picture = nullptr; // drawn in sheet units, origin top-left, y downwards
    QSizeF sheet;                      // the drawing's extent in sheet units (e.g. 1000 x 1625)
    QSize frame;                       // the recording frame in pixels (rnd(s*W)+1 x rnd(s*H))
};

QByteArray EncodeEmf(const MetafilePage& page);
QByteArray EncodeWmf(const MetafilePage& page); // placeable WMF
bool WriteMetafile(const MetafilePage& page, const QString& path, QString* error);

// "Speichern fehlgeschlagen wegen ungültiger Dateinamenserweiterung."
QString InvalidExtensionText();

} // namespace lw
