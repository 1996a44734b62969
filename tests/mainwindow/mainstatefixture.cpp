/*
 * Builds on-disk fixtures for main-window tests. The installation's program and data folders are
 * located with a predicate that accepts every folder. The central settings file goes into the
 * program folder. A small titled document with an 8×6 filled picture is written to a given path.
 */
#include "mainstatefixture.h"

#include "document/document.h"
#include "document/documentwriter.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace lwtest {

lw::ProgramFolders Installation::folders() const
{
    return lw::LocateProgramFolders(path(QStringLiteral("prog")), path(QStringLiteral("daten")),
                                    [](const QString&) { return true; });
}

bool Installation::writeConfig(QByteArrayView ini) const
{
    return !writeFile(programFolder() + QStringLiteral("config.ini"), ini).isEmpty();
}

QString writeDocument(const QString& path, const QString& titel)
{
    // Missing parent folders are created first, so callers may name a path in a folder that does
    // not exist yet; if that fails, the result is an empty string.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {};
    lw::Document doc;
    doc.NewDocument();
    doc.Header.Titel = titel;
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(0x336699);
    doc.Basisbild = picture;
    RecordingMessages messages;
    // A write counts only when WriteDocument succeeds and records no message at all, so a warning
    // also yields an empty path.
    if (!lw::WriteDocument(doc, path, messages) || !messages.entries.isEmpty())
        return {};
    return path;
}

} // namespace lwtest
