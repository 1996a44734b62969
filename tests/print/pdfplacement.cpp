/*
 * Renders a one-page PDF with pdftoppm at 254 dpi and scans the picture for strongly red pixels.
 * The result is the paper size and the bounding box of those pixels, both in millimetres.
 * HavePdfRenderer lets tests skip when pdftoppm is not on PATH.
 */
#include "pdfplacement.h"

#include "support/runprogram.h"

#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace lwtest {

namespace {

// An inch is 25.4 mm, so 254 dpi gives exactly 10 pixels a millimetre.
constexpr double kMmPerPixel = 0.1; // at 254 dpi

bool red(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
}

} // namespace

bool HavePdfRenderer()
{
    return !QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty();
}

PdfPlacement RedAreaOfPdf(const QString& pdf, QString* error)
{
    PdfPlacement result;
    QTemporaryDir dir;
    const QString stem = dir.filePath(u"seite"_s);
    // -singlefile makes pdftoppm write stem.png without a page number in the name, which is the
    // file loaded next.
    const Run run = runProgram(u"pdftoppm"_s, {u"-r"_s, u"254"_s, u"-png"_s, u"-singlefile"_s, pdf, stem});
    const QImage page(stem + u".png"_s);
    if (run.exitCode != 0 || page.isNull()) {
        *error = u"pdftoppm failed: "_s + run.errText();
        return result;
    }
    result.paper = QSizeF(page.width() * kMmPerPixel, page.height() * kMmPerPixel);
    // The bounds start inverted so the first red pixel sets all four; right stays -1 when no pixel
    // is red.
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (!red(line[x]))
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    // The bounds are inclusive, hence + 1: red columns 200 to 1899 are 1700 pixels, which is 170.0
    // mm.
    if (right >= 0)
        result.red = QRectF(left * kMmPerPixel, top * kMmPerPixel, (right - left + 1) * kMmPerPixel,
                            (bottom - top + 1) * kMmPerPixel);
    return result;
}

} // namespace lwtest
