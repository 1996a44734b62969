// The Qt Multimedia sound output, offscreen and usually without a sound device: nothing
// that is no playable WAV may show anything or make the caller wait, and a real WAV is
// played to its end (with a device) or passed over at once (without one).
#include "platform/ui/qtsound.h"
#include "support/tempfiles.h"
#include "support/wavbuilder.h"

#include <QApplication>
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestQtSound : public QObject {
    Q_OBJECT

private slots:
    void unplayableFilesReturnAtOnce_data();
    void unplayableFilesReturnAtOnce();
    void realWavIsPlayedWithinItsTime();
    void soundCutShortByTheNext();

private:
    QTemporaryDir m_dir;
};

void TestQtSound::unplayableFilesReturnAtOnce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("create");

    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919) % 251);
    QTest::newRow("garbage") << garbage << true;
    // A RIFF header promising a WAV, then noise.
    QTest::newRow("broken WAV") << QByteArray("RIFF\x10\x00\x00\x00WAVEfmt ", 16) + garbage << true;
}

void TestQtSound::unplayableFilesReturnAtOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, create);
    const QString path = m_dir.filePath(u"ton.wav"_s);
    QFile::remove(path);
    if (create)
        QVERIFY(!lwtest::writeFile(path, bytes).isEmpty());

    lw::QtSound sound;
    QElapsedTimer timer;
    timer.start();
    sound.playSync(path);
    sound.playAsync(path);
    sound.stop();
    QVERIFY2(timer.elapsed() < 250, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestQtSound::realWavIsPlayedWithinItsTime()
{
    const QString path =
        lwtest::writeFile(m_dir.filePath(u"richtig.wav"_s), lwtest::wavBytes({22050, 1, 16, 400}));
    QVERIFY(!path.isEmpty());
    QCOMPARE(lw::WavDurationMs(path), 400);
    const bool device = !QMediaDevices::defaultAudioOutput().isNull();
    qInfo("sound device: %s", device ? "yes" : "none");

    lw::QtSound sound;
    QElapsedTimer timer;
    timer.start();
    sound.playAsync(path);
    QVERIFY(timer.elapsed() < 250);

    timer.restart();
    sound.playSync(path);
    const qint64 waited = timer.elapsed();
    qInfo("waited %lld ms for a 400 ms sound", waited);
    // The wait is the sound's playing time; without a device there is nothing to wait for.
    if (device) {
        QVERIFY2(waited >= 400, qPrintable(QString::number(waited)));
        QVERIFY2(waited < 400 + 300, qPrintable(QString::number(waited)));
    } else {
        QVERIFY2(waited < 250, qPrintable(QString::number(waited)));
    }
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestQtSound::soundCutShortByTheNext()
{
    const QString longSound =
        lwtest::writeFile(m_dir.filePath(u"lang.wav"_s), lwtest::wavBytes({8000, 1, 16, 5000}));
    const QString shortSound =
        lwtest::writeFile(m_dir.filePath(u"kurz.wav"_s), lwtest::wavBytes({8000, 1, 16, 200}));
    QVERIFY(!longSound.isEmpty() && !shortSound.isEmpty());

    QElapsedTimer timer;
    timer.start();
    {
        lw::QtSound sound;
        sound.playAsync(longSound);
        // The long sound is stopped; waiting is for the short one only.
        sound.playSync(shortSound);
        QVERIFY2(timer.elapsed() < 200 + 300, qPrintable(QString::number(timer.elapsed())));
        sound.playAsync(longSound);
    }
    // Ending the program while a sound plays does not wait for it.
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
}

QTEST_MAIN(TestQtSound)
#include "tst_qtsound.moc"
