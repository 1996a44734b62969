/*
 * Builds the topic list of a folder and keeps its paging state. ReadTopicEntries reads only the
 * header of each "*.lwd" file and sorts the entries by lower-cased file name. TopicList holds
 * those entries, the index of the open document and the offset of the first shown entry. Build and
 * setEntries replace the entries, find the current one by its normalised path and page to it. The
 * paging calls move the offset by whole pages and then clamp it with UpdatePage. The caption
 * helpers format menu and title texts from this state.
 */
#include "topiclist.h"

#include "document/document.h"
#include "document/documentreader.h"
#include "mainwindowtexts.h"

#include <algorithm>
#include <QCollator>
#include <QCollatorSortKey>
#include <QDir>
#include <QFileInfo>

namespace lw {

namespace {

QString normalPath(const QString& path)
{
    // An empty path stays empty, which indexOf treats as no match; anything else takes the cleaned
    // absolute form that ReadTopicEntries stores in Pfad.
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Ascending by file name in the user's collation, case ignored. Entries that compare
// equal keep their listing order: each place takes the first smallest entry left.
void sortByFileName(QList<ThemenDataTyp>& entries)
{
    // A default QCollator follows the user's locale; each entry's key is made once rather than at
    // every comparison.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    struct Keyed {
        QCollatorSortKey key;
        qsizetype index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(std::size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i)
        keyed.push_back({collator.sortKey(entries.at(i).DateinameKlein), i});
    // The listing arrives in QDir::Name order, and stable_sort keeps that order among entries with
    // equal keys.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key.compare(b.key) < 0; });
    QList<ThemenDataTyp> sorted;
    sorted.reserve(entries.size());
    for (const Keyed& k : keyed)
        sorted.append(std::move(entries[k.index]));
    entries = std::move(sorted);
}

} // namespace

QString TopicFolder(const QString& documentPath, const QString& currentFolder)
{
    if (documentPath.isEmpty())
        return currentFolder;
    // The trailing slash gives the folder the same form as one built with a separator.
    return QFileInfo(documentPath).absolutePath() + u'/';
}

QList<ThemenDataTyp> ReadTopicEntries(const QString& folder)
{
    QList<ThemenDataTyp> entries;
    // An empty QDir path would mean the working directory, so an empty folder gives an empty list
    // instead.
    if (folder.isEmpty())
        return entries;
    const QDir dir(folder);
    // Name filters ignore case, so "X.LWD" is listed as well. Pipes, sockets and devices
    // are left out: reading the header of a pipe would wait for a writer forever.
    const QStringList names = dir.entryList(
        {QStringLiteral("*.lwd")}, QDir::Files | QDir::Hidden | QDir::Readable, QDir::Name);
    entries.reserve(names.size());
    HeaderDataTyp header;
    for (const QString& name : names) {
        const QString path = QDir::cleanPath(dir.absoluteFilePath(name));
        // A file whose header cannot be read is left out of the list without a message.
        if (!ReadHeader(path, header))
            continue;
        entries.append({header.Titel, path, name.toLower()});
    }
    sortByFileName(entries);
    return entries;
}

void TopicList::Build(const QString& folder, const QString& openPath)
{
    setEntries(ReadTopicEntries(folder), openPath);
}

void TopicList::setEntries(QList<ThemenDataTyp> entries, const QString& openPath)
{
    m_entries = std::move(entries);
    // The current entry is found first, so that ShowCurrentPage can page to it from offset 0.
    m_current = indexOf(openPath);
    m_offset = 0;
    ShowCurrentPage();
}

void TopicList::setCurrent(int index)
{
    // An index out of range, including -1, clears the current entry.
    m_current = index >= 0 && index < count() ? index : -1;
}

int TopicList::indexOf(const QString& path) const
{
    const QString wanted = normalPath(path);
    if (wanted.isEmpty())
        return -1;
    for (int i = 0; i < count(); ++i)
        if (m_entries.at(i).Pfad == wanted)
            return i;
    return -1;
}

void TopicList::UpdatePage()
{
    // With 130 entries the offset is kept in 0..70; with 40 entries it is always 0.
    m_offset = std::clamp(m_offset, 0, std::max(0, count() - kPageSize));
}

void TopicList::ShowCurrentPage()
{
    if (m_current >= 0) {
        const int last = std::max(0, count() - kPageSize);
        // With 130 entries, current 125 and offset 0, the offset goes to 60 and then to min(120,
        // 70) = 70, where 125 is shown. Capping each step at the last page makes the loop end.
        while (m_current >= m_offset + kPageSize)
            m_offset = std::min(m_offset + kPageSize, last);
        while (m_current < m_offset)
            m_offset = std::max(m_offset - kPageSize, 0);
    }
    UpdatePage();
}

void TopicList::PreviousPage()
{
    m_offset = std::max(m_offset - kPageSize, 0);
    UpdatePage();
}

void TopicList::NextPage()
{
    // When there are fewer than 60 entries, count - kPageSize is negative; UpdatePage brings it
    // back to 0.
    m_offset = std::min(m_offset + kPageSize, count() - kPageSize);
    UpdatePage();
}

QString TopicList::PreviousPageCaption() const
{
    return QStringLiteral("Vorherige ") + QString::number(kPageSize) +
           QStringLiteral(" Dokumente anzeigen");
}

QString TopicList::NextPageCaption() const
{
    return QStringLiteral("Nächste ") + QString::number(kPageSize) +
           QStringLiteral(" Dokumente anzeigen") + QStringLiteral(" (von ") +
           QString::number(count()) + u')';
}

int TopicList::columnBreak() const
{
    if (count() <= 25)
        return -1;
    // A second column appears only above 25 entries. With 130 entries and offset 60 it starts at
    // 60 + 30 - 5 = 85; with 30 entries it starts at 15 - 5 = 10.
    return m_offset + std::min(count(), kPageSize) / 2 - 5;
}

QString TopicList::EntryCaption(int index) const
{
    const ThemenDataTyp& e = m_entries.at(index);
    QString titel = e.Titel.trimmed();
    if (titel.isEmpty())
        titel = QFileInfo(e.Pfad).fileName();
    const QString number = QString::number(index + 1) + QStringLiteral(":  ");
    // In a menu caption "&" marks the access key; one in the title is doubled so that it
    // shows as written and the entry keeps its number as the key.
    titel.replace(u'&', QStringLiteral("&&"));
    // Only indices 0..8 get an access key, so the keys are the digits 1 to 9.
    return (index < 9 ? QStringLiteral("&") : QString()) + number + titel;
}

int TopicList::NextIndex() const
{
    // With no current entry (-1), both NextIndex and PreviousIndex give 0. At either end of the
    // list they return the current index again.
    return count() == 0 ? -1 : std::min(m_current + 1, count() - 1);
}

int TopicList::PreviousIndex() const
{
    return count() == 0 ? -1 : std::max(m_current - 1, 0);
}

TitleLineTexts TitleLine(const QString& applicationTitle, const QString& documentPath,
                         const QString& titel, int currentEntry, bool titleVisible)
{
    TitleLineTexts t;
    t.caption = applicationTitle;
    if (!documentPath.isEmpty())
        t.caption += QStringLiteral(" - ") + QFileInfo(documentPath).fileName();
    // Entry index 2 gives "(3) "; a document that is not in the list gets a single blank.
    t.label = currentEntry >= 0 ? u'(' + QString::number(currentEntry + 1) + QStringLiteral(") ")
                                : QStringLiteral(" ");
    if (titleVisible) {
        const QString trimmed = titel.trimmed();
        t.label += trimmed.isEmpty() ? texts::kOhneTitel : trimmed;
    } else {
        // A hidden title shows as "?" after the number.
        t.label += u'?';
    }
    t.hint = titleVisible ? QStringLiteral("Titel verbergen") : QStringLiteral("Titel anzeigen");
    return t;
}

QString TopicsReadMessage(int count)
{
    return QString::number(count) + QStringLiteral(" Themendokument(e) eingelesen.\r\n") +
           QStringLiteral("Wählen Sie das gewünschte Dokument im Menü \"Themenauswahl\".");
}

} // namespace lw
