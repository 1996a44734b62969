#pragma once

#include <QString>


namespace lw {

struct MetafilePage;
struct WorksheetPage;

// The recording as the metafile writer takes it.
MetafilePage ToMetafilePage(const WorksheetPage& page);

// Writes the recording as ".emf" or ".wmf" by the extension, in any case; any other
// extension writes nothing and gives "Speichern fehlgeschlagen wegen ungültiger
// Dateinamenserweiterung.".
bool ExportWorksheet(const WorksheetPage& page, const QString& path, QString* error);

} // namespace lw
