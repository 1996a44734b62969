#pragma once

#include "document/document.h"

#include <QString>

namespace lw {

// Why margins given in percent of the page cannot be taken, or nothing when they can:
// top and bottom, then left and right, must each be at least 0 and add up to 60 at most.
QString RaenderFehler(const RandTyp& percent);

} // namespace lw
