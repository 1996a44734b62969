/*
 * Runs one piece of work on every document file in a folder. Each file is read into the same
 * scratch Document and handed to the callback. Unreadable files are skipped, and the result counts
 * the successful callbacks.
 */
#include "document/documentfolder.h"

#include "common/progress.h"
#include "document/document.h"
#include "document/documentreader.h"

#include <QDir>

namespace lw {

int ForEachFolderDocument(const QString& folder, Document& scratch, DocumentHost& host,
                          Messages& messages, ProgressReporter& progress,
                          const std::function<QString(int n)>& stepText,
                          const std::function<bool(Document&, const QString& path)>& work)
{
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral("*.lwd")}, QDir::Files | QDir::Hidden, QDir::Name);
    int done = 0;
    int n = 0;
    for (const QString& name : names) {
        ++n;
        // Progress advances before reading, so files that are skipped still count as steps.
        progress.step(n, stepText(n));
        const QString path = QDir::cleanPath(dir.absoluteFilePath(name));
        // The scratch Document is reused, so work must not keep references into it across files.
        if (!ReadDocument(scratch, path, false, 0, messages, host))
            continue;
        if (work(scratch, path))
            ++done;
    }
    return done;
}

} // namespace lw
