#pragma once

#include <functional>
#include <QString>

namespace lw {

class Document;
class DocumentHost;
class Messages;
class ProgressReporter;

// Goes through the document files ("*.lwd") directly in folder, by name: regular files
// only, so a pipe named like a document cannot block the loop, hidden ones included.
// Before file n (from 1) the progress window shows stepText(n). Each file is read into
// scratch (its folder is not taken) through host; one that cannot be read is skipped
// after the reader's message. work then gets the Document and the file's path. Returns
// how often work returned true.
int ForEachFolderDocument(const QString& folder, Document& scratch, DocumentHost& host,
                          Messages& messages, ProgressReporter& progress,
                          const std::function<QString(int n)>& stepText,
                          const std::function<bool(Document&, const QString& path)>& work);

} // namespace lw
