/*
 * Names and writes protocol files. A name is built from the current moment plus a counter, which
 * FreePath raises until no file in the folder has that name. Both savers then write the marked-up
 * protocol as RTF through SaveProtocolAsRtf. On a failed write each shows the error through
 * Messages with its own consequence text appended. The automatic saver returns success, and the
 * mail saver returns the path to attach.
 */
#include "exercise/protocolrender.h"

#include "document/fileerrors.h"
#include "exercise/protocoltexts.h"
#include "platform/messages.h"

#include <functional>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace lw {
namespace {

QString TwoDigits(int value)
{
    // Zero-padded to two digits: 7 becomes "07".
    return u"%1"_s.arg(value, 2, 10, QLatin1Char('0'));
}

QString DateTimePart(const QDateTime& now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    // Four-digit year, then month and day, a hyphen, then hour, minute and second, all
    // zero-padded, so the names sort by time.
    return u"%1"_s.arg(date.year(), 4, 10, QLatin1Char('0')) + TwoDigits(date.month()) +
           TwoDigits(date.day()) + u'-' + TwoDigits(time.hour()) + TwoDigits(time.minute()) +
           TwoDigits(time.second());
}

// A name that stays a single file name inside the protocol folder.
QString SafeNamePart(const QString& name)
{
    static const QString forbidden = u"/\\:*?\"<>|"_s;
    QString safe;
    safe.reserve(name.size());
    for (QChar c : name) {
        // The check looks at what was already written, so "..." becomes "._.": the third dot
        // follows an underscore, not a dot.
        const bool afterDot = !safe.isEmpty() && safe.back() == u'.';
        if (c.unicode() < 0x20 || forbidden.contains(c) || (c == u'.' && afterDot))
            safe += u'_';
        else
            safe += c;
    }
    return safe;
}

// The first name of the series that no file in the folder holds yet. The folder is
// made, with its parents, when it is missing: a fresh installation has none.
QString FreePath(const QString& folder, const std::function<QString(int)>& nameFor)
{
    QDir().mkpath(folder);
    const QDir dir(folder);
    // Counting starts at 0, so the first name ends in "-0", and a second save in the same second
    // gets "-1".
    for (int counter = 0;; ++counter) {
        const QString path = dir.filePath(nameFor(counter));
        if (!QFileInfo::exists(path))
            return path;
    }
}

} // namespace

QString AutoProtocolFileName(const QDateTime& now, const QString& computerName, int counter)
{
    return DateTimePart(now) + u'-' + SafeNamePart(computerName) + u'-' + QString::number(counter) +
           u".rtf"_s;
}

QString MailProtocolFileName(const QDateTime& now, int counter)
{
    return u"email-lwdprotokoll-"_s + DateTimePart(now) + u'-' + QString::number(counter) +
           u".rtf"_s;
}

QString ProtocolWriteError(const QString& path, const QString& consequence)
{
    const QString error = FileUnwritableMessage(path);
    // A consequence is joined after two CR LF pairs, which leaves one blank line between it and
    // the error.
    return consequence.isEmpty() ? error : error + u"\r\n\r\n"_s + consequence;
}

bool SaveProtocolAutomatically(const QString& markedUp, const QString& folder,
                               const QString& computerName, const QDateTime& now,
                               Messages& messages)
{
    const QString path = FreePath(
        folder, [&](int counter) { return AutoProtocolFileName(now, computerName, counter); });
    if (SaveProtocolAsRtf(path, markedUp))
        return true;
    messages.error(ProtocolWriteError(path, texts::kNichtAutomatisch));
    return false;
}

QString SaveProtocolForMail(const QString& markedUp, const QString& folder, const QDateTime& now,
                            Messages& messages)
{
    const QString path =
        FreePath(folder, [&](int counter) { return MailProtocolFileName(now, counter); });
    if (SaveProtocolAsRtf(path, markedUp))
        return path;
    messages.error(ProtocolWriteError(path, texts::kNichtFuerEMail));
    return {};
}

} // namespace lw
