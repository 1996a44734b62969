/*
 * Scales the pictures of every document in a folder and writes each one back, while a progress
 * window counts the documents. ForEachFolderDocument gets a scratch Document, a DocumentHost built
 * on the layout, the step text for document n and a callback for each document read. The callback
 * scales without a report, refuses write-protected files and writes the rest. progress.start has
 * to run before the loop and progress.finished after it.
 */
#include "pictures/scalefolder.h"

#include "common/progress.h"
#include "document/document.h"
#include "document/documentfolder.h"
#include "document/documenthost.h"
#include "document/documentwriter.h"
#include "document/fileerrors.h"
#include "pictures/scaledocument.h"
#include "platform/messages.h"

#include <QFile>

namespace lw {

const QString kBeschriftungseditorSchliessen =
    QStringLiteral("Bitte zuerst den Beschriftungseditor schließen.");
const QString kSkalierenStartText = QStringLiteral("Bilder werden herunterskaliert.||Bitte warten.");

QString ScaleFolderQuestion(const QString& folder)
{
    // The \r\n on both sides put the folder path on a line of its own inside the question.
    return QStringLiteral("Achtung: Hiermit werden alle Lernwerk-Dokumente innerhalb des Ordners "
                          "\r\n") +
           folder +
           QStringLiteral("\r\ndurchlaufen und neu gespeichert. Die alten Dateiversionen werden "
                          "dabei überschrieben. \r\nMöchten Sie wirklich fortfahren und die in den "
                          "Dokumenten enthaltenen Bilder herunterskalieren?");
}

QString ScaleStepText(int n, int count)
{
    // For example, n 3 and count 10 give "…Bearbeite Dokument Nr. 3 von 10.|Bitte warten.".
    return QStringLiteral("Bilder werden herunterskaliert.|Bearbeite Dokument Nr. ") +
           QString::number(n) + QStringLiteral(" von ") + QString::number(count) +
           QStringLiteral(".|Bitte warten.");
}

namespace {

// A file without write permission for its owner counts as write-protected, also for an
// administrator, who could replace it all the same.
bool WriteProtected(const QString& path)
{
    return !(QFile::permissions(path) & QFileDevice::WriteOwner);
}

} // namespace

int ScalePicturesInFolder(const QString& folder, int count, Messages& messages,
                          ProgressReporter& progress, DocumentLayout layout)
{
    // count is the total the progress window counts towards, set before the first document is
    // read.
    progress.start(kSkalierenStartText, count);
    DocumentHost host(layout);
    Document scratch;
    const int written = ForEachFolderDocument(
        folder, scratch, host, messages, progress, [count](int n) { return ScaleStepText(n, count); },
        [&](Document& doc, const QString& path) {
            // It runs without a report, so no message comes up for each document, and the returned
            // count is not used.
            ScaleDocumentPictures(doc, false, messages, layout);
            // A file without write permission is checked before the write, so it is reported by
            // name and the callback returns false, as it does for a failed write.
            if (WriteProtected(path)) {
                messages.error(FileUnwritableMessage(path));
                return false;
            }
            return WriteDocument(doc, path, messages);
        });
    // The progress window closes even when no document was written.
    progress.finished();
    return written;
}

} // namespace lw
