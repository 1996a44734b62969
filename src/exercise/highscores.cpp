/*
 * Reads, writes, sorts and formats best lists kept as binary files, one per document or per
 * network channel. Appending and loading go through tryAppend and tryLoad, which hold a flock on
 * Unix for one access; each is tried five times 100 ms apart before an error message is shown. An
 * append writes one entry at the end of the file, and adds the header only when the file is empty.
 * Start times are stored as fractional days counted from dayZero, and resultEntered keeps a run
 * from being entered twice.
 */
#include "highscores.h"

#include "common/datetimetext.h"
#include "document/binaryio.h"
#include "document/fileerrors.h"
#include "exercise/exerciseclock.h"
#include "exercise/exerciserun.h"
#include "mainwindow/programfolders.h"
#include "platform/clock.h"
#include "platform/messages.h"

#include <cmath>
#include <limits>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#ifdef Q_OS_UNIX
#include <sys/file.h>
#endif

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// Five tries with 100 ms pauses wait up to 400 ms before a failure is reported.
constexpr int kAttempts = 5;
constexpr int kAttemptPauseMs = 100;
constexpr qint64 kMsPerDay = 86'400'000;

// Day counts of 1 January 0001 and 31 December 9999: the moments a list can name.
constexpr double kFirstDay = -693'593.0;
constexpr double kLastDay = 2'958'465.0;

QDate dayZero()
{
    return QDate(1899, 12, 30);
}

// An advisory lock that keeps other writers (and, shared, lets other readers) in while
// it lives. Every program that writes a list takes it, so two computers appending to one
// network list cannot interleave their entries.
class FileLock {
public:
    FileLock(QFile& file, bool exclusive)
    {
#ifdef Q_OS_UNIX
        m_fd = file.handle();
        // LOCK_NB makes a lock held elsewhere fail at once instead of blocking; the callers' retry
        // loops do the waiting.
        m_locked = m_fd >= 0 && ::flock(m_fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
#else
        (void)exclusive;
        // Without flock, the lock counts as taken whenever the file is open.
        m_locked = file.isOpen();
#endif
    }
    ~FileLock()
    {
#ifdef Q_OS_UNIX
        // Releases only a lock that was actually taken; closing the file is left to QFile.
        if (m_locked)
            ::flock(m_fd, LOCK_UN);
#endif
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool locked() const
    {
        return m_locked;
    }

private:
    int m_fd = -1;
    bool m_locked = false;
};

bool tryAppend(const QString& path, const BestListDataTyp& entry)
{
    QFile file(path);
    // Unbuffered, so the entry reaches the file in one write and a failure shows at once.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    // Declared after file, so the lock is released before QFile closes the handle.
    const FileLock lock(file, true);
    if (!lock.locked())
        return false;
    // The size is read under the lock, so no other writer can grow the file between here and the
    // write.
    const qint64 oldSize = file.size();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The entry is built in memory first so that a single write carries it, with the header only
    // when the file is still empty.
    WriteHighScoreEntry(buffer, entry, oldSize == 0);

    if (!file.seek(oldSize))
        return false;
    if (file.write(bytes) != bytes.size()) {
        // Half an entry would make every later read of the list fail.
        file.resize(oldSize);
        return false;
    }
    return true;
}

std::optional<QList<BestListDataTyp>> tryLoad(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const FileLock lock(file, false);
    if (!lock.locked())
        return std::nullopt;
    // Damaged content also returns nothing here, so the caller retries and then shows the
    // unreadable message.
    return ReadHighScores(file);
}

QString unwritableMessage(const QString& path, bool network)
{
    QString text = FileUnwritableMessage(path);
    if (!network)
        text += u"\r\n\r\nDie Bestenliste konnte nicht gespeichert werden. Überprüfen Sie die "
                u"Einstellungen unter \"Optionen / Ordner für Protokolle und Bestenlisten\"."_s;
    return text;
}

QString unreadableMessage(const QString& path, bool network)
{
    return FileUnreadableMessage(path) + u"\r\n\r\n"_s +
           (network ? u"Möglicherweise existiert die Datei noch nicht, weil noch kein Teilnehmer "
                      u"die Übung beendet hat."_s
                    : u"Überprüfen Sie die Einstellungen im Menü \"Optionen\", um die Bestenliste "
                      u"zu nutzen. Möglicherweise existiert die Datei noch nicht, weil noch "
                      u"niemand die Übung durchgeführt hat."_s);
}

QString missingMessage(bool network)
{
    return network ? u"Die Bestenliste zur aktuellen Netzwerk-Übung enthält noch keine Einträge."_s
                   : u"Zu diesem Dokument gibt es bisher keine Einträge in der Bestenliste. "
                     u"Überprüfen Sie ggf. die Einstellungen im Menü \"Optionen\", um die "
                     u"Bestenliste zu nutzen."_s;
}

// Higher performance ranks first; at equal performance the shorter duration wins; entries equal in
// both are ties.
bool ranksBefore(const BestListDataTyp& a, const BestListDataTyp& b)
{
    if (a.performance != b.performance)
        return a.performance > b.performance;
    return a.durationMs < b.durationMs;
}

QString StartText(double days)
{
    const QDateTime time = DateTimeOfDays(days);
    // An out-of-range day count gives an empty start column.
    return time.isValid() ? ShortDateLongTime(time) : QString();
}

} // namespace

std::optional<QList<BestListDataTyp>> ReadHighScores(QIODevice& device)
{
    const QByteArray bytes = device.readAll();
    ByteReader in(bytes);
    if (in.readBytes() != kHighScoreMagic)
        return std::nullopt;
    const QByteArray columns = in.readBytes();
    if (!in.ok())
        return std::nullopt;
    // The header's column names decide which fields each entry has, and they are always read in
    // the fixed order name, computer, start, duration, performance.
    const bool hasName = columns.contains("HSC-Name");
    const bool hasComputer = columns.contains("HSC-Rechner");
    const bool hasStart = columns.contains("HSC-Beginn");
    const bool hasDuration = columns.contains("HSC-Dauer");
    const bool hasPerformance = columns.contains("HSC-Leistung");
    // Entries without a single field would never reach the end of the bytes.
    if (!(hasName || hasComputer || hasStart || hasDuration || hasPerformance) &&
        in.remaining() > 0)
        return std::nullopt;

    QList<BestListDataTyp> list;
    while (in.remaining() > 0) {
        BestListDataTyp entry;
        if (hasName)
            entry.name = in.readString();
        if (hasComputer)
            entry.computer = in.readString();
        if (hasStart)
            entry.start = in.readDouble();
        if (hasDuration)
            entry.durationMs = in.readInt32();
        if (hasPerformance)
            entry.performance = in.readDouble();
        // A truncated or damaged entry anywhere fails the whole list, not just that entry.
        if (!in.ok())
            return std::nullopt;
        list.append(entry);
    }
    return list;
}

bool WriteHighScoreEntry(QIODevice& device, const BestListDataTyp& entry, bool writeHeader)
{
    // Writes all five fields in the order ReadHighScores reads them.
    ByteWriter out(device);
    if (writeHeader) {
        out.writeBytes(kHighScoreMagic);
        out.writeBytes(kHighScoreColumns);
    }
    out.writeString(entry.name);
    out.writeString(entry.computer);
    out.writeDouble(entry.start);
    out.writeInt32(entry.durationMs);
    out.writeDouble(entry.performance);
    return out.ok();
}

// Selection sort: for each position, the first entry ranking best among the rest is swapped in.
void SortHighScores(QList<BestListDataTyp>& list)
{
    for (qsizetype i = 0; i + 1 < list.size(); ++i) {
        qsizetype best = i;
        for (qsizetype j = i + 1; j < list.size(); ++j)
            if (ranksBefore(list.at(j), list.at(best)))
                best = j;
        if (best != i)
            list.swapItemsAt(i, best);
    }
}

QString HighScorePath(const QString& folder, const QString& documentFile)
{
    // "a/b/map.v2.doc" gives "map.v2.hsc" in folder; only the last dot is cut.
    QString name = QFileInfo(documentFile).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return WithTrailingSeparator(folder) + name + u".hsc"_s;
}

QString NetworkHighScorePath(const QString& communicationFolder, const QString& channel)
{
    return WithTrailingSeparator(communicationFolder) + channel + u"-vqnnetzuebung.hsc"_s;
}

bool AppendHighScore(const QString& path, const BestListDataTyp& entry, bool network,
                     Messages& messages, Clock& clock)
{
    // Folders are created by the first writer that needs them; a folder that cannot be
    // created shows up as the write error below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (attempt > 0)
            clock.sleep(kAttemptPauseMs);
        if (tryAppend(path, entry))
            return true;
    }
    messages.error(unwritableMessage(path, network));
    return false;
}

std::optional<QList<BestListDataTyp>> LoadHighScores(const QString& path, bool network,
                                                     Messages& messages, Clock& clock)
{
    // A missing file counts as information, not as an error, and is not retried.
    if (!QFileInfo::exists(path)) {
        messages.information(missingMessage(network));
        return std::nullopt;
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (attempt > 0)
            clock.sleep(kAttemptPauseMs);
        if (auto list = tryLoad(path))
            return list;
    }
    messages.error(unreadableMessage(path, network));
    return std::nullopt;
}

BestListDataTyp IndividualEntry(const ExerciseRun& run, const QString& computerName,
                                double performance)
{
    BestListDataTyp entry;
    // A name of only whitespace becomes kNoName; any other name is kept untrimmed.
    entry.name = run.pupilName.trimmed().isEmpty() ? kNoName : run.pupilName;
    entry.computer = computerName;
    entry.start = DaysSince1899(run.startTime);
    // elapsedMs is clamped into the qint32 range, which caps durations at about 24.8 days.
    entry.durationMs = static_cast<qint32>(
        qBound(qint64(0), run.elapsedMs, qint64(std::numeric_limits<qint32>::max())));
    entry.performance = performance;
    return entry;
}

bool MayEnterHighScore(const ExerciseRun& run)
{
    // Only individual runs that finished or timed out, asked every query, had at least one query
    // and were not yet entered qualify; aborted runs never do.
    const bool ended = run.endState == EndState::Finished || run.endState == EndState::TimedOut;
    return run.kind == RunKind::Individual && ended && run.totalCount > 0 &&
           run.askedCount == run.totalCount && !run.resultEntered;
}

bool EnterHighScore(ExerciseRun& run, const QString& path, const QString& computerName,
                    double performance, Messages& messages, Clock& clock)
{
    if (!MayEnterHighScore(run))
        return false;
    if (!AppendHighScore(path, IndividualEntry(run, computerName, performance), false, messages,
                         clock))
        return false;
    // Set only after a successful write, so a failed append can be tried again.
    run.resultEntered = true;
    return true;
}

double DaysSince1899(const QDateTime& time)
{
    if (!time.isValid())
        return 0.0;
    const QDateTime local = time.toLocalTime();
    // Noon on the day after dayZero gives 1 + 0.5 = 1.5.
    const double days = static_cast<double>(dayZero().daysTo(local.date()));
    const double fraction =
        static_cast<double>(local.time().msecsSinceStartOfDay()) / static_cast<double>(kMsPerDay);
    // Before the day zero the whole days count backwards but the time of day does not.
    return days < 0 ? days - fraction : days + fraction;
}

QDateTime DateTimeOfDays(double days)
{
    // Values outside the range the stored format can name give an invalid QDateTime; the margin of
    // one day admits the fraction of the first and the last day.
    if (!std::isfinite(days) || days <= kFirstDay - 1.0 || days >= kLastDay + 1.0)
        return {};
    const double whole = std::trunc(days);
    // -1.25 gives whole -1 and 0.25 day, that is 06:00 on the day before dayZero, matching
    // DaysSince1899; the cap at kMsPerDay - 1 keeps rounding from reaching 24:00.
    const qint64 ms =
        qMin<qint64>(std::llround(std::fabs(days - whole) * kMsPerDay), kMsPerDay - 1);
    return QDateTime(dayZero().addDays(static_cast<qint64>(whole)),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QStringList HighScoreRowTexts(int rank, const BestListDataTyp& entry)
{
    // Performance 0.875 shows as 87.5 in the current locale's decimal style plus " %", and the
    // duration as mm:ss of whole seconds, never negative.
    return {QString::number(rank),
            entry.name,
            entry.computer,
            QLocale().toString(entry.performance * 100.0, 'f', 1) + u" %"_s,
            FormatClock(std::max<qint32>(0, entry.durationMs) / 1000),
            StartText(entry.start)};
}

} // namespace lw
