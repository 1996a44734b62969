/*
 * Compares two images in two ways. sameImage stops at the first channel difference beyond the
 * tolerance and can describe it. differingPixels counts every pixel whose colour differs too much.
 * Both first convert to a 32-bit format so that pixels read as QRgb whatever the source format.
 */
#include "support/imagecompare.h"

#include <algorithm>
#include <cstdlib>

namespace lwtest {
namespace {

QString hex(QRgb p)
{
    // Pads to eight digits, so 0x00FF0000 reads as #00FF0000 rather than #FF0000.
    return u'#' + QString::number(p, 16).rightJustified(8, u'0').toUpper();
}

} // namespace

bool sameImage(const QImage& a, const QImage& b, int tolerance, QString* why)
{
    if (a.size() != b.size()) {
        if (why) {
            *why = QStringLiteral("size %1x%2 differs from %3x%4")
                       .arg(a.width())
                       .arg(a.height())
                       .arg(b.width())
                       .arg(b.height());
        }
        return false;
    }
    // ARGB32 keeps alpha, so alpha is compared here, while differingPixels uses RGB32 and ignores
    // it.
    const QImage ca = a.convertToFormat(QImage::Format_ARGB32);
    const QImage cb = b.convertToFormat(QImage::Format_ARGB32);
    struct Channel {
        char name;
        int (*get)(QRgb);
    };
    static constexpr Channel kChannels[] = {
        {'A', qAlpha}, {'R', qRed}, {'G', qGreen}, {'B', qBlue}};
    for (int y = 0; y < ca.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(ca.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(cb.constScanLine(y));
        for (int x = 0; x < ca.width(); ++x) {
            for (const Channel& c : kChannels) {
                // Channels are checked in A, R, G, B order, so the report names the first failing
                // channel of the first failing pixel, scanning row by row.
                const int d = std::abs(c.get(la[x]) - c.get(lb[x]));
                if (d <= tolerance)
                    continue;
                if (why) {
                    *why =
                        QStringLiteral("pixel (%1, %2): %3 vs %4, %5 differs by %6 (tolerance %7)")
                            .arg(x)
                            .arg(y)
                            .arg(hex(la[x]), hex(lb[x]), QChar::fromLatin1(c.name))
                            .arg(d)
                            .arg(tolerance);
                }
                return false;
            }
        }
    }
    // Clears a message left from an earlier failed call.
    if (why)
        why->clear();
    return true;
}

int differingPixels(const QImage& a, const QImage& b, int tolerance)
{
    const QImage ca = a.convertToFormat(QImage::Format_RGB32);
    const QImage cb = b.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    // Only the overlapping area is compared. For sizes 4x3 and 3x5 that is 3x3 pixels, and the
    // remaining pixels are not counted.
    for (int y = 0; y < std::min(ca.height(), cb.height()); ++y) {
        for (int x = 0; x < std::min(ca.width(), cb.width()); ++x) {
            const QRgb p = ca.pixel(x, y);
            const QRgb q = cb.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            count += d > tolerance ? 1 : 0;
        }
    }
    return count;
}

} // namespace lwtest
