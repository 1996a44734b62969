/*
 * Moves a cloze between the Document's header and the editor's ClozeEdit snapshot, in both
 * directions. ClozeEditFrom copies the header fields and every cell's picture-panel settings out.
 * CommitClozeEdit drops the generated objects and rewrites the header, and storeCells resets every
 * cell before filling the shown part of a grid. It then settles the subtype from the wrong words
 * and lets ClozeLayout create fresh objects. The subtype decides which texts travel: running text
 * and wrong words only for subtypes other than the tabular one, and cell contents only for the
 * tabular one.
 */
#include "editors/clozecommit.h"

#include "editors/clozelayout.h"

#include <algorithm>

namespace lw {

namespace {

// Every kind value from kZelleFixesBild to kZelleBildLink, both ends included, counts as a picture
// here.
bool isPictureKind(qint32 art)
{
    return art >= kZelleFixesBild && art <= kZelleBildLink;
}

bool hasWrongWords(qint32 subtype)
{
    return subtype == kUnterTypLueckentextFalschwoerter || subtype == kUnterTypCTestFalschwoerter;
}

// The first pass turns all kZellenZeilen x kZellenSpalten cells into empty text cells that keep
// their panel settings from edit.config. This way cells outside the shown grid, or in a non-grid
// document, carry no stale text or picture.
void storeCells(HeaderDataTyp& h, const ClozeEdit& edit)
{
    for (int r = 0; r < kZellenZeilen; ++r) {
        for (int c = 0; c < kZellenSpalten; ++c) {
            lueckentabellearrtyp& cell = h.Zellen[r][c];
            const ClozeCellConfig& config = edit.config[r][c];
            cell.Text.clear();
            cell.Bild = QImage();
            cell.Art = kZelleText;
            cell.BildKenn = config.BildKenn;
            cell.Groesse = config.Groesse;
            cell.BildkarteAnpassen = config.BildkarteAnpassen;
            cell.Datei = config.Datei;
            cell.InUebung = config.InUebung;
        }
    }
    if (edit.subtype != kUnterTypTabellarisch)
        return;
    // The clamps keep indexing inside the arrays: rows -1 gives no rows, and rows above
    // kZellenZeilen stop at the last array row.
    const int rows = std::clamp(edit.rows, 0, kZellenZeilen);
    const int columns = std::clamp(edit.columns, 0, kZellenSpalten);
    for (int r = 0; r < rows; ++r) {
        bool filled = false;
        for (int c = 0; c < columns; ++c) {
            lueckentabellearrtyp& cell = h.Zellen[r][c];
            const ClozeCellEdit& shown = edit.cells[r][c];
            cell.Text = shown.text;
            cell.Art = shown.art;
            // A picture kind without an image falls back to an empty text cell. Otherwise the
            // header gets its own detached copy of the editor's image.
            if (isPictureKind(cell.Art)) {
                if (shown.bild.isNull()) {
                    cell.Art = kZelleText;
                    cell.Text.clear();
                } else {
                    cell.Bild = shown.bild.copy();
                }
            }
            filled = filled || !cell.Text.isEmpty() || !cell.Bild.isNull();
        }
        // ClozeGridLayout skips text cells with empty text, so without this blank an empty row
        // would have no laid-out cell. The columns check keeps a zero-column grid untouched.
        if (!filled && columns > 0) {
            h.Zellen[r][0].Text = QStringLiteral(" ");
            h.Zellen[r][0].Art = kZelleText;
        }
    }
}

} // namespace

ClozeEdit ClozeEditFrom(const Document& doc)
{
    const HeaderDataTyp& h = doc.Header;
    ClozeEdit edit;
    edit.subtype = h.DokUnterTyp;
    if (h.LueckenTabelleZeilen > 0)
        edit.rows = std::min(h.LueckenTabelleZeilen, kZellenZeilen);
    if (h.LueckenTabelleSpalten > 0)
        edit.columns = std::min(h.LueckenTabelleSpalten, kZellenSpalten);
    edit.lines = h.LueckenTabelleLinie != 0;
    edit.lineColour = h.LueckenTabelleLinieCol;
    if (edit.subtype != kUnterTypTabellarisch) {
        edit.text = h.Lueckentext;
        if (hasWrongWords(edit.subtype))
            edit.wrongWords = h.Fragentext;
    }
    edit.minLuecke = h.MinLuecke;
    edit.textCol = h.TextCol;
    edit.lueckentextCol = h.LueckentextCol;
    edit.margins = h.EinrueckRand;
    for (int r = 0; r < kZellenZeilen; ++r) {
        for (int c = 0; c < kZellenSpalten; ++c) {
            const lueckentabellearrtyp& cell = h.Zellen[r][c];
            if (edit.subtype == kUnterTypTabellarisch)
                edit.cells[r][c] = {cell.Text, cell.Art, cell.Bild};
            // The panel settings are copied for every cell, also in a running-text document, so a
            // commit can write them all back.
            edit.config[r][c] = {cell.BildKenn, cell.Datei, cell.Groesse, cell.BildkarteAnpassen,
                                 cell.InUebung};
        }
    }
    return edit;
}

void CommitClozeEdit(Document& doc, const ClozeEdit& edit)
{
    // Only objects of kinds at or above kTypErsterGenerierter go; the layout below recreates them.
    doc.Objektliste.removeIf([](const ObjDataTyp& o) { return o.Typ >= kTypErsterGenerierter; });
    HeaderDataTyp& h = doc.Header;
    h.Geaendert = true;
    h.DokTyp = kDokTypLueckentext;
    h.DokUnterTyp = edit.subtype;
    h.LueckenTabelleZeilen = edit.rows;
    h.LueckenTabelleSpalten = edit.columns;
    h.LueckenTabelleLinie = edit.lines ? 1 : 0;
    h.LueckenTabelleLinieCol = edit.lineColour;
    // Cleared before the subtype test, so a tabular document ends up with no running text.
    h.Lueckentext.clear();
    storeCells(h, edit);

    if (edit.subtype != kUnterTypTabellarisch) {
        h.Lueckentext = edit.text;
        // Whitespace-only wrong words count as none. For example, kUnterTypLueckentext with
        // "Haus\n" becomes kUnterTypLueckentextFalschwoerter and stores "Haus\n". A subtype that
        // already has wrong words keeps it even when the list is blank.
        const bool words = !edit.wrongWords.trimmed().isEmpty();
        if (words && edit.subtype == kUnterTypLueckentext)
            h.DokUnterTyp = kUnterTypLueckentextFalschwoerter;
        else if (words && edit.subtype == kUnterTypCTest)
            h.DokUnterTyp = kUnterTypCTestFalschwoerter;
        if (hasWrongWords(h.DokUnterTyp))
            h.Fragentext = edit.wrongWords;
    }
    h.MinLuecke = edit.minLuecke;
    h.TextCol = edit.textCol;
    h.LueckentextCol = edit.lueckentextCol;
    h.EinrueckRand = edit.margins;
    // This catches tabular documents and subtypes without wrong words, which both lose any old
    // wrong-word list.
    if (!hasWrongWords(h.DokUnterTyp))
        h.Fragentext.clear();
    ClozeLayout(doc, true, LayoutTarget{});
}

} // namespace lw
