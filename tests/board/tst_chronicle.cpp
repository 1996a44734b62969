// The chronicle of boards: numbered pictures in a folder, the menu, the question when a
// board is left and at the end, and the shared picture writer.
#include "board/boardsession.h"
#include "board/chronicle.h"
#include "board/picturewriter.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace lw;
using namespace Qt::StringLiterals;
using lwtest::RecordingMessages;
using Answer = lw::Messages::Answer;

namespace {

// This is the question asked when a board is left; the recorded texts are compared to it exactly.
const QString kAblegen = u"Soll das Bild in die Chronik abgelegt werden?"_s;

// Makes a plain 320 × 240 board in one colour. The stored pictures and their thumbnails are
// checked against this size.
QImage board(QRgb colour = qRgb(10, 120, 200))
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// All times fall on one day, so file names differ only in their time part and number.
QDateTime at(int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 3, 9), QTime(hour, minute, second));
}

// Returns the first n bytes of a file, used to read a picture's format signature.
QByteArray head(const QString& path, int n)
{
    return lwtest::readFile(path).left(n);
}

// Draws one freehand dot: a new drawing action on the board.
void draw(BoardSession& session)
{
    // Pressing and releasing the pen at one point counts as a drawing action, which marks the
    // board as changed since the last store.
    QImage view = board();
    session.board.choice.tool = kWerkzeugStift;
    session.board.Press(view, QPoint(20, 20), {});
    session.board.Release(view, QPoint(20, 20));
}

// What leaving the board does: the question, and storing on Yes.
void leave(BoardSession& session, RecordingMessages& messages, const QDateTime& now,
           bool startPanelShown = false)
{
    // Storing happens only when the question is answered Yes. A failed store then fails the
    // calling test.
    if (session.AskStoreBeforeLeaving(messages, startPanelShown))
        QVERIFY(session.Store(board(), now, messages));
}

} // namespace

class TestChronicle : public QObject {
    Q_OBJECT

private slots:
    void threeStoresAreNumberedAndListedNewestFirst();
    void folderIsCreatedWithItsParents();
    void failuresShowTheMessageAndCountNothing();
    void leavingAsksOnlyWhenTheBoardChangedSinceStoring();
    void questionAtTheEnd_data();
    void questionAtTheEnd();
    void pictureWriterChoosesTheFormatByExtension_data();
    void pictureWriterChoosesTheFormatByExtension();
    void pictureWriterKeepsTheOldFileOnFailure();
};

void TestChronicle::threeStoresAreNumberedAndListedNewestFirst()
{
    QTemporaryDir dir;
    Chronicle chronicle;
    chronicle.setFolder(dir.path());
    RecordingMessages messages;
    const QDateTime times[] = {at(10, 31, 5), at(10, 38, 59), at(10, 45, 0)};
    // Each store takes the next number.
    for (const QDateTime& t : times)
        QVERIFY(chronicle.Store(board(), t, messages));
    QVERIFY(messages.entries.isEmpty());
    QCOMPARE(chronicle.counter(), 3);

    // A name is the date, the time to the second and a three-digit number: 10:31:05 as number 1
    // becomes 20260309-103105-001.png.
    const QStringList names{u"20260309-103105-001.png"_s, u"20260309-103859-002.png"_s,
                            u"20260309-104500-003.png"_s};
    for (int n = 1; n <= 3; ++n) {
        const Chronicle::Entry* e = chronicle.entry(n);
        QVERIFY(e);
        QCOMPARE(QFileInfo(e->path).fileName(), names[n - 1]);
        // The content, not only the extension, must be PNG.
        QCOMPARE(QImageReader(e->path).format(), QByteArray("png"));
        QCOMPARE(QImage(e->path).size(), QSize(320, 240));
        // The thumbnail is half the board in each direction.
        QCOMPARE(e->thumbnail.size(), QSize(160, 120));
    }
    // The menu lists the numbers newest first.
    QCOMPARE(chronicle.MenuOrder(), (QList<int>{3, 2, 1}));
    // The caption drops the seconds, so 10:45:00 shows as 10:45 Uhr.
    QCOMPARE(chronicle.entry(3)->caption(), u"Nr. 003 - 10:45 Uhr"_s);
    QCOMPARE(chronicle.entry(1)->caption(), u"Nr. 001 - 10:31 Uhr"_s);
    // A number beyond the last store gives null.
    QVERIFY(!chronicle.entry(4));
}

void TestChronicle::folderIsCreatedWithItsParents()
{
    QTemporaryDir dir;
    Chronicle chronicle;
    // Store must create the missing parents daten and Lernwerk as well as chronik before it writes
    // number 1.
    chronicle.setFolder(dir.filePath(u"daten/Lernwerk/chronik"_s));
    RecordingMessages messages;
    QVERIFY(chronicle.Store(board(), at(8, 0), messages));
    QVERIFY(QFileInfo::exists(dir.filePath(u"daten/Lernwerk/chronik/20260309-080000-001.png"_s)));
}

void TestChronicle::failuresShowTheMessageAndCountNothing()
{
    QTemporaryDir dir;
    // A file where the folder should be: it cannot be created.
    const QString blocker = lwtest::writeFile(dir.filePath(u"datei"_s), "x");
    QVERIFY(!blocker.isEmpty());
    const QString folder = blocker + u"/chronik"_s;
    BoardSession session;
    session.chronicle.setFolder(folder);
    RecordingMessages messages;
    QVERIFY(!session.Store(board(), at(9, 0), messages));
    // The message joins its text and the path with CR LF, and it shows the path with the
    // platform's separators.
    QCOMPARE(
        messages.errors(),
        QStringList{u"Verzeichnis für Chronik-Screenshots konnte nicht erstellt werden:\r\n"_s +
                    QDir::toNativeSeparators(folder)});
    // A failed store takes no number and does not mark the board as stored.
    QCOMPARE(session.chronicle.counter(), 0);
    QVERIFY(!session.stored());

    // The picture itself cannot be written: a folder of its name is in the way.
    session.chronicle.setFolder(dir.path());
    // ChronicleFileName gives the exact path the next store would use for that time and number. A
    // folder made there therefore blocks the picture file itself.
    const QString taken = ChronicleFileName(dir.path(), at(9, 1), 1);
    QVERIFY(QDir().mkpath(taken));
    messages.clear();
    QVERIFY(!session.Store(board(), at(9, 1), messages));
    QCOMPARE(messages.errors(), QStringList{u"Datei konnte nicht erstellt werden:\r\n"_s +
                                            QDir::toNativeSeparators(taken)});
    QCOMPARE(session.chronicle.counter(), 0);
    // The next store takes number 1 again.
    QVERIFY(session.Store(board(), at(9, 2), messages));
    QCOMPARE(QFileInfo(session.chronicle.entry(1)->path).fileName(), u"20260309-090200-001.png"_s);
}

void TestChronicle::leavingAsksOnlyWhenTheBoardChangedSinceStoring()
{
    QTemporaryDir dir;
    BoardSession session;
    session.chronicle.setFolder(dir.path());
    RecordingMessages messages;

    // Not stored yet: the question, and Yes stores.
    messages.answers = {Answer::Yes};
    // Yes makes the session store, so the counter becomes 1.
    leave(session, messages, at(11, 0));
    QCOMPARE(messages.texts(), QStringList{kAblegen});
    QCOMPARE(session.chronicle.counter(), 1);

    // Right after storing: nothing is asked.
    messages.clear();
    leave(session, messages, at(11, 1));
    QVERIFY(messages.entries.isEmpty());

    // Drawing afterwards asks again; No stores nothing.
    draw(session);
    // The question comes again; the counter staying at 1 shows that nothing was stored.
    leave(session, messages, at(11, 2));
    QCOMPARE(messages.texts(), QStringList{kAblegen});
    QCOMPARE(session.chronicle.counter(), 1);

    // Panning and undo change what is shown as well.
    QVERIFY(session.Store(board(), at(11, 3), messages));
    session.Panned();
    messages.clear();
    leave(session, messages, at(11, 4));
    QCOMPARE(messages.texts(), QStringList{kAblegen});

    // The start panel shows nothing worth storing.
    messages.clear();
    // With the start panel shown, no question is asked even though panning changed the board.
    leave(session, messages, at(11, 5), true);
    QVERIFY(messages.entries.isEmpty());
}

void TestChronicle::questionAtTheEnd_data()
{
    QTest::addColumn<int>("stores");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("filesKept");
    // Yes ends and deletes the files, No ends and keeps them, and Cancel keeps them and does not
    // end.
    QTest::newRow("one, yes") << 1 << int(Answer::Yes) << true << false;
    QTest::newRow("three, yes") << 3 << int(Answer::Yes) << true << false;
    QTest::newRow("three, no") << 3 << int(Answer::No) << true << true;
    QTest::newRow("three, cancel") << 3 << int(Answer::Cancel) << false << true;
}

void TestChronicle::questionAtTheEnd()
{
    QFETCH(int, stores);
    QFETCH(int, answer);
    QFETCH(bool, filesKept);
    QTemporaryDir dir;
    Chronicle chronicle;
    chronicle.setFolder(dir.path());
    RecordingMessages messages;
    // With no store made, AskAtEnd returns true without asking anything.
    QVERIFY(chronicle.AskAtEnd(messages)); // nothing stored: nothing asked
    QVERIFY(messages.entries.isEmpty());
    QStringList paths;
    for (int i = 0; i < stores; ++i)
        paths.append(chronicle.Store(board(), at(12, i), messages)->path);

    messages.answers = {Answer(answer)};
    QTEST(chronicle.AskAtEnd(messages), "ends");
    const QString folder = QDir::toNativeSeparators(dir.path());
    // The question has a singular form for one picture and a plural form otherwise. Both name the
    // folder with native separators.
    const QString question =
        stores == 1
            ? QString(u"1 Chronik-Screenshot wurde im Ordner "_s + folder +
                      u" als PNG-Bilddatei abgelegt.\r\nSoll diese jetzt gelöscht werden?"_s)
            : QString(QString::number(stores) + u" Chronik-Screenshots wurden im Ordner "_s +
                      folder +
                      u" als PNG-Bilddateien abgelegt.\r\nSollen diese jetzt gelöscht "
                      u"werden?"_s);
    QCOMPARE(messages.texts(), QStringList{question});
    for (const QString& path : paths)
        QCOMPARE(QFileInfo::exists(path), filesKept);
    // Deleting the pictures also resets the counter to 0. Keeping them leaves it at the number of
    // stores.
    QCOMPARE(chronicle.counter(), filesKept ? stores : 0);
}

void TestChronicle::pictureWriterChoosesTheFormatByExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("magic");
    // The extension picks the format regardless of case, and gif also gives a bitmap. magic is
    // that format's file signature.
    QTest::newRow("png") << u"bild.png"_s << QByteArray("\x89PNG");
    QTest::newRow("PNG in capitals") << u"bild.PNG"_s << QByteArray("\x89PNG");
    QTest::newRow("jpg") << u"bild.jpg"_s << QByteArray("\xFF\xD8\xFF");
    QTest::newRow("bmp") << u"bild.bmp"_s << QByteArray("BM");
    QTest::newRow("anything else is a bitmap") << u"bild.gif"_s << QByteArray("BM");
}

void TestChronicle::pictureWriterChoosesTheFormatByExtension()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, magic);
    QTemporaryDir dir;
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(QColor(255, 0, 0, 0)); // fully transparent: written on white
    picture.setPixel(5, 5, qRgb(0, 0, 255));
    RecordingMessages messages;
    const QString path = dir.filePath(name);
    QVERIFY(WritePicture(picture, path, messages));
    QVERIFY(messages.entries.isEmpty());
    QCOMPARE(head(path, int(magic.size())), magic);
    QImage back(path);
    // None of the written pictures keeps an alpha channel.
    QVERIFY(!back.hasAlphaChannel());
    // JPEG is lossy, so exact pixel values are checked only for PNG and bitmap files.
    if (!name.endsWith(u".jpg"_s)) {
        QCOMPARE(back.pixel(20, 20), qRgb(255, 255, 255));
        QCOMPARE(back.pixel(5, 5), qRgb(0, 0, 255));
    }
}

void TestChronicle::pictureWriterKeepsTheOldFileOnFailure()
{
    QTemporaryDir dir;
    const QString path = lwtest::writeFile(dir.filePath(u"alt.png"_s), "old content");
    RecordingMessages messages;
    // A null image cannot be written. The error names the path, and the old file keeps its bytes.
    QVERIFY(!WritePicture(QImage(), path, messages));
    QCOMPARE(messages.errors(), QStringList{u"Datei konnte nicht erstellt werden:\r\n"_s +
                                            QDir::toNativeSeparators(path)});
    QCOMPARE(lwtest::readFile(path), QByteArray("old content"));
    // A folder that does not exist.
    messages.clear();
    // WritePicture does not create a missing folder and reports exactly one error for it.
    QVERIFY(!WritePicture(board(), dir.filePath(u"fehlt/neu.png"_s), messages));
    QCOMPARE(messages.errors().size(), 1);
}

QTEST_MAIN(TestChronicle)
#include "tst_chronicle.moc"
