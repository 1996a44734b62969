#pragma once

#include "document/documentlayout.h"

#include <QString>

namespace lw {

class Messages;
class ProgressReporter;

// "Bitte zuerst den Beschriftungseditor schließen."
extern const QString kBeschriftungseditorSchliessen;
// The first text of the progress window while a folder is scaled.
extern const QString kSkalierenStartText;
// The question before every document of folder is scaled and written back.
QString ScaleFolderQuestion(const QString& folder);
// The progress text for document n of count.
QString ScaleStepText(int n, int count);

// Reads every document of folder, scales its pictures and writes it back to the same
// file, whether or not a picture changed. A document that cannot be read is skipped
// after the reader's message; a write-protected one, or one whose writing fails, is
// reported and the loop goes on. count is the figure the progress texts count towards.
// Returns the number of documents written.
int ScalePicturesInFolder(const QString& folder, int count, Messages& messages,
                          ProgressReporter& progress, DocumentLayout layout);

} // namespace lw
