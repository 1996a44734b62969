#pragma once

namespace lw {

struct SheetContext;

// The bodies of the sheet by document type; each starts at ctx.y and draws or only
// measures as the sheet kind asks.
void PlacePictureBody(SheetContext& ctx);  // free assignment, cross-assignment, crossword
void PlaceClozeBody(SheetContext& ctx);    // the cloze family
void PlaceClusterBody(SheetContext& ctx);  // cluster exercises
void PlaceQuestionBody(SheetContext& ctx); // single questions
void PlaceChoiceBody(SheetContext& ctx);   // multiple choice

} // namespace lw
