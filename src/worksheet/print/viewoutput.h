#pragma once

// The learning view's picture printed, saved or copied: the selected area or, without
// a selection, the whole view picture with its drawings.
//
//   ViewOutputPicture(view, selection)  the selection's part on a white picture of the
//                                       selection's size, or a copy of the whole picture.
//   ExportViewPicture(picture, path, messages)
//                                       ".bmp", ".png" or ".jpg" in any case, written by
//                                       WritePicture (its message on failure); another
//                                       extension shows "Speichern fehlgeschlagen wegen
//                                       ungültiger Dateinamenserweiterung." and writes
//                                       nothing.
//   CopyViewPicture(picture)            the picture on the clipboard as a bitmap, with the
//                                       hourglass cursor, then 100 ms in which the window
//                                       keeps handling its events.

#include <QImage>
#include <QRect>
#include <QString>

namespace lw {

class Messages;

QImage ViewOutputPicture(const QImage& view, const QRect& selection);
bool ExportViewPicture(const QImage& picture, const QString& path, Messages& messages);
void CopyViewPicture(const QImage& picture);

// The save dialog's filter of the view export.
QString ViewExportFilter();

} // namespace lw
