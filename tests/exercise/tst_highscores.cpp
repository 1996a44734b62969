// High-score files: the bytes written, lists built byte by byte and read back, every way
// a file can be broken, the ranking, the file locations, appending and loading with
// their retries and messages, and the entry of an individual run.
#include "exercise/exerciserun.h"
#include "exercise/highscores.h"
#include "support/bytebuilder.h"
#include "support/faildevice.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <bit>
#include <cmath>
#include <limits>
#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>

// These three types are used as test-data columns, which requires their metatype declarations.
Q_DECLARE_METATYPE(lw::BestListDataTyp)
Q_DECLARE_METATYPE(lw::RunKind)
Q_DECLARE_METATYPE(lw::EndState)

using namespace Qt::StringLiterals;
using lw::BestListDataTyp;
using lwtest::ByteBuilder;
using lwtest::FakeClock;
using lwtest::RecordingMessages;
using Kind = RecordingMessages::Entry::Kind;

namespace {

// Five keys, each between bars, in the order that fullEntry writes the fields.
const QByteArray kAllColumns = "|HSC-Name|HSC-Rechner|HSC-Beginn|HSC-Dauer|HSC-Leistung|";

// The parameters come in a different order from the struct: name, performance, duration, then the
// optional computer and start.
BestListDataTyp entry(const QString& name, double performance, qint32 durationMs,
                      const QString& computer = u"PC-01"_s, double start = 45356.5)
{
    return {name, computer, start, durationMs, performance};
}

// A file starts with the magic and then the column list, each written by str.
ByteBuilder header(QByteArrayView columns = kAllColumns, QByteArrayView magic = "VQN-HSC-1.00")
{
    ByteBuilder b;
    b.str(magic).str(columns);
    return b;
}

// One entry with every field, in file order.
ByteBuilder& fullEntry(ByteBuilder& b, const BestListDataTyp& e)
{
    // Fields are written in file order: name, computer, start, duration, performance.
    return b.text(e.name).text(e.computer).f64(e.start).i32(e.durationMs).f64(e.performance);
}

QByteArray fileOf(const QList<BestListDataTyp>& entries)
{
    ByteBuilder b = header();
    for (const BestListDataTyp& e : entries)
        fullEntry(b, e);
    return b.bytes();
}

// The bytes are read through a read-only QBuffer. An empty optional means the reader refused the
// data.
std::optional<QList<BestListDataTyp>> readBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return lw::ReadHighScores(buffer);
}

// Doubles compared by their bits, so that the file's values are seen exactly.
bool sameEntry(const BestListDataTyp& a, const BestListDataTyp& b)
{
    // Comparing bits also tells -0.0 from 0.0 and counts a NaN as equal to the same NaN, which ==
    // would not.
    return a.name == b.name && a.computer == b.computer &&
           std::bit_cast<quint64>(a.start) == std::bit_cast<quint64>(b.start) &&
           a.durationMs == b.durationMs &&
           std::bit_cast<quint64>(a.performance) == std::bit_cast<quint64>(b.performance);
}

// This gives a readable text for each list, so QCOMPARE shows where two lists differ.
QString describe(const QList<BestListDataTyp>& list)
{
    QStringList parts;
    for (const BestListDataTyp& e : list)
        parts.append(u"%1/%2/%3/%4/%5"_s.arg(e.name, e.computer)
                         .arg(e.start)
                         .arg(e.durationMs)
                         .arg(e.performance));
    return parts.join(u" | "_s);
}

QString names(const QList<BestListDataTyp>& list)
{
    QStringList out;
    for (const BestListDataTyp& e : list)
        out.append(e.name);
    return out.join(u' ');
}

// Another program holding the list: an advisory lock on a second open of the file.
class ForeignLock {
public:
    // flock locks belong to each open of the file. This second open therefore conflicts with the
    // code's own open even within one process.
    ForeignLock(const QString& path, int operation)
        : m_file(path)
    {
        // locked() is only true when both the open and the flock succeeded.
        m_locked = m_file.open(QIODevice::ReadWrite) && ::flock(m_file.handle(), operation) == 0;
    }
    bool locked() const { return m_locked; }

private:
    QFile m_file;
    bool m_locked = false;
};

// Lets the process write no file beyond limit bytes while it lives; the write that
// crosses it stops short, as on a full disk.
class FileSizeLimit {
public:
    // This lowers the soft limit on file size for the whole process; the hard limit stays.
    explicit FileSizeLimit(rlim_t limit)
    {
        // SIGXFSZ is ignored so that crossing the limit gives a short write instead of ending the
        // test process.
        m_oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit lowered = m_old;
        lowered.rlim_cur = limit;
        // If the limit cannot be set, active() is false, and the test checks it before relying on
        // the limit.
        m_active = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    // The old limit is restored first and then the old signal handler, so no later write can raise
    // the signal unhandled.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        ::signal(SIGXFSZ, m_oldHandler);
    }
    bool active() const { return m_active; }

private:
    rlimit m_old{};
    sighandler_t m_oldHandler;
    bool m_active = false;
};

// This is the expected error for a file that cannot be written. The network variant leaves out the
// advice about the Options setting.
QString unwritable(const QString& path, bool network)
{
    QString text = u"Die Datei \""_s + path +
                   u"\" kann nicht geschrieben werden. Mögliche Ursachen:\r\n"
                   u"- Ungültiger Ordner oder Dateiname\r\n"
                   u"- Fehlende Schreibzugriffsberechtigung im Netzwerk"_s;
    if (!network)
        text += u"\r\n\r\nDie Bestenliste konnte nicht gespeichert werden. Überprüfen Sie die "
                u"Einstellungen unter \"Optionen / Ordner für Protokolle und Bestenlisten\"."_s;
    return text;
}

// This is the expected error for a file that cannot be read. Only the last paragraph depends on
// network.
QString unreadable(const QString& path, bool network)
{
    return u"Die Datei \""_s + path +
           u"\" kann nicht gelesen werden. Mögliche Ursachen:\r\n"
           u"- Datei existiert nicht\r\n"
           u"- Ungültiges Dateiformat\r\n"
           u"- Fehlende Lesezugriffsberechtigung im Netzwerk\r\n\r\n"_s +
           (network ? u"Möglicherweise existiert die Datei noch nicht, weil noch kein "
                      u"Teilnehmer die Übung beendet hat."_s
                    : u"Überprüfen Sie die Einstellungen im Menü \"Optionen\", um die "
                      u"Bestenliste zu nutzen. Möglicherweise existiert die Datei noch nicht, "
                      u"weil noch niemand die Übung durchgeführt hat."_s);
}

// A failed append or load is expected to pause four times, 100 each, on the FakeClock before
// reporting.
const QList<int> kFourPauses{100, 100, 100, 100};

} // namespace

class tst_HighScores : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_counter = 0;

    // Each call gives a new file name, so no case sees a file left by another.
    QString freshPath() { return m_dir.filePath(u"liste%1.hsc"_s.arg(++m_counter)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The row texts depend on the default locale, so the run starts from C and rowTexts
        // restores it after each row.
        QLocale::setDefault(QLocale::c());
    }

    void writesTheFileLayout()
    {
        const BestListDataTyp e = entry(u"Jürgen Groß"_s, 0.85, 130000, u"RAUM-2"_s, 45356.25);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // true writes the magic and the column list before the entry; the second call, with false,
        // adds only an entry. Empty strings are written as a length of 0 with no bytes after it.
        QVERIFY(lw::WriteHighScoreEntry(buffer, e, true));
        QVERIFY(lw::WriteHighScoreEntry(buffer, entry(u""_s, 0.0, 0, u""_s, 0.0), false));

        ByteBuilder expected;
        expected.str("VQN-HSC-1.00").str(kAllColumns);
        // Each text is its length as i32 followed by one byte per character: 11 bytes for an
        // 11-character name.
        expected.i32(11).raw("J\xFCrgen Gro\xDF").i32(6).raw("RAUM-2");
        expected.f64(45356.25).i32(130000).f64(0.85);
        expected.i32(0).i32(0).f64(0.0).i32(0).f64(0.0);
        QCOMPARE(bytes.toHex(' '), expected.bytes().toHex(' '));
    }

    // The device taking fewer bytes anywhere is a failure, up to the very last byte.
    void writeReportsADeviceThatStops()
    {
        const BestListDataTyp e = entry(u"Anna"_s, 0.5, 1000);
        const qsizetype full = fileOf({e}).size();
        // These limits stop inside the magic's length, inside the magic, and at the very last
        // byte. FailDevice takes only that many bytes.
        for (qint64 limit : {qint64(0), qint64(5), qint64(full - 1)}) {
            lwtest::FailDevice device(limit);
            QVERIFY2(!lw::WriteHighScoreEntry(device, e, true), qPrintable(QString::number(limit)));
        }
        lwtest::FailDevice enough(full);
        QVERIFY(lw::WriteHighScoreEntry(enough, e, true));
        QCOMPARE(enough.written(), fileOf({e}));
    }

    void readsAFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");

        const BestListDataTyp anna = entry(u"Anna"_s, 0.85, 130000, u"PC-01"_s, 45356.5);
        const BestListDataTyp ben = entry(u"Ben Müller"_s, 0.9, 115000, u"PC-02"_s, 45357.75);
        QTest::newRow("two entries") << fileOf({anna, ben}) << describe({anna, ben});
        // Magic and column list with no entries form a valid empty list.
        QTest::newRow("magic and columns only") << header().bytes() << QString();

        ByteBuilder noComputer = header("|HSC-Name|HSC-Beginn|HSC-Dauer|HSC-Leistung|");
        // The column list has no computer key, so an entry holds four fields and the computer
        // reads as empty.
        noComputer.text(u"Anna"_s).f64(45356.5).i32(130000).f64(0.85);
        noComputer.text(u"Ben"_s).f64(45357.0).i32(1).f64(0.5);
        QTest::newRow("no computer column")
            << noComputer.bytes()
            << describe({entry(u"Anna"_s, 0.85, 130000, u""_s, 45356.5),
                         entry(u"Ben"_s, 0.5, 1, u""_s, 45357.0)});

        // The fields keep their order whatever order the keys are listed in.
        ByteBuilder reordered = header("|HSC-Leistung|HSC-Dauer|HSC-Name|");
        // The data follows the file's fixed field order (name, duration, performance), not the
        // order in which the keys are listed.
        reordered.text(u"Cem"_s).i32(61000).f64(0.25);
        QTest::newRow("keys in another order")
            << reordered.bytes() << describe({entry(u"Cem"_s, 0.25, 61000, u""_s, 0.0)});

        // An unknown key is skipped, and fields without a key read as empty or zero.
        ByteBuilder unknown = header("|HSC-Name|HSC-Klasse|");
        unknown.text(u"Dora"_s);
        QTest::newRow("unknown key, absent fields")
            << unknown.bytes() << describe({entry(u"Dora"_s, 0.0, 0, u""_s, 0.0)});
    }

    void readsAFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        const auto list = readBytes(bytes);
        QVERIFY(list);
        QCOMPARE(describe(*list), expected);
    }

    void refusesBrokenFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        const QByteArray oneEntry = fileOf({entry(u"Anna"_s, 0.85, 130000)});
        // An empty file is refused, not read as an empty list.
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("other version") << header(kAllColumns, "VQN-HSC-1.01").bytes();
        QTest::newRow("lower-case magic") << header(kAllColumns, "vqn-hsc-1.00").bytes();
        QTest::newRow("document magic") << header(kAllColumns, "LWD-2.21").bytes();
        // A negative length is refused even when the bytes after it would make the magic.
        QTest::newRow("negative magic length")
            << ByteBuilder().i32(-12).raw("VQN-HSC-1.00").bytes();
        QTest::newRow("column list missing") << ByteBuilder().str("VQN-HSC-1.00").bytes();
        QTest::newRow("negative column length")
            << ByteBuilder().str("VQN-HSC-1.00").i32(-1).bytes();
        QTest::newRow("negative name length") << header().i32(-5).raw("Anna").bytes();
        // A length near the int32 maximum must be refused, not used to size a buffer.
        QTest::newRow("huge name length")
            << header().i32(std::numeric_limits<qint32>::max()).raw("Anna").bytes();
        QTest::newRow("name longer than the rest")
            << header().i32(40).raw("Anna").text(u"PC"_s).f64(1).i32(2).f64(0.5).bytes();
        // The data stops in the middle of an entry after a whole one, so the whole file is
        // refused.
        QTest::newRow("last entry cut short") << oneEntry + ByteBuilder().text(u"Ben"_s).bytes();
        // A single byte cannot form an entry. A file with it is refused, not read up to the last
        // whole entry.
        QTest::newRow("stray byte after an entry") << oneEntry + QByteArray(1, '\0');
        // No known key: no entry could ever consume the bytes that follow.
        QTest::newRow("no known key, data following")
            << header("|Name|Rechner|").text(u"Anna"_s).bytes();
    }

    void refusesBrokenFiles()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!readBytes(bytes));
    }

    // A file cut at any byte is either a whole list (cut after the column list or after
    // an entry) or refused; nothing in between is read.
    void truncatedFilesFailUnlessWhole()
    {
        const BestListDataTyp a = entry(u"Anna"_s, 0.85, 130000);
        const BestListDataTyp b = entry(u"Ben"_s, 0.9, 115000);
        const QByteArray full = fileOf({a, b});
        const qsizetype headerEnd = header().size();
        const qsizetype firstEnd = fileOf({a}).size();
        // Every prefix shorter than the full file is tried, from 0 bytes up.
        for (qsizetype n = 0; n < full.size(); ++n) {
            const auto list = readBytes(full.first(n));
            // Only the two cuts at a boundary give a list: 0 entries after the column list and 1
            // after the first entry.
            if (n == headerEnd || n == firstEnd) {
                QVERIFY2(list, qPrintable(u"length %1"_s.arg(n)));
                QCOMPARE(list->size(), n == headerEnd ? 0 : 1);
            } else {
                QVERIFY2(!list, qPrintable(u"length %1"_s.arg(n)));
            }
        }
        QCOMPARE(readBytes(full)->size(), 2);
    }

    void writtenEntriesReadBackExactly()
    {
        // These are edge values: int32 maximum and -1 durations, a negative start, 1/3 as
        // performance, empty texts, and characters beyond those in the other cases.
        const QList<BestListDataTyp> entries{
            entry(u"Ärger Öztürk €"_s, 1.0 / 3.0, 2'147'483'647, u"ß-Rechner"_s, -1.25),
            entry(u""_s, 0.0, -1, u""_s, 0.0),
            entry(u"Zoë"_s, 0.999999, 0, u"PC"_s, 2'958'465.999)};
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Only the first write adds the magic and the column list.
        for (qsizetype i = 0; i < entries.size(); ++i)
            QVERIFY(lw::WriteHighScoreEntry(buffer, entries.at(i), i == 0));
        const auto list = readBytes(bytes);
        QVERIFY(list);
        QCOMPARE(list->size(), entries.size());
        for (qsizetype i = 0; i < entries.size(); ++i)
            QVERIFY2(sameEntry(list->at(i), entries.at(i)), qPrintable(describe({list->at(i)})));
    }

    void sorting_data()
    {
        // The list is sorted by higher performance first. Equal performance is ordered by shorter
        // duration.
        QTest::addColumn<QList<BestListDataTyp>>("list");
        QTest::addColumn<QString>("expected");

        // At 85 %, 115000 ms (1:55) comes before 130000 ms (2:10).
        QTest::newRow("85 %: 1:55 before 2:10")
            << QList{entry(u"langsam"_s, 0.85, 130000), entry(u"schnell"_s, 0.85, 115000)}
            << u"schnell langsam"_s;
        QTest::newRow("performance before time")
            << QList{entry(u"schnell"_s, 0.5, 1000), entry(u"gut"_s, 0.9, 900000),
                     entry(u"mittel"_s, 0.7, 5000)}
            << u"gut mittel schnell"_s;
        // Selection sort swaps the first tie behind the second one here; a stable sort
        // would keep "erst zweit".
        QTest::newRow("complete ties as selection sort leaves them")
            << QList{entry(u"erst"_s, 0.5, 1000), entry(u"zweit"_s, 0.5, 1000),
                     entry(u"X"_s, 0.7, 1000), entry(u"Y"_s, 0.9, 1000)}
            << u"Y X zweit erst"_s;
        QTest::newRow("one entry") << QList{entry(u"allein"_s, 0.1, 1)} << u"allein"_s;
        // Empty and single-entry lists must go through unchanged.
        QTest::newRow("empty") << QList<BestListDataTyp>{} << QString();
    }

    void sorting()
    {
        QFETCH(QList<BestListDataTyp>, list);
        QFETCH(QString, expected);
        lw::SortHighScores(list);
        QCOMPARE(names(list), expected);
    }

    void locations_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");

        // The path is the folder plus the document's base name, with the last extension replaced
        // by ".hsc".
        QTest::newRow("document") << lw::HighScorePath(u"/opt/lw/bestenlisten/"_s,
                                                       u"/home/k/Brüche üben.lwd"_s)
                                  << u"/opt/lw/bestenlisten/Brüche üben.hsc"_s;
        QTest::newRow("last extension only")
            << lw::HighScorePath(u"/b/"_s, u"/d/klasse.5b.lwd"_s) << u"/b/klasse.5b.hsc"_s;
        QTest::newRow("no extension")
            << lw::HighScorePath(u"/b/"_s, u"/d.x/test"_s) << u"/b/test.hsc"_s;
        // A separator is added when the folder lacks one.
        QTest::newRow("folder without separator")
            << lw::HighScorePath(u"/b"_s, u"a.lwd"_s) << u"/b/a.hsc"_s;
        // The network list is named after the computer name, with "-vqnnetzuebung.hsc" added.
        QTest::newRow("network") << lw::NetworkHighScorePath(u"/srv/kom/"_s, u"MASTER-1"_s)
                                 << u"/srv/kom/MASTER-1-vqnnetzuebung.hsc"_s;
    }

    void locations()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(path, expected);
    }

    // The missing folders are created. The first append writes the magic and the column list;
    // later ones add only their entry. Without a failure there is no pause.
    void appendCreatesTheFileAndFolder()
    {
        const QString path = m_dir.filePath(u"neu/unter/liste.hsc"_s);
        RecordingMessages messages;
        FakeClock clock;
        const BestListDataTyp a = entry(u"Anna"_s, 0.85, 130000);
        const BestListDataTyp b = entry(u"Ben"_s, 0.9, 115000);
        QVERIFY(lw::AppendHighScore(path, a, false, messages, clock));
        QCOMPARE(lwtest::readFile(path).toHex(' '), fileOf({a}).toHex(' '));
        QVERIFY(lw::AppendHighScore(path, b, false, messages, clock));
        QCOMPARE(lwtest::readFile(path).toHex(' '), fileOf({a, b}).toHex(' '));
        QVERIFY(messages.entries.isEmpty());
        QVERIFY(clock.pauses.isEmpty());
    }

    // Whatever another program wrote stays byte for byte; the entry goes behind it.
    void appendKeepsAnExistingFile()
    {
        // This file lists only two keys. The new entry is still expected with all five fields,
        // written after the old bytes.
        ByteBuilder old = header("|HSC-Name|HSC-Dauer|");
        old.text(u"Alt"_s).i32(5000);
        const QString path = lwtest::writeFile(freshPath(), old.bytes());
        QVERIFY(!path.isEmpty());
        RecordingMessages messages;
        FakeClock clock;
        const BestListDataTyp e = entry(u"Neu"_s, 0.5, 1000);
        QVERIFY(lw::AppendHighScore(path, e, true, messages, clock));
        ByteBuilder expected = old;
        fullEntry(expected, e);
        QCOMPARE(lwtest::readFile(path).toHex(' '), expected.bytes().toHex(' '));
    }

    void appendRetriesALockedFile_data()
    {
        QTest::addColumn<bool>("network");
        QTest::newRow("individual") << false;
        QTest::newRow("network") << true;
    }

    // A shared lock held by another open makes the append fail after four pauses, with one error
    // and the file unchanged. Once the lock is released, the same append succeeds with no pause.
    void appendRetriesALockedFile()
    {
        QFETCH(bool, network);
        const QByteArray before = fileOf({entry(u"Anna"_s, 0.85, 130000)});
        const QString path = lwtest::writeFile(freshPath(), before);
        RecordingMessages messages;
        FakeClock clock;
        {
            // The inner scope releases the lock before the second append.
            const ForeignLock lock(path, LOCK_SH);
            QVERIFY(lock.locked());
            QVERIFY(!lw::AppendHighScore(path, entry(u"Ben"_s, 0.9, 1), network, messages, clock));
        }
        // Expected once the append gives up: the four pauses, one error message naming the path,
        // and the file byte for byte as before.
        QCOMPARE(clock.pauses, kFourPauses);
        QCOMPARE(messages.entries.size(), 1);
        QCOMPARE(messages.entries.at(0).kind, Kind::Error);
        QCOMPARE(messages.entries.at(0).text, unwritable(path, network));
        QCOMPARE(lwtest::readFile(path), before);

        // Once the other program lets go, the same call goes through at once.
        messages.clear();
        // The records are cleared so that only the second call's pauses and messages are checked.
        clock.pauses.clear();
        QVERIFY(lw::AppendHighScore(path, entry(u"Ben"_s, 0.9, 1), network, messages, clock));
        QVERIFY(clock.pauses.isEmpty());
        QCOMPARE(readBytes(lwtest::readFile(path))->size(), 2);
    }

    void appendToAnImpossiblePathFails()
    {
        // A path below a regular file can never be created. This takes the same retry-then-error
        // path as a locked file.
        const QString blocker = lwtest::writeFile(m_dir.filePath(u"datei"_s), "x");
        const QString path = blocker + u"/liste.hsc"_s;
        RecordingMessages messages;
        FakeClock clock;
        QVERIFY(!lw::AppendHighScore(path, entry(u"A"_s, 0.5, 1), false, messages, clock));
        QCOMPARE(messages.errors(), QStringList{unwritable(path, false)});
        QCOMPARE(clock.pauses, kFourPauses);
    }

    // A write that stops short leaves the file as it was, not with half an entry that
    // would make the whole list unreadable.
    void aFailedWriteLeavesNoHalfEntry()
    {
        const QByteArray before = fileOf({entry(u"Anna"_s, 0.85, 130000)});
        const QString path = lwtest::writeFile(freshPath(), before);
        RecordingMessages messages;
        FakeClock clock;
        bool appended = true;
        {
            // Only 10 bytes beyond the current size are allowed, fewer than the new entry needs,
            // so its write stops short.
            const FileSizeLimit limit(static_cast<rlim_t>(before.size() + 10));
            QVERIFY(limit.active());
            appended = lw::AppendHighScore(path, entry(u"Ben Müller"_s, 0.9, 115000), false,
                                           messages, clock);
        }
        QVERIFY(!appended);
        QCOMPARE(lwtest::readFile(path).toHex(' '), before.toHex(' '));
        QCOMPARE(messages.errors(), QStringList{unwritable(path, false)});
    }

    // A missing file is only an information message, with no retries, unlike a file that cannot be
    // read.
    void loadOfAMissingFileInforms_data()
    {
        QTest::addColumn<bool>("network");
        QTest::addColumn<QString>("text");
        QTest::newRow("individual")
            << false
            << u"Zu diesem Dokument gibt es bisher keine Einträge in der Bestenliste. Überprüfen "
               u"Sie ggf. die Einstellungen im Menü \"Optionen\", um die Bestenliste zu nutzen."_s;
        QTest::newRow("network")
            << true
            << u"Die Bestenliste zur aktuellen Netzwerk-Übung enthält noch keine Einträge."_s;
    }

    void loadOfAMissingFileInforms()
    {
        QFETCH(bool, network);
        QFETCH(QString, text);
        RecordingMessages messages;
        FakeClock clock;
        // The result is an empty optional for a missing file, as for a broken one.
        QVERIFY(!lw::LoadHighScores(freshPath(), network, messages, clock));
        QCOMPARE(messages.entries.size(), 1);
        QCOMPARE(messages.entries.at(0).kind, Kind::Information);
        QCOMPARE(messages.entries.at(0).text, text);
        QVERIFY(clock.pauses.isEmpty());
    }

    void loadReadsAFile()
    {
        const QList<BestListDataTyp> entries{entry(u"A"_s, 0.5, 1000), entry(u"B"_s, 0.7, 2000)};
        const QString path = lwtest::writeFile(freshPath(), fileOf(entries));
        RecordingMessages messages;
        FakeClock clock;
        const auto list = lw::LoadHighScores(path, false, messages, clock);
        QVERIFY(list);
        QCOMPARE(describe(*list), describe(entries));
        QVERIFY(messages.entries.isEmpty());
    }

    // Readers share the file; only a writer keeps them out.
    void loadWaitsForAWriterOnly_data()
    {
        QTest::addColumn<bool>("network");
        QTest::addColumn<bool>("writerHolds");
        QTest::newRow("individual, writer") << false << true;
        QTest::newRow("network, writer") << true << true;
        QTest::newRow("individual, reader") << false << false;
    }

    void loadWaitsForAWriterOnly()
    {
        QFETCH(bool, network);
        QFETCH(bool, writerHolds);
        const QString path = lwtest::writeFile(freshPath(), fileOf({entry(u"A"_s, 0.5, 1)}));
        RecordingMessages messages;
        FakeClock clock;
        // LOCK_EX stands for a writer and LOCK_SH for another reader. Only LOCK_EX keeps the load
        // out.
        const ForeignLock lock(path, writerHolds ? LOCK_EX : LOCK_SH);
        QVERIFY(lock.locked());
        const auto list = lw::LoadHighScores(path, network, messages, clock);
        if (writerHolds) {
            QVERIFY(!list);
            QCOMPARE(clock.pauses, kFourPauses);
            QCOMPARE(messages.errors(), QStringList{unreadable(path, network)});
        } else {
            QVERIFY(list);
            QCOMPARE(list->size(), 1);
            QVERIFY(messages.entries.isEmpty());
        }
    }

    // A file that exists but is broken is retried four times and then reported as unreadable.
    void loadOfABrokenFileFails_data()
    {
        QTest::addColumn<bool>("network");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("individual, other magic")
            << false << header(kAllColumns, "VQN-HSC-2.00").bytes();
        // Dropping 3 bytes cuts into the last field of the only entry.
        QTest::newRow("network, cut short") << true << fileOf({entry(u"A"_s, 0.5, 1)}).chopped(3);
    }

    void loadOfABrokenFileFails()
    {
        QFETCH(bool, network);
        QFETCH(QByteArray, bytes);
        const QString path = lwtest::writeFile(freshPath(), bytes);
        RecordingMessages messages;
        FakeClock clock;
        QVERIFY(!lw::LoadHighScores(path, network, messages, clock));
        QCOMPARE(clock.pauses, kFourPauses);
        QCOMPARE(messages.errors(), QStringList{unreadable(path, network)});
    }

    // A typed name is kept as it is, spaces included. An empty or blank name becomes "(kein
    // Name)". The elapsed time is capped at the int32 maximum.
    void individualEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<qint32>("durationMs");

        QTest::newRow("typed name")
            << u" Anna B. "_s << u" Anna B. "_s << qint64(130500) << qint32(130500);
        // An empty name with zero elapsed time must still give an entry.
        QTest::newRow("empty name") << QString() << u"(kein Name)"_s << qint64(0) << qint32(0);
        QTest::newRow("blank name")
            << u"   "_s << u"(kein Name)"_s << qint64(61000) << qint32(61000);
        // 5 000 000 000 ms does not fit into qint32, so the duration is capped at its maximum.
        QTest::newRow("clock beyond int32")
            << u"X"_s << u"X"_s << qint64(5'000'000'000) << std::numeric_limits<qint32>::max();
    }

    void individualEntry()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(qint64, elapsedMs);
        QFETCH(qint32, durationMs);
        lw::ExerciseRun run;
        run.pupilName = typed;
        run.elapsedMs = elapsedMs;
        // The start is a day count: 2024-03-05 at 18:00 gives 45356.75, as 18 hours are 0.75 of a
        // day.
        run.startTime = QDateTime(QDate(2024, 3, 5), QTime(18, 0));
        const BestListDataTyp e = lw::IndividualEntry(run, u"RAUM-2"_s, 0.75);
        QCOMPARE(e.name, name);
        QCOMPARE(e.computer, u"RAUM-2"_s);
        QCOMPARE(e.start, 45356.75);
        QCOMPARE(e.durationMs, durationMs);
        QCOMPARE(e.performance, 0.75);
    }

    // Only an individual run may be entered: finished or timed out, with every question asked, at
    // least one question, and not entered before.
    void mayEnter_data()
    {
        QTest::addColumn<lw::RunKind>("kind");
        QTest::addColumn<lw::EndState>("end");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<bool>("may");

        using lw::EndState;
        using lw::RunKind;
        QTest::newRow("finished") << RunKind::Individual << EndState::Finished << 5 << 5 << false
                                  << true;
        QTest::newRow("out of time")
            << RunKind::Individual << EndState::TimedOut << 5 << 5 << false << true;
        QTest::newRow("partial repetition")
            << RunKind::Individual << EndState::Finished << 3 << 5 << false << false;
        QTest::newRow("entered already")
            << RunKind::Individual << EndState::Finished << 5 << 5 << true << false;
        QTest::newRow("still running")
            << RunKind::Individual << EndState::Running << 5 << 5 << false << false;
        QTest::newRow("aborted") << RunKind::Individual << EndState::Aborted << 5 << 5 << false
                                 << false;
        QTest::newRow("network participant")
            << RunKind::NetworkParticipant << EndState::Finished << 5 << 5 << false << false;
        QTest::newRow("part of a series")
            << RunKind::SeriesPart << EndState::Finished << 5 << 5 << false << false;
        QTest::newRow("nothing asked")
            << RunKind::Individual << EndState::Finished << 0 << 0 << false << false;
    }

    void mayEnter()
    {
        QFETCH(lw::RunKind, kind);
        QFETCH(lw::EndState, end);
        QFETCH(int, asked);
        QFETCH(int, total);
        QFETCH(bool, entered);
        QFETCH(bool, may);
        lw::ExerciseRun run;
        run.kind = kind;
        run.endState = end;
        run.askedCount = asked;
        run.totalCount = total;
        run.resultEntered = entered;
        QCOMPARE(lw::MayEnterHighScore(run), may);

        const QString path = freshPath();
        RecordingMessages messages;
        FakeClock clock;
        // EnterHighScore succeeds exactly when MayEnterHighScore allows it. Only then is the file
        // created and resultEntered set.
        QCOMPARE(lw::EnterHighScore(run, path, u"PC"_s, 0.5, messages, clock), may);
        QCOMPARE(QFile::exists(path), may);
        // A run that was already entered stays marked as entered.
        QCOMPARE(run.resultEntered, may || entered);
    }

    // The automatic entry and the result window's button both go through here: the
    // second call for one run enters nothing; a failed entry may be tried again.
    void aRunEntersOnce()
    {
        lw::ExerciseRun run;
        run.endState = lw::EndState::Finished;
        run.askedCount = run.totalCount = 4;
        run.pupilName = u"Anna"_s;
        run.elapsedMs = 90000;
        RecordingMessages messages;
        FakeClock clock;

        // The first attempt is aimed below a regular file, so it fails.
        const QString blocker = lwtest::writeFile(m_dir.filePath(u"kein-ordner"_s), "x");
        QVERIFY(!lw::EnterHighScore(run, blocker + u"/a.hsc"_s, u"PC"_s, 0.5, messages, clock));
        // After a failed entry the mark stays false, so the same run can be entered again.
        QVERIFY(!run.resultEntered);
        QCOMPARE(messages.errors().size(), 1);

        messages.clear();
        const QString path = freshPath();
        QVERIFY(lw::EnterHighScore(run, path, u"PC"_s, 0.5, messages, clock));
        // Once the run is marked entered, a second call adds nothing, and the file holds exactly
        // one entry.
        QVERIFY(!lw::EnterHighScore(run, path, u"PC"_s, 0.5, messages, clock));
        const auto list = readBytes(lwtest::readFile(path));
        QVERIFY(list);
        // The start comes from the run's startTime through DaysSince1899.
        QCOMPARE(describe(*list), describe({entry(u"Anna"_s, 0.5, 90000, u"PC"_s,
                                                  lw::DaysSince1899(run.startTime))}));
        QVERIFY(messages.entries.isEmpty());
    }

    // Day 0 is 1899-12-30 at midnight, and the fraction is the time of day: 45356.625 is
    // 2024-03-05 at 15:00. Values that are not a number, infinite, or beyond the range give a null
    // QDateTime.
    void dayCounts_data()
    {
        QTest::addColumn<double>("days");
        QTest::addColumn<QDateTime>("time");

        QTest::newRow("day zero") << 0.0 << QDateTime(QDate(1899, 12, 30), QTime(0, 0));
        QTest::newRow("afternoon") << 45356.625 << QDateTime(QDate(2024, 3, 5), QTime(15, 0));
        // For a negative count the whole part gives the day and the fraction still counts forward
        // into it: -1.25 is 1899-12-29 at 06:00.
        QTest::newRow("before day zero") << -1.25 << QDateTime(QDate(1899, 12, 29), QTime(6, 0));
        QTest::newRow("not a number") << std::nan("") << QDateTime();
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << QDateTime();
        QTest::newRow("after the year 9999") << 3.0e6 << QDateTime();
        QTest::newRow("huge negative") << -1.0e300 << QDateTime();
    }

    void dayCounts()
    {
        QFETCH(double, days);
        QFETCH(QDateTime, time);
        QCOMPARE(lw::DateTimeOfDays(days), time);
        // The way back is checked only for valid times.
        if (time.isValid())
            QCOMPARE(lw::DaysSince1899(time), days);
    }

    // The texts are the rank, name, computer, performance with one decimal and the locale's
    // separator, duration as minutes:seconds, and the start date.
    void rowTexts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<BestListDataTyp>("e");
        QTest::addColumn<QStringList>("texts");

        const QLocale c = QLocale::c();
        const QLocale german(QLocale::German, QLocale::Germany);
        // 130999 ms is cut to 130 s, which is 02:10, and 0.85 gives "85.0 %".
        QTest::newRow("85 %, 2:10")
            << c << entry(u"Anna"_s, 0.85, 130999, u"PC-01"_s, 45356.625)
            << QStringList{u"3"_s,      u"Anna"_s,  u"PC-01"_s,
                           u"85.0 %"_s, u"02:10"_s, u"5 Mar 2024 15:00:00"_s};
        QTest::newRow("german") << german << entry(u"Ben"_s, 0.8333, 59999, u"PC"_s, 45356.625)
                                << QStringList{u"3"_s,      u"Ben"_s,   u"PC"_s,
                                               u"83,3 %"_s, u"00:59"_s, u"05.03.24 15:00:00"_s};
        // Minutes are not wrapped into hours: 3725000 ms is 3725 s, which is 62:05.
        QTest::newRow("an hour and more")
            << c << entry(u"C"_s, 1.0, 3'725'000, u""_s, 0.0)
            << QStringList{u"3"_s,       u"C"_s,     u""_s,
                           u"100.0 %"_s, u"62:05"_s, u"30 Dec 1899 00:00:00"_s};
        // A negative duration shows as 00:00 and a start that is not a number as an empty date.
        QTest::newRow("damaged values")
            << c << entry(u"D"_s, 0.0, -5000, u""_s, std::nan(""))
            << QStringList{u"3"_s, u"D"_s, u""_s, u"0.0 %"_s, u"00:00"_s, QString()};
    }

    void rowTexts()
    {
        QFETCH(QLocale, locale);
        QFETCH(BestListDataTyp, e);
        QFETCH(QStringList, texts);
        // The texts follow the default locale, so it is set for the row.
        QLocale::setDefault(locale);
        const QStringList shown = lw::HighScoreRowTexts(3, e);
        // The C locale is restored before comparing, as a failing QCOMPARE returns at once and
        // would leave the row's locale for later cases.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(shown, texts);
    }
};

QTEST_GUILESS_MAIN(tst_HighScores)
#include "tst_highscores.moc"
