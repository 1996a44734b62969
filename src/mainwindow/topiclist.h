#pragma once

#include <QList>
#include <QString>

namespace lw {

// One document of the current folder as the topic menu lists it.
struct ThemenDataTyp {
    QString Titel;          // as read from the header, untrimmed
    QString Pfad;           // full path
    QString DateinameKlein; // file name in lower case, the sort key
};

// The folder a topic list is built from: the open document's folder, else the current one.
QString TopicFolder(const QString& documentPath, const QString& currentFolder);

// Every "*.lwd" file directly in folder whose header reads, sorted by file name. Only
// the header of each file is read, so large base pictures cost nothing.
QList<ThemenDataTyp> ReadTopicEntries(const QString& folder);

// The topic list with its paging: sixty entries a page, the current entry (the open
// document) and the offset of the first entry shown. After every build, step or paging
// call the offset lies in 0 .. max(0, count - 60).
class TopicList {
public:
    static constexpr int kPageSize = 60;

    // Reads the folder, marks the entry of openPath and shows its page.
    void Build(const QString& folder, const QString& openPath);
    void setEntries(QList<ThemenDataTyp> entries, const QString& openPath);

    int count() const { return int(m_entries.size()); }
    const ThemenDataTyp& entry(int index) const { return m_entries.at(index); }
    const QList<ThemenDataTyp>& entries() const { return m_entries; }

    // -1 when the open document is not in the list.
    int current() const { return m_current; }
    void setCurrent(int index);
    void clearCurrent() { m_current = -1; }
    // The index of the entry with this path, or -1.
    int indexOf(const QString& path) const;

    int offset() const { return m_offset; }
    // Clamps the offset into its range.
    void UpdatePage();
    // Moves the offset by whole pages until the current entry is on the shown page.
    void ShowCurrentPage();
    void PreviousPage();
    void NextPage();

    bool previousPageEnabled() const { return m_offset > 0; }
    bool nextPageEnabled() const { return m_offset + kPageSize < count(); }
    QString PreviousPageCaption() const;
    QString NextPageCaption() const;
    bool isShown(int index) const { return index >= m_offset && index < m_offset + kPageSize; }
    // The entry that starts the menu's second column, or -1 for a single column.
    int columnBreak() const;
    // "&1:  Titel" for the first nine entries, "10:  Titel" from then on; an "&" in the
    // title is doubled, as menus take a single one for the access key.
    QString EntryCaption(int index) const;

    // The entry "&Nächstes/&Vorheriges Dokument der Liste" opens; -1 for an empty list.
    int NextIndex() const;
    int PreviousIndex() const;

private:
    QList<ThemenDataTyp> m_entries;
    int m_current = -1;
    int m_offset = 0;
};

// The texts of the window's title line.
struct TitleLineTexts {
    QString caption; // the window caption
    QString label;   // the title label
    QString hint;    // the label's tool tip: what a click on it does
};

TitleLineTexts TitleLine(const QString& applicationTitle, const QString& documentPath,
                         const QString& titel, int currentEntry, bool titleVisible);

// The information after re-reading or choosing a folder.
QString TopicsReadMessage(int count);

} // namespace lw
