/*
 * Converts between sheet units, font sizes and recording pixels, and gives each sheet a font
 * family with a shared render cache.
 */
#include "worksheet/sheetunits.h"

#include "common/rounding.h"
#include "page/objectgeometry.h"

#include <cmath>

namespace lw {

QSize SheetSize(bool landscape)
{
    return landscape ? QSize(kBlattLang, kBlattKurz) : QSize(kBlattKurz, kBlattLang);
}

double FontSizeStep(double x)
{
    // 47.3 gives 47.0, 50.7 gives 50, 59 gives 58.
    const double grid = x < 48 ? 0.5 : x < 56 ? 1.0 : 2.0;
    return std::floor(x / grid) * grid;
}

double NextSmallerFontSize(double x)
{
    // The tiny step moves a value on the grid to the one below: 50 gives 49, 48 gives 47.5.
    return FontSizeStep(x - 0.000001);
}

int CharHeightOfSize(double x)
{
    // Size 40 gives 25 units.
    return roundHalfEven(x * 0.625);
}

double RecordingScale(double logicalDpi)
{
    // 144 dpi gives 0.667, and RecordingFrame then makes a width of 1000 into 668.
    return logicalDpi > 120 ? 96.0 / logicalDpi : 1.0;
}

QSize RecordingFrame(QSize sheet, double scale)
{
    return {roundHalfEven(scale * sheet.width()) + 1, roundHalfEven(scale * sheet.height())};
}

SheetFonts::SheetFonts(QString family)
    : m_family(family.isEmpty() ? QStringLiteral("Arial") : std::move(family))
{}

QFont SheetFonts::font(int charHeight, bool bold)
{
    return MakeFont(m_family, charHeight, bold ? 1 : 0, &m_cache);
}

int SheetFonts::th(int charHeight)
{
    return LineHeight(font(charHeight), &m_cache);
}

qreal SheetFonts::width(const QFont& font, const QString& text)
{
    return MeasureText(font, text, 0, &m_cache).width();
}

} // namespace lw
