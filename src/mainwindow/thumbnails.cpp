/*
 * Writes PNG thumbnails of documents into a thumbnail subfolder beside them. Run is the entry
 * point: it refuses while the object editor is open and makes the working folder's thumbnail
 * folder. It then either saves the view image of the open document or walks the folder, and with
 * FolderAndSubfolders its subfolders, through runFolder. runFolder reads each document into a
 * scratch Document, composes it on a scratch page and saves it with SaveThumbnail. The public
 * fields height, viewArea, view and listCount are read at each call, so they must be set before
 * Run.
 */
#include "thumbnails.h"
#include "editors/layouts.h"

#include "document/document.h"
#include "document/documentfolder.h"
#include "page/pagecomposer.h"
#include "platform/messages.h"
#include "programfolders.h"
#include "common/progress.h"

#include <cmath>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace lw {

namespace {

const QString kSubfolder = QStringLiteral("vorschaubilder");
const QString kEditorOpen = QStringLiteral("Bitte zuerst den Beschriftungseditor schließen.");
const QString kStartText = QStringLiteral("Vorschaubilder werden generiert.||Bitte warten.");

// Qt's PNG writer turns quality q into zlib level (100 - q) * 9 / 91; 45 gives level 5,
// a fair balance of size and speed for pictures that are written once and shown often.
constexpr int kPngQuality = 45;

// Backslashes become "/" and a trailing separator is ensured, so appending a name gives a child
// path.
QString withSeparator(const QString& folder)
{
    return WithTrailingSeparator(QDir::fromNativeSeparators(folder));
}

QString stepText(int n, int count)
{
    return QStringLiteral("Vorschaubilder werden generiert.|Bearbeite Dokument Nr. ") +
           QString::number(n) + QStringLiteral(" von ") + QString::number(count) +
           QStringLiteral(".|Bitte warten.");
}

} // namespace

QString ThumbnailFolder(const QString& folder)
{
    return withSeparator(folder) + kSubfolder;
}

QString ThumbnailPath(const QString& documentPath, int height)
{
    const QFileInfo info(documentPath);
    // For "/a/b/map.v2.lwd" at height 200 this gives "/a/b/vorschaubilder/map.v2-200.png":
    // completeBaseName keeps everything before the last dot, and withSeparator supplies the slash
    // that absolutePath lacks.
    return ThumbnailFolder(info.absolutePath()) + u'/' + info.completeBaseName() + u'-' +
           QString::number(height) + QStringLiteral(".png");
}

QImage ScaleThumbnail(const QImage& viewImage, int height)
{
    // A null result is reported by SaveThumbnail as a file that could not be written.
    if (viewImage.isNull() || height <= 0)
        return {};
    // An 800×600 view at height 200 gives 800 / 600 × 200 = 266.67, rounded to 267; the floor of 1
    // stops a very tall image from getting width 0.
    const int width =
        std::max(1, int(std::lround(double(viewImage.width()) / viewImage.height() * height)));
    return viewImage.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

ThumbnailGenerator::ThumbnailGenerator(Messages& messages, ProgressReporter& progress,
                                       DocumentHost& scratchHost)
    : m_messages(messages)
    , m_progress(progress)
    , m_host(scratchHost)
{}

bool ThumbnailGenerator::ensureFolder(const QString& folder)
{
    const QString sub = ThumbnailFolder(folder);
    // An existing folder is accepted as it is; mkpath also makes any missing parent folders.
    if (QFileInfo(sub).isDir() || QDir().mkpath(sub))
        return true;
    m_messages.error(
        QStringLiteral("Verzeichnis für Vorschaubilder existiert nicht und konnte nicht "
                       "erstellt werden:\r\n") +
        QDir::toNativeSeparators(sub));
    return false;
}

bool ThumbnailGenerator::SaveThumbnail(const QImage& viewImage, const QString& documentPath)
{
    const QString path = ThumbnailPath(documentPath, height);
    QImageWriter writer(path, "png");
    writer.setQuality(kPngQuality);
    // The member height is read at each call, so the file name and the scaled size always match.
    const QImage thumbnail = ScaleThumbnail(viewImage, height);
    if (thumbnail.isNull() || !writer.write(thumbnail)) {
        m_messages.error(QStringLiteral("Datei konnte nicht erstellt werden:\r\n") +
                         QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

int ThumbnailGenerator::Run(ThumbnailScope scope, const QString& workingFolder,
                            const QImage& viewImage, const QString& documentPath,
                            bool objectEditorOpen)
{
    if (objectEditorOpen) {
        m_messages.information(kEditorOpen);
        return 0;
    }
    if (!ensureFolder(workingFolder))
        return 0;
    if (scope == ThumbnailScope::Document) {
        // An unsaved Document has no file name to name its thumbnail after.
        if (documentPath.isEmpty())
            return 0;
        // Document scope needs no progress: it writes a single file from the image the view shows
        // now.
        return SaveThumbnail(viewImage, documentPath) ? 1 : 0;
    }
    m_progress.start(kStartText, listCount);
    int written = 0;
    // written is passed by reference and adds up across all the nested runFolder calls.
    runFolder(workingFolder, scope == ThumbnailScope::FolderAndSubfolders, written);
    m_progress.finished();
    return written;
}

bool ThumbnailGenerator::runFolder(const QString& folder, bool withSubfolders, int& written)
{
    if (!ensureFolder(folder))
        return false;
    // A fresh scratch Document and composer for each folder keep the open Document and its view
    // untouched.
    Document scratch;
    PageComposer composer(RunDocumentLayout);
    written += ForEachFolderDocument(
        folder, scratch, m_host, m_messages, m_progress, [this](int n) { return stepText(n, listCount); },
        [&](Document& doc, const QString& path) {
            // The composer is shared by every document in the folder, so it is reset before each
            // redraw.
            composer.ResetWindow();
            composer.Redraw(doc, view, viewArea);
            return SaveThumbnail(composer.viewImage(), path);
        });
    if (!withSubfolders)
        return true;
    const QDir dir(folder);
    // Links to folders are not followed: a link back up would never end.
    const QStringList subfolders = dir.entryList(
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QString& sub : subfolders) {
        // Walking into the thumbnail folder would make a thumbnail folder inside it; the name is
        // compared without case.
        if (sub.compare(kSubfolder, Qt::CaseInsensitive) == 0)
            continue;
        // A subfolder whose thumbnail folder cannot be made ends the whole walk; the remaining
        // siblings are skipped, and written keeps what was counted so far.
        if (!runFolder(dir.absoluteFilePath(sub), true, written))
            return false;
    }
    return true;
}

} // namespace lw
