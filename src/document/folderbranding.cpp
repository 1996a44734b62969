/*
 * Copies one logo and footer into every document file of a folder. ApplyBrandingToFolder lists the
 * regular .lwd files, and for each one it reports a progress step, reads the file into a single
 * Document reused across files, overwrites five header fields and writes it back to the same path.
 * BrandingQuestion and BrandingStepText supply the confirmation and step texts.
 */
#include "document/folderbranding.h"

#include "common/progress.h"
#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "document/documentwriter.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace lw {

QString BrandingQuestion(const QString& folder)
{
    return u"Achtung: Hiermit werden Logo und Fußzeile des Arbeitsblattes für alle "
           u"Lernwerk-Dokumente innerhalb des Ordners \r\n"_s +
           folder +
           u"\r\nersetzt. Möchten Sie wirklich fortfahren und das aktuelle Logo und die aktuelle "
           u"Fußzeile für alle Dokumente des Ordners übernehmen?"_s;
}

QString BrandingStepText(int n, int count)
{
    // The two arg calls fill %1 and %2 in turn: n 3 and count 12 give Bearbeite Dokument Nr. 3 von
    // 12.
    return u"Daten werden übernommen.|Bearbeite Dokument Nr. %1 von %2.|Bitte warten."_s.arg(n).arg(
        count);
}

int ApplyBrandingToFolder(const QString& folder, const WorksheetBranding& branding, int count,
                          Messages& messages, ProgressReporter& progress, DocumentLayout layout)
{
    const QDir dir(folder);
    // Regular files only: a pipe named like a document would block the loop.
    const QStringList names =
        dir.entryList({u"*.lwd"_s}, QDir::Files | QDir::Hidden, QDir::Unsorted);
    progress.start(BrandingStepText(1, count), count);
    DocumentHost host(layout);
    Document doc;
    int written = 0;
    // n counts every listed file, including skipped ones, so the step shown follows the listing
    // rather than count; written counts only successful writes.
    int n = 0;
    for (const QString& name : names) {
        ++n;
        progress.step(n, BrandingStepText(n, count));
        const QString path = QDir::cleanPath(dir.absoluteFilePath(name));
        if (!ReadDocument(doc, path, false, 0, messages, host))
            continue;
        HeaderDataTyp& h = doc.Header;
        h.LogoBild = branding.Logo;
        h.LogoGroesse = branding.LogoGroesse;
        h.LogoAusricht = branding.LogoAusricht;
        h.Fusszeile = branding.Fusszeile;
        h.FusszeileAusricht = branding.FusszeileAusricht;
        if (WriteDocument(doc, path, messages))
            ++written;
    }
    progress.finished();
    return written;
}

} // namespace lw
