/*
 * Converts printer device pixels into tenths of a millimetre. MeasurePaper reports the paper's
 * size and the printable area's offset in these units. ApplyPrinterMapping scales the painter to
 * the same units.
 */
#include "printermapping.h"

#include "common/rounding.h"

#include <QPainter>
#include <QPrinter>

namespace lw {

namespace {

constexpr double kTenthMmPerInch = 254.0;

int toTenthMm(double devicePixels, int dpi)
{
    // 300 pixels at 600 dpi give 300 * 254 / 600 = 127. A dpi of 0 or less gives 0.
    return dpi > 0 ? roundHalfEven(devicePixels * kTenthMmPerInch / dpi) : 0;
}

} // namespace

PrinterPaper MeasurePaper(const QPrinter& printer)
{
    const int dpiX = printer.logicalDpiX();
    const int dpiY = printer.logicalDpiY();
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    PrinterPaper result;
    result.offsetX = toTenthMm(page.left() - paper.left(), dpiX);
    result.offsetY = toTenthMm(page.top() - paper.top(), dpiY);
    result.width = toTenthMm(paper.width(), dpiX);
    result.height = toTenthMm(paper.height(), dpiY);
    return result;
}

void ApplyPrinterMapping(QPainter& painter, const QPrinter& printer)
{
    painter.resetTransform();
    painter.scale(printer.logicalDpiX() / kTenthMmPerInch, printer.logicalDpiY() / kTenthMmPerInch);
}

} // namespace lw
