/*
 * Writes one or two worksheet pages to a PDF through an atomic file write. Each page is built
 * afresh from a copy of the options carrying its own sheet kind. It is then replayed into the
 * printable area of an A4 page with fixed millimetre margins, scaled to keep its proportions.
 */
#include "worksheet/worksheetpdf.h"

#include "platform/atomicfile.h"
#include "worksheet/worksheetpage.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace lw {

namespace {

// The page fitted into the printable area with its proportions kept.
QRectF fitted(QSizeF sheet, QRectF area)
{
    // The smaller ratio wins, so the page touches the area on at least one side; it is centred
    // across but kept at the top. For example, 1600 x 2600 into 700 x 1000 scales by about 0.385.
    const double scale = std::min(area.width() / sheet.width(), area.height() / sheet.height());
    const QSizeF size = sheet * scale;
    return {area.left() + (area.width() - size.width()) / 2, area.top(), size.width(),
            size.height()};
}

} // namespace

bool WriteWorksheetPdf(Document& doc, const WorksheetOptions& options,
                       const WorksheetExtras& extras, const QString& path, bool withSolution,
                       QString* error)
{
    // With withSolution the worksheet comes first and the solution sheet second, whatever kind the
    // options name.
    QList<SheetKind> kinds{withSolution ? SheetKind::Arbeitsblatt : options.kind};
    if (withSolution)
        kinds << SheetKind::Loesungsblatt;
    const bool ok = writeFileAtomically(path, [&](QIODevice& device) {
        QPdfWriter writer(&device);
        // The recording keeps its fonts at the screen resolution it was made for.
        writer.setResolution(96);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                         options.landscape ? QPageLayout::Landscape
                                                           : QPageLayout::Portrait,
                                         QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter));
        writer.setCreator(QStringLiteral("Lernwerk"));
        writer.setTitle(options.title);
        QPainter painter;
        // A painter that fails to begin makes the whole write count as failed.
        if (!painter.begin(&writer))
            return false;
        for (qsizetype i = 0; i < kinds.size(); ++i) {
            if (i > 0)
                writer.newPage();
            // The options are copied, so the caller's options keep their kind even though each
            // build may clear freshFit on its copy.
            WorksheetOptions sheet = options;
            sheet.kind = kinds.at(i);
            const WorksheetPage page = BuildWorksheetPage(doc, sheet, extras);
            // The printable rectangle is taken in pixels at the writer's 96 dpi, the unit the
            // painter draws in.
            const QRect area = writer.pageLayout().paintRectPixels(writer.resolution());
            ReplayPage(painter, page, fitted(page.sheet, QRectF(QPointF(0, 0), area.size())));
        }
        return painter.end();
    });
    // The message names only the path; it does not carry the cause of the failure.
    if (!ok && error)
        *error = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(path);
    return ok;
}

} // namespace lw
