#pragma once

#include "document/document.h"

namespace lw {

// Everything the crossword editor changes of a Document.
struct CrosswordEdit {
    GitterTabelle gitter; // [column][row]
    Beschreibungen across;
    Beschreibungen down;
    Colour feldHtgd = 0xF0F0F0;
    Colour feldRand = 0x606060;
    Colour wortAnker = 0;
    Colour feldschrift = 0xFF0000;
    Colour beschreibung = 0x606060;
    Colour beschreibungTitel = 0xC0;
    RandTyp margins;
};

CrosswordEdit CrosswordEditFrom(const Document& doc);

// The editor's OK: grid, clues and colours stored, the Document laid out with new fields.
void CommitCrosswordEdit(Document& doc, const CrosswordEdit& edit);

enum class GridShift { Up, Down, Left, Right };

// Whether the row or column that a shift pushes off the grid holds an entry.
bool ShiftLosesEntries(const GitterTabelle& gitter, GridShift shift);
// Moves every cell by one place; what falls off is lost, the new row or column is empty.
void ShiftGrid(GitterTabelle& gitter, GridShift shift);

} // namespace lw
