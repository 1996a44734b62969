#pragma once

#include <QString>

namespace lw {

// The program's three general file messages.
QString FileMissingMessage(const QString& path);
QString FileUnreadableMessage(const QString& path);
QString FileUnwritableMessage(const QString& path);

} // namespace lw
