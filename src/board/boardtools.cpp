/*
 * Maps the board's size index and colour number to widths, sides, point sizes and RGB values;
 * every size function clamps the index to 1..4 first.
 */
#include "board/boardtools.h"

#include "common/rounding.h"

#include <algorithm>

namespace lw {

namespace {

constexpr std::array<int, kGroesseAnzahl> kStrichdicken{3, 7, 13, 21};

int clampedSize(int sizeIndex)
{
    // Out-of-range indices act as the nearest end: 0 becomes 1, and 9 becomes 4.
    return std::clamp(sizeIndex, 1, kGroesseAnzahl);
}

} // namespace

QRgb ColourRgb(int colourNumber)
{
    for (const BoardColour& c : kBoardColours) {
        if (c.number == colourNumber)
            return c.rgb;
    }
    return qRgb(0, 0, 0);
}

int PenWidth(int sizeIndex)
{
    return kStrichdicken[std::size_t(clampedSize(sizeIndex) - 1)];
}
int EraserSide(int sizeIndex)
{
    return 32 * clampedSize(sizeIndex);
}
int StampPoints(int sizeIndex)
{
    return 32 * clampedSize(sizeIndex);
}
int TextPoints(int sizeIndex)
{
    return 18 * clampedSize(sizeIndex);
}
int ArrowHeadLength(int penWidth)
{
    // Pen width 7: 7 × 0.7 = 4.9 rounds to 5, and 5 × 5 gives a head 25 pixels long.
    return roundHalfEven(roundHalfEven(penWidth * 0.7) * 5.0);
}

} // namespace lw
