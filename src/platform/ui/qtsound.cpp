#include "qtsound.h"

#include <memory>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSemaphore>
#include <QSoundEffect>
#include <QUrl>

namespace lw {

namespace {

// The playing time of path, or -1 when it cannot be played here: no WAV, or no device
// to play it on (which would otherwise make a waiting caller sit out the whole time).
qint64 playableDuration(const QString& path)
{
    const qint64 duration = WavDurationMs(path);
    if (duration < 0 || QMediaDevices::defaultAudioOutput().isNull())
        return -1;
    return duration;
}

} // namespace

// What a waiting caller and the sound thread share about one sound.
struct Playback {
    QSemaphore ended;
};

// Owns the sound effect on the sound thread; every call arrives there queued.
class SoundPlayer final : public QObject {
public:
    // Starts path; playback (if any) learns when it could not be played or was stopped.
    void play(const QString& path, const std::shared_ptr<Playback>& playback)
    {
        stop();
        if (!m_effect) {
            m_effect = new QSoundEffect(this);
            connect(m_effect, &QSoundEffect::statusChanged, this, [this] {
                if (m_effect->status() == QSoundEffect::Error)
                    finish();
            });
        }
        m_playback = playback;
        m_effect->setSource(QUrl::fromLocalFile(path));
        m_effect->play();
    }

    void stop()
    {
        if (m_effect)
            m_effect->stop();
        finish();
    }

private:
    void finish()
    {
        if (m_playback)
            m_playback->ended.release();
        m_playback.reset();
    }

    QSoundEffect* m_effect = nullptr;
    std::shared_ptr<Playback> m_playback;
};

QtSound::QtSound()
    : m_player(new SoundPlayer)
{
    m_thread.setObjectName(QStringLiteral("Sound"));
    m_player->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_player, &QObject::deleteLater);
    m_thread.start();
}

QtSound::~QtSound()
{
    stop();
    m_thread.quit();
    m_thread.wait();
}

void QtSound::playAsync(const QString& path)
{
    if (playableDuration(path) < 0) {
        stop();
        return;
    }
    QMetaObject::invokeMethod(m_player, [player = m_player, path] { player->play(path, {}); });
}

void QtSound::playSync(const QString& path)
{
    const qint64 duration = playableDuration(path);
    if (duration < 0) {
        stop();
        return;
    }
    // Shared with the player: a sound that outlasts the wait ends into nothing.
    auto playback = std::make_shared<Playback>();
    QMetaObject::invokeMethod(
        m_player, [player = m_player, path, playback] { player->play(path, playback); });
    // The effect's own end report comes when the device has taken the samples, which is
    // anything from well before they are heard to long after; the playing time is exact.
    playback->ended.tryAcquire(1, static_cast<int>(qMin<qint64>(duration, INT_MAX)));
}

void QtSound::stop()
{
    QMetaObject::invokeMethod(m_player, [player = m_player] { player->stop(); });
}

} // namespace lw
