#pragma once

#include <functional>
#include <QtGlobal>

namespace lw {

// The first of count candidates, ordered from the largest to the smallest, that fits,
// or count when none does. Found by halving: the candidates are sizes of a layout, and a
// smaller size never needs more room, so a candidate that fits tells that all smaller
// ones fit too. The first candidate is tried first, as most layouts fit at once.
inline qsizetype FirstFitting(qsizetype count, const std::function<bool(qsizetype)>& fits)
{
    if (count <= 0 || fits(0))
        return 0;
    qsizetype tooLarge = 0;
    qsizetype fitting = count - 1;
    if (fitting == 0 || !fits(fitting))
        return count;
    while (fitting - tooLarge > 1) {
        const qsizetype middle = tooLarge + (fitting - tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

} // namespace lw
