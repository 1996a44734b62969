#pragma once

#include <functional>
#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace lw {

class Messages;
class Random;

// The files one network exercise keeps in the communication folder; every name starts
// with the channel, so several exercises can share a folder.
struct NetzUebungFolder {
    QString folder; // with a trailing separator
    QString channel;

    QString documentPath() const;  // the exercise's document
    QString settingsPath() const;  // the exercise settings
    QString admissionPath() const; // exists while further participants are admitted
    QString highScorePath() const;
    // The pattern every participant's message file matches.
    QString messagePattern() const;
};

// The folder with a trailing separator.
QString WithTrailingSlash(const QString& folder);

// A channel names files: letters, digits, "-" and "_", at most 8 characters, not empty.
bool ValidChannel(const QString& channel);

// count letters "A".."Z" drawn from random.
QString RandomLetters(Random& random, int count);

// One message as a message file holds it.
struct NetMessageFile {
    QString user;
    QString computer;
    QString text;
};

// The largest message file read; anything longer is damaged, not a message.
inline constexpr qint64 kMaxMessageFileBytes = 64 * 1024;

QByteArray MessageFileBytes(const NetMessageFile& message);
// The four strings of a message file; nothing when the file is cut short or longer
// than any message. A first string other than "Message" gives an empty message, which
// nothing processes.
std::optional<NetMessageFile> ReadMessageFile(QByteArrayView bytes);

// Writes one message file under a fresh random name. The bytes go to a ".tmp" file
// first, which is renamed to its ".dat" name when complete, so the initiator never
// reads half a message. On failure shows the write error and returns false.
bool WriteMessageFile(const NetzUebungFolder& files, const NetMessageFile& message,
                      Random& random, Messages& messages);

// Handles every waiting message file: reads it (a file of size 0 is only deleted),
// passes it to process, and deletes it. A file that cannot be read shows the read
// error. At most maxFiles files per call; returns the number handled.
int ProcessMessageFiles(const NetzUebungFolder& files, Messages& messages,
                        const std::function<void(const NetMessageFile&)>& process,
                        int maxFiles = 1000);

// Deletes the document, settings and admission files and every message file of the
// channel; the high-score list stays.
void RemoveExerciseFiles(const NetzUebungFolder& files);

// Writes or deletes the admission file; false when that failed.
bool SetAdmission(const NetzUebungFolder& files, bool admitted);

// Creates, writes and deletes a test file "AVXZ_" + n in folder; true when it could be
// deleted again.
bool FolderAccessTest(const QString& folder);
// The warning shown when the access test failed; fromOutside adds where to change the
// folder.
QString AccessFailedText(const QString& folder, bool fromOutside);

} // namespace lw
