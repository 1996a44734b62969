#pragma once

#include <cmath>
#include <limits>

namespace lw {

// "round" throughout Lernwerk: to the nearest integer, halves to the even neighbour.
// Values beyond the int range (only hostile input produces them) are clamped.
inline int roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = std::nearbyint(value); // default rounding mode: ties to even
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

} // namespace lw
