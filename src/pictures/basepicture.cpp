/*
 * Carries out the base-picture commands: each gets a new picture (from a file, from the clipboard
 * or by clearing) and hands it to the Document. It then works out the page margins anew through
 * LayoutCanvas with transform off, so objects keep their fractions of the page. ReplaceBasePicture
 * is the shared path for the file and clipboard commands.
 */
#include "pictures/basepicture.h"

#include "document/document.h"
#include "pictures/canvaslayout.h"
#include "pictures/picturefile.h"
#include "platform/messages.h"

using namespace Qt::StringLiterals;

namespace lw {

const QString kKeineBitmapInZwischenablage = u"Die Zwischenablage enthält keine Bitmap-Grafik."_s;

void ReplaceBasePicture(Document& doc, const QImage& picture, DocumentLayout layout)
{
    doc.SetBasisbild(picture);
    LayoutCanvas(doc, false, layout);
}

bool InsertBasePictureFromFile(Document& doc, const QString& path, Messages& messages,
                               DocumentLayout layout)
{
    const std::optional<QImage> picture = ReadPictureFile(path, messages);
    if (!picture)
        return false;
    ReplaceBasePicture(doc, *picture, layout);
    return true;
}

bool InsertBasePictureFromClipboard(Document& doc, const QImage& clipboard, Messages& messages,
                                    DocumentLayout layout)
{
    if (clipboard.isNull()) {
        messages.information(kKeineBitmapInZwischenablage);
        return false;
    }
    // Converted to ARGB32 so a clipboard picture enters the document in the same format that
    // ReadPictureFile delivers.
    ReplaceBasePicture(doc, clipboard.convertToFormat(QImage::Format_ARGB32), layout);
    return true;
}

bool DeleteBasePicture(Document& doc, Messages& messages, const QImage& startPicture,
                       DocumentLayout layout)
{
    // A false result leaves both the base picture and the margins as they were; LayoutCanvas runs
    // only after a successful clear.
    if (!doc.ClearBasisbild(messages, startPicture))
        return false;
    LayoutCanvas(doc, false, layout);
    return true;
}

} // namespace lw
