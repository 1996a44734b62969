#pragma once

#include <QString>
#include <QStringList>

namespace netfixture {

// Writes an assignment document titled title whose labels (one query position each)
// carry the given texts; true when the file was written.
bool WriteLabelDocument(const QString& path, const QString& title, const QStringList& labels);

} // namespace netfixture
