/*
 * Converts placements between their portrait and landscape forms and turns them into printing
 * coordinates. Centimetres become tenths of a millimetre by multiplying by 100 and rounding, so
 * 2.2 cm becomes 220.
 */
#include "printplacement.h"

#include "common/rounding.h"

#include <QPrinter>

#include <utility>

namespace lw {

namespace {

// cm to 0.1 mm
constexpr double kTenthMmPerCm = 100.0;

int tenthMm(double cm)
{
    return roundHalfEven(cm * kTenthMmPerCm);
}

} // namespace

PrintPlacement ViewPrintDefaults()
{
    return {2.0, 2.0, 17.0, 17.0, true, 1};
}

PrintPlacement WorksheetPrintDefaults()
{
    return {2.2, 1.4, 16.5, 26.8, true, 1};
}

// With the worksheet defaults and the aspect kept, the shown placement is left 1.4, top 2.2, width
// 26.8 and height 26.8. Prepare then recomputes the height from the width and the aspect.
PrintPlacement ShownForLandscape(const PrintPlacement& stored)
{
    PrintPlacement shown = stored;
    std::swap(shown.left, shown.top);
    shown.width = stored.height;
    if (!stored.keepAspect)
        shown.height = stored.width;
    return shown;
}

PrintPlacement StoredFromLandscape(const PrintPlacement& shown)
{
    // Both pairs swap unconditionally, so the portrait width takes the shown height and the
    // portrait height the shown width.
    PrintPlacement stored = shown;
    std::swap(stored.left, stored.top);
    std::swap(stored.width, stored.height);
    return stored;
}

QRect PlacementRect(const PrintPlacement& placement, const PrinterPaper& paper)
{
    return {FromPaperEdge(tenthMm(placement.left), paper.offsetX),
            FromPaperEdge(tenthMm(placement.top), paper.offsetY), tenthMm(placement.width),
            tenthMm(placement.height)};
}

QPrinter& ProgramPrinter()
{
    // This function-local static is created on the first call, and the same object is returned for
    // the rest of the run.
    static QPrinter printer;
    return printer;
}

} // namespace lw
