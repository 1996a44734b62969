/*
 * Moves the values of the cluster and cross-assignment editors between a Document's header and a
 * TableEdit. TableEditFrom copies the header and every cell out. The two commits remove the
 * generated objects, write the edit back through storeTable and then run the matching layout with
 * object creation. MakeRowConsistent keeps the cell kinds of one row to a single nature while the
 * editor changes them.
 */
#include "editors/tablecommit.h"

#include "editors/clusterlayout.h"
#include "editors/crosslayout.h"

#include <algorithm>

namespace lw {

namespace {

bool isPicture(qint32 art)
{
    return art == kZelleStatBild || art == kZelleFrageBild;
}

bool isQuery(qint32 art)
{
    return art == kZelleFrageText || art == kZelleFrageBild;
}

void setAllKinds(Document& doc, qint32 art)
{
    for (auto& row : doc.Header.Zellen)
        for (lueckentabellearrtyp& cell : row)
            cell.Art = art;
}

// The common part of both OKs: the header fields and the cells.
void storeTable(Document& doc, const TableEdit& edit, qint32 dokTyp, int columns)
{
    doc.Objektliste.removeIf([](const ObjDataTyp& o) { return o.Typ >= kTypErsterGenerierter; });
    HeaderDataTyp& h = doc.Header;
    h.Geaendert = true;
    h.DokTyp = dokTyp;
    h.DokUnterTyp = 0;
    // At least one row, at most kZellenZeilen.
    h.LueckenTabelleZeilen = std::clamp(edit.rows, 1, kZellenZeilen);
    h.LueckenTabelleSpalten = columns;
    h.LueckenTabelleLinieCol = edit.lineColour;
    h.TextCol = edit.textCol;
    h.EinrueckRand = edit.margins;
    h.Lueckentext.clear();
    h.Fragentext.clear();
    // Every cell of the full grid is reset and takes BildKenn, Groesse and BildkarteAnpassen from
    // its config, while its other fields start from defaults; cells outside the shown rows and
    // columns end as text-free "Abfrage-Text" cells.
    for (int r = 0; r < kZellenZeilen; ++r) {
        for (int c = 0; c < kZellenSpalten; ++c) {
            lueckentabellearrtyp& cell = h.Zellen[r][c];
            const ClozeCellConfig& config = edit.config[r][c];
            cell = lueckentabellearrtyp{};
            cell.Art = kZelleFrageText;
            cell.BildKenn = config.BildKenn;
            cell.Groesse = config.Groesse;
            cell.BildkarteAnpassen = config.BildkarteAnpassen;
            if (r >= h.LueckenTabelleZeilen || c >= columns)
                continue;
            const ClozeCellEdit& shown = edit.cells[r][c];
            cell.Text = shown.text;
            // A kind out of range is clamped to the first or last cell kind.
            cell.Art = std::clamp(shown.art, kZelleStatText, kZelleFrageBild);
            if (!isPicture(cell.Art))
                continue;
            // A picture kind without a picture falls back to an empty static text.
            if (shown.bild.isNull()) {
                cell.Art = kZelleStatText;
                cell.Text.clear();
            } else {
                cell.Bild = shown.bild.copy();
            }
        }
    }
}

} // namespace

TableEdit TableEditFrom(const Document& doc)
{
    const HeaderDataTyp& h = doc.Header;
    TableEdit edit;
    // Counts of 0 or less keep the TableEdit defaults of 5 rows and 2 columns.
    if (h.LueckenTabelleZeilen > 0)
        edit.rows = std::min(h.LueckenTabelleZeilen, kZellenZeilen);
    if (h.DokTyp == kDokTypUeberKreuz)
        edit.columns = CrossColumns(h.LueckenTabelleSpalten);
    else if (h.LueckenTabelleSpalten > 0)
        edit.columns = std::min(h.LueckenTabelleSpalten, kZellenSpalten);
    edit.lines = h.LueckenTabelleLinie != 0;
    edit.lineColour = h.LueckenTabelleLinieCol;
    edit.textCol = h.TextCol;
    edit.margins = h.EinrueckRand;
    edit.columnBackgrounds = h.SpaltenHtgd;
    for (int r = 0; r < kZellenZeilen; ++r) {
        for (int c = 0; c < kZellenSpalten; ++c) {
            const lueckentabellearrtyp& cell = h.Zellen[r][c];
            edit.cells[r][c] = {cell.Text, cell.Art, cell.Bild};
            edit.config[r][c] = {cell.BildKenn, cell.Datei, cell.Groesse, cell.BildkarteAnpassen,
                                 cell.InUebung};
        }
    }
    return edit;
}

void PrepareNewCluster(Document& doc)
{
    setAllKinds(doc, kZelleFrageText);
}

void PrepareNewCrossAssignment(Document& doc)
{
    setAllKinds(doc, kZelleFrageText);
    // Line colour 0 is black, the colour of the connectors.
    doc.Header.LueckenTabelleLinieCol = 0;
    doc.Header.ABAufgabe = kKreuzABAufgabe;
}

void CommitClusterEdit(Document& doc, const TableEdit& edit)
{
    // Clusters take 2 to 5 columns. The line switch and column backgrounds are stored only here;
    // the cross commit leaves them as they were.
    storeTable(doc, edit, kDokTypCluster, std::clamp(edit.columns, 2, 5));
    doc.Header.LueckenTabelleLinie = edit.lines ? 1 : 0;
    doc.Header.SpaltenHtgd = edit.columnBackgrounds;
    ClusterLayout(doc, true, LayoutTarget{});
}

void CommitCrossEdit(Document& doc, const TableEdit& edit)
{
    storeTable(doc, edit, kDokTypUeberKreuz, CrossColumns(edit.columns));
    CrossLayout(doc, true, LayoutTarget{});
}

void MakeRowConsistent(std::array<qint32, kZellenSpalten>& kinds, int changed, int columns)
{
    const int shown = std::clamp(columns, 0, kZellenSpalten);
    // A changed index outside the shown columns changes nothing.
    if (changed < 0 || changed >= shown)
        return;
    const bool query = isQuery(kinds[std::size_t(changed)]);
    // Trace: kinds {Stat. Text, Abfrage-Bild, Stat. Bild}, changed 0: the row turns static, so the
    // query picture becomes kZelleStatBild and the others stay.
    for (int c = 0; c < shown; ++c) {
        qint32& art = kinds[std::size_t(c)];
        if (c == changed || isQuery(art) == query)
            continue;
        const bool picture = isPicture(art);
        art = query ? (picture ? kZelleFrageBild : kZelleFrageText)
                    : (picture ? kZelleStatBild : kZelleStatText);
    }
}

} // namespace lw
