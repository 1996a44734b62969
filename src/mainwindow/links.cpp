/*
 * Turns link texts from documents into targets and hands them on. ResolveLink leaves web addresses
 * and empty text alone. Otherwise it tries the text against the working, document, start and
 * program folders in that order and takes the first existing file. OpenLink passes the result to
 * Shell and reports a refusal. OpenDocumentLink first asks the host whether the open document may
 * be left, then either shows a folder or opens a document through the host. Backslashes become
 * slashes before any path is built.
 */
#include "links.h"

#include "platform/messages.h"
#include "platform/shell.h"
#include "queryfieldtexts.h"

#include <QDir>
#include <QFileInfo>

namespace lw {

namespace {

bool isWebAddress(const QString& text)
{
    const QString lower = text.toLower();
    return lower.startsWith(QStringLiteral("http://")) ||
           lower.startsWith(QStringLiteral("https://"));
}

bool endsWithSeparator(const QString& text)
{
    return text.endsWith(u'/') || text.endsWith(u'\\');
}

// Documents written on Windows separate folders with backslashes.
QString localPath(const QString& text)
{
    QString path = text;
    path.replace(u'\\', u'/');
    return path;
}

QString joined(const QString& folder, const QString& relative)
{
    // An empty folder gives an empty candidate, which isFile and isFolder reject, rather than a
    // path inside the process's current folder.
    if (folder.isEmpty())
        return {};
    return QDir(localPath(folder)).filePath(relative);
}

bool isFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool isFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

DocumentLinkHost::~DocumentLinkHost() = default;

QString ResolveLink(const QString& text, const LinkFolders& folders)
{
    if (isWebAddress(text) || text.isEmpty())
        return text;
    const QString path = localPath(text);
    // Only the working-folder candidate is cleaned. An absolute text stays itself there, because
    // absoluteFilePath returns an absolute path unchanged.
    const QString candidates[] = {
        QDir::cleanPath(QDir(localPath(folders.Arbeitsordner)).absoluteFilePath(path)),
        joined(folders.Dokumentordner, path),
        joined(folders.Startordner, path),
        joined(folders.Programmordner, path),
    };
    for (const QString& candidate : candidates) {
        if (isFile(candidate))
            return candidate;
    }
    // The unresolved text is returned, so OpenLink still hands it to the shell and names it in the
    // error.
    return text;
}

bool OpenLink(const QString& text, const LinkFolders& folders, Shell& shell, Messages& messages)
{
    const QString target = ResolveLink(text, folders);
    if (shell.open(target))
        return true;
    messages.error(texts::LinkNichtOeffenbar(target));
    return false;
}

DocumentLinkResult OpenDocumentLink(const QString& text, const LinkFolders& folders,
                                    Messages& messages, DocumentLinkHost& host)
{
    // Asked before any check, so the user may be asked to leave the document even when the target
    // turns out to be missing.
    if (!host.confirmLeaveDocument())
        return DocumentLinkResult::Kept;
    if (endsWithSeparator(text)) {
        const QString path = localPath(text);
        QString folder;
        // An absolute folder is taken as it is. A relative one is looked up only in the host's
        // current folder, not in the LinkFolders list.
        if (QDir::isAbsolutePath(path) && isFolder(path))
            folder = path;
        else if (const QString inCurrent = joined(host.currentFolder(), path); isFolder(inCurrent))
            folder = inCurrent;
        if (folder.isEmpty()) {
            messages.error(texts::DateiExistiertNicht(text));
            return DocumentLinkResult::Missing;
        }
        // Cleaned and given exactly one trailing slash, so "a/b//" becomes "a/b/".
        host.showFolder(QDir::cleanPath(folder) + u'/');
        return DocumentLinkResult::FolderShown;
    }
    const QString target = ResolveLink(text, folders);
    if (!isFile(target)) {
        messages.error(texts::DateiExistiertNicht(text));
        return DocumentLinkResult::Missing;
    }
    host.openDocument(target);
    return DocumentLinkResult::DocumentOpened;
}

bool IsDocumentFile(const QString& text)
{
    // Backslashes are turned into slashes first, so folder names in a Windows path do not end up
    // in the suffix. Case is ignored, so "X.LWD" counts.
    return QFileInfo(localPath(text)).suffix().toLower() == QStringLiteral("lwd");
}

} // namespace lw
