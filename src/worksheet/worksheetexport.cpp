#include "worksheet/worksheetexport.h"

#include "worksheet/metafile/metafilewriter.h"
#include "worksheet/worksheetpage.h"

#include <QMimeData>

namespace lw {

MetafilePage ToMetafilePage(const WorksheetPage& page)
{
    return {&page.picture, QSizeF(page.sheet), page.frame};
}

bool ExportWorksheet(const WorksheetPage& page, const QString& path, QString* error)
{
    return WriteMetafile(ToMetafilePage(page), path, error);
}

QMimeData* WorksheetMimeData(const WorksheetPage& page)
{
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/x-emf"), EncodeEmf(ToMetafilePage(page)));
    data->setImageData(PagePreview(page));
    return data;
}

} // namespace lw
