#pragma once

#include <QColor>

class QImage;

namespace lw {

struct ExerciseOptions;

// The colour of the band for verbal index 1 ("sehr gut") .. 6 ("ungenügend").
QColor BandColour(int verbalIndex);

// Where a performance value lies on the vertical scale: 100 % at the top, 0 % at the
// bottom, with 12 px left free above and below.
double ScaleImageY(double value, int imageHeight);

// The grading scale of the options as coloured bands with their limits in percent, and
// the pupil's performance marked beside them, drawn over the whole image.
void DrawScaleImage(QImage& image, double performance, const ExerciseOptions& options,
                    QColor panelColour);

} // namespace lw
