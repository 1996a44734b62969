#include "layouts.h"

#include "document/document.h"

namespace lw {

void RunDocumentLayout(Document& doc, bool createObjects)
{
    // Free assignment (0) and single questions (2) keep the objects as authored.
    // The layouts of the cloze family, multiple choice, cluster, cross-assignment
    // and crossword documents register here as they are built.
    (void)doc;
    (void)createObjects;
}

} // namespace lw
