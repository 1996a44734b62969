#pragma once

#include <QtGlobal>

class QPainter;
class QPrinter;

namespace lw {

// The paper of a print job in 0.1 mm: its size, and where the printable area starts
// (the printer's physical offsets, the origin of the printing coordinates).
struct PrinterPaper {
    int offsetX = 0;
    int offsetY = 0;
    int width = 0;
    int height = 0;
};

PrinterPaper MeasurePaper(const QPrinter& printer);

// Switches the painter of a print job to units of 0.1 mm, x to the right and y
// downwards, with the origin at the printable area's top-left corner.
void ApplyPrinterMapping(QPainter& painter, const QPrinter& printer);

// A margin measured from the paper edge, in printing coordinates: the part the printer
// cannot reach anyway is taken off, but a margin never moves out of the printable area.
inline int FromPaperEdge(int margin, int physicalOffset)
{
    return qMax(0, margin - physicalOffset);
}

} // namespace lw
