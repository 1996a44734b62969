#pragma once

#include <QImage>
#include <QString>

namespace lwtest {

// True when both images have the same size and every pixel's A, R, G and B (taken
// from the non-premultiplied ARGB32 conversion) differ by at most tolerance. On a
// mismatch why, when given, names the first difference, for QVERIFY2.
bool sameImage(const QImage& a, const QImage& b, int tolerance = 0, QString* why = nullptr);

// Pixels of two images of the same size whose largest R, G or B difference exceeds
// tolerance: a golden picture may differ in a few antialiased pixels, not in a label
// that moved.
int differingPixels(const QImage& a, const QImage& b, int tolerance);

} // namespace lwtest
