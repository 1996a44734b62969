#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

namespace lw {

class Messages;

// The boards of a lesson: pictures stored in a folder during this program run, with a
// running number, to be called back from a menu of thumbnails.
class Chronicle {
public:
    struct Entry {
        int number = 0; // 1, 2, 3, ... in storing order
        QString path;
        QDateTime stored;
        QImage thumbnail; // 160 × 120
        // "Nr. 003 - 10:45 Uhr"
        QString caption() const;
    };

    void setFolder(const QString& folder) { m_folder = folder; }
    QString folder() const { return m_folder; }

    // Writes the picture as the next numbered PNG. The folder is created with its
    // parents when missing. On failure the message is shown and nothing is counted.
    // Returns the new entry, or nullptr.
    const Entry* Store(const QImage& picture, const QDateTime& now, Messages& messages);

    int counter() const { return int(m_entries.size()); }
    // In storing order; the menu shows them the other way round.
    const QList<Entry>& entries() const { return m_entries; }
    const Entry* entry(int number) const;
    // The entries' numbers as the menu lists them: newest first.
    QList<int> MenuOrder() const;

    // The question at program end. Yes deletes the stored pictures, No keeps them;
    // both let the program end. Cancel returns false: the program keeps running.
    bool AskAtEnd(Messages& messages);

private:
    QString m_folder;
    QList<Entry> m_entries;
};

// The file name for the picture: "yyyymmdd-hhnnss-NNN.png" in the folder.
QString ChronicleFileName(const QString& folder, const QDateTime& stored, int number);

inline constexpr int kChronikBildBreite = 160;
inline constexpr int kChronikBildHoehe = 120;

} // namespace lw
