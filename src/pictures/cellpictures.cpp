/*
 * Decodes gallery cell pictures straight at cell size. The reader first gives the full size,
 * pictures too large to allocate are refused, and the decoder is asked to scale down while
 * reading. LoadCellPictures runs one LoadCellPicture per path on its own thread and collects the
 * results.
 */
#include "pictures/cellpictures.h"

#include <algorithm>
#include <future>
#include <QFileInfo>
#include <QImageReader>
#include <vector>

namespace lw {

namespace {

// Any extension other than jpg or png is read as bmp.
QByteArray FormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("jpg"))
        return QByteArrayLiteral("jpeg");
    if (suffix == QStringLiteral("png"))
        return QByteArrayLiteral("png");
    return QByteArrayLiteral("bmp");
}

bool WithinAllocationLimit(QSize size)
{
    // allocationLimit is given in megabytes, and a 32-bit picture needs 4 bytes per pixel; a limit
    // of 0 or less counts as no limit.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return limit <= 0 || qint64(size.width()) * size.height() * 4 <= limit;
}

} // namespace

std::optional<QImage> LoadCellPicture(const QString& path, QSize cell)
{
    QImageReader reader(path, FormatOf(path));
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || !WithinAllocationLimit(size))
        return std::nullopt;
    if (size.width() > cell.width() || size.height() > cell.height()) {
        QSize fitted = size.scaled(cell, Qt::KeepAspectRatio);
        // Scaling a very thin picture can round one side to 0; growing it to at least 1×1 keeps
        // the scaled size valid.
        fitted = fitted.expandedTo(QSize(1, 1));
        reader.setScaledSize(fitted);
    }
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}

QList<std::optional<QImage>> LoadCellPictures(const QStringList& paths, QSize cell)
{
    std::vector<std::future<std::optional<QImage>>> jobs;
    jobs.reserve(paths.size());
    for (const QString& path : paths)
        jobs.push_back(std::async(std::launch::async, LoadCellPicture, path, cell));
    QList<std::optional<QImage>> pictures;
    pictures.reserve(paths.size());
    // get() waits for each job in turn, so the results keep the order of paths even when later
    // jobs finish first.
    for (auto& job : jobs)
        pictures.append(job.get());
    return pictures;
}

} // namespace lw
