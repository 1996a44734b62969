#pragma once

#include "document/documentlayout.h"

namespace lw {

class Document;

// The one entry to the layouts of the special document types: each type's layout
// does nothing for other types. With createObjects it deletes and rebuilds the
// type's generated objects; without, it only places them for the target's page and
// draws the type's fixed parts (running text, grid lines) with the target's painter.
void RunDocumentLayout(Document& doc, bool createObjects, const LayoutTarget& target);

} // namespace lw
