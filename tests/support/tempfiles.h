#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace lwtest {

// Writes bytes to path, creating missing folders on the way. Returns path, or an empty
// string when the file could not be written, so callers can QVERIFY(!result.isEmpty()).
QString writeFile(const QString& path, QByteArrayView bytes);

// The whole content of the file; empty when it cannot be read.
QByteArray readFile(const QString& path);

} // namespace lwtest
