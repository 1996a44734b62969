/*
 * Decodes the PNG streams of one file on a second thread and hands the images to the reader.
 * PrefetchPictures stamps the file by path, size and modification time and starts DecodeAll
 * through std::async. TakePrefetchedPicture collects the result on first use and gives out an
 * image only while the stamp matches and offset, length and size agree. DropPrefetchedPictures
 * waits and forgets it all; each new prefetch drops the old one first.
 */
#include "pictureprefetch.h"

#include <future>
#include <optional>
#include <vector>
#include <QByteArrayView>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lw {

namespace {

constexpr qint64 kMaxFileBytes = qint64(64) << 20;
constexpr std::size_t kMaxPictures = 64;
constexpr qint64 kMaxDecodedBytes = qint64(512) << 20;

struct DecodedPicture {
    qint64 offset = 0;
    PngStreamInfo info;
    QImage image;
};

// What identifies the file the pictures came from.
struct FileStamp {
    QString path;
    qint64 size = -1;
    QDateTime modified;

    static FileStamp of(const QString& path)
    {
        const QFileInfo info(path);
        // A missing path or a directory gives the default stamp with size -1, which
        // PrefetchPictures rejects.
        if (!info.isFile())
            return {};
        return {QDir::cleanPath(info.absoluteFilePath()), info.size(), info.lastModified()};
    }
    bool operator==(const FileStamp&) const = default;
};

// Every PNG stream in the file, in file order, as the reader would decode it.
std::vector<DecodedPicture> DecodeAll(const QString& path)
{
    std::vector<DecodedPicture> pictures;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return pictures;
    const QByteArray bytes = file.readAll();
    const QByteArrayView all(bytes);
    const QByteArrayView signature(kPngSignature, 8);
    qint64 budget = kMaxDecodedBytes;
    for (qsizetype at = all.indexOf(signature); at >= 0 && pictures.size() < kMaxPictures;) {
        PngStreamInfo info;
        const QByteArrayView rest = all.sliced(at);
        if (!ScanPngStream(rest, info)) {
            // A signature that does not start a valid stream is searched for again one byte
            // further on.
            at = all.indexOf(signature, at + 1);
            continue;
        }
        // The estimate is four bytes a pixel; the first picture over the remaining budget ends the
        // whole scan, not just that picture.
        if (qint64(info.width) * info.height * 4 > budget)
            break;
        QImage image = DecodePicture(rest.first(info.length), info);
        if (!image.isNull()) {
            budget -= image.sizeInBytes();
            pictures.push_back({at, info, std::move(image)});
        }
        // The next search starts after the stream just handled, so signatures inside it are never
        // taken for streams.
        at = all.indexOf(signature, at + info.length);
    }
    return pictures;
}

struct Prefetch {
    FileStamp stamp;
    std::future<std::vector<DecodedPicture>> pending;
    std::vector<DecodedPicture> pictures;
};

// Used from the main thread only; the second thread sees nothing but its path.
std::optional<Prefetch>& Current()
{
    static std::optional<Prefetch> current;
    return current;
}

} // namespace

void PrefetchPictures(const QString& path)
{
    DropPrefetchedPictures();
    FileStamp stamp = FileStamp::of(path);
    if (stamp.size <= 0 || stamp.size > kMaxFileBytes)
        return;
    SetPictureDecodeLimit();
    Current().emplace(Prefetch{std::move(stamp), std::async(std::launch::async, DecodeAll, path), {}});
}

QImage TakePrefetchedPicture(const QString& path, qint64 offset, const PngStreamInfo& info)
{
    std::optional<Prefetch>& current = Current();
    if (!current || !(current->stamp == FileStamp::of(path)))
        return {};
    // get may be called once; the future is invalid afterwards, and later calls use the stored
    // pictures.
    if (current->pending.valid())
        current->pictures = current->pending.get();
    for (DecodedPicture& p : current->pictures) {
        if (p.offset != offset || p.info.length != info.length || p.info.width != info.width ||
            p.info.height != info.height || p.image.isNull())
            continue;
        // The image is moved out and a null one left, so the isNull test refuses a second take.
        return std::exchange(p.image, QImage());
    }
    return {};
}

void DropPrefetchedPictures()
{
    std::optional<Prefetch>& current = Current();
    if (current && current->pending.valid())
        current->pending.wait();
    current.reset();
}

} // namespace lw
