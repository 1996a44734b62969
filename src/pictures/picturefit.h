#pragma once

#include <optional>
#include <QImage>

namespace lw {

// Shrinks picture so that it is at most maxWidth wide and maxHeight high (either may be
// absent), keeping its proportions; sides are rounded to the nearest pixel, halves to
// even, and never drop below one pixel. An opaque picture comes back as Format_RGB32, one
// with an alpha channel as non-premultiplied Format_ARGB32 with its transparency; the
// scaling itself filters premultiplied, so transparent pixels leave no dark fringe.
// Returns false and leaves the picture alone when it already fits, when it is empty, or
// when a limit is below one pixel (only a damaged document asks for that).
bool FitPicture(QImage& picture, std::optional<int> maxWidth, std::optional<int> maxHeight);

// The height in pixels a picture with the text size step s is shown at on a full-size
// page: step 0 gives 50, step +11 gives 100.
int PictureTargetHeight(int sizeStep);

} // namespace lw
