#pragma once

#include <QImage>
#include <QString>

namespace lwtest {

// True when both images have the same size and every pixel's A, R, G and B (taken
// from the non-premultiplied ARGB32 conversion) differ by at most tolerance. On a
// mismatch why, when given, names the first difference, for QVERIFY2.
bool sameImage(const QImage& a, const QImage& b, int tolerance = 0, QString* why = nullptr);

} // namespace lwtest
