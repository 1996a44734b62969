#pragma once

#include <QString>

namespace lw {

// A new "TB-Benutzer": the installation prefix, "-" and 20 decimal digits from the
// system's random source.
QString NeueInstallationsId(const QString& prefix);

} // namespace lw

namespace lw {
// The prefix this build gives its installation ids.
QString InstallationsPrefix();
} // namespace lw
