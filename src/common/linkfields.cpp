/*
 * Builds the captions, hints and dialog texts of the link fields and starts a field's target.
 * FirstInvalidLinkPath checks the dialog's paths before they are accepted; RunLinkField chooses
 * how to start a path from LaunchKindOf and reports any failure through Messages.
 */
#include "linkfields.h"

#include "platform/messages.h"
#include "platform/shell.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace lw {

QString DefaultLinkCaption(int field)
{
    // Fields are counted from 0 but shown from 1: field 0 gives "V1", field 2 gives "V3".
    return u"V"_s + QString::number(field + 1);
}

QString DefaultLinkHint(int field)
{
    if (field == kKeyboardLink)
        return u"Bildschirmtastatur"_s;
    return u"Programmverknüpfung "_s + QString::number(field + 1);
}

QString LinkFieldName(int field)
{
    return field == kKeyboardLink ? u"für Bildschirmtastatur"_s : DefaultLinkCaption(field);
}

QString InvalidLinkMessage(int field)
{
    return u"Die für Verknüpfungsfeld "_s + LinkFieldName(field) +
           u" angegebene Datei ist ungültig."_s;
}

QString LinkBrowseTitle(int field)
{
    return u"Datei für Verknüpfungsfeld "_s + LinkFieldName(field) + u" auswählen"_s;
}

int FirstInvalidLinkPath(const std::array<QString, 4>& paths)
{
    for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
        const QString path = paths[i].trimmed();
        // A blank entry is allowed, but a directory fails because isFile is false for it. For
        // example {"", "/tmp", "", ""} gives 1.
        if (!path.isEmpty() && !QFileInfo(path).isFile())
            return i;
    }
    return -1;
}

LinkLaunch LaunchKindOf(const QString& path)
{
    const QFileInfo info(path);
    // The suffix is tested first, so a ".desktop" file goes through gio even when it is marked
    // executable.
    if (info.suffix().compare(u"desktop"_s, Qt::CaseInsensitive) == 0)
        return LinkLaunch::DesktopEntry;
    if (info.isFile() && info.isExecutable())
        return LinkLaunch::Program;
    return LinkLaunch::Document;
}

bool RunLinkField(const QString& path, Shell& shell, Messages& messages)
{
    bool started = false;
    // A path that does not exist is never started, so started stays false and the error is shown.
    if (QFileInfo::exists(path)) {
        switch (LaunchKindOf(path)) {
        case LinkLaunch::Program:
            // The path is the program itself: no shell sees it, so blanks, quotes and
            // "$(" in it mean nothing.
            started = QProcess::startDetached(QFileInfo(path).absoluteFilePath(), {});
            break;
        case LinkLaunch::DesktopEntry: {
            // gio starts the entry's program and ends; its exit code tells whether the
            // entry could be launched. A few seconds are plenty for that.
            const QString gio = QStandardPaths::findExecutable(u"gio"_s);
            // Without gio on the search path the entry cannot be launched, and the error below
            // follows.
            if (gio.isEmpty())
                break;
            QProcess launch;
            launch.setProcessChannelMode(QProcess::ForwardedChannels);
            launch.start(gio, {u"launch"_s, QFileInfo(path).absoluteFilePath()});
            // A timeout, a crash or a non-zero exit code all count as failure; the caller is
            // blocked for up to ten seconds while it waits.
            started = launch.waitForFinished(10000) && launch.exitStatus() == QProcess::NormalExit &&
                      launch.exitCode() == 0;
            break;
        }
        case LinkLaunch::Document:
            started = shell.open(path);
            break;
        }
    }
    // One message covers every kind of failure, whatever the launch kind.
    if (!started)
        messages.error(u"Die Datei \""_s + path + u"\" kann nicht geöffnet werden."_s);
    return started;
}

} // namespace lw
