/*
 * Converts a recorded worksheet page into the metafile writer's page and passes it, with the path,
 * to that writer.
 */
#include "worksheet/worksheetexport.h"

#include "worksheet/metafile/metafilewriter.h"
#include "worksheet/worksheetpage.h"


namespace lw {

MetafilePage ToMetafilePage(const WorksheetPage& page)
{
    return {&page.picture, QSizeF(page.sheet), page.frame};
}

bool ExportWorksheet(const WorksheetPage& page, const QString& path, QString* error)
{
    return WriteMetafile(ToMetafilePage(page), path, error);
}

} // namespace lw
