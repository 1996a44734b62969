/*
 * Stores board pictures as numbered PNG files in the chronicle folder and keeps one entry with a
 * thumbnail for each. Store takes the next number from the entry count, writes through
 * WritePicture and appends the entry only after the write succeeds. A failed store therefore
 * changes neither the list nor the numbering. Because of this, an entry's number is always its
 * list position plus one, which entry() relies on. AskAtEnd may delete all listed files.
 */
#include "board/chronicle.h"

#include "board/picturewriter.h"
#include "platform/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lw {

QString Chronicle::Entry::caption() const
{
    // The number is padded to three digits: 7 gives "Nr. 007".
    return QStringLiteral("Nr. %1 - %2 Uhr")
        .arg(number, 3, 10, QLatin1Char('0'))
        .arg(stored.toString(QStringLiteral("hh:mm")));
}

QString ChronicleFileName(const QString& folder, const QDateTime& stored, int number)
{
    // The timestamp runs to the second and the padded number ends the name: number 12 ends in
    // "-012.png".
    return QDir(folder).filePath(stored.toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                                 QStringLiteral("-%1.png").arg(number, 3, 10, QLatin1Char('0')));
}

const Chronicle::Entry* Chronicle::Store(const QImage& picture, const QDateTime& now,
                                         Messages& messages)
{
    // An existing folder is used as it is; mkpath also creates missing parent folders.
    if (!QFileInfo(m_folder).isDir() && !QDir().mkpath(m_folder)) {
        messages.error(
            QStringLiteral(
                "Verzeichnis für Chronik-Screenshots konnte nicht erstellt werden:\r\n") +
            QDir::toNativeSeparators(m_folder));
        return nullptr;
    }
    Entry entry;
    entry.number = counter() + 1;
    entry.stored = now;
    entry.path = ChronicleFileName(m_folder, now, entry.number);
    if (!WritePicture(picture, entry.path, messages))
        return nullptr;
    // The picture is stretched to exactly 160 × 120, whatever its own aspect ratio.
    entry.thumbnail = picture.scaled(kChronikBildBreite, kChronikBildHoehe, Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
    m_entries.append(entry);
    // The pointer refers into m_entries; a later append can reallocate the list, so it is valid
    // only until the next Store.
    return &m_entries.last();
}

const Chronicle::Entry* Chronicle::entry(int number) const
{
    // Zero, negative numbers and numbers past the count give nullptr.
    if (number < 1 || number > counter())
        return nullptr;
    return &m_entries.at(number - 1);
}

QList<int> Chronicle::MenuOrder() const
{
    QList<int> numbers;
    // Walks the list backwards: three entries give 3, 2, 1.
    for (qsizetype i = m_entries.size(); i > 0; --i)
        numbers.append(m_entries.at(i - 1).number);
    return numbers;
}

bool Chronicle::AskAtEnd(Messages& messages)
{
    const int n = counter();
    // Nothing stored means no question, and the program may end.
    if (n <= 0)
        return true;
    const QString folder = QDir::toNativeSeparators(m_folder);
    const QString text =
        n == 1 ? QString(QStringLiteral("1 Chronik-Screenshot wurde im Ordner ") + folder +
                         QStringLiteral(" als PNG-Bilddatei abgelegt.\r\n"
                                        "Soll diese jetzt gelöscht werden?"))
               : QString(QString::number(n) +
                         QStringLiteral(" Chronik-Screenshots wurden im Ordner ") + folder +
                         QStringLiteral(" als PNG-Bilddateien abgelegt.\r\n"
                                        "Sollen diese jetzt gelöscht werden?"));
    switch (messages.ask(text, Messages::Buttons::YesNoCancel)) {
    case Messages::Answer::Cancel:
        return false;
    case Messages::Answer::Yes:
        // Results of QFile::remove are not checked; the list is cleared either way.
        for (const Entry& e : m_entries)
            QFile::remove(e.path);
        m_entries.clear();
        return true;
    // No keeps the files, and so does any answer other than Yes or Cancel.
    default:
        return true;
    }
}

} // namespace lw
