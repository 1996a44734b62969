/*
 * Resolves a feedback sound name to a .wav path and plays it through the Sound port when sound
 * output is on. A file that is not found produces an error message and nothing is played.
 */
#include "feedbacksound.h"

#include "platform/messages.h"
#include "platform/sound.h"

#include <QFileInfo>

namespace lw {

QString FeedbackSoundPath(const QString& name, const QString& soundFolder)
{
    QString path = name;
    // The extension is everything from the last dot of the file part on.
    const qsizetype fileStart = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    // "C:\snd\ok.mp3" becomes "C:\snd\ok.wav"; in "a.b/ok" the dot lies before fileStart, so it
    // stays and the result is "a.b/ok.wav".
    if (dot >= fileStart)
        path.truncate(dot);
    path += QStringLiteral(".wav");
    // A name with no separator has fileStart 0 and is placed inside soundFolder.
    return fileStart > 0 ? path : soundFolder + path;
}

void PlayFeedbackSound(Sound& sound, Messages& messages, bool soundOn, const QString& name,
                       const QString& soundFolder, SoundWait wait)
{
    if (!soundOn)
        return;
    const QString path = FeedbackSoundPath(name, soundFolder);
    if (!QFileInfo(path).isFile()) {
        messages.error(u"Sounddatei \"" + path + u"\" nicht gefunden.");
        return;
    }
    // Stopped before both kinds of playback, so sounds never overlap.
    sound.stop();
    if (wait == SoundWait::UntilEnd)
        sound.playSync(path);
    else
        sound.playAsync(path);
}

} // namespace lw
