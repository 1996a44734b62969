// Reading the playing time of a WAV file, which bounds every wait for a sound and keeps
// anything that is no playable WAV away from the sound device.
#include "platform/sound.h"
#include "support/tempfiles.h"
#include "support/wavbuilder.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// Each test writes its bytes to a fixed file name in m_dir, so every data row replaces the file
// left by the row before.
class TestWavDuration : public QObject {
    Q_OBJECT

private slots:
    void playingTime_data();
    void playingTime();
    void notPlayable_data();
    void notPlayable();

private:
    QTemporaryDir m_dir;
};

void TestWavDuration::playingTime_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("ms");

    using lwtest::WavShape;
    // Each row gives the shape the builder writes and the playing time WavDurationMs must report
    // for it.
    QTest::newRow("8 kHz mono 16 bit") << lwtest::wavBytes(WavShape{8000, 1, 16, 250}) << 250LL;
    QTest::newRow("44.1 kHz stereo 16 bit")
        << lwtest::wavBytes(WavShape{44100, 2, 16, 1000}) << 1000LL;
    QTest::newRow("11 kHz mono 8 bit") << lwtest::wavBytes(WavShape{11025, 1, 8, 400}) << 400LL;
    QTest::newRow("chunk before the data")
        << lwtest::wavBytes(WavShape{8000, 1, 16, 300, true}) << 300LL;
    QTest::newRow("no samples") << lwtest::wavBytes(WavShape{8000, 1, 16, 0}) << 0LL;
    // 8000 frames of 2 bytes per second: 3 bytes are 0.1875 ms, rounded up.
    QByteArray odd = lwtest::wavBytes(WavShape{8000, 1, 16, 0});
    // Offset 40 is the data chunk's size in the canonical 44-byte header. It becomes 3, and three
    // bytes are appended so the file holds that much; 3 / (8000 × 2) s is 0.1875 ms, which must
    // come back as 1.
    odd.replace(40, 4, QByteArray("\x03\x00\x00\x00", 4)).append("abc");
    QTest::newRow("partial millisecond rounded up") << odd << 1LL;
    // The data chunk claims 200 ms, the file ends after 100 ms.
    QByteArray cut = lwtest::wavBytes(WavShape{8000, 1, 16, 200});
    // At 8000 frames a second and 2 bytes a frame, 1600 bytes are 100 ms, so 200 ms of data cut by
    // 1600 bytes leaves 100 ms.
    cut.chop(1600);
    QTest::newRow("truncated data counts what is there") << cut << 100LL;
}

void TestWavDuration::playingTime()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, ms);
    const QString path = lwtest::writeFile(m_dir.filePath(u"ton.wav"_s), bytes);
    QVERIFY(!path.isEmpty());
    QCOMPARE(lw::WavDurationMs(path), ms);
}

void TestWavDuration::notPlayable_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // good is the builder's default file, and each row breaks one place in a copy of it. In the
    // canonical WAV header, 8 holds the WAVE tag, 20 the format code, 22 the channel count and 24
    // the sample rate.
    const QByteArray good = lwtest::wavBytes(lwtest::WavShape{});
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("Dies ist keine Tondatei, sondern nur Text.\r\n");
    // Twelve bytes hold only the RIFF tag, its size and the WAVE tag.
    QTest::newRow("header only") << good.left(12);
    QTest::newRow("not WAVE") << QByteArray(good).replace(8, 4, "AVI ");
    QTest::newRow("not RIFF") << QByteArray(good).replace(0, 4, "RIFX");
    QTest::newRow("format cut short") << good.left(30);
    QTest::newRow("compressed format")
        << QByteArray(good).replace(20, 2, QByteArray("\x55\x00", 2));
    QTest::newRow("no channels") << QByteArray(good).replace(22, 2, QByteArray(2, '\0'));
    QTest::newRow("no sample rate") << QByteArray(good).replace(24, 4, QByteArray(4, '\0'));
    // 36 bytes end just after the format chunk, before any data chunk.
    QTest::newRow("no data chunk") << good.left(36);
    // The format chunk renamed: data without a known format.
    QTest::newRow("data before format") << QByteArray(good).replace(12, 4, "junk");
}

void TestWavDuration::notPlayable()
{
    QFETCH(QByteArray, bytes);
    const QString path = lwtest::writeFile(m_dir.filePath(u"kaputt.wav"_s), bytes);
    QVERIFY(!path.isEmpty());
    // -1 means not playable; a path to a missing file and a path to a folder must give it too.
    QCOMPARE(lw::WavDurationMs(path), -1LL);
    QCOMPARE(lw::WavDurationMs(m_dir.filePath(u"fehlt.wav"_s)), -1LL);
    QCOMPARE(lw::WavDurationMs(m_dir.path()), -1LL);
}

QTEST_GUILESS_MAIN(TestWavDuration)
#include "tst_wavduration.moc"
