/*
 * Reads and writes whole files for tests and reports any failure as an empty result, not as an
 * error.
 */
#include "support/tempfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lwtest {

QString writeFile(const QString& path, QByteArrayView bytes)
{
    // mkpath creates every missing parent folder, and it also succeeds when they exist already.
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    // A short write or a failed flush counts as failure, so a returned path means every byte was
    // handed to the file.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush())
        return {};
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace lwtest
