/*
 * Produces a document's worksheet as PDF, EMF, WMF or PNG, chosen by the output file's extension.
 * The options start from the string stored in the document header and are then overridden by the
 * command line. PDF is written directly from the document. EMF and WMF go through a built
 * worksheet page, and PNG writes that page's preview image atomically. Any other extension is a
 * usage error.
 */
#include "worksheetcommand.h"

#include "commands.h"
#include "console.h"
#include "document/document.h"
#include "document/fileerrors.h"
#include "platform/atomicfile.h"
#include "worksheet/worksheetexport.h"
#include "worksheet/worksheetoptions.h"
#include "worksheet/worksheetpage.h"
#include "worksheet/worksheetpdf.h"

#include <QFileInfo>
#include <QImageWriter>

namespace lwdtool {

int RunWorksheet(lw::Document& doc, const CommandLine& line)
{
    lw::WorksheetOptions options;
    // The document's stored worksheet options come first, so the command-line settings below
    // override them.
    lw::ApplyOptionsString(doc.Header.Arbeitsblatt, options);
    options.kind = lw::SheetKind(line.sheetKind);
    // The command line can switch landscape on but cannot turn off a landscape setting stored in
    // the document.
    options.landscape = options.landscape || line.landscape;
    options.firstQuestion = line.firstQuestion;
    options.title = doc.Header.Titel;
    options.task = doc.Header.ABAufgabe;
    lw::WorksheetExtras extras;
    extras.webAddress = QStringLiteral("https://www.lernwerk.de/");

    // The extension is lowercased, so "SHEET.PDF" counts as PDF.
    const QString suffix = QFileInfo(line.out).suffix().toLower();
    if (suffix == u"pdf") {
        QString error;
        if (!lw::WriteWorksheetPdf(doc, options, extras, line.out, false, &error)) {
            WriteStderr(error + u'\n');
            return kExitFailure;
        }
        return kExitOk;
    }
    // The extension is checked before the page is built, so an unknown type costs no layout work.
    if (suffix != u"png" && suffix != u"emf" && suffix != u"wmf") {
        WriteStderr(
            QStringLiteral("Unbekannte Dateiart \"%1\": .pdf, .png, .emf oder .wmf.\n").arg(line.out));
        return kExitUsage;
    }
    const lw::WorksheetPage page = lw::BuildWorksheetPage(doc, options, extras);
    if (suffix != u"png") {
        QString error;
        if (!lw::ExportWorksheet(page, line.out, &error)) {
            WriteStderr(error + u'\n');
            return kExitFailure;
        }
        return kExitOk;
    }
    const QImage picture = lw::PagePreview(page);
    // The PNG is encoded through a callback on the device that writeFileAtomically provides, and a
    // false return from the image writer makes the whole write fail.
    const bool ok = lw::writeFileAtomically(line.out, [&](QIODevice& device) {
        QImageWriter writer(&device, "png");
        return writer.write(picture);
    });
    if (!ok) {
        WriteStderr(lw::FileUnwritableMessage(line.out));
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace lwdtool
