#include "layouts.h"

#include "document/document.h"
#include "singlequestionlayout.h"

namespace lw {

void RunDocumentLayout(Document& doc, bool createObjects)
{
    // Free assignment (0) keeps the objects as authored. The layouts of the cloze
    // family, multiple choice, cluster, cross-assignment and crossword documents
    // register here as they are built.
    if (doc.Header.DokTyp == kDokTypEinzelfragen)
        SingleQuestionLayout(doc, createObjects);
}

} // namespace lw
