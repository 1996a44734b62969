#pragma once

#include "platform/sound.h"

#include <QThread>

namespace lw {

class SoundPlayer;

// The desktop's sound output on Qt Multimedia. The player lives on a thread of its own,
// so waiting for a sound to end blocks the user-interface thread like a feedback pause
// does (no input, no timer is handled meanwhile) while the audio keeps being fed. A wait
// lasts the sound's playing time, read from the file, and no longer: a file that is no
// WAV is not even started, nor is any sound on a computer without a sound device.
class QtSound final : public Sound {
public:
    QtSound();
    ~QtSound() override;
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    void playAsync(const QString& path) override;
    void playSync(const QString& path) override;
    void stop() override;

private:
    QThread m_thread;
    SoundPlayer* m_player;
};

} // namespace lw
