#pragma once

#include "document/documentlayout.h"

#include <QImage>
#include <QString>

namespace lw {

class Document;
class Messages;

// "Die Zwischenablage enthält keine Bitmap-Grafik."
extern const QString kKeineBitmapInZwischenablage;

// The base-picture commands on the Document. A new or cleared picture gets its page
// worked out anew without moving the objects; the type layouts run and the Document
// counts as changed. Each returns false when the base picture stayed as it was (a
// refused file, an empty clipboard, a declined question); redrawing is the caller's.

// The picture becomes the base picture.
void ReplaceBasePicture(Document& doc, const QImage& picture, DocumentLayout layout);
// "Einfügen aus &Datei...": the file as ReadPictureFile reads it.
bool InsertBasePictureFromFile(Document& doc, const QString& path, Messages& messages,
                               DocumentLayout layout);
// "Einfügen aus &Zwischenablage": clipboard is what the clipboard holds as a picture, a
// null image when it holds none.
bool InsertBasePictureFromClipboard(Document& doc, const QImage& clipboard, Messages& messages,
                                    DocumentLayout layout);
// "&Löschen": after its question, a picture of the start picture's size in the page's
// background colour.
bool DeleteBasePicture(Document& doc, Messages& messages, const QImage& startPicture,
                       DocumentLayout layout);

} // namespace lw
