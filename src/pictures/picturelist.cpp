/*
 * Builds the gallery's entry list from the file system and pages through it. Folder paths are
 * normalised to absolute form with a trailing slash so they can be compared and joined as plain
 * strings. ListPictures resets the list and either lists the current folder or searches its tree
 * through CollectPictures, which uses m_pattern and m_asked as the state of one search. The paging
 * methods then read windows of kGalleryPageSize entries from m_entries.
 */
#include "pictures/picturelist.h"

#include "platform/messages.h"

#include <algorithm>
#include <utility>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace lw {

const QString kZuVieleSuchergebnisse = QStringLiteral(
    "Es gibt mehr als 500 Suchergebnisse. Suche abbrechen?\r\n(Wenn Sie \"nein\" wählen, "
    "wird die Suche bis zum Ende fortgeführt, was ggf. einige Zeit dauern kann.)");

namespace {

// Number of entries already listed at which a search asks once whether to stop.
constexpr int kFrageAb = 500;

QString withSlash(const QString& folder)
{
    // Native separators, relative parts and "." or ".." are resolved, so the same folder always
    // yields the same string.
    QString f = QDir::cleanPath(QDir(QDir::fromNativeSeparators(folder)).absolutePath());
    if (!f.endsWith(u'/'))
        f += u'/';
    return f;
}

bool isPictureName(const QString& name)
{
    const QString lower = name.toLower();
    return lower.endsWith(QStringLiteral(".jpg")) || lower.endsWith(QStringLiteral(".png")) ||
           lower.endsWith(QStringLiteral(".bmp"));
}

// A file-name pattern in which only "*" and "?" are wildcards.
QRegularExpression patternExpression(const QString& pattern)
{
    QString re;
    for (const QChar c : pattern) {
        if (c == u'*')
            re += QStringLiteral(".*");
        else if (c == u'?')
            re += u'.';
        else
            re += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(re),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

// "text.*" for a whole name without its extension, else "*text*".
QString NamePattern(const QString& text, bool wholeName)
{
    // E.g. "haus" gives "haus.*" for a whole name, else "*haus*"; an empty text gives "**", which
    // matches every name.
    return wholeName ? QString(text + QStringLiteral(".*")) : QString(u'*' + text + u'*');
}

QStringList sortedEntries(const QString& folder, QDir::Filters filters)
{
    // Sorted by name ignoring case; hidden entries are included, "." and ".." are not.
    return QDir(folder).entryList(filters | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name | QDir::IgnoreCase);
}

} // namespace

QString FoldUmlauts(QString text)
{
    // Each pair is replaced throughout the text, lower and upper case separately.
    static const std::pair<const char16_t*, const char*> kFolds[] = {
        {u"ä", "ae"}, {u"Ä", "AE"}, {u"ö", "oe"}, {u"Ö", "OE"},
        {u"ü", "ue"}, {u"Ü", "UE"}, {u"ß", "ss"}};
    for (const auto& [from, to] : kFolds)
        text.replace(QString::fromUtf16(from), QLatin1String(to));
    return text;
}

PictureList::PictureList(Messages& messages)
    : m_messages(messages)
{}

void PictureList::SetBaseFolder(const QString& folder)
{
    m_base = withSlash(folder);
    m_current = m_base;
}

void PictureList::SetCurrentFolder(const QString& folder)
{
    m_current = withSlash(folder);
}

bool PictureList::atBase() const
{
    // Both paths pass through withSlash, so an exact string comparison tells whether browsing is
    // at the base folder.
    return m_current.compare(m_base, Qt::CaseSensitive) == 0;
}

void PictureList::ListPictures(const QString& search, bool wholeName)
{
    // Each call starts a new list, back on the first page, with the 500 question not yet asked.
    m_current = withSlash(m_current);
    m_entries.clear();
    m_offset = 0;
    m_asked = false;
    if (search.isEmpty()) {
        // ".." leads one level up; it is left out at the base folder and when the current folder
        // does not exist.
        if (!atBase() && QFileInfo(m_current).isDir())
            m_entries.append({GalleryEntry::Kind::Folder, m_current + QStringLiteral("..")});
        for (const QString& sub : sortedEntries(m_current, QDir::Dirs))
            m_entries.append({GalleryEntry::Kind::Folder, m_current + sub});
    }
    // Browsing with an empty text uses the pattern "**" and lists only this folder; wholeName
    // applies only to a search.
    const bool recursive = !search.isEmpty();
    m_pattern = NamePattern(search, wholeName && recursive);
    // Stops when the user chose to end the search, and after plain browsing.
    if (!CollectPictures(m_current, recursive) || !recursive)
        return;
    const QString folded = FoldUmlauts(search);
    // Without umlauts or "ß" in the text, the folded pass would find the same names again.
    if (folded == search)
        return;
    // The second pass appends to the same list and keeps m_asked, so the question comes at most
    // once per ListPictures call.
    m_pattern = NamePattern(folded, wholeName);
    CollectPictures(m_current, true);
}

bool PictureList::CollectPictures(const QString& folder, bool recursive)
{
    const QString dir = withSlash(folder);
    const QRegularExpression pattern = patternExpression(m_pattern);
    // Regular files only: a pipe named like a picture would block loading it.
    for (const QString& name : sortedEntries(dir, QDir::Files)) {
        if (!isPictureName(name) || !pattern.match(name).hasMatch())
            continue;
        // Asked only while searching, before the entry that would exceed the threshold is added;
        // the pictures found so far stay listed.
        if (recursive && !m_asked && m_entries.size() >= kFrageAb) {
            m_asked = true;
            if (m_messages.ask(kZuVieleSuchergebnisse, Messages::Buttons::YesNo) ==
                Messages::Answer::Yes) {
                // False passes up through every recursive call and ends the whole search.
                return false;
            }
        }
        m_entries.append({GalleryEntry::Kind::Picture, dir + name});
    }
    if (!recursive)
        return true;
    // Links to folders are not followed: a link back up would never end.
    for (const QString& sub : sortedEntries(dir, QDir::Dirs | QDir::NoSymLinks)) {
        if (!CollectPictures(dir + sub, true))
            return false;
    }
    return true;
}

void PictureList::PreviousPage()
{
    // Clamped at 0, so going back from the first page stays there.
    m_offset = std::max(0, m_offset - kGalleryPageSize);
}

int PictureList::PageEnd() const
{
    // E.g. with 30 entries and offset 24, the page ends at 30, not at 36.
    return std::min(m_offset + kGalleryPageSize, count());
}

QString PictureList::InfoText() const
{
    // Positions are shown counted from 1, so with offset 12 and 30 entries the text reads "Objekte
    // 13 bis 24 von 30".
    return QStringLiteral("Objekte ") + QString::number(m_offset + 1) + QStringLiteral(" bis ") +
           QString::number(PageEnd()) + QStringLiteral(" von ") + QString::number(count());
}

} // namespace lw
