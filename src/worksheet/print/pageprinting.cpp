/*
 * Prints either a worksheet page or a view picture on the shared program printer. askPlacement
 * runs the placement dialog, printerReady makes sure the printer has a destination, and
 * PrintPlaced runs one job and calls a drawing callback with the placement's rectangle. Because
 * askPlacement writes stored before anything else can fail, the placement is kept even when the
 * print is cancelled or no printer is chosen.
 */
#include "worksheet/print/pageprinting.h"

#include "worksheet/print/printplacementdialog.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>

namespace lw {

namespace {

// A printer that would print nowhere gets the system's print dialog first.
bool printerReady(QPrinter& printer, QWidget* parent)
{
    if (!printer.printerName().isEmpty() || !printer.outputFileName().isEmpty())
        return true;
    QPrintDialog dialog(&printer, parent);
    // Accepting the dialog counts only if it leaves a printer name or an output file.
    return dialog.exec() == QDialog::Accepted &&
           (!printer.printerName().isEmpty() || !printer.outputFileName().isEmpty());
}

// Shows the dialog with the stored placement and keeps what it held; true on "Drucken".
bool askPlacement(PrintPlacementDialog::Kind kind, QWidget* parent, double aspect, bool landscape,
                  PrintPlacement& stored, PrintPlacement& chosen)
{
    PrintPlacementDialog dialog(kind, ProgramPrinter(), parent);
    // For a landscape page the dialog shows the turned placement. chosen is printed as shown,
    // while stored is turned back to portrait.
    dialog.Prepare(landscape ? ShownForLandscape(stored) : stored, aspect, landscape);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    chosen = dialog.Placement();
    stored = landscape ? StoredFromLandscape(chosen) : chosen;
    return accepted;
}

} // namespace

bool PrintPlaced(QPrinter& printer, const PrintPlacement& placement, bool landscape,
                 const std::function<void(QPainter&, const QRectF&)>& draw)
{
    // Copies and orientation are set on the printer before painting starts on it.
    printer.setCopyCount(placement.copies);
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    ApplyPrinterMapping(painter, printer);
    draw(painter, PlacementRect(placement, MeasurePaper(printer)));
    // The result of end() is returned as the job's success.
    return painter.end();
}

bool PrintWorksheetPage(QWidget* parent, const MetafilePage& page, bool landscape,
                        PrintPlacement& stored)
{
    // The dialog's aspect comes from the frame. For example, a 794 x 1123 frame gives about 0.707.
    if (!page.picture || page.sheet.isEmpty() || page.frame.isEmpty())
        return false;
    const double aspect = double(page.frame.width()) / page.frame.height();
    PrintPlacement chosen;
    if (!askPlacement(PrintPlacementDialog::Kind::Worksheet, parent, aspect, landscape, stored,
                      chosen) ||
        !printerReady(ProgramPrinter(), parent))
        return false;
    return PrintPlaced(ProgramPrinter(), chosen, landscape,
                       [&page](QPainter& painter, const QRectF& target) {
                           // Sheet units are mapped onto the target. A sheet 1000 units wide in a
                           // 1650-wide target gives 1.65 per unit, and the height is scaled
                           // independently.
                           painter.translate(target.topLeft());
                           painter.scale(target.width() / page.sheet.width(),
                                         target.height() / page.sheet.height());
                           painter.drawPicture(QPointF(0, 0), *page.picture);
                       });
}

bool PrintViewPicture(QWidget* parent, const QImage& picture, PrintPlacement& stored)
{
    if (picture.isNull())
        return false;
    const double aspect = double(picture.width()) / picture.height();
    PrintPlacement chosen;
    if (!askPlacement(PrintPlacementDialog::Kind::View, parent, aspect, false, stored, chosen) ||
        !printerReady(ProgramPrinter(), parent))
        return false;
    // the picture goes to the printer opaque
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    return PrintPlaced(ProgramPrinter(), chosen, false,
                       [&opaque](QPainter& painter, const QRectF& target) {
                           painter.drawImage(target, opaque);
                       });
}

} // namespace lw
