/*
 * Sets the cloze table: a grid of the header's rows and columns across the body text area. Text
 * cells are set as rich-text lines, and picture cells are scaled into a box centred in their
 * column. SetClozeGrid lays the grid out without drawing at each candidate character height to
 * find the size, lays it out again while drawing, and draws the row and column lines from the row
 * tops that pass returns. Query cells are always measured, so the layout matches on every sheet
 * kind, but their content is shown only on solution sheets.
 */
#include "common/rounding.h"
#include "document/document.h"
#include "editors/clozepage.h"
#include "page/objectpainter.h"
#include "page/richtextline.h"
#include "worksheet/clozebody.h"
#include "worksheet/floatingpicture.h"
#include "worksheet/sheetcontext.h"
#include "worksheet/sheetunits.h"

#include <algorithm>
#include <QPainter>

namespace lw {

namespace {

constexpr Colour kRot = 255;

struct GridShape {
    int rows = 0;
    int columns = 0;
    int left = 0;
    int gap = 0;
    int cellWidth = 0;
    int columnX(int c) const { return left + c * (cellWidth + gap); }
};

GridShape gridShape(const SheetContext& ctx, const TextArea& area)
{
    GridShape g;
    // Rows may clamp to 0, which leaves an empty grid; columns stay at least 1 so the width
    // division below is defined.
    g.rows = std::clamp(ctx.doc.Header.LueckenTabelleZeilen, 0, kZellenZeilen);
    g.columns = std::clamp(ctx.doc.Header.LueckenTabelleSpalten, 1, kZellenSpalten);
    g.left = area.left;
    g.gap = roundHalfEven(area.width * 0.03);
    // Example: area width 1000 and 3 columns give gap 30 and cellWidth (1000 − 60) / 3 → 313, so
    // column 2 starts at left + 686.
    g.cellWidth = roundHalfEven(double(area.width - (g.columns - 1) * g.gap) / g.columns);
    return g;
}

// A picture cell's box: centred in its column, its height by the cell size, its width
// by the picture's aspect but within nine tenths of the column.
QRect pictureBox(const lueckentabellearrtyp& cell, const GridShape& g, int column, int top, int th)
{
    const QImage& bild = cell.Bild;
    const int groesse = std::clamp(cell.Groesse, 0, 1000);
    // Size 0 gives one text height, and each 11 steps add another. With th 20 and Groesse 11 the
    // height is 44 × 20 / 22 = 40. A picture of zero height gets width 0.
    int height = roundHalfEven((groesse * 2 + 22) * double(th) / 22.0);
    int width = bild.height() > 0 ? roundHalfEven(double(height) * bild.width() / bild.height()) : 0;
    const int maxWidth = roundHalfEven(g.cellWidth * 0.9);
    if (width > maxWidth) {
        width = maxWidth;
        height = bild.width() > 0 ? roundHalfEven(double(width) * bild.height() / bild.width()) : 0;
    }
    const int centre = g.columnX(column) + g.cellWidth / 2;
    return QRect(centre - width / 2, top + roundHalfEven(th * 0.5), width, height);
}

// Lays the table out (drawing when draw) at a character height; returns the row tops
// and, last, the grid's bottom.
QList<int> layGrid(SheetContext& ctx, const GridShape& g, int top, int charHeight, bool draw)
{
    const int th = ctx.fonts.th(charHeight);
    const int mode = ctx.opt.printMode();
    QList<int> tops;
    int y = top;
    for (int r = 0; r < g.rows; ++r) {
        tops.append(y);
        int bottom = y;
        for (int c = 0; c < g.columns; ++c) {
            const lueckentabellearrtyp& cell = ctx.doc.Header.Zellen[r][c];
            if (cell.Art == kZelleText || cell.Art == kZelleAbfrageText) {
                const bool query = cell.Art == kZelleAbfrageText;
                RichTextLineInput in;
                in.painter = &ctx.p;
                in.fontFamily = ctx.fonts.family();
                in.x = g.columnX(c);
                in.rightEdge = g.columnX(c) + g.cellWidth;
                in.fontHeight = charHeight;
                in.y = y;
                in.minLuecke = ctx.doc.Header.MinLuecke;
                in.boxSizeIndex = ctx.opt.boxSize;
                in.colour = query ? kRot : 0;
                in.mode = query ? RichTextMode::Plain : RichTextMode(mode);
                // Query text is still measured on non-solution sheets, so the rows keep their
                // height and only the text is hidden.
                in.measureOnly = !draw || (query && !ctx.solution);
                // Far below the page, so lines are not cut off while the table is measured at
                // large sizes.
                in.stopBelow = ctx.H * 4;
                int cellBottom = y;
                for (const QString& line : ClozeLines(cell.Text)) {
                    in.text = line;
                    in.y = cellBottom;
                    cellBottom = DrawRichTextLine(in);
                }
                bottom = std::max(bottom, cellBottom);
                continue;
            }
            const QRect box = pictureBox(cell, g, c, y, th);
            // Picture cells count toward the row height even when not shown, for the same reason
            // as query text.
            bottom = std::max(bottom, box.bottom() + 1);
            if (!draw)
                continue;
            const bool show = (cell.Art == kZelleFixesBild && ctx.full) ||
                              (cell.Art == kZelleAbfrageBild && ctx.solution);
            if (show)
                ctx.picture(box, cell.Bild);
            if (cell.Art == kZelleAbfrageBild && ctx.full) {
                const int centre = g.columnX(c) + g.cellWidth / 2;
                const int half = roundHalfEven(g.cellWidth * 0.45);
                const int lineY = box.bottom() + 1 + roundHalfEven(th * 0.25);
                ctx.line(centre - half, lineY, centre + half, lineY);
            }
        }
        y = bottom + roundHalfEven(th * 0.5);
    }
    // tops holds one entry per row plus the grid's bottom, so the last entry is what the size
    // search compares.
    tops.append(y);
    return tops;
}

void drawGridLines(SheetContext& ctx, const GridShape& g, const QList<int>& tops, int top)
{
    if (ctx.doc.Header.LueckenTabelleLinie == 0 || !ctx.full || tops.size() < 2)
        return;
    const TextArea area = BodyTextArea(ctx);
    const int left = ctx.opt.margins ? area.left : 0;
    const int right = ctx.opt.margins ? area.left + area.width : ctx.W;
    ctx.p.save();
    ctx.p.setPen(ToQColor(ctx.doc.Header.LueckenTabelleLinieCol));
    // Only the lines between rows are drawn; the first top and the grid bottom are skipped.
    for (qsizetype r = 1; r + 1 < tops.size(); ++r)
        ctx.line(left, tops.at(r), right, tops.at(r));
    for (int c = 1; c < g.columns; ++c) {
        // Column lines run through the middle of each gap, from the grid top to its bottom.
        const int x = g.columnX(c) - g.gap / 2;
        ctx.line(x, top, x, tops.last());
    }
    ctx.p.restore();
}

} // namespace

int SetClozeGrid(SheetContext& ctx, const TextBand& band)
{
    const GridShape g = gridShape(ctx, BodyTextArea(ctx));
    const double size =
        SearchFontSize(StartFontSize(ctx.opt.fontAdjust), band.limit, [&](int charHeight) {
            return layGrid(ctx, g, band.top, charHeight, false).last();
        });
    const QList<int> tops = layGrid(ctx, g, band.top, CharHeightOfSize(size), true);
    drawGridLines(ctx, g, tops, band.top);
    return tops.last();
}

} // namespace lw
