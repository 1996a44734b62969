#pragma once

#include "document/document.h"

#include <limits>
#include <QString>

class QPainter;

namespace lw {

enum class RichTextMode : int {
    Measure = -1,          // draws nothing
    Plain = 0,             // "<<" and ">>" are ordinary text
    Worksheet = 1,         // gaps become write-in lines
    WorksheetOverlay = 2,  // only the solutions of the gaps, in red
    WorksheetSolution = 3, // write-in lines with the solutions in red
    Page = 99,             // gaps become kind-3 objects of the document
};

// The gap objects of one layout pass of the page. Lines of the same pass share one
// cursor, so each gap takes the kind-3 object after the one the previous gap took;
// a new pass starts again at -1.
struct GapObjectCursor {
    Document& document;
    int lastUsed = -1; // index into document.Objektliste
};

// One source line of flowing text and where and how to set it.
struct RichTextLineInput {
    // Drawing surface; may be null when measuring. The painter's state is left as it was.
    QPainter* painter = nullptr;
    QString fontFamily = QStringLiteral("Arial"); // the document font
    // Right limit of the text; also the page width for gap positions and the base of
    // the position tag.
    int rightEdge = 0;
    int rightMargin = 0; // taken off the right edge for wrapping
    bool measureOnly = false;
    Colour colour = 0;
    RichTextMode mode = RichTextMode::Plain;
    // Character height in pixels; callers that work it out negative may pass it so.
    int fontHeight = 0;
    int fontSize = 0; // point size, used when fontHeight is 0
    QString text;     // one source line, without line breaks
    int y = 0;        // top of the line
    int x = 0;        // left start of every line this source line wraps into
    // Lines that would start below this y are not set: the renderer stops there and
    // returns that y. Keeps a text far longer than its page from costing more than it.
    int stopBelow = std::numeric_limits<int>::max();

    // Page mode only.
    int pageHeight = 0;
    bool createObjects = false; // false: only move the objects the cursor finds
    GapObjectCursor* gapObjects = nullptr;
    // Whether the "Texte und Bilder" layer is shown and whether an exercise runs: with
    // the layer off the page text is hidden, unless an exercise runs.
    bool textLayerShown = true;
    bool exerciseRuns = false;

    // Gap modes.
    int minLuecke = 3;    // the document's minimum gap width in characters
    int boxSizeIndex = 5; // worksheet box size 0..15 (50 % .. 200 %); 5 is 100 %
};

// Sets one source line, wrapping it at the right limit, and returns the y at which the
// next source line starts. Measuring (mode Measure or measureOnly) returns the same y
// as drawing and draws nothing. In page mode the gaps create (when asked to and not
// measuring) or move the document's kind-3 objects.
int DrawRichTextLine(const RichTextLineInput& input);

} // namespace lw
