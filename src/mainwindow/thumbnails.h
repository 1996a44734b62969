#pragma once

#include "page/viewstate.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace lw {

class DocumentHost;
class Messages;
class ProgressReporter;

// What "&Vorschaubilder generieren..." makes thumbnails of.
enum class ThumbnailScope { Document, Folder, FolderAndSubfolders };

inline constexpr int kThumbnailDefaultHeight = 200;

// The subfolder every folder keeps its thumbnails in.
QString ThumbnailFolder(const QString& folder);
// Where the thumbnail of documentPath at the given height goes.
QString ThumbnailPath(const QString& documentPath, int height);
// The view image scaled to height, its width keeping the view's proportions.
QImage ScaleThumbnail(const QImage& viewImage, int height);

// Writes thumbnails into the "vorschaubilder" subfolders, creating them as needed.
// Folder documents are read into a scratch Document and composed on a scratch page,
// so the open Document, its view and the current folder stay as they are.
class ThumbnailGenerator {
public:
    // scratchHost serves the scratch reads (numbering, layouts); it must not touch the
    // main window's state.
    ThumbnailGenerator(Messages& messages, ProgressReporter& progress, DocumentHost& scratchHost);

    int height = kThumbnailDefaultHeight;
    // The learning view's size and switches: a folder thumbnail shows a document as
    // the view would show it.
    QSize viewArea{800, 600};
    ViewState view;
    // The figure the progress text counts towards: the entries of the current topic list.
    int listCount = 0;

    // The whole command for a scope, after the refusal while the object editor is open.
    // workingFolder is the open document's folder, else the current folder; viewImage
    // and documentPath describe what the learning view shows now. Returns the number
    // of thumbnails written.
    int Run(ThumbnailScope scope, const QString& workingFolder, const QImage& viewImage,
            const QString& documentPath, bool objectEditorOpen);

    // One thumbnail of what the view shows; false after an error message.
    bool SaveThumbnail(const QImage& viewImage, const QString& documentPath);

private:
    bool ensureFolder(const QString& folder);
    // Returns false when a thumbnail folder could not be made, which ends the command.
    bool runFolder(const QString& folder, bool withSubfolders, int& written);

    Messages& m_messages;
    ProgressReporter& m_progress;
    DocumentHost& m_host;
};

} // namespace lw
