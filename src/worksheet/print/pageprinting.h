#pragma once

// Printing a page or a picture at a chosen place on the paper.
//
//   PrintWorksheetPage(parent, page, landscape, stored)
//       shows "Arbeitsblatt drucken" with the stored placement (turned for a landscape
//       page, the aspect from the page's frame) and, on "Drucken", prints the page's
//       recording stretched into the placement, in the page's orientation. stored keeps
//       what the dialog held, also after "Abbrechen", always as a portrait placement.
//       True when the page was printed.
//   PrintViewPicture(parent, picture, stored)
//       the same with "Ansicht drucken" for a picture of the learning view.
//   PrintPlaced(printer, placement, landscape, draw)
//       one print job: copies and orientation set, the printer mapping applied (0.1 mm,
//       y downwards), and draw called with the placement's rectangle.
//
// All of them print on ProgramPrinter(); without a printer and without a file to print
// into, the system's print dialog asks first (it offers printing to a PDF file).

#include "worksheet/metafile/metafilewriter.h"
#include "worksheet/print/printplacement.h"

#include <functional>

class QImage;
class QPainter;
class QPrinter;
class QRectF;
class QWidget;

namespace lw {

bool PrintWorksheetPage(QWidget* parent, const MetafilePage& page, bool landscape,
                        PrintPlacement& stored);
bool PrintViewPicture(QWidget* parent, const QImage& picture, PrintPlacement& stored);

bool PrintPlaced(QPrinter& printer, const PrintPlacement& placement, bool landscape,
                 const std::function<void(QPainter&, const QRectF&)>& draw);

} // namespace lw
