#pragma once

#include <QtGlobal>

// Deterministic "random" numbers for the benchmark fixtures, so every run measures
// the same document.
inline quint32 mix(quint32 x)
{
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}
