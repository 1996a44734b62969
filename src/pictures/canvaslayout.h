#pragma once

#include "document/documentlayout.h"

namespace lw {

class Document;
struct RandTyp;

// The margins (RandErw) that put the base picture into its page: the page ratio, the
// picture's share of the page and its place (Anordnung), for a base picture of w × h
// pixels. Inputs that only a damaged file holds (a ratio or a size of 0 or less, an
// empty picture) fall back to the picture's own ratio and a size of 100, so the margins
// are always finite and never negative.
RandTyp CanvasMargins(const Document& doc);

// Works RandErw out anew. With transform, the authored objects keep their places on the
// picture; without, they keep their fractions of the page and move with it. Then the
// type layouts lay the document out anew (layout may be null) and the Document counts
// as changed; redrawing is the caller's.
void LayoutCanvas(Document& doc, bool transform, DocumentLayout layout);

} // namespace lw
