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

// Reads the document file at path (from byte startOffset on and at most length bytes,
// for documents embedded in a series package, so that a damaged one cannot read into
// its neighbour; a negative length reads to the end) into doc. Reports every failure through messages; on a read
// failure doc is closed to the empty state. With takeFolder the file's folder becomes
// the current folder (through host).
bool ReadDocument(Document& doc, const QString& path, bool takeFolder, qint64 startOffset,
                  Messages& messages, DocumentHost& host, qint64 length = -1);

// Reads only the leading header fields (magic through DokTyp) for the topic menu:
// no version check, no messages, and no read past the header. magic, when given,
// receives the file's first string.
bool ReadHeader(const QString& path, HeaderDataTyp& header, QByteArray* magic = nullptr);
// The same for a document embedded at offset, at most length bytes long (negative: to the
// end of the file).
bool ReadHeaderAt(const QString& path, qint64 offset, qint64 length, HeaderDataTyp& header,
                  QByteArray* magic = nullptr);

} // namespace lw
