#pragma once

#include <QString>

class QIODevice;

namespace lw {

class Document;
class Messages;

// Writes doc in the current format. The old file survives any failure; a failure is
// reported with the general write-failure message. On success Dateiname becomes path
// and Geaendert is cleared.
bool WriteDocument(Document& doc, const QString& path, Messages& messages);

// The bytes of the document file, written to an open device; false when any write
// failed. WriteDocument is this plus safe file replacement and messages.
bool WriteDocumentTo(const Document& doc, QIODevice& device);

} // namespace lw
