#pragma once

#include "common/rounding.h"

namespace lw {

// Sizes in points are drawn at the reference screen of 96 pixels per inch, whatever the
// screen's own resolution, so a page looks the same everywhere.
constexpr double kBildschirmDpi = 96.0;

inline int PointsToPixels(double points)
{
    return roundHalfEven(points * kBildschirmDpi / 72.0);
}

} // namespace lw
