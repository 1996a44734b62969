/*
 * Tests lw::writeFileAtomically, which takes a target path and a callback that writes the content
 * to a QIODevice. The target is expected to change only when the callback returns true; otherwise
 * an existing file keeps its old bytes and a new file is never created. Every case also lists the
 * folder afterwards, so a leftover temporary file fails the test. The sample bytes of kOld and
 * kNew pass through the lwtest helpers readFile and writeFile unchanged.
 */
#include "platform/atomicfile.h"
#include "support/tempfiles.h"

#include <QDir>
#include <QIODevice>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Bytes that a text-mode write would mangle.
const QByteArray kOld("old\r\ncontent\0\x1a\xff", 15);
const QByteArray kNew("new\ncontent\r\n\0", 14);

// Hidden and system entries are listed too, so a leftover temporary file with a dotted or hidden
// name still shows up. Only . and .. are left out.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT

private slots:
    void newFile_isWritten();
    void existingFile_data();
    void existingFile();
    void newFile_notCreated_whenWriteFails();
    void missingFolder_fails();
};

void TestAtomicFile::newFile_isWritten()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"neu.lwd"_s);
    QVERIFY(
        lw::writeFileAtomically(path, [](QIODevice& d) { return d.write(kNew) == kNew.size(); }));
    QCOMPARE(lwtest::readFile(path), kNew);
    // The target must be the only entry, so the write left no temporary file beside it.
    QCOMPARE(filesIn(dir.path()), QStringList{u"neu.lwd"_s});
}

void TestAtomicFile::existingFile_data()
{
    QTest::addColumn<QByteArray>("writes");
    QTest::addColumn<bool>("callbackResult");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("all written, success") << kNew << true << true;
    QTest::newRow("empty content, success") << QByteArray() << true << true;
    // The callback writes only the first 5 bytes of kNew and returns false.
    QTest::newRow("part written, failure") << kNew.left(5) << false << false;
    QTest::newRow("all written, failure") << kNew << false << false;
    QTest::newRow("nothing written, failure") << QByteArray() << false << false;
    // The 100000 bytes are far more than the 15 bytes of kOld, so a failed write must not leave
    // the old file truncated or extended.
    QTest::newRow("longer than the old, failure") << QByteArray(100000, 'x') << false << false;
}

void TestAtomicFile::existingFile()
{
    QFETCH(QByteArray, writes);
    QFETCH(bool, callbackResult);
    QFETCH(bool, replaced);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An empty returned path is treated as a failed setup.
    const QString path = lwtest::writeFile(dir.filePath(u"alt.lwd"_s), kOld);
    QVERIFY(!path.isEmpty());

    const bool ok = lw::writeFileAtomically(
        path, [&](QIODevice& d) { return d.write(writes) == writes.size() && callbackResult; });
    QCOMPARE(ok, replaced);
    // A replaced file must hold exactly what was written, even when that is nothing. Otherwise it
    // must still hold the old bytes.
    QCOMPARE(lwtest::readFile(path), replaced ? writes : kOld);
    // No temporary file is left beside the target.
    QCOMPARE(filesIn(dir.path()), QStringList{u"alt.lwd"_s});
}

void TestAtomicFile::newFile_notCreated_whenWriteFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"neu.lwd"_s);
    QVERIFY(!lw::writeFileAtomically(path, [](QIODevice& d) {
        // The result of write is ignored, so returning false alone must be enough to discard the
        // content.
        d.write("part");
        return false;
    }));
    QVERIFY(!QFile::exists(path));
    QVERIFY(filesIn(dir.path()).isEmpty());
}

void TestAtomicFile::missingFolder_fails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The subfolder "fehlt" does not exist. The write must fail rather than create it, and the
    // later folder listing checks that nothing was created.
    const QString path = dir.filePath(u"fehlt/neu.lwd"_s);
    QVERIFY(
        !lw::writeFileAtomically(path, [](QIODevice& d) { return d.write(kNew) == kNew.size(); }));
    QVERIFY(!QFile::exists(path));
    QVERIFY(filesIn(dir.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
