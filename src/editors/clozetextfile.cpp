#include "editors/clozetextfile.h"

#include "document/fileerrors.h"
#include "platform/cp1252.h"
#include "platform/messages.h"

#include <QFile>
#include <QStringDecoder>

namespace lw {

std::optional<QString> ReadClozeTextFile(const QString& path, Messages& messages)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxClozeTextFile) {
        messages.error(FileUnreadableMessage(path));
        return std::nullopt;
    }
    // Read one byte more than allowed: a file that grows or lies about its size (a pipe)
    // is still caught.
    QByteArray bytes = file.read(kMaxClozeTextFile + 1);
    if (bytes.size() > kMaxClozeTextFile || file.error() != QFileDevice::NoError) {
        messages.error(FileUnreadableMessage(path));
        return std::nullopt;
    }
    QString text;
    if (QByteArrayView(bytes).isValidUtf8()) {
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        text = QString::fromUtf8(bytes);
    } else {
        text = fromCp1252(bytes);
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace lw
