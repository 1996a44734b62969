#pragma once

namespace lw {

class Document;

// The one entry to the layouts of the special document types. The layouts live above
// the document and the page engine, so reading a document and composing a page get it
// handed in by whoever owns them; without one, documents keep their objects as stored.
using DocumentLayout = void (*)(Document& doc, bool createObjects);

} // namespace lw
