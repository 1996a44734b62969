/*
 * Shrinks pictures to size limits and turns a text size step into the height a picture is shown
 * at; scaledocument uses both to find pictures that are clearly too large.
 */
#include "pictures/picturefit.h"

#include "common/rounding.h"

#include <algorithm>

namespace lw {

bool FitPicture(QImage& picture, std::optional<int> maxWidth, std::optional<int> maxHeight)
{
    if (picture.isNull() || (maxWidth && *maxWidth < 1) || (maxHeight && *maxHeight < 1))
        return false;
    // f is the smaller of the two ratios; e.g. 400×300 with at most 200 wide and 100 high gives f
    // = min(0.5, 0.333), so the result is 133×100.
    double f = 1.0;
    if (maxWidth && *maxWidth < picture.width())
        f = std::min(double(*maxWidth) / picture.width(), 1.0);
    if (maxHeight && *maxHeight < picture.height())
        f = std::min(double(*maxHeight) / picture.height(), f);
    if (f >= 1.0)
        return false;
    const int w = std::max(1, roundHalfEven(picture.width() * f));
    const int h = std::max(1, roundHalfEven(picture.height() * f));
    if (picture.hasAlphaChannel()) {
        // Filtering premultiplied keeps the colour of fully transparent pixels out of
        // their visible neighbours.
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                      .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32);
    } else {
        picture = picture.convertToFormat(QImage::Format_RGB32)
                      .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // This check keeps the result in Format_RGB32 whatever format scaling hands back.
        if (picture.format() != QImage::Format_RGB32)
            picture = picture.convertToFormat(QImage::Format_RGB32);
    }
    return true;
}

int PictureTargetHeight(int sizeStep)
{
    // Each step adds 50/11 ≈ 4.55 pixels; e.g. step −5 gives 12/22 × 50 = 27.3, rounded to 27.
    return roundHalfEven((2.0 * sizeStep + 22.0) / 22.0 * 50.0);
}

} // namespace lw
