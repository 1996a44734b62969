// Finding and playing a feedback sound: the extension and folder rules, the switch,
// the message for a missing file, and a playing sound stopped before the next.
#include "exercise/feedbacksound.h"
#include "support/recordingmessages.h"
#include "support/recordingsound.h"
#include "support/tempfiles.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using Call = lwtest::RecordingSound::Call;

// Runs QtTest cases against lw::FeedbackSoundPath and lw::PlayFeedbackSound. Each case hands
// PlayFeedbackSound a RecordingSound and a RecordingMessages, then checks the calls and messages
// these recorded.
class TestFeedbackSound : public QObject {
    Q_OBJECT

private slots:
    void soundPath_data();
    void soundPath();
    void playsAnExistingFileAfterStopping_data();
    void playsAnExistingFileAfterStopping();
    void missingFileIsReportedAndNotPlayed();
    void soundOffDoesNothingEvenForAMissingFile();
};

// Every row pairs a name with the path expected for the folder "/prog/sound/". The folder is put
// in front only when the name has no folder part of its own. Whatever the extension was, only the
// last one is replaced, by lower-case ".wav": "a.b.WAV" gives "a.b.wav". A dot inside a folder
// part is not taken as an extension.
void TestFeedbackSound::soundPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    const QString folder = u"/prog/sound/"_s;
    QTest::newRow("bare name with .wav") << u"richtig1.wav"_s << folder + u"richtig1.wav"_s;
    QTest::newRow("bare name without extension") << u"gong"_s << folder + u"gong.wav"_s;
    QTest::newRow("other extension replaced") << u"gong.mp3"_s << folder + u"gong.wav"_s;
    QTest::newRow("only the last extension") << u"a.b.WAV"_s << folder + u"a.b.wav"_s;
    QTest::newRow("folder part kept") << u"/home/x/ton.wav"_s << u"/home/x/ton.wav"_s;
    QTest::newRow("relative folder part kept") << u"mine/ton"_s << u"mine/ton.wav"_s;
    // A backslash also marks a folder part, so this name gets no sound folder in front of it.
    QTest::newRow("backslash folder kept") << u"C:\\Töne\\ton"_s << u"C:\\Töne\\ton.wav"_s;
    QTest::newRow("dot in folder, none in file") << u"/my.sounds/ton"_s << u"/my.sounds/ton.wav"_s;
}

void TestFeedbackSound::soundPath()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(lw::FeedbackSoundPath(name, u"/prog/sound/"_s), expected);
}

// SoundWait::No must lead to an asynchronous play and SoundWait::UntilEnd to a synchronous one.
// The rest of the recorded sequence is the same for both.
void TestFeedbackSound::playsAnExistingFileAfterStopping_data()
{
    QTest::addColumn<lw::SoundWait>("wait");
    QTest::addColumn<Call::Kind>("kind");
    QTest::newRow("right: not waited for") << lw::SoundWait::No << Call::Kind::Async;
    QTest::newRow("wrong: waited for") << lw::SoundWait::UntilEnd << Call::Kind::Sync;
}

void TestFeedbackSound::playsAnExistingFileAfterStopping()
{
    QFETCH(lw::SoundWait, wait);
    QFETCH(Call::Kind, kind);
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // A non-empty result from writeFile is taken as the file being there; the test stops here
    // otherwise. Without the file, the call would report a missing file instead of playing it.
    QVERIFY(!lwtest::writeFile(folder + u"falsch1.wav"_s, "RIFF").isEmpty());

    lwtest::RecordingSound sound;
    lwtest::RecordingMessages messages;
    lw::PlayFeedbackSound(sound, messages, true, u"falsch1"_s, folder, wait);
    // Stop comes first, with no path, and only then the play of the folder plus the name with
    // ".wav" added. A sound still playing is thus cut off before the next one starts.
    const QList<Call> expected{{Call::Kind::Stop, {}}, {kind, folder + u"falsch1.wav"_s}};
    QCOMPARE(sound.calls, expected);
    QVERIFY(messages.entries.isEmpty());
}

void TestFeedbackSound::missingFileIsReportedAndNotPlayed()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    lwtest::RecordingSound sound;
    lwtest::RecordingMessages messages;
    // The name already ends in ".wav". The error must quote the full path inside the German
    // quotation text.
    lw::PlayFeedbackSound(sound, messages, true, u"weg.wav"_s, folder, lw::SoundWait::UntilEnd);
    QCOMPARE(messages.errors(),
             QStringList{u"Sounddatei \""_s + folder + u"weg.wav\" nicht gefunden."_s});
    QVERIFY(sound.calls.isEmpty());

    // A folder of that name is no sound file either.
    QVERIFY(QDir(folder).mkdir(u"ordner.wav"_s));
    // A folder named "ordner.wav" now exists at the resolved path. Finding something under that
    // name is not enough: no play may be recorded.
    lw::PlayFeedbackSound(sound, messages, true, u"ordner"_s, folder, lw::SoundWait::No);
    // The recorder keeps the first error, so a count of two means this call added exactly one.
    QCOMPARE(messages.errors().size(), 2);
    QVERIFY(sound.calls.isEmpty());
}

void TestFeedbackSound::soundOffDoesNothingEvenForAMissingFile()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    QVERIFY(!lwtest::writeFile(folder + u"da.wav"_s, "RIFF").isEmpty());
    lwtest::RecordingSound sound;
    lwtest::RecordingMessages messages;
    // With the switch off, an existing file and a missing one both give no sound call and no
    // message. So the switch is looked at before the file is looked up.
    lw::PlayFeedbackSound(sound, messages, false, u"da"_s, folder, lw::SoundWait::No);
    lw::PlayFeedbackSound(sound, messages, false, u"weg"_s, folder, lw::SoundWait::UntilEnd);
    QVERIFY(sound.calls.isEmpty());
    QVERIFY(messages.entries.isEmpty());
}

QTEST_APPLESS_MAIN(TestFeedbackSound)
#include "tst_feedbacksound.moc"
