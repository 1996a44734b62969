// Thumbnails: where they are written, their size, the progress texts, the subfolders
// they walk through, and the messages when a folder or file cannot be made.
#include "document/document.h"
#include "editors/layouts.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "mainstatefixture.h"
#include "page/pagecomposer.h"
#include "common/progress.h"
#include "mainwindow/thumbnails.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using lwtest::RecordingMessages;

namespace {

// Logs each start text with the total after " #" and each step as "n: text", and counts finish
// calls, so a test can compare the whole sequence as one list.
class RecordingProgress final : public lw::ProgressReporter {
public:
    QStringList shown;
    int finishedCount = 0;
    void start(const QString& text, int count) override
    {
        shown.append(text + u" #"_s + QString::number(count));
    }
    void step(int n, const QString& text) override
    {
        shown.append(QString::number(n) + u": "_s + text);
    }
    void finished() override { ++finishedCount; }
};

// Expected step text for document n of total m, including the generator's | separators.
QString stepText(int n, int m)
{
    return u"Vorschaubilder werden generiert.|Bearbeite Dokument Nr. %1 von %2.|Bitte warten."_s
        .arg(n)
        .arg(m);
}

QSize sizeOf(const QString& path)
{
    // Reads the size from the file without keeping the picture; a missing or unreadable file gives
    // an invalid size, which then fails the comparison.
    return QImageReader(path).size();
}

// The files of a folder, sorted.
QStringList filesIn(const QString& folder)
{
    // Sorting by name keeps the comparisons independent of the file system's listing order.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Member order matters here: the generator is built from messages, progress and scratchHost, which
// are declared before it and so are initialised first.
struct Run {
    RecordingMessages messages;
    RecordingProgress progress;
    lw::DocumentHost scratchHost{lw::RunDocumentLayout};
    lw::ThumbnailGenerator generator{messages, progress, scratchHost};
};

} // namespace

class TestThumbnails : public QObject {
    Q_OBJECT

private slots:
    void scaledToTheHeightInTheViewsProportions_data();
    void scaledToTheHeightInTheViewsProportions();
    void currentDocument();
    void folderWithAndWithoutSubfolders_data();
    void folderWithAndWithoutSubfolders();
    void refusedWhileTheObjectEditorIsOpen();
    void folderThatCannotBeMade();
    void fileThatCannotBeWritten();
};

void TestThumbnails::scaledToTheHeightInTheViewsProportions_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("thumbnail");
    // Width is the view width times height over view height, rounded: 400*200/300 = 266.67 gives
    // 267, 300*200/900 = 66.67 gives 67, and 40*60/30 = 80 shows that scaling up is allowed. In
    // the next row, 101*100/200 = 50.5 gives 51.
    QTest::newRow("4:3 at 200") << QSize(400, 300) << 200 << QSize(267, 200);
    QTest::newRow("upscaled") << QSize(40, 30) << 60 << QSize(80, 60);
    QTest::newRow("tall") << QSize(300, 900) << 200 << QSize(67, 200);
    QTest::newRow("half rounds up") << QSize(101, 200) << 100 << QSize(51, 100);
}

void TestThumbnails::scaledToTheHeightInTheViewsProportions()
{
    QFETCH(QSize, view);
    QFETCH(int, height);
    QImage image(view, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QTEST(lw::ScaleThumbnail(image, height).size(), "thumbnail");
}

void TestThumbnails::currentDocument()
{
    QTemporaryDir dir;
    const QString doc = lwtest::writeDocument(dir.filePath(u"kapitel/Zellen.Bau.lwd"_s), u"Z"_s);
    QVERIFY(!doc.isEmpty());
    QImage view(300, 200, QImage::Format_RGB32);
    view.fill(Qt::red);

    Run run;
    // The passed view image is what gets scaled: 300x200 at height 100 gives 150x100, and the
    // centre pixel keeps the red fill.
    run.generator.height = 100;
    QCOMPARE(run.generator.Run(lw::ThumbnailScope::Document, dir.filePath(u"kapitel"_s), view, doc,
                               false),
             1);
    // Only the last extension goes; the height is part of the name.
    const QString png = dir.filePath(u"kapitel/vorschaubilder/Zellen.Bau-100.png"_s);
    QCOMPARE(sizeOf(png), QSize(150, 100));
    QCOMPARE(QImage(png).pixelColor(75, 50), QColor(Qt::red));
    QVERIFY(run.messages.entries.isEmpty());
    // A single-document run reports no progress at all.
    QVERIFY(run.progress.shown.isEmpty());
}

void TestThumbnails::folderWithAndWithoutSubfolders_data()
{
    QTest::addColumn<bool>("subfolders");
    QTest::newRow("folder") << false;
    QTest::newRow("with subfolders") << true;
}

void TestThumbnails::folderWithAndWithoutSubfolders()
{
    QFETCH(bool, subfolders);
    QTemporaryDir dir;
    const QString root = dir.path() + u"/ordner/"_s;
    // Two documents at the top, two in nested subfolders, and one already inside the thumbnail
    // folder. The broken file is written next to them below.
    for (const QString& name : {u"a.lwd"_s, u"b.lwd"_s, u"unter/c.lwd"_s, u"unter/tiefer/d.lwd"_s,
                                u"vorschaubilder/alt.lwd"_s})
        QVERIFY(!lwtest::writeDocument(root + name, name).isEmpty());
    QVERIFY(!lwtest::writeFile(root + u"kaputt.lwd"_s, "kein Dokument").isEmpty());

    Run run;
    run.generator.height = 120;
    run.generator.viewArea = QSize(640, 480);
    // The start text reports listCount (17) as the total, not the number of files found, and every
    // step text shows 17 too.
    run.generator.listCount = 17;
    // An empty view image and document path are passed, since in folder scope each document is
    // read and drawn by the generator itself.
    const int written = run.generator.Run(subfolders ? lw::ThumbnailScope::FolderAndSubfolders
                                                     : lw::ThumbnailScope::Folder,
                                          root, QImage(), QString(), false);

    // What the view would show of such a document: the page fitted into the view area.
    lw::PageComposer reference(lw::RunDocumentLayout);
    lw::Document doc;
    lw::DocumentHost host(lw::RunDocumentLayout);
    RecordingMessages quiet;
    QVERIFY(lw::ReadDocument(doc, root + u"a.lwd"_s, false, 0, quiet, host));
    reference.Redraw(doc, {}, QSize(640, 480));
    const QSize expected = lw::ScaleThumbnail(reference.viewImage(), 120).size();
    QCOMPARE(expected.height(), 120);

    // alt.lwd appears only because it was written into the thumbnail folder. There is no
    // alt-120.png and no kaputt-120.png, so neither produced a thumbnail.
    QCOMPARE(filesIn(root + u"vorschaubilder"_s),
             (QStringList{u"a-120.png"_s, u"alt.lwd"_s, u"b-120.png"_s}));
    QCOMPARE(sizeOf(root + u"vorschaubilder/a-120.png"_s), expected);
    if (subfolders) {
        // Four written: a, b, c and d. The broken file and the file inside the thumbnail folder
        // add none.
        QCOMPARE(written, 4);
        QCOMPARE(filesIn(root + u"unter/vorschaubilder"_s), QStringList{u"c-120.png"_s});
        QCOMPARE(filesIn(root + u"unter/tiefer/vorschaubilder"_s), QStringList{u"d-120.png"_s});
        // The thumbnail folder itself is never walked into.
        QVERIFY(!QDir(root + u"vorschaubilder/vorschaubilder"_s).exists());
    } else {
        QCOMPARE(written, 2);
        QVERIFY(!QDir(root + u"unter/vorschaubilder"_s).exists());
    }
    // Every file is counted, the broken one too; each folder counts from 1.
    QStringList progress{u"Vorschaubilder werden generiert.||Bitte warten. #17"_s,
                         u"1: "_s + stepText(1, 17), u"2: "_s + stepText(2, 17),
                         u"3: "_s + stepText(3, 17)};
    // The top folder steps through a, b and kaputt (3 steps); each of the two subfolders holds one
    // document and adds one step numbered 1.
    if (subfolders)
        progress << u"1: "_s + stepText(1, 17) << u"1: "_s + stepText(1, 17);
    QCOMPARE(run.progress.shown, progress);
    // finished is called once for the whole run, however many folders are walked.
    QCOMPARE(run.progress.finishedCount, 1);
    // The broken file was skipped after the reader's message.
    QVERIFY(!run.messages.errors().isEmpty());
    QVERIFY(run.messages.errors().last().contains(u"kaputt.lwd"_s));
}

void TestThumbnails::refusedWhileTheObjectEditorIsOpen()
{
    QTemporaryDir dir;
    Run run;
    QImage view(30, 20, QImage::Format_RGB32);
    // The last argument marks the object editor as open. The run returns 0 with only the request
    // to close it and does not even create the thumbnail folder.
    QCOMPARE(run.generator.Run(lw::ThumbnailScope::Folder, dir.path(), view, QString(), true), 0);
    QCOMPARE(run.messages.texts(),
             QStringList{u"Bitte zuerst den Beschriftungseditor schließen."_s});
    QVERIFY(!QDir(dir.filePath(u"vorschaubilder"_s)).exists());
}

void TestThumbnails::folderThatCannotBeMade()
{
    QTemporaryDir dir;
    // A file of that name is in the way.
    QVERIFY(!lwtest::writeFile(dir.filePath(u"vorschaubilder"_s), "x").isEmpty());
    QVERIFY(!lwtest::writeDocument(dir.filePath(u"a.lwd"_s), u"A"_s).isEmpty());
    Run run;
    // Creating the thumbnail folder fails, so the run returns 0 with one error naming the path in
    // native separators. Progress stays empty, so the run stops before it is started.
    QCOMPARE(run.generator.Run(lw::ThumbnailScope::Folder, dir.path(), QImage(), QString(), false),
             0);
    QCOMPARE(run.messages.errors(),
             QStringList{u"Verzeichnis für Vorschaubilder existiert nicht und konnte nicht "
                         u"erstellt werden:\r\n"_s +
                         QDir::toNativeSeparators(dir.filePath(u"vorschaubilder"_s))});
    QVERIFY(run.progress.shown.isEmpty());
}

void TestThumbnails::fileThatCannotBeWritten()
{
    QTemporaryDir dir;
    const QString doc = lwtest::writeDocument(dir.filePath(u"a.lwd"_s), u"A"_s);
    // A folder where the picture should go.
    const QString png = dir.filePath(u"vorschaubilder/a-200.png"_s);
    // A directory at the picture's path makes writing the file fail. The run returns 0, and the
    // error names that path in native separators.
    QVERIFY(QDir().mkpath(png));
    QImage view(30, 20, QImage::Format_RGB32);
    view.fill(Qt::white);
    Run run;
    QCOMPARE(run.generator.Run(lw::ThumbnailScope::Document, dir.path(), view, doc, false), 0);
    QCOMPARE(run.messages.errors(), QStringList{u"Datei konnte nicht erstellt werden:\r\n"_s +
                                                QDir::toNativeSeparators(png)});
}

QTEST_MAIN(TestThumbnails)
#include "tst_thumbnails.moc"
