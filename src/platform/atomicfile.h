#pragma once

#include <functional>
#include <QString>

class QIODevice;

namespace lw {

// Writes a file so that the old content survives any failure: the bytes go to a
// temporary file beside the target, which replaces the target only when every write
// succeeded. Returns false when the file could not be created, written or replaced.
bool writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

} // namespace lw
