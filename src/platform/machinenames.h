#pragma once

#include <QString>

namespace lw {

// This computer's network name, as protocols and high-score lists record it.
QString ComputerName();
// The name the user logged on with.
QString LoginName();

} // namespace lw
