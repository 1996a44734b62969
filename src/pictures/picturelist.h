#pragma once

#include <QList>
#include <QString>

namespace lw {

class Messages;

// One entry of the picture gallery: a folder to open or a picture file, by full path.
struct GalleryEntry {
    enum class Kind { Folder = 0, Picture = 1 };
    Kind kind = Kind::Picture;
    QString path;
    friend bool operator==(const GalleryEntry&, const GalleryEntry&) = default;
};

// The gallery shows this many entries per page.
inline constexpr int kGalleryPageSize = 12;

// The question asked once per search when it finds more than 500 pictures.
extern const QString kZuVieleSuchergebnisse;

// What the picture gallery lists: the folders and pictures of the current folder, or the
// pictures of a search through the whole gallery tree, and the page of them shown.
// Folders and files come sorted by name without regard to case; hidden files count.
// Pictures are the files ending in ".jpg", ".png" or ".bmp" in any case.
class PictureList {
public:
    explicit PictureList(Messages& messages);

    // The gallery's base folder; one cannot go up beyond it. Also becomes the current
    // folder.
    void SetBaseFolder(const QString& folder);
    QString baseFolder() const { return m_base; }
    // The folder being browsed, with a trailing "/".
    QString currentFolder() const { return m_current; }
    void SetCurrentFolder(const QString& folder);

    // Without a search text: the subfolders (with ".." below the base folder) and the
    // pictures of the current folder. With one: every picture of the current folder's
    // tree whose name holds the text ("*" and "?" in it are wildcards, all else matches
    // literally, without regard to case), or, with wholeName, whose name without its
    // extension is the text; then the same for the text with umlauts and "ß" written
    // out. Links to folders are not followed, so a link loop cannot keep it going.
    // The page offset goes back to 0.
    void ListPictures(const QString& search, bool wholeName);
    // The pictures of folder (by the current pattern), then, when recursive, of its
    // subfolders, depth first. False when the user chose to stop the search.
    bool CollectPictures(const QString& folder, bool recursive);

    const QList<GalleryEntry>& entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }

    int offset() const { return m_offset; }
    // One page forward or back; back stops at the first page.
    void NextPage() { m_offset += kGalleryPageSize; }
    void PreviousPage();
    bool CanGoBack() const { return m_offset > 0; }
    bool CanGoForward() const { return m_offset + kGalleryPageSize < count(); }
    // The index after the last entry of the page.
    int PageEnd() const;
    // "Objekte 1 bis 12 von 30".
    QString InfoText() const;

private:
    bool atBase() const;

    Messages& m_messages;
    QString m_base;
    QString m_current;
    QList<GalleryEntry> m_entries;
    int m_offset = 0;
    // The state of one search: its name pattern and whether the 500 question was asked.
    QString m_pattern;
    bool m_asked = false;
};

// The search text with "ä" → "ae", "Ä" → "AE", "ö" → "oe", "Ö" → "OE", "ü" → "ue",
// "Ü" → "UE", "ß" → "ss".
QString FoldUmlauts(QString text);

} // namespace lw
