#pragma once

#include <optional>
#include <QString>

namespace lw {

class Messages;

// No cloze is this long; a larger file is not read.
constexpr qint64 kMaxClozeTextFile = 16 * 1024 * 1024;

// The text of a file for the cloze editor: UTF-8 when its bytes are valid UTF-8 (a
// byte order mark is dropped), else Windows-1252; line breaks become the editor's.
// A file that cannot be read, or one too large to be a cloze, gets the file-read
// message and gives nothing.
std::optional<QString> ReadClozeTextFile(const QString& path, Messages& messages);

} // namespace lw
