/*
 * Copies the crossword parts of a document's header into an editing value and back, and moves the
 * grid by one cell. CommitCrosswordEdit marks the document changed and lays it out with
 * createObjects set, on a default LayoutTarget. ShiftLosesEntries lets a caller check the edge
 * that ShiftGrid would push off before the shift drops it.
 */
#include "editors/crosswordedit.h"

#include "editors/crosswordlayout.h"

namespace lw {

namespace {

constexpr int kLast = kGitterGroesse - 1;

QString& at(GitterTabelle& g, int column, int row)
{
    // The grid is indexed column first, then row.
    return g[std::size_t(column)][std::size_t(row)];
}

} // namespace

CrosswordEdit CrosswordEditFrom(const Document& doc)
{
    const HeaderDataTyp& h = doc.Header;
    // The brace order must match the field order of CrosswordEdit.
    return {h.Gitter,          h.BeschreibungW,  h.BeschreibungS,   h.FeldHtgdCol,
            h.FeldRandCol,     h.WortAnkerCol,   h.FeldschriftCol,  h.BeschreibungCol,
            h.BeschreibungTitelCol, h.EinrueckRand};
}

void CommitCrosswordEdit(Document& doc, const CrosswordEdit& edit)
{
    HeaderDataTyp& h = doc.Header;
    h.Geaendert = true;
    h.Gitter = edit.gitter;
    h.BeschreibungW = edit.across;
    h.BeschreibungS = edit.down;
    h.FeldHtgdCol = edit.feldHtgd;
    h.FeldRandCol = edit.feldRand;
    h.WortAnkerCol = edit.wortAnker;
    h.FeldschriftCol = edit.feldschrift;
    h.BeschreibungCol = edit.beschreibung;
    h.BeschreibungTitelCol = edit.beschreibungTitel;
    h.EinrueckRand = edit.margins;
    CrosswordLayout(doc, true, LayoutTarget{});
}

bool ShiftLosesEntries(const GitterTabelle& gitter, GridShift shift)
{
    for (int i = 0; i < kGitterGroesse; ++i) {
        const auto n = std::size_t(i);
        // Up pushes off row 0, Down the last row, Left column 0, and any other value (Right) the
        // last column.
        const QString& cell = shift == GridShift::Up     ? gitter[n][0]
                              : shift == GridShift::Down ? gitter[n][kLast]
                              : shift == GridShift::Left ? gitter[0][n]
                                                         : gitter[kLast][n];
        if (!cell.isEmpty())
            return true;
    }
    return false;
}

void ShiftGrid(GitterTabelle& gitter, GridShift shift)
{
    // moved starts default-built, so every cell that nothing lands on stays empty.
    GitterTabelle moved;
    const int dx = shift == GridShift::Left ? -1 : shift == GridShift::Right ? 1 : 0;
    const int dy = shift == GridShift::Up ? -1 : shift == GridShift::Down ? 1 : 0;
    for (int column = 0; column < kGitterGroesse; ++column) {
        for (int row = 0; row < kGitterGroesse; ++row) {
            const int c = column + dx;
            const int r = row + dy;
            // Example: for Right, column 3 goes to column 4, the last column has no target and is
            // dropped, and column 0 stays empty.
            if (c >= 0 && c <= kLast && r >= 0 && r <= kLast)
                at(moved, c, r) = at(gitter, column, row);
        }
    }
    gitter = moved;
}

} // namespace lw
