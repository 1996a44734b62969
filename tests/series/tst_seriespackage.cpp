// Series packages: the index read from packages built byte by byte in both versions, the
// bytes the writer produces, broken packages, each document bounded to its own bytes,
// the folder read for composing, and the per-item rules (query modes, cells, overrides).
#include "document/documentreader.h"
#include "document/documenthost.h"
#include "document/fileerrors.h"
#include "exercise/exerciseoptions.h"
#include "exercise/protocolrender.h"
#include "series/seriesfolder.h"
#include "series/seriespackage.h"
#include "seriesfixtures.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <sys/resource.h>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using lwtest::ItemRecord;

namespace {

// The one error every package in brokenPackages must report, whatever is wrong with it.
const QString kUngueltig = u"Ungültiges Dateiformat."_s;

// The highest memory use of this process so far, in kilobytes.
long PeakKilobytes()
{
    // ru_maxrss is a high-water mark that only grows. The difference of two readings shows how far
    // the code in between raised the peak, even if that code freed the memory again.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Reads the document embedded at the item into doc; false when the reader refused it.
bool ReadItem(lw::Document& doc, const QString& package, const lw::UebungsserieDokTyp& item,
              lwtest::RecordingMessages& messages)
{
    lw::DocumentHost host;
    // The offset and length bound the read to the item's own bytes inside the package file. A new
    // DocumentHost is made for every read.
    return lw::ReadDocument(doc, package, false, item.DokOffset, messages, host, item.DokLaenge);
}

const QList<ItemRecord> kRecords{
    {u"/schule/serie/a.lwd"_s, u"Bäume"_s, u"a.lwd"_s, 1, 5, 3},
    {u"/schule/serie/b.lwd"_s, u"Blüten"_s, u"b.lwd"_s, 3, 0, -1},
};

} // namespace

class TestSeriesPackage : public QObject {
    Q_OBJECT

private slots:
    void readsFieldsAndOffsets_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QList<qint32>>("queryModes");
        QTest::newRow("01.01 with query modes") << "01.01"_ba << QList<qint32>{3, -1};
        // An older package has no query modes: every part runs freely.
        QTest::newRow("01.00 without query modes") << "01.00"_ba << QList<qint32>{0, 0};
    }
    void readsFieldsAndOffsets()
    {
        QFETCH(QByteArray, version);
        QFETCH(QList<qint32>, queryModes);
        const QByteArray a = lwtest::DocumentBytes(u"Bäume"_s, {u"Eiche"_s, u"Buche"_s});
        const QByteArray b = lwtest::DocumentBytes(u"Blüten"_s, {u"Rose"_s});
        // Series mode 2, and an information text whose literal "<tab>" must come back unchanged.
        const QByteArray bytes = lwtest::PackageBytes(version, 2, u"Probe"_s, u"Klasse<tab>7b"_s,
                                                      kRecords, {a, b});
        QTemporaryDir dir;
        const QString path = lwtest::writeFile(dir.filePath(u"serie.lwusp"_s), bytes);
        QVERIFY(!path.isEmpty());

        lwtest::RecordingMessages messages;
        lw::SeriesPackage package;
        QVERIFY(lw::ReadSeriesPackage(path, package, messages));
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(package.Version, version);
        QCOMPARE(package.Ordner, u"/schule/serie/"_s);
        // The 2 and 5 are the fixed values that PackageHead writes after the folder.
        QCOMPARE(package.StdGewichtung, 2);
        QCOMPARE(package.StdMinuten, 5);
        QCOMPARE(package.Modus, 2);
        QCOMPARE(package.Titel, u"Probe"_s);
        QCOMPARE(package.Information, u"Klasse<tab>7b"_s);
        QCOMPARE(package.Items.size(), 2);
        // The documents are the last bytes of the file, each after its length prefix.
        const qint64 secondOffset = bytes.size() - b.size();
        const qint64 firstOffset = secondOffset - 4 - a.size();
        const qint64 offsets[] = {firstOffset, secondOffset};
        const qint64 lengths[] = {a.size(), b.size()};
        for (int i = 0; i < 2; ++i) {
            const lw::UebungsserieDokTyp& item = package.Items[i];
            QCOMPARE(item.Pfad, kRecords[i].path);
            QCOMPARE(item.Titel, kRecords[i].title);
            QCOMPARE(item.Dateiname, kRecords[i].fileName);
            QCOMPARE(item.Gewichtung, kRecords[i].weight);
            QCOMPARE(item.Minuten, kRecords[i].minutes);
            QCOMPARE(item.AbfrageModus, queryModes[i]);
            QCOMPARE(item.DokOffset, offsets[i]);
            QCOMPARE(item.DokLaenge, lengths[i]);
        }
        QCOMPARE(bytes.mid(firstOffset, a.size()), a);

        lw::Document doc;
        // The second item is read first, so each offset works on its own. Reading into the same
        // Document replaces its contents, since the object count goes from 1 to 2 rather than to
        // 3.
        QVERIFY(ReadItem(doc, path, package.Items[1], messages));
        QCOMPARE(doc.Header.Titel, u"Blüten"_s);
        QCOMPARE(doc.Objektliste.size(), 1);
        QVERIFY(ReadItem(doc, path, package.Items[0], messages));
        QCOMPARE(doc.Header.Titel, u"Bäume"_s);
        QCOMPARE(doc.Objektliste.size(), 2);
        QCOMPARE(messages.texts(), QStringList());
    }

    // The writer's bytes equal the package built field by field from the active items,
    // and its documents read back at their offsets.
    void writesExactBytes()
    {
        QTemporaryDir dir;
        const QByteArray a = lwtest::DocumentBytes(u"Bäume"_s, {u"Eiche"_s});
        const QByteArray skipped = lwtest::DocumentBytes(u"Weg"_s, {u"Nie"_s});
        const QByteArray c = lwtest::DocumentBytes(u"Pilze"_s, {u"Steinpilz"_s, u"Morchel"_s});
        lw::SeriesPackage package;
        package.Ordner = u"/schule/serie/"_s;
        package.StdGewichtung = 2;
        package.StdMinuten = 5;
        package.Modus = 1;
        package.Titel = u"Probe"_s;
        package.Information = u"Klasse<tab>7b"_s;
        const QByteArray contents[] = {a, skipped, c};
        const char* names[] = {"a.lwd", "b.lwd", "c.lwd"};
        for (int i = 0; i < 3; ++i) {
            // Items get weights 10 to 12 and minutes 0 to 2; the last one has mode -1 and the
            // middle one is inactive.
            lw::UebungsserieDokTyp item;
            item.Pfad = lwtest::writeFile(dir.filePath(QString::fromLatin1(names[i])), contents[i]);
            QVERIFY(!item.Pfad.isEmpty());
            item.Titel = u"T%1"_s.arg(i);
            item.Dateiname = QString::fromLatin1(names[i]);
            item.Gewichtung = 10 + i;
            item.Minuten = i;
            item.AbfrageModus = i == 2 ? -1 : 2;
            item.Aktiv = i != 1;
            package.Items.append(item);
        }
        // Written in table order, which need not be the order of the names.
        package.Items.move(2, 0);
        const QString path = dir.filePath(u"serie.lwusp"_s);
        lwtest::RecordingMessages messages;
        QVERIFY(lw::WriteSeriesPackage(path, package, messages));
        QCOMPARE(messages.texts(), QStringList());

        // Each expected record carries the item's own path, title, weight, minutes and mode. The 2
        // and 5 that PackageHead writes match the defaults set on the package above, so the heads
        // can agree.
        const QList<ItemRecord> expectedRecords{
            {package.Items[0].Pfad, u"T2"_s, u"c.lwd"_s, 12, 2, -1},
            {package.Items[1].Pfad, u"T0"_s, u"a.lwd"_s, 10, 0, 2},
        };
        // The writer produces version 01.01, so its records carry query modes, and the documents
        // follow in the records' order.
        const QByteArray expected = lwtest::PackageBytes("01.01", 1, u"Probe"_s,
                                                         u"Klasse<tab>7b"_s, expectedRecords, {c, a});
        // The whole file must equal the hand-built bytes exactly, byte for byte.
        QCOMPARE(lwtest::readFile(path), expected);

        lw::SeriesPackage read;
        QVERIFY(lw::ReadSeriesPackage(path, read, messages));
        QCOMPARE(read.Items.size(), 2);
        lw::Document doc;
        QVERIFY(ReadItem(doc, path, read.Items[0], messages));
        QCOMPARE(doc.Header.Titel, u"Pilze"_s);
        QVERIFY(ReadItem(doc, path, read.Items[1], messages));
        QCOMPARE(doc.Header.Titel, u"Bäume"_s);
    }

    void brokenPackages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray doc = lwtest::DocumentBytes(u"Bäume"_s, {u"Eiche"_s});
        const QByteArray good =
            lwtest::PackageBytes("01.01", 0, u"T"_s, u"I"_s, {kRecords[0]}, {doc});
        // The head claims count records, while each row decides what really follows it.
        const auto head = [](qint32 count) {
            return lwtest::PackageHead("01.01", 0, count, u"T"_s, u"I"_s);
        };
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("wrong magic") << QByteArray(good).replace("LWSUP-", "LWSUX-");
        QTest::newRow("a document instead of a package") << doc;
        // The head claims 0x7fffffff records with only 64 bytes behind it, so a reader that
        // reserves room by the count would show in the memory check.
        QTest::newRow("huge item count") << head(0x7fffffff).bytes() + QByteArray(64, 'x');
        QTest::newRow("negative item count") << head(-1).bytes();
        // The title's length field holds -5.
        QTest::newRow("negative title length")
            << lwtest::ByteBuilder().str("LWSUP-").str("01.01").str("").str("").i32(1).i32(0)
                   .i32(0).i32(0).i32(-5).bytes();
        // The path length claims far more than the 40 bytes that follow.
        QTest::newRow("oversized path length")
            << head(1).i32(0x7ffffff0).raw(QByteArray(40, 'x')).bytes();
        // The record is complete, but the length prefix of its document is -1.
        QTest::newRow("negative document length")
            << head(1).text(u"p"_s).text(u"t"_s).text(u"f"_s).i32(1).i32(0).i32(0).i32(-1).bytes();
        // The document claims 0x7fffffff bytes, and only four follow.
        QTest::newRow("oversized document length")
            << head(1).text(u"p"_s).text(u"t"_s).text(u"f"_s).i32(1).i32(0).i32(0)
                   .i32(0x7fffffff).raw("LWD-").bytes();
        // The last document loses its final ten bytes, so its length prefix promises more than the
        // file holds.
        QTest::newRow("truncated last document") << good.left(good.size() - 10);
        // Two records, but only one document follows them.
        QTest::newRow("record without its document")
            << head(2).text(u"p"_s).text(u"t"_s).text(u"f"_s).i32(1).i32(0).i32(0)
                   .text(u"q"_s).text(u"u"_s).text(u"g"_s).i32(1).i32(0).i32(0).str(doc).bytes();
    }
    // Every broken package says the same, and none makes the reader allocate by what the
    // file claims.
    void brokenPackages()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = lwtest::writeFile(dir.filePath(u"kaputt.lwusp"_s), bytes);
        QVERIFY(!path.isEmpty());
        const long before = PeakKilobytes();
        lwtest::RecordingMessages messages;
        lw::SeriesPackage package;
        package.Titel = u"unverändert"_s;
        QVERIFY(!lw::ReadSeriesPackage(path, package, messages));
        QCOMPARE(messages.errors(), QStringList{kUngueltig});
        QCOMPARE(package.Titel, u"unverändert"_s);
        // The peak may grow by less than 10 × 1024 kB during the read, far below what the claimed
        // counts and lengths would need.
        QVERIFY2(PeakKilobytes() - before < 10 * 1024,
                 qPrintable(u"peak grew by %1 kB"_s.arg(PeakKilobytes() - before)));
    }

    void missingPackage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"fehlt.lwusp"_s);
        lwtest::RecordingMessages messages;
        lw::SeriesPackage package;
        QVERIFY(!lw::ReadSeriesPackage(path, package, messages));
        // The message quotes the full path that was asked for.
        QCOMPARE(messages.errors(), QStringList{u"Die Datei \""_s + path + u"\" existiert nicht."_s});
    }

    // A damaged document ends where its string ends: the reader must not take its
    // neighbour's bytes for the fields it lacks, and the neighbour still reads.
    void damagedDocumentNextToAGoodOne()
    {
        const QByteArray a = lwtest::DocumentBytes(u"Bäume"_s, {u"Eiche"_s});
        const QByteArray b = lwtest::DocumentBytes(u"Blüten"_s, {u"Rose"_s});
        // Cutting four bytes keeps the package consistent. Its length prefix gives the shorter
        // length, and right behind the damaged document lie b's length prefix and b.
        const QByteArray damaged = a.left(a.size() - 4);
        QTemporaryDir dir;
        const QString path = lwtest::writeFile(
            dir.filePath(u"serie.lwusp"_s),
            lwtest::PackageBytes("01.01", 0, u"T"_s, QString(), kRecords, {damaged, b}));
        lwtest::RecordingMessages messages;
        lw::SeriesPackage package;
        QVERIFY(lw::ReadSeriesPackage(path, package, messages));
        lw::Document doc;
        // The damaged document is refused with the unreadable-file message for the package's own
        // path.
        QVERIFY(!ReadItem(doc, path, package.Items[0], messages));
        QCOMPARE(messages.errors(), QStringList{lw::FileUnreadableMessage(path)});
        messages.clear();
        // b still reads after its neighbour failed.
        QVERIFY(ReadItem(doc, path, package.Items[1], messages));
        QCOMPARE(doc.Header.Titel, u"Blüten"_s);
        QCOMPARE(messages.texts(), QStringList());
        // Given fewer bytes than it holds, a document must not take the rest from the file:
        // here the missing end of the first document's picture is really there behind it.
        QTemporaryDir other;
        const QString both = lwtest::writeFile(
            other.filePath(u"serie.lwusp"_s),
            lwtest::PackageBytes("01.01", 0, u"T"_s, QString(), kRecords, {a, b}));
        lw::SeriesPackage whole;
        QVERIFY(lw::ReadSeriesPackage(both, whole, messages));
        // At full length the first document reads, so only the shortened length makes the next
        // read fail.
        QVERIFY(ReadItem(doc, both, whole.Items[0], messages));
        lw::UebungsserieDokTyp shortened = whole.Items[0];
        shortened.DokLaenge -= 12; // the picture's closing chunk
        messages.clear();
        QVERIFY(!ReadItem(doc, both, shortened, messages));
        QCOMPARE(messages.errors(), QStringList{lw::FileUnreadableMessage(both)});
        // Only the header of an embedded document is read for its title.
        lw::HeaderDataTyp header;
        // ReadHeaderAt reads only the header within the given bounds. With just 6 bytes allowed it
        // must fail.
        QVERIFY(lw::ReadHeaderAt(path, package.Items[1].DokOffset, package.Items[1].DokLaenge,
                                 header));
        QCOMPARE(header.Titel, u"Blüten"_s);
        QVERIFY(!lw::ReadHeaderAt(path, package.Items[1].DokOffset, 6, header));
    }

    // A document that vanished before the package is written: its message, and no
    // package, not even a broken one; an older package of that name stays as it was.
    void vanishedDocumentStopsTheWrite()
    {
        QTemporaryDir dir;
        const QString old = lwtest::writeFile(dir.filePath(u"serie.lwusp"_s), "alt");
        lw::SeriesPackage package;
        lw::UebungsserieDokTyp there;
        there.Pfad = lwtest::writeFile(dir.filePath(u"a.lwd"_s), lwtest::DocumentBytes(u"A"_s, {}));
        lw::UebungsserieDokTyp gone;
        gone.Pfad = dir.filePath(u"weg.lwd"_s);
        package.Items = {there, gone};
        lwtest::RecordingMessages messages;
        // The write fails with the missing file's message alone, and the old package keeps its
        // bytes.
        QVERIFY(!lw::WriteSeriesPackage(old, package, messages));
        QCOMPARE(messages.errors(), QStringList{lw::FileMissingMessage(gone.Pfad)});
        QCOMPARE(lwtest::readFile(old), "alt"_ba);
        // An inactive item is not written, so its file need not be there.
        package.Items[1].Aktiv = false;
        messages.clear();
        // Once the missing item is inactive, the same write succeeds and replaces the old package.
        QVERIFY(lw::WriteSeriesPackage(old, package, messages));
        QCOMPARE(messages.texts(), QStringList());
    }

    void writeErrorNamesThePackage()
    {
        QTemporaryDir dir;
        lw::SeriesPackage package;
        lw::UebungsserieDokTyp item;
        item.Pfad = lwtest::writeFile(dir.filePath(u"a.lwd"_s), lwtest::DocumentBytes(u"A"_s, {}));
        package.Items = {item};
        // The folder fehlt does not exist, so the package cannot be created. The error names the
        // package path, and no file may be left there.
        const QString path = dir.filePath(u"fehlt/serie.lwusp"_s);
        lwtest::RecordingMessages messages;
        QVERIFY(!lw::WriteSeriesPackage(path, package, messages));
        QCOMPARE(messages.errors(), QStringList{lw::ProtocolWriteError(path)});
        QVERIFY(!QFile::exists(path));
    }

    // Every readable document of the folder, whatever the case of its extension, sorted
    // by name ignoring case; other files and unreadable documents are left out.
    void readsTheFolder()
    {
        QTemporaryDir dir;
        // QVERIFY inside the lambda returns only from the lambda: a failed write records the
        // failure while the test body goes on.
        const auto put = [&dir](const char* name, const QByteArray& bytes) {
            QVERIFY(!lwtest::writeFile(dir.filePath(QString::fromLatin1(name)), bytes).isEmpty());
        };
        put("b.lwd", lwtest::DocumentBytes(u"Zweite"_s, {u"x"_s}));
        // An empty title is shown as the fixed placeholder title expected below.
        put("A.LWD", lwtest::DocumentBytes(QString(), {u"x"_s}));
        put("c.Lwd", lwtest::DocumentBytes(u"Haufen"_s, {}, lw::kDokTypCluster));
        put("d.lwd", lwtest::DocumentBytes(u"Fragen"_s, {}, lw::kDokTypEinzelfragen));
        // This file is not a document and is left out.
        put("kaputt.lwd", "keine Lernwerk-Datei");
        // This file holds a real document but is left out because of its extension.
        put("notiz.txt", lwtest::DocumentBytes(u"Text"_s, {}));

        // The 4 and 7 become every item's weight and minutes.
        const QList<lw::UebungsserieDokTyp> items = lw::ReadSeriesFolder(dir.path(), 4, 7);
        QStringList names, titles;
        QList<qint32> modes;
        for (const auto& item : items) {
            names.append(item.Dateiname);
            titles.append(item.Titel);
            modes.append(item.AbfrageModus);
            QCOMPARE(item.Gewichtung, 4);
            QCOMPARE(item.Minuten, 7);
            QVERIFY(item.Aktiv);
            QVERIFY(QFileInfo(item.Pfad).isFile());
        }
        // The names come back in lower case, A.LWD as a.lwd and c.Lwd as c.lwd, and are sorted
        // ignoring case.
        QCOMPARE(names, (QStringList{u"a.lwd"_s, u"b.lwd"_s, u"c.lwd"_s, u"d.lwd"_s}));
        QCOMPARE(titles, (QStringList{u"(ohne Titel)"_s, u"Zweite"_s, u"Haufen"_s, u"Fragen"_s}));
        // Each mode is its type's default, as queryModeSteps checks: 0 for the free-assignment and
        // cluster documents, -1 for the single questions.
        QCOMPARE(modes, (QList<qint32>{0, 0, 0, -1}));
        // A missing folder gives an empty path, and an existing one ends in a slash.
        QCOMPARE(lw::SeriesFolderPath(dir.filePath(u"fehlt"_s)), QString());
        QVERIFY(lw::SeriesFolderPath(dir.path()).endsWith(u'/'));
    }

    void queryModeSteps_data()
    {
        QTest::addColumn<qint32>("dokTyp");
        QTest::addColumn<QStringList>("names"); // from the default on, click by click
        // Four names and then the first again, so the steps wrap round.
        const QStringList four{u"Freie Zuordnung"_s, u"Texte/Bilder einzeln"_s,
                               u"Positionen einzeln"_s, u"Texteingabe"_s, u"Freie Zuordnung"_s};
        QTest::newRow("free assignment") << lw::kDokTypFreieZuordnung << four;
        QTest::newRow("cloze") << lw::kDokTypLueckentext << four;
        QTest::newRow("crossword") << lw::kDokTypKreuzwortraetsel << four;
        // The cluster steps between only two modes.
        QTest::newRow("cluster") << lw::kDokTypCluster
                                 << QStringList{u"Freie Zuordnung"_s, u"Texte/Bilder einzeln"_s,
                                                u"Freie Zuordnung"_s};
        // Types without query modes show "-" and stay there on a click.
        const QStringList none{u"-"_s, u"-"_s};
        QTest::newRow("single questions") << lw::kDokTypEinzelfragen << none;
        QTest::newRow("multiple choice") << lw::kDokTypMultipleChoice << none;
        QTest::newRow("cross-assignment") << lw::kDokTypUeberKreuz << none;
    }
    void queryModeSteps()
    {
        QFETCH(qint32, dokTyp);
        QFETCH(QStringList, names);
        qint32 mode = lw::DefaultQueryMode(dokTyp);
        QStringList seen{lw::QueryModeName(mode)};
        // Starts from the default and takes names.size() − 1 steps, one per click.
        for (int i = 1; i < names.size(); ++i) {
            mode = lw::NextQueryMode(dokTyp, mode);
            seen.append(lw::QueryModeName(mode));
        }
        QCOMPARE(seen, names);
    }

    void cellNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value"); // -1: refused
        // -1 can mark refusal because every accepted value in these rows is 0 or more.
        QTest::newRow("weight") << u"3"_s << 1 << 999 << 3;
        // Blanks around the number are ignored.
        QTest::newRow("weight with blanks") << u" 12 "_s << 1 << 999 << 12;
        QTest::newRow("weight 0") << u"0"_s << 1 << 999 << -1;
        QTest::newRow("weight 1000") << u"1000"_s << 1 << 999 << -1;
        QTest::newRow("minutes 0") << u"0"_s << 0 << 999 << 0;
        QTest::newRow("minutes negative") << u"-5"_s << 0 << 999 << -1;
        QTest::newRow("no number") << u"drei"_s << 0 << 999 << -1;
        QTest::newRow("empty") << QString() << 0 << 999 << -1;
        QTest::newRow("fraction") << u"2.5"_s << 0 << 999 << -1;
        // A number beyond 32 bits is refused, not wrapped into range.
        QTest::newRow("beyond 32 bits") << u"99999999999"_s << 0 << 999 << -1;
    }
    void cellNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, value);
        QCOMPARE(lw::CellNumber(text, min, max).value_or(-1), value);
    }

    void overrides_data()
    {
        QTest::addColumn<qint32>("dokTyp");
        QTest::addColumn<int>("seriesMode");
        QTest::addColumn<qint32>("itemMode");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QList<int>>("expected"); // mode, right, wrong, order, numbers, time, s
        // Series mode 0 sets right and wrong to 0, and the item's mode 2 is taken. Order and
        // numbers become 0 and 1, and with no minutes the time limit is off while the seconds stay
        // 999.
        QTest::newRow("assignment, repeat") << 0 << 0 << 2 << 0 << QList<int>{2, 0, 0, 0, 1, 0, 999};
        QTest::newRow("assignment, one attempt, 3 min")
            << 0 << 1 << 3 << 3 << QList<int>{3, 0, 1, 0, 1, 1, 180};
        // Series mode 2 gives right and wrong both 2.
        QTest::newRow("cloze, no feedback") << 1 << 2 << 1 << 0 << QList<int>{1, 2, 2, 0, 1, 0, 999};
        QTest::newRow("crossword, no feedback, 10 min")
            << 6 << 2 << 3 << 10 << QList<int>{3, 2, 2, 0, 1, 1, 600};
        QTest::newRow("single questions take no query mode")
            << 2 << 1 << 3 << 0 << QList<int>{0, 0, 1, 0, 1, 0, 999};
        // Item mode -1 becomes 0, and one minute gives 60 seconds.
        QTest::newRow("multiple choice, no feedback")
            << 3 << 2 << -1 << 1 << QList<int>{0, 2, 2, 0, 1, 1, 60};
        // Cluster and cross-assignment always repeat until right, with their own order.
        QTest::newRow("cluster, one card at a time")
            << 4 << 2 << 1 << 0 << QList<int>{1, 0, 0, 7, 7, 0, 999};
        QTest::newRow("cross-assignment") << 5 << 1 << 2 << 0 << QList<int>{0, 0, 0, 7, 7, 0, 999};
        // What a damaged package may hold: no overflow, no mode the type does not know.
        QTest::newRow("cluster with a mode it lacks")
            << 4 << 0 << 3 << 0 << QList<int>{0, 0, 0, 7, 7, 0, 999};
        // The unknown series mode gives right and wrong 0, and the unknown item mode 7 becomes 0.
        // The huge minute count is capped at 999 minutes, 59940 seconds.
        QTest::newRow("unknown series mode")
            << 0 << 9 << 7 << 0x7fffffff << QList<int>{0, 0, 0, 0, 1, 1, 999 * 60};
    }
    void overrides()
    {
        QFETCH(qint32, dokTyp);
        QFETCH(int, seriesMode);
        QFETCH(qint32, itemMode);
        QFETCH(int, minutes);
        QFETCH(QList<int>, expected);
        // The options start away from every value the series sets, so each field it changes or
        // leaves alone shows in the result.
        lw::ExerciseOptions options;
        options.AbfrageModus = 2;
        options.ZuordnungRichtig = 1;
        options.ZuordnungFalsch = 1;
        options.Zuordnungstexte = 7; // marks what the series leaves alone
        options.Zuordnungsziele = 7;
        options.Zeitlimit = 2;
        options.ZeitLimitSekunden = 999;
        lw::UebungsserieDokTyp item;
        item.AbfrageModus = itemMode;
        item.Minuten = minutes;
        lw::ApplySeriesOverrides(seriesMode, item, dokTyp, options);
        const QList<int> got{options.AbfrageModus,    options.ZuordnungRichtig,
                             options.ZuordnungFalsch, options.Zuordnungstexte,
                             options.Zuordnungsziele, options.Zeitlimit,
                             options.ZeitLimitSekunden};
        QCOMPARE(got, expected);
    }
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication, since these tests use no widgets.
QTEST_GUILESS_MAIN(TestSeriesPackage)
#include "tst_seriespackage.moc"
