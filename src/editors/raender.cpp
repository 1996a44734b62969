/*
 * Checks margins in percent pair by pair and returns the message of the first pair that fails, or
 * an empty string when both pass.
 */
#include "editors/raender.h"

namespace lw {

namespace {

constexpr double kHoechstsumme = 60.0;

// 30 and 30 pass; 40 and 25 fail the sum; -1 and 0 fail the sign.
bool passen(double a, double b)
{
    // NaN fails every comparison and so is refused as well.
    return a >= 0.0 && b >= 0.0 && a + b <= kHoechstsumme;
}

} // namespace

QString RaenderFehler(const RandTyp& percent)
{
    if (!passen(percent.Oben, percent.Unten))
        return QStringLiteral("Oberer und unterer Rand dürfen nicht negativ sein und in der "
                              "Summe maximal 60 % betragen.");
    if (!passen(percent.Links, percent.Rechts))
        return QStringLiteral("Linker und rechter Rand dürfen nicht negativ sein und in der "
                              "Summe maximal 60 % betragen.");
    return {};
}

} // namespace lw
