/*
 * Writes a series package with the active items only: first the header and every item record, then
 * each document's file bytes behind a 32-bit length, in the same item order, which is the layout
 * the reader expects. All output goes through writeFileAtomically; when the callback returns false
 * the write fails, and the path left in unreadable decides whether the message names a source
 * document or the package file.
 */
#include "seriespackage.h"

#include "document/binaryio.h"
#include "document/fileerrors.h"
#include "exercise/protocolrender.h"
#include "platform/atomicfile.h"
#include "platform/messages.h"

#include <algorithm>
#include <limits>
#include <QFile>
#include <QFileInfo>

namespace lw {

namespace {

enum class CopyResult { Copied, SourceFailed, TargetFailed };

// Copies a document file into the package as one length-prefixed string, in pieces, so
// that a large document is never held whole.
CopyResult CopyDocument(QFile& source, ByteWriter& out, QIODevice& device)
{
    const qint64 size = source.size();
    // The writer turns away documents above the qint32 range before any copy, so the size fits the
    // prefix.
    out.writeInt32(static_cast<qint32>(size));
    constexpr qint64 kPiece = 1 << 20;
    // The buffer is one piece or the whole file, whichever is smaller: a 300 KB document fits a
    // 300 KB buffer, and an empty one writes only its prefix and skips the loop.
    QByteArray piece(std::min(kPiece, size), Qt::Uninitialized);
    qint64 left = size;
    while (left > 0 && out.ok()) {
        // A short read only shrinks left; the loop asks again for the rest.
        const qint64 got = source.read(piece.data(), std::min(kPiece, left));
        // The file shrank or failed while it was copied.
        if (got <= 0)
            return CopyResult::SourceFailed;
        // The bytes go directly to the device, after the prefix that was written through out.
        if (device.write(piece.constData(), got) != got)
            return CopyResult::TargetFailed;
        left -= got;
    }
    return out.ok() ? CopyResult::Copied : CopyResult::TargetFailed;
}

} // namespace

bool WriteSeriesPackage(const QString& path, const SeriesPackage& package, Messages& messages)
{
    QList<UebungsserieDokTyp> items;
    for (const UebungsserieDokTyp& item : package.Items)
        if (item.Aktiv)
            items.append(item);
    // Every document must be there before the package is begun: a package with an item
    // record but no document string could not be read.
    for (const UebungsserieDokTyp& item : std::as_const(items)) {
        if (!QFileInfo(item.Pfad).isFile()) {
            messages.error(FileMissingMessage(item.Pfad));
            return false;
        }
        // The length prefix is a qint32, so a larger document could not be described in the
        // package.
        if (QFileInfo(item.Pfad).size() > std::numeric_limits<qint32>::max()) {
            messages.error(FileUnreadableMessage(item.Pfad));
            return false;
        }
    }
    QString unreadable;
    const bool written = writeFileAtomically(path, [&](QIODevice& device) {
        ByteWriter out(device);
        out.writeString(QString::fromLatin1(kPaketMagic));
        out.writeString(QString::fromLatin1(kPaketVersion));
        // Reserved string, written empty; the reader passes over it.
        out.writeString(QString());
        out.writeString(package.Ordner);
        out.writeInt32(package.StdGewichtung);
        out.writeInt32(package.StdMinuten);
        out.writeInt32(package.Modus);
        out.writeInt32(static_cast<qint32>(items.size()));
        out.writeString(package.Titel);
        out.writeString(package.Information);
        for (const UebungsserieDokTyp& item : std::as_const(items)) {
            out.writeString(item.Pfad);
            out.writeString(item.Titel);
            out.writeString(item.Dateiname);
            out.writeInt32(item.Gewichtung);
            out.writeInt32(item.Minuten);
            out.writeInt32(item.AbfrageModus);
        }
        for (const UebungsserieDokTyp& item : std::as_const(items)) {
            QFile source(item.Pfad);
            if (!source.open(QIODevice::ReadOnly)) {
                // Kept so the message after the failed write names this document.
                unreadable = item.Pfad;
                return false;
            }
            const CopyResult copied = CopyDocument(source, out, device);
            if (copied == CopyResult::SourceFailed)
                unreadable = item.Pfad;
            if (copied != CopyResult::Copied)
                return false;
        }
        return out.ok();
    });
    if (written)
        return true;
    // The file is checked again here, so a document deleted during the write gets the missing-file
    // message rather than the unreadable one.
    if (!unreadable.isEmpty())
        messages.error(QFileInfo(unreadable).isFile() ? FileUnreadableMessage(unreadable)
                                                      : FileMissingMessage(unreadable));
    else
        messages.error(ProtocolWriteError(path));
    return false;
}

} // namespace lw
