// lwdtool render, run as a program: the page it writes is the learning view's page
// for the options given, and its failures end with the tool's exit codes.
#include "document/documenthost.h"
#include "editors/layouts.h"
#include "document/documentreader.h"
#include "document/documentwriter.h"
#include "document/fileerrors.h"
#include "page/pagecomposer.h"
#include "page/pagefixtures.h"
#include "support/imagecompare.h"
#include "support/recordingmessages.h"
#include "support/runprogram.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pagefixtures;

namespace {

using lwtest::Run;

// Starts the built tool from the path in LWDTOOL_PATH. The Run result carries its exit code and
// error output.
Run runTool(const QStringList& args)
{
    return lwtest::runProgram(QStringLiteral(LWDTOOL_PATH), args);
}

// What the learning view shows of the file in a view of the given size.
QImage expectedView(const QString& file, QSize view, bool uncover, int mode)
{
    lw::Document doc;
    lwtest::RecordingMessages messages;
    lw::DocumentHost host(lw::RunDocumentLayout);
    if (!lw::ReadDocument(doc, file, false, 0, messages, host))
        return {};
    // The sample document contains covered query labels, so each object's state is set explicitly,
    // following --uncover.
    for (lw::ObjDataTyp& o : doc.Objektliste)
        o.Zustand = uncover ? lw::kZustandAufgedeckt : lw::kZustandVerdeckt;
    lw::ViewState state;
    state.printMode = mode;
    // The composer and the host use the same layout, RunDocumentLayout, so the reference matches
    // what the tool reads.
    lw::PageComposer composer(lw::RunDocumentLayout);
    composer.Redraw(doc, state, view);
    return composer.viewImage();
}

} // namespace

class TestLwdRender : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void writesTheViewImage_data();
    void writesTheViewImage();
    void refusesWrongCalls_data();
    void refusesWrongCalls();
    void reportsFilesItCannotReadOrWrite();

private:
    // Holds the sample document and every image written; QTemporaryDir removes it when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    QString m_document;
};

void TestLwdRender::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_document = m_dir.filePath(u"haus.lwd"_s);
    lw::Document doc = sampleDocument();
    lwtest::RecordingMessages messages;
    // Every test reads this one file; the tool must render it exactly as expectedView does.
    QVERIFY(lw::WriteDocument(doc, m_document, messages));
}

void TestLwdRender::writesTheViewImage_data()
{
    // options are extra arguments for the tool, and view is the size of image they should produce.
    // The default is 1280 x 800.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<bool>("uncover");
    QTest::addColumn<int>("mode");
    // The 800 x 500 base picture fills a view of the default size.
    QTest::newRow("defaults") << QStringList() << QSize(1280, 800) << false << 0;
    QTest::newRow("small, uncovered")
        << QStringList{u"--width"_s, u"640"_s, u"--height=300"_s, u"--uncover"_s} << QSize(640, 300)
        << true << 0;
    // Only the width is given, so the height keeps its default of 800. This shows that width and
    // height are set independently.
    QTest::newRow("worksheet") << QStringList{u"--mode"_s, u"1"_s, u"--width=400"_s}
                               << QSize(400, 800) << false << 1;
    // In solution mode, --uncover should leave the image unchanged; expectedView still uncovers,
    // and the images must match.
    QTest::newRow("solution, uncovered changes nothing")
        << QStringList{u"--mode=3"_s, u"--uncover"_s, u"--height"_s, u"250"_s} << QSize(1280, 250)
        << true << 3;
}

void TestLwdRender::writesTheViewImage()
{
    QFETCH(QStringList, options);
    QFETCH(QSize, view);
    QFETCH(bool, uncover);
    QFETCH(int, mode);
    // Each image is named after its data row, so no row overwrites another row's output.
    const QString out = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".png");
    // The rows mix "--option value" with "--option=value", so both forms are exercised.
    const Run run = runTool(QStringList{u"render"_s, m_document, u"--out"_s, out} + options);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.errText().isEmpty());

    const QImage written(out);
    const QImage expected = expectedView(m_document, view, uncover, mode);
    QVERIFY(!written.isNull());
    QVERIFY(!expected.isNull());
    QString why;
    // Tolerance 0: the two images must be identical in every pixel. why receives the reason for a
    // difference.
    QVERIFY2(lwtest::sameImage(written, expected, 0, &why), qPrintable(why));
}

void TestLwdRender::refusesWrongCalls_data()
{
    // a.lwd is never created. Each row still expects exit code 2, not the 1 of an unreadable file,
    // so argument errors take precedence.
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no --out") << QStringList{u"render"_s, u"a.lwd"_s};
    QTest::newRow("--out without a name") << QStringList{u"render"_s, u"a.lwd"_s, u"--out"_s};
    // The rows of writesTheViewImage accept modes 0, 1 and 3; 4 is refused.
    QTest::newRow("mode 4") << QStringList{u"render"_s, u"a.lwd"_s, u"--out=b.png"_s,
                                           u"--mode=4"_s};
    QTest::newRow("width 0") << QStringList{u"render"_s, u"a.lwd"_s, u"--out=b.png"_s, u"--width"_s,
                                            u"0"_s};
    QTest::newRow("height with a sign")
        << QStringList{u"render"_s, u"a.lwd"_s, u"--out=b.png"_s, u"--height=+300"_s};
    QTest::newRow("unknown option")
        << QStringList{u"render"_s, u"a.lwd"_s, u"--out=b.png"_s, u"--raw"_s};
    QTest::newRow("two files") << QStringList{u"render"_s, u"a.lwd"_s, u"c.lwd"_s,
                                              u"--out=b.png"_s};
}

void TestLwdRender::refusesWrongCalls()
{
    QFETCH(QStringList, args);
    const Run run = runTool(args);
    // Exit code 2 marks a wrong call; exit code 1 marks a file that cannot be read or written (see
    // the next test).
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.errText().contains(u"lwdtool render"_s)); // the usage follows the complaint
}

void TestLwdRender::reportsFilesItCannotReadOrWrite()
{
    const QString missing = m_dir.filePath(u"fehlt.lwd"_s);
    Run run = runTool({u"render"_s, missing, u"--out"_s, m_dir.filePath(u"x.png"_s)});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!run.errText().isEmpty());
    // When the input cannot be read, no output file is left behind.
    QVERIFY(!QFile::exists(m_dir.filePath(u"x.png"_s)));

    // Neither of these folders exists, so the PNG cannot be written.
    const QString unwritable = m_dir.filePath(u"kein/ordner/seite.png"_s);
    // --out comes before the document here, so the order of arguments is free.
    run = runTool({u"render"_s, u"--out"_s, unwritable, m_document});
    QCOMPARE(run.exitCode, 1);
    // Only the first 40 characters of the expected message are compared. The output must also
    // contain the German phrase for "cannot be written".
    QVERIFY2(run.errText().startsWith(lw::FileUnwritableMessage(unwritable).left(40)),
             qPrintable(run.errText()));
    QVERIFY(run.errText().contains(u"kann nicht geschrieben werden"_s));
}

QTEST_MAIN(TestLwdRender)
#include "tst_lwdrender.moc"
