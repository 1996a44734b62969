#pragma once

#include "document/documentlayout.h"

namespace lw {

class Document;

// Wrong words beyond this many are left out; no exercise offers more.
constexpr int kMaxFalschwoerter = 10000;

// The layout of cloze documents (DokTyp 1): the running text of subtypes 0, 2, 3, 4 or
// the grid of subtype 1. With createObjects it rebuilds the gap objects (and the wrong
// words or the cell objects); without, it moves them to where this page puts them. The
// final text height goes to TextHoehe. Does nothing for other document types.
void ClozeLayout(Document& doc, bool createObjects, const LayoutTarget& target);

// Running text: wraps the cloze text within the margins, shrinking the font until it
// fits, and makes each gap a covered kind-3 object at the bottom centre of the gap.
void ClozeTextLayout(Document& doc, bool createObjects, const LayoutTarget& target);

} // namespace lw
