// The base-picture commands: a new picture from a file or the clipboard, clearing it,
// and what stays when a command is refused.
#include "document/document.h"
#include "pictures/basepicture.h"
#include "support/pngbuilder.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using lwtest::RecordingMessages;
using Answer = lw::Messages::Answer;

namespace {

// Counts only the layout calls made with create set; the Fixture resets it to zero, so each test
// reads how many such layouts its one command asked for.
int g_layouts = 0;
// Passed as the layout callback to every base-picture command below, so the tests can check
// whether a command laid the page out again.
void countingLayout(lw::Document&, bool create, const lw::LayoutTarget&)
{
    if (create)
        ++g_layouts;
}

// A document on a 1000 × 500 picture at 10:7, with a label on the picture's centre.
struct Fixture {
    lw::Document doc;
    int label = -1;
    Fixture()
    {
        doc.NewDocument();
        // Page arithmetic for the margins below: at 10:7 the 1000-wide page is 700 high, 200 more
        // than the picture, so 100 goes above and 100 below, each 0.2 of the 500-pixel height.
        doc.Basisbild = QImage(1000, 500, QImage::Format_ARGB32);
        doc.Basisbild.fill(Qt::white);
        doc.Header.RandErw = {0, 0.2, 0, 0.2};
        label =
            doc.AddObject(lw::kTypAbfrageBeschriftung, 1, u"Mitte"_s, 0, 0.5, 0.5, 0.5, 0.5, -1);
        // Reset last, after the document is built, so only the layouts of the command under test
        // are counted.
        g_layouts = 0;
    }
};

} // namespace

class TestBasePicture : public QObject {
    Q_OBJECT

private slots:
    void fromFileTakesThePixelsAndANewPage()
    {
        Fixture f;
        QTemporaryDir dir;
        // 2 × 4: taller than wide, so the 10:7 page gets margins left and right.
        QList<quint32> pixels(8, 0x80FF0000);
        // A distinct last pixel, including its near-zero alpha, shows the pixels are taken as they
        // are; index 7 in a 2-wide picture is x = 1, y = 3.
        pixels[7] = 0x01020304;
        const QString path =
            lwtest::writeFile(dir.filePath(u"hoch.png"_s), lwtest::png::rgba(2, 4, pixels));
        RecordingMessages messages;
        QVERIFY(lw::InsertBasePictureFromFile(f.doc, path, messages, countingLayout));
        QVERIFY(messages.entries.isEmpty());
        QCOMPARE(f.doc.Basisbild.size(), QSize(2, 4));
        QCOMPARE(f.doc.Basisbild.pixel(1, 3), 0x01020304u);
        // cw = rnd(4 · 10 / 7) = 6: two picture widths of margin, one on each side.
        QCOMPARE(f.doc.Header.RandErw.Links, 1.0);
        QCOMPARE(f.doc.Header.RandErw.Rechts, 1.0);
        // The 4-pixel height already fills the page height, so no margin goes above.
        QCOMPARE(f.doc.Header.RandErw.Oben, 0.0);
        // The label keeps its fraction of the page.
        QCOMPARE(f.doc.Objektliste[f.label].Kx, 0.5);
        QCOMPARE(g_layouts, 1);
        QVERIFY(f.doc.Header.Geaendert);
    }

    void refusedCommandsChangeNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("message");
        // Each row names a command that must refuse and the one message it must give on the way.
        QTest::newRow("gif file") << u"file"_s
                                  << u"Öffnen fehlgeschlagen wegen ungültiger "
                                     u"Dateinamenserweiterung."_s;
        QTest::newRow("empty clipboard")
            << u"clipboard"_s << u"Die Zwischenablage enthält keine Bitmap-Grafik."_s;
        QTest::newRow("delete declined") << u"delete"_s << u"Basisbild wirklich löschen?"_s;
    }

    void refusedCommandsChangeNothing()
    {
        QFETCH(QString, command);
        QFETCH(QString, message);
        Fixture f;
        const QImage before = f.doc.Basisbild;
        const lw::RandTyp margins = f.doc.Header.RandErw;
        // The No answer declines the delete question; the other two rows refuse before asking
        // anything.
        RecordingMessages messages; // answers No
        QTemporaryDir dir;
        bool changed = true;
        if (command == u"file"_s)
            changed = lw::InsertBasePictureFromFile(
                f.doc, lwtest::writeFile(dir.filePath(u"bild.gif"_s), "GIF89a"), messages,
                countingLayout);
        else if (command == u"clipboard"_s)
            changed = lw::InsertBasePictureFromClipboard(f.doc, QImage(), messages, countingLayout);
        else
            changed = lw::DeleteBasePicture(f.doc, messages, QImage(870, 609, QImage::Format_RGB32),
                                            countingLayout);
        // A refusal returns false and leaves the picture, margins, layout count and changed flag
        // as they were.
        QVERIFY(!changed);
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(f.doc.Basisbild, before);
        QCOMPARE(f.doc.Header.RandErw, margins);
        QCOMPARE(g_layouts, 0);
        QVERIFY(!f.doc.Header.Geaendert);
    }

    void deleteLeavesTheBackgroundColour()
    {
        Fixture f;
        f.doc.Header.HtgdCol = 0x0000FF; // red as a Windows colour
        RecordingMessages messages;
        // Yes accepts the question that the delete command asks.
        messages.answers = {Answer::Yes};
        QVERIFY(lw::DeleteBasePicture(f.doc, messages, QImage(870, 609, QImage::Format_RGB32),
                                      countingLayout));
        // After the delete, the picture takes the size of the image handed in, and its pixels show
        // the background colour.
        QCOMPARE(f.doc.Basisbild.size(), QSize(870, 609));
        QCOMPARE(f.doc.Basisbild.pixel(10, 10), qRgb(255, 0, 0));
        QCOMPARE(g_layouts, 1);
        QVERIFY(f.doc.Header.Geaendert);
    }

    void clipboardPictureBecomesTheBasePicture()
    {
        Fixture f;
        QImage copied(30, 21, QImage::Format_RGB32);
        copied.fill(qRgb(1, 2, 3));
        RecordingMessages messages;
        QVERIFY(lw::InsertBasePictureFromClipboard(f.doc, copied, messages, countingLayout));
        QCOMPARE(f.doc.Basisbild.size(), QSize(30, 21));
        QCOMPARE(f.doc.Basisbild.pixel(0, 0), qRgb(1, 2, 3));
        // A clipboard picture replaces the margins with a default RandTyp.
        QCOMPARE(f.doc.Header.RandErw, lw::RandTyp{});
        QCOMPARE(g_layouts, 1);
    }
};

QTEST_GUILESS_MAIN(TestBasePicture)
#include "tst_basepicture.moc"
