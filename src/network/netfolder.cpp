/*
 * Keeps the file conventions of a network exercise's shared folder. Every name is folder + channel
 * + "-" + a fixed stem, followed by an extension or, for participant messages, "-TN-", twelve
 * random capital letters and an extension. Participants write each message under a ".tmp" name and
 * rename it to ".dat"; ProcessMessageFiles lists only ".dat" names, handles them oldest first and
 * deletes each one. A message file holds four ByteWriter strings, the first being the marker
 * "Message". Further helpers remove an exercise's files, write or delete the admission file, and
 * probe whether a folder can be written.
 */
#include "network/netfolder.h"

#include "document/binaryio.h"
#include "network/netztexts.h"
#include "platform/atomicfile.h"
#include "platform/messages.h"
#include "platform/random.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace lw {

namespace {

const QString kMessageInfix = QStringLiteral("-TN-");
constexpr int kMessageNameLetters = 12;
// Fresh names are drawn this often before giving up; with 26^12 names a clash is
// already unlikely once.
constexpr int kMaxNameDraws = 100;
// Upper bound on the AVXZ_ numbers FolderAccessTest tries before it reports no access.
constexpr int kMaxAccessProbes = 10000;

// The prefix of one message file name; for example folder "/net/" and channel "k1" give "/net/k1-"
// + stem + "-TN-", and the letters and extension follow.
QString MessageBase(const NetzUebungFolder& f)
{
    return f.folder + f.channel + u'-' + netz::kFileStem + kMessageInfix;
}

} // namespace

// All four paths are folder + channel + "-" + stem and differ only in extension, so folder must
// already end in a separator.
QString NetzUebungFolder::documentPath() const
{
    return folder + channel + u'-' + netz::kFileStem + QStringLiteral(".vqn");
}

QString NetzUebungFolder::settingsPath() const
{
    return folder + channel + u'-' + netz::kFileStem + QStringLiteral(".dat");
}

QString NetzUebungFolder::admissionPath() const
{
    return folder + channel + u'-' + netz::kFileStem + QStringLiteral(".okx");
}

QString NetzUebungFolder::highScorePath() const
{
    return folder + channel + u'-' + netz::kFileStem + QStringLiteral(".hsc");
}

// Unlike the paths, the pattern has no folder, because QDirIterator name filters match file names
// only; callers pair it with folder.
QString NetzUebungFolder::messagePattern() const
{
    return channel + u'-' + netz::kFileStem + kMessageInfix + QStringLiteral("*.dat");
}

QString WithTrailingSlash(const QString& folder)
{
    // An empty folder stays empty rather than becoming "/", and both slash kinds count as a
    // separator, so "C:\net\" is kept while "C:\net" becomes "C:\net/".
    if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder;
    return folder + u'/';
}

// Only ASCII is accepted so that channel-based file names stay plain; for example "Kurs_7a"
// passes, "Kurs 7" fails on the space and "Übung" on the non-ASCII letter.
bool ValidChannel(const QString& channel)
{
    if (channel.isEmpty() || channel.size() > 8)
        return false;
    for (const QChar c : channel) {
        const bool asciiLetterOrDigit = c.unicode() < 128 && c.isLetterOrNumber();
        if (!asciiLetterOrDigit && c != u'-' && c != u'_')
            return false;
    }
    return true;
}

QString RandomLetters(Random& random, int count)
{
    QString out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out += QChar(u'A' + random.bounded(26));
    return out;
}

// The marker goes first, then user, computer and text, which is the order ReadMessageFile reads
// them in.
QByteArray MessageFileBytes(const NetMessageFile& message)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ByteWriter out(buffer);
    out.writeString(QStringLiteral("Message"));
    out.writeString(message.user);
    out.writeString(message.computer);
    out.writeString(message.text);
    return bytes;
}

// The size is checked before parsing. All four strings are read before ok() is consulted, so a
// short file yields nullopt whatever its marker, while a complete file with another marker yields
// an empty message rather than none.
std::optional<NetMessageFile> ReadMessageFile(QByteArrayView bytes)
{
    if (bytes.size() > kMaxMessageFileBytes)
        return std::nullopt;
    ByteReader in(bytes);
    const QString magic = in.readString();
    NetMessageFile m;
    m.user = in.readString();
    m.computer = in.readString();
    m.text = in.readString();
    if (!in.ok())
        return std::nullopt;
    if (magic != u"Message")
        return NetMessageFile{};
    return m;
}

bool WriteMessageFile(const NetzUebungFolder& files, const NetMessageFile& message,
                      Random& random, Messages& messages)
{
    const QString base = MessageBase(files);
    QString name;
    // A name counts as free only when neither its ".dat" nor its ".tmp" exists, so a message that
    // is still being written is not overtaken.
    for (int draw = 0; draw < kMaxNameDraws; ++draw) {
        name = base + RandomLetters(random, kMessageNameLetters);
        if (!QFile::exists(name + u".dat") && !QFile::exists(name + u".tmp"))
            break;
    }
    const QString path = name + u".dat";
    const QString temporary = name + u".tmp";
    QFile file(temporary);
    const QByteArray bytes = MessageFileBytes(message);
    // NewOnly makes the open fail if the temporary already exists, instead of overwriting another
    // writer's file.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
              file.write(bytes) == bytes.size();
    file.close();
    // A plain rename: the name is fresh, and the initiator looks at ".dat" files only.
    ok = ok && QFile::rename(temporary, path);
    // On any failure the temporary is removed so that no stray ".tmp" stays behind, and the error
    // names the ".dat" path.
    if (!ok) {
        QFile::remove(temporary);
        messages.error(netz::kWriteErrorStart + QDir::toNativeSeparators(path) +
                       netz::kWriteErrorEnd);
    }
    return ok;
}

int ProcessMessageFiles(const NetzUebungFolder& files, Messages& messages,
                        const std::function<void(const NetMessageFile&)>& process,
                        int maxFiles)
{
    // Hidden files are included. Listing stops after maxFiles names, which are the first ones
    // found rather than the oldest, so the sort below orders only that batch.
    QDirIterator it(files.folder, {files.messagePattern()}, QDir::Files | QDir::Hidden);
    QList<QFileInfo> waiting;
    while (waiting.size() < maxFiles && it.hasNext()) {
        it.next();
        waiting.append(it.fileInfo());
    }
    // Oldest first, so that one participant's messages of the same step keep their order
    // (a join before its answers, the last answer before the end).
    std::sort(waiting.begin(), waiting.end(), [](const QFileInfo& a, const QFileInfo& b) {
        // Equal times fall back to the file name, so the order is fixed even for files written
        // within one timestamp tick.
        const QDateTime ta = a.lastModified(), tb = b.lastModified();
        return ta != tb ? ta < tb : a.fileName() < b.fileName();
    });
    for (const QFileInfo& info : waiting) {
        const QString path = info.filePath();
        QFile file(path);
        const qint64 size = file.size();
        // A zero-size file is not read at all and is only deleted below.
        if (size > 0) {
            std::optional<NetMessageFile> message;
            // The size is checked against the limit before reading, so an oversized file is never
            // loaded and is reported as unreadable.
            if (size <= kMaxMessageFileBytes && file.open(QIODevice::ReadOnly))
                message = ReadMessageFile(file.readAll());
            file.close();
            if (message)
                process(*message);
            else
                messages.error(netz::kReadError + QDir::toNativeSeparators(path) + u'"');
        }
        // Every listed file is removed, whether it was processed, unreadable or empty, so a bad
        // file is reported once and cannot hold up later calls.
        QFile::remove(path);
    }
    // The count includes empty and unreadable files, not only those passed to process.
    return int(waiting.size());
}

void RemoveExerciseFiles(const NetzUebungFolder& files)
{
    QFile::remove(files.documentPath());
    QFile::remove(files.settingsPath());
    QFile::remove(files.admissionPath());
    const QString stem = files.channel + u'-' + netz::kFileStem + kMessageInfix;
    // Matching ".tmp" as well as ".dat" removes messages that are still being written.
    QDirIterator it(files.folder, {stem + u"*.dat", stem + u"*.tmp"},
                    QDir::Files | QDir::Hidden);
    while (it.hasNext())
        QFile::remove(it.next());
}

bool SetAdmission(const NetzUebungFolder& files, bool admitted)
{
    // Deleting counts as success when there was no file to delete.
    if (!admitted)
        return !QFile::exists(files.admissionPath()) || QFile::remove(files.admissionPath());
    return writeFileAtomically(files.admissionPath(), [](QIODevice& device) {
        ByteWriter out(device);
        out.writeBytes(netz::kOkxContent);
        return out.ok();
    });
}

// Probes AVXZ_1, AVXZ_2 and so on, and uses the first number not yet taken, so leftovers of
// earlier tests are skipped rather than overwritten; with AVXZ_1 present, the test writes AVXZ_2.
// Only that first free name is tried, and failing to create it ends the test with false.
bool FolderAccessTest(const QString& folder)
{
    const QString base = WithTrailingSlash(folder) + QStringLiteral("AVXZ_");
    for (int n = 1; n <= kMaxAccessProbes; ++n) {
        const QString path = base + QString::number(n);
        if (QFile::exists(path))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        const bool written = file.write("AVXZ") == 4;
        file.close();
        // The file is removed before written is consulted, so the test file is deleted even when
        // the write fell short.
        return QFile::remove(path) && written;
    }
    return false;
}

QString AccessFailedText(const QString& folder, bool fromOutside)
{
    // The menu hint is added only when fromOutside is set; the other three parts always appear.
    return netz::kAccessFailedStart + QDir::toNativeSeparators(folder) +
           netz::kAccessFailedMiddle + (fromOutside ? netz::kAccessFailedMenu : QString()) +
           netz::kAccessFailedEnd;
}

} // namespace lw
