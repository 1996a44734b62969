#pragma once

#include "common/ui/printermapping.h"

#include <QRect>

class QPrinter;

namespace lw {

// Where a picture goes on the paper, in cm from the paper's left and top edge, and how
// many copies are printed. The stored values always describe a portrait page.
struct PrintPlacement {
    double left = 2.0;
    double top = 2.0;
    double width = 17.0;
    double height = 17.0;
    bool keepAspect = true;
    int copies = 1;
    bool operator==(const PrintPlacement&) const = default;
};

// The placement of the learning view's picture: 2,0 / 2,0 cm, 17,0 x 17,0 cm.
PrintPlacement ViewPrintDefaults();
// The placement of a worksheet page: 2,2 / 1,4 cm, 16,5 x 26,8 cm.
PrintPlacement WorksheetPrintDefaults();

// A landscape page is shown turned: the margins swap, the width takes the height and,
// unless the aspect is kept (then the height follows the width), the height the width.
PrintPlacement ShownForLandscape(const PrintPlacement& stored);
// Turns what the dialog showed for a landscape page back into a portrait placement.
PrintPlacement StoredFromLandscape(const PrintPlacement& shown);

// The picture's rectangle in printing coordinates (0.1 mm, origin at the printable
// area): the margins count from the paper edge, less the printer's physical offset.
QRect PlacementRect(const PrintPlacement& placement, const PrinterPaper& paper);

// The one printer of the program: a set-up made anywhere carries over to every print.
QPrinter& ProgramPrinter();

} // namespace lw
