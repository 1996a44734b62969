#pragma once

namespace lw {

class Document;

// The one entry to the layouts of the special document types: each type's layout
// does nothing for other types. With createObjects it deletes and rebuilds the
// type's generated objects; without, it only places them for the current page.
void RunDocumentLayout(Document& doc, bool createObjects);

} // namespace lw
