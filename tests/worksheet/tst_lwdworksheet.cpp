/*
 * Runs the command-line tool's worksheet command on documents that WriteDocument saves into one
 * shared temporary directory, then checks the files produced. These are PDF and PNG sheets for
 * seven document types, each as worksheet and as solution, and metafiles chosen by extension. Exit
 * codes for arguments the tool refuses are checked as well. PDF text is read with pdftotext when
 * it is found; otherwise only the PDF header is checked.
 */
#include "worksheetfixtures.h"

#include "document/documentwriter.h"
#include "support/recordingmessages.h"
#include "support/runprogram.h"

#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

lwtest::Run runTool(const QStringList& args)
{
    // The tool's path is fixed at compile time by LWDTOOL_PATH.
    return lwtest::runProgram(QStringLiteral(LWDTOOL_PATH), args);
}

// The text of a PDF as pdftotext reads it; empty when the program is not installed.
QString pdfText(const QString& path)
{
    const QString tool = QStandardPaths::findExecutable(u"pdftotext"_s);
    // Without pdftotext the text is empty, and callers then skip their text checks.
    if (tool.isEmpty())
        return {};
    // "-" sends the text to standard output, which runProgram returns in out.
    return QString::fromUtf8(lwtest::runProgram(tool, {path, u"-"_s}).out);
}

} // namespace

class TestLwdWorksheet : public QObject {
    Q_OBJECT

private slots:
    // m_dir is shared by every test and removed when the test object is destroyed.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Every type's sheet as PDF and PNG, with its title, umlauts and footer.
    void everyTypeWritesItsSheet_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QStringList>("options");
        // The rows are types 0 to 6, each as worksheet and as solution, then two rows with extra
        // options. Rows of the same type reuse the same file names.
        for (int t = 0; t < 7; ++t) {
            QTest::newRow(qPrintable(u"type %1 worksheet"_s.arg(t))) << t << QStringList{};
            QTest::newRow(qPrintable(u"type %1 solution"_s.arg(t))) << t
                                                                    << QStringList{u"--solution"_s};
        }
        QTest::newRow("cut-out, landscape") << 0 << QStringList{u"--kind"_s, u"3"_s,
                                                                u"--landscape"_s};
        // This row passes the option and its value joined by "=", while the other rows pass the
        // value as a separate argument.
        QTest::newRow("questions from 5") << 2 << QStringList{u"--from=5"_s};
    }
    void everyTypeWritesItsSheet()
    {
        QFETCH(int, typ);
        QFETCH(QStringList, options);
        lw::Document doc = lwtest::documentOfType(typ);
        lwtest::RecordingMessages messages;
        const QString lwd = m_dir.filePath(u"typ%1.lwd"_s.arg(typ));
        QVERIFY(lw::WriteDocument(doc, lwd, messages));

        const QString pdf = m_dir.filePath(u"blatt%1.pdf"_s.arg(typ));
        lwtest::Run run = runTool(QStringList{u"worksheet"_s, lwd, u"--out"_s, pdf} + options);
        QCOMPARE(run.exitCode, 0);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        const QString text = pdfText(pdf);
        if (!text.isEmpty()) {
            QVERIFY2(text.contains(u"Übung Größen"_s), qPrintable(text));
            QVERIFY(text.contains(u"Erstellt mit Lernwerk."_s));
        }

        const QString png = m_dir.filePath(u"blatt%1.png"_s.arg(typ));
        // This run puts the document after --out, so both argument orders are covered.
        run = runTool(QStringList{u"worksheet"_s, u"--out"_s, png, lwd} + options);
        QCOMPARE(run.exitCode, 0);
        const QImage picture(png);
        const bool landscape = options.contains(u"--landscape"_s);
        // Upright pages come out 1001x1625 and landscape pages 1626x1000.
        QCOMPARE(picture.size(), landscape ? QSize(1626, 1000) : QSize(1001, 1625));
    }

    // The metafile is chosen by the extension in any case: a placeable WMF begins with
    // its key, an enhanced metafile with its header record.
    void metafilesByExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("emf") << u"blatt.emf"_s << QByteArray("\x01\x00\x00\x00", 4);
        QTest::newRow("EMF") << u"BLATT.EMF"_s << QByteArray("\x01\x00\x00\x00", 4);
        QTest::newRow("WMF") << u"X.WMF"_s << QByteArray("\xD7\xCD\xC6\x9A", 4);
    }
    void metafilesByExtension()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        lw::Document doc = lwtest::documentOfType(lw::kDokTypLueckentext);
        lwtest::RecordingMessages messages;
        const QString lwd = m_dir.filePath(u"meta.lwd"_s);
        QVERIFY(lw::WriteDocument(doc, lwd, messages));
        const QString out = m_dir.filePath(name);
        const lwtest::Run run = runTool({u"worksheet"_s, lwd, u"--out"_s, out});
        QCOMPARE(run.exitCode, 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // More than 1000 bytes shows that records were written beyond the header.
        QVERIFY(bytes.size() > 1000);
        QCOMPARE(bytes.left(4), start);
    }

    void refusesWhatItCannotWrite_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no --out") << QStringList{u"worksheet"_s, u"X.lwd"_s} << 2;
        QTest::newRow("kind 4") << QStringList{u"worksheet"_s, u"X.lwd"_s, u"--out"_s, u"a.pdf"_s,
                                               u"--kind"_s, u"4"_s}
                                << 2;
        QTest::newRow("from 0") << QStringList{u"worksheet"_s, u"X.lwd"_s, u"--out"_s, u"a.pdf"_s,
                                               u"--from"_s, u"0"_s}
                                << 2;
        QTest::newRow("other extension") << QStringList{u"worksheet"_s, u"X.lwd"_s, u"--out"_s,
                                                        u"a.txt"_s}
                                         << 2;
        QTest::newRow("unreadable document") << QStringList{u"worksheet"_s, u"fehlt.lwd"_s,
                                                            u"--out"_s, u"a.pdf"_s}
                                             << 1;
    }
    void refusesWhatItCannotWrite()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        lw::Document doc = lwtest::documentOfType(0);
        lwtest::RecordingMessages messages;
        QVERIFY(lw::WriteDocument(doc, m_dir.filePath(u"X.lwd"_s), messages));
        for (QString& arg : args) {
            // Every argument with a dot is a file name and is moved into the temporary directory.
            // fehlt.lwd is never written there, so that row fails on reading.
            if (arg.contains(u'.'))
                arg = m_dir.filePath(arg);
        }
        const lwtest::Run run = runTool(args);
        // The argument rows expect exit code 2, and the missing document expects 1.
        QCOMPARE(run.exitCode, exitCode);
        // No row may leave an output file behind. The other tests write only blatt, typ and meta
        // names, so these names start out absent.
        QVERIFY(!QFile::exists(m_dir.filePath(u"a.txt"_s)));
        QVERIFY(!QFile::exists(m_dir.filePath(u"a.pdf"_s)));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestLwdWorksheet)
#include "tst_lwdworksheet.moc"
