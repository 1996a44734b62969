#pragma once

#include "worksheet/sheetcontext.h"
#include "worksheet/worksheetoptions.h"

#include <QImage>
#include <QPicture>
#include <QSize>

class QPaintDevice;
class QPainter;

namespace lw {

class Document;

// One build of the page: painted once, replayed by the preview, the printer, the PDF
// writer and the metafile writer.
struct WorksheetPage {
    QPicture picture; // drawn in sheet units
    QSize sheet;      // W x H
    QSize frame;      // the recording's pixel size
    double scale = 1.0; // frame pixels per sheet unit
};

// Paints the page of doc as options ask onto painter, which works in sheet units.
// A change of orientation (options.freshFit) fits the picture of cloze and cluster
// bodies first and is cleared afterwards.
void PaintWorksheet(QPainter& painter, Document& doc, WorksheetOptions& options,
                    const WorksheetExtras& extras);

// Records the page; logicalDpi is that of the screen the preview is shown on.
WorksheetPage BuildWorksheetPage(Document& doc, WorksheetOptions& options,
                                 const WorksheetExtras& extras, double logicalDpi = 96.0);

// Replays the recording stretched into target of a painter.
void ReplayPage(QPainter& painter, const WorksheetPage& page, const QRectF& target);

// The recording drawn onto an opaque white picture of its frame size.
QImage PagePreview(const WorksheetPage& page);

} // namespace lw
