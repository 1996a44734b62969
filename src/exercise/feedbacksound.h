#pragma once

#include <QString>

namespace lw {

class Messages;
class Sound;

// Where a feedback sound named in the settings is found: the name gets the extension
// ".wav"; a bare name lies in soundFolder (held with a trailing separator), a name with
// a folder part is taken as it is.
QString FeedbackSoundPath(const QString& name, const QString& soundFolder);

enum class SoundWait { No, UntilEnd };

// Plays a feedback sound when sound output is on. A file that is not there is reported
// as "Sounddatei "<path>" nicht gefunden." and skipped; any sound still playing is
// stopped before the new one starts.
void PlayFeedbackSound(Sound& sound, Messages& messages, bool soundOn, const QString& name,
                       const QString& soundFolder, SoundWait wait);

} // namespace lw
