/*
 * Makes the picture the view commands put out and hands it to a file or the clipboard.
 * ViewOutputPicture crops the view to the selection; ExportViewPicture checks the extension before
 * WritePicture writes; CopyViewPicture sets the clipboard and then keeps the event loop running
 * for a short pause.
 */
#include "worksheet/print/viewoutput.h"

#include "board/picturewriter.h"
#include "platform/messages.h"
#include "worksheet/metafile/metafilewriter.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

constexpr int kClipboardPauseMs = 100;

} // namespace

QImage ViewOutputPicture(const QImage& view, const QRect& selection)
{
    // corners given in either order mean the same area (QRect::normalized() would lose a
    // row and a column of a rectangle given from its far corner)
    const QRect area(QPoint(qMin(selection.left(), selection.right()), qMin(selection.top(), selection.bottom())),
                     QPoint(qMax(selection.left(), selection.right()), qMax(selection.top(), selection.bottom())));
    // A null selection means the whole view. The area includes both corners: a selection from
    // (50,40) to (10,20) gives the area (10,20)-(50,40), 41 by 21.
    if (selection.isNull() || area.isEmpty())
        return view.copy();
    // The white fill keeps any part of the area lying outside the view white in the result.
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(QPoint(0, 0), view, area);
    painter.end();
    return picture;
}

bool ExportViewPicture(const QImage& picture, const QString& path, Messages& messages)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The suffix is lower-cased first, so "Bild.PNG" passes; a name with no extension has an empty
    // suffix and is refused.
    if (suffix != u"bmp" && suffix != u"png" && suffix != u"jpg") {
        messages.error(InvalidExtensionText());
        return false;
    }
    return WritePicture(picture, path, messages);
}

void CopyViewPicture(const QImage& picture)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::clipboard()->setImage(picture);
    const QDeadlineTimer pause(kClipboardPauseMs);
    // Events are handled for at most the remaining time of each turn, so the window keeps
    // repainting until the 100 ms are over and the cursor is restored.
    while (!pause.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(pause.remainingTime()));
    QApplication::restoreOverrideCursor();
}

QString ViewExportFilter()
{
    return u"Alle Dateien (*.*);;PNG (*.png);;JPEG (*.jpg);;Bitmap (*.bmp)"_s;
}

} // namespace lw
