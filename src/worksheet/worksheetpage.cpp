/*
 * Paints a worksheet page in sheet units, records it once into a QPicture and replays that
 * recording onto any painter. BuildWorksheetPage sizes the sheet and the frame, then paints
 * through PaintWorksheet, which places the parts from top to bottom through one shared
 * SheetContext. It then fixes the picture's bounds. ReplayPage stretches the recording into a
 * target rectangle, and PagePreview uses it to make the screen image.
 */
#include "worksheet/worksheetpage.h"

#include "document/document.h"
#include "worksheet/answerlist.h"
#include "worksheet/bodies.h"
#include "worksheet/sheetframe.h"

#include <QPainter>

namespace lw {

namespace {

void placeBody(SheetContext& ctx)
{
    // A document type not listed here gets no body, but the header, title, task, answer list and
    // footer are still placed.
    switch (ctx.doc.Header.DokTyp) {
    case kDokTypLueckentext:
        PlaceClozeBody(ctx);
        break;
    case kDokTypEinzelfragen:
        PlaceQuestionBody(ctx);
        break;
    case kDokTypMultipleChoice:
        PlaceChoiceBody(ctx);
        break;
    case kDokTypCluster:
        PlaceClusterBody(ctx);
        break;
    case kDokTypFreieZuordnung:
    case kDokTypUeberKreuz:
    case kDokTypKreuzwortraetsel:
        PlacePictureBody(ctx);
        break;
    default:
        break;
    }
}

} // namespace

void PaintWorksheet(QPainter& painter, Document& doc, WorksheetOptions& options,
                    const WorksheetExtras& extras)
{
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    SheetContext ctx(painter, doc, options, extras);
    // ctx.B is the lowest usable height: one footer text height above the sheet's bottom, and one
    // more when the document has a footer line.
    ctx.B = ctx.H - ctx.th(kSchriftFuss);
    if (!doc.Header.Fusszeile.isEmpty())
        ctx.B -= ctx.th(kSchriftFuss);
    PlaceLogo(ctx);
    PlaceHeaderFields(ctx);
    PlaceTitle(ctx);
    PlaceTask(ctx);
    PlaceAnswerList(ctx);
    if (!ctx.cutOut)
        placeBody(ctx);
    PlaceFooter(ctx);
    // The flag is cleared only after the whole page is painted, so every placement in this build
    // still sees the fresh fit.
    options.freshFit = false;
}

WorksheetPage BuildWorksheetPage(Document& doc, WorksheetOptions& options,
                                 const WorksheetExtras& extras, double logicalDpi)
{
    WorksheetPage page;
    page.sheet = SheetSize(options.landscape);
    page.scale = RecordingScale(logicalDpi);
    page.frame = RecordingFrame(page.sheet, page.scale);
    {
        // Leaving this scope ends the painter and finishes the recording before its bounding
        // rectangle is set.
        QPainter painter(&page.picture);
        PaintWorksheet(painter, doc, options, extras);
    }
    // The bounds are the whole sheet rather than what was drawn, so a replay scales a full page
    // even when the page is mostly empty.
    page.picture.setBoundingRect(QRect(QPoint(0, 0), page.sheet));
    return page;
}

void ReplayPage(QPainter& painter, const WorksheetPage& page, const QRectF& target)
{
    if (page.sheet.isEmpty())
        return;
    painter.save();
    painter.translate(target.topLeft());
    // For example, a 1600 x 2600 sheet drawn into an 800 x 1300 target scales by 0.5 both ways.
    // Unequal ratios stretch the page.
    painter.scale(target.width() / page.sheet.width(), target.height() / page.sheet.height());
    painter.drawPicture(0, 0, page.picture);
    painter.restore();
}

QImage PagePreview(const WorksheetPage& page)
{
    QImage image(page.frame, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    ReplayPage(painter, page, QRectF(0, 0, page.frame.width() - 1, page.frame.height()));
    return image;
}

} // namespace lw
