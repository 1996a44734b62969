#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

namespace lwtest {

// What a one-page PDF shows: its paper in mm and the box of its strongly red pixels in mm
// from the paper's top-left corner, read from a rendering at 254 dpi (0.1 mm a pixel).
// An empty box when nothing red was found; error set when the PDF could not be read.
struct PdfPlacement {
    QSizeF paper;
    QRectF red;
};
PdfPlacement RedAreaOfPdf(const QString& pdf, QString* error);

// Whether pdftoppm is there.
bool HavePdfRenderer();

} // namespace lwtest
