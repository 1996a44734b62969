/*
 * Turns a folder name into the form the series uses and lists the folder's document files as
 * series items with default settings, sorted by file name. ReadSeriesFolder goes through
 * SeriesFolderPath, so an empty input or a name that is not a folder gives an empty list.
 */
#include "seriesfolder.h"

#include "document/document.h"
#include "document/documentreader.h"
#include "seriestexts.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>

namespace lw {

QString SeriesFolderPath(const QString& folder)
{
    if (folder.trimmed().isEmpty() || !QFileInfo(folder).isDir())
        return {};
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // cleanPath drops a trailing separator except on the root, so "/data/series" gains one and "/"
    // keeps its single one.
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

QList<UebungsserieDokTyp> ReadSeriesFolder(const QString& folder, int standardWeight,
                                           int standardMinutes)
{
    QList<UebungsserieDokTyp> items;
    const QString path = SeriesFolderPath(folder);
    if (path.isEmpty())
        return items;
    const QFileInfoList files =
        QDir(path).entryInfoList(QDir::Files | QDir::Readable | QDir::Hidden, QDir::NoSort);
    for (const QFileInfo& file : files) {
        if (file.suffix().compare(QStringLiteral("lwd"), Qt::CaseInsensitive) != 0)
            continue;
        HeaderDataTyp header;
        // A file whose header cannot be read is left out without a message.
        if (!ReadHeader(file.absoluteFilePath(), header))
            continue;
        UebungsserieDokTyp item;
        item.Pfad = path + file.fileName();
        item.Titel = header.Titel.isEmpty() ? seriestexts::kOhneTitel : header.Titel;
        item.Dateiname = file.fileName().toLower();
        item.DokTyp = header.DokTyp;
        item.AbfrageModus = DefaultQueryMode(header.DokTyp);
        item.Gewichtung = standardWeight;
        item.Minuten = standardMinutes;
        items.append(item);
    }
    // Stable, so two files whose names differ only in case, "A.lwd" and "a.lwd", both keyed
    // "a.lwd", keep their directory order.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return a.Dateiname.compare(b.Dateiname, Qt::CaseInsensitive) < 0;
    });
    return items;
}

} // namespace lw
