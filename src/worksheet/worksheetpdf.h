#pragma once

#include <QString>

namespace lw {

class Document;
struct WorksheetExtras;
struct WorksheetOptions;

// Writes the sheet the options ask for as one A4 page, or with withSolution the
// worksheet and then its complete solution sheet as two pages. The file is replaced
// only once the whole PDF is written.
bool WriteWorksheetPdf(Document& doc, const WorksheetOptions& options,
                       const WorksheetExtras& extras, const QString& path, bool withSolution,
                       QString* error = nullptr);

} // namespace lw
