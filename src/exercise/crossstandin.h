#pragma once

namespace lw {

class Document;
struct ObjDataTyp;

// Three-column cross-assignments: the visible middle element ends two pairings, the
// first (with the left element) itself and the second (with the right element) through
// its hidden twin, which is never drawn and so never clicked. These give the twin
// where a click on the middle element means the second pairing.

// The hidden twin of a visible middle element; -1 for any other object.
int CrossTwinOf(const Document& doc, int object);

// The element a click on `clicked` stands for while `selected` is chosen (-1: none):
// the middle element's twin when the other end belongs to the second pairing, or when
// the first pairing is done and the second is still in play.
int CrossStandIn(const Document& doc, int clicked, int selected);

// Whether a click on the object still does something: it is in play itself, or it is
// a middle element whose twin is.
bool CrossElementInPlay(const Document& doc, const ObjDataTyp& obj);

} // namespace lw
