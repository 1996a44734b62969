#pragma once

#include <QString>

namespace lw {

// Height factor of a font relative to "Arial"; older files stored picture sizes in
// units that depended on it. Fonts without a known factor are measured.
double FontHeightFactor(const QString& fontName);

} // namespace lw
