#pragma once

#include <QByteArray>
#include <QString>

namespace lw {

class Document;
class DocumentHost;
class Messages;
struct HeaderDataTyp;

// The current format: written by WriteDocument, the newest that ReadDocument accepts.
inline constexpr char kDokumentMagic[] = "LWD-2.21";

// Reads the document file at path (from byte startOffset on, for documents embedded
// in a series package) into doc. Reports every failure through messages; on a read
// failure doc is closed to the empty state. With takeFolder the file's folder becomes
// the current folder (through host).
bool ReadDocument(Document& doc, const QString& path, bool takeFolder, qint64 startOffset,
                  Messages& messages, DocumentHost& host);

// Reads only the leading header fields (magic through DokTyp) for the topic menu:
// no version check, no messages, and no read past the header. magic, when given,
// receives the file's first string.
bool ReadHeader(const QString& path, HeaderDataTyp& header, QByteArray* magic = nullptr);

} // namespace lw
