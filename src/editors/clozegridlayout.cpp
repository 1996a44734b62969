/*
 * Lays out a tabular cloze. ClozeGridGeometryFor derives the columns, gap and row pitch from the
 * page and margins, and ClozeCellHeight sizes the non-text cells. ClozeGridLayout drives runPass
 * in two modes, both sharing one GridPass. The runs inside FitClozeFontHeight's callback only
 * measure with a trial font height and report the grid's bottom. The final run draws the text
 * cells, takes cell objects through CellObjects and gap objects through a GapObjectCursor. Grid
 * lines are drawn last, at the row tops that final run returns.
 */
#include "editors/clozegridlayout.h"

#include "common/rounding.h"
#include "document/document.h"
#include "editors/clozepage.h"
#include "page/objectpainter.h"
#include "page/viewstate.h"

#include <algorithm>
#include <limits>
#include <QPainter>

namespace lw {

namespace {

constexpr double kGapPart = 0.03;
constexpr double kQueryTextPart = 0.75;      // of the row pitch
constexpr double kQueryTextTop = 0.015;      // of the page height
constexpr double kQueryTextShorter = 0.03;   // of the page height
constexpr double kPictureTop = 0.0035;       // of the page height
constexpr double kBoxPart = 0.95;            // of the cell width
constexpr double kPictureLine = 1.115;       // a picture's line at the reference width
constexpr double kPictureRoom = 0.028;       // of the page height
constexpr qint32 kTAusrMitte = 1;

bool isCellObject(qint32 typ)
{
    // The cell object kinds are taken to be the whole range
    // kTypZelleFixesBild..kTypZelleAbfrageText.
    return typ >= kTypZelleFixesBild && typ <= kTypZelleAbfrageText;
}

// Walks the cell objects of a pass: creates them, or takes the next one in list order.
class CellObjects {
public:
    CellObjects(Document& doc, bool create)
        : m_doc(doc)
        , m_create(create)
    {}

    // In create mode each call appends a fresh object with a zero position. Otherwise it hands out
    // the next cell object after the last one in list order, whatever typ is asked. Reuse
    // therefore relies on the objects lying in the order the pass visits the cells. Once
    // exhausted, it keeps returning null.
    ObjDataTyp* next(qint32 typ)
    {
        if (m_create) {
            const int index = m_doc.AddObject(typ, kEbeneTexteBilder, QString(), 0, 0.0, 0.0, 0.0,
                                              0.0, -1);
            return &m_doc.Objektliste[index];
        }
        auto& objects = m_doc.Objektliste;
        for (int i = m_last + 1; i < objects.size(); ++i) {
            if (isCellObject(objects[i].Typ)) {
                m_last = i;
                return &objects[i];
            }
        }
        m_last = int(objects.size());
        return nullptr;
    }

private:
    Document& m_doc;
    bool m_create;
    int m_last = -1;
};

// Shared by all runs of one layout: the fit runs use final false and stop below the bottom margin,
// the last run uses final true.
struct GridPass {
    Document& doc;
    const LayoutTarget& target;
    const ClozePage& page;
    const ClozeGridGeometry& grid;
    int fontHeight = 0;
    bool final = false; // draws and places; else only measures
    bool create = false;
    int stopBelow = 0;
};

// Positions are stored as fractions of the page, with x at the cell's centre. When objects are
// reused, only position and size are refreshed; contents are written only at creation.
void placeCell(ObjDataTyp& o, const lueckentabellearrtyp& cell, qint32 art, double x, double y,
               const GridPass& pass)
{
    const double w = pass.page.width;
    const double h = pass.page.height;
    o.Ebene = kEbeneTexteBilder;
    o.KAusr = kSeiteUnten;
    o.Sx = o.Kx = x / w;
    o.Sy = o.Ky = y / h;
    o.MaxBreite = kBoxPart * pass.grid.cellWidth / w;
    if (art == kZelleAbfrageText) {
        // For example, with rowPitch 200 and page height 1000: (0.75*200 - 0.03*1000) / 1000 =
        // 0.12.
        o.MaxHoehe = (kQueryTextPart * pass.grid.rowPitch - kQueryTextShorter * h) / h;
        if (pass.create) {
            o.Text = cell.Text;
            o.TAusr = kTAusrMitte;
        }
        return;
    }
    if (!pass.create)
        return;
    o.Bild = cell.Bild;
    o.BildKenn = cell.BildKenn;
    o.Fsize = cell.Groesse;
    o.BildkarteAnpassen = cell.BildkarteAnpassen;
    if (art == kZelleBildLink) {
        o.Text = cell.Datei;
        o.PunktInUebung = cell.InUebung;
    }
}

// One pass over the shown cells; gives the top of each row and then the grid's bottom.
QList<int> runPass(const GridPass& pass, GapObjectCursor* cursor)
{
    const ClozeGridGeometry& grid = pass.grid;
    const QSize pageSize(pass.page.width, pass.page.height);
    CellObjects cells(pass.doc, pass.create);
    QList<int> tops;
    int y = grid.top;
    for (int r = 0; r < grid.rows; ++r) {
        tops.append(y);
        int rowHeight = 0;
        for (int c = 0; c < grid.columns; ++c) {
            const lueckentabellearrtyp& cell = pass.doc.Header.Zellen[r][c];
            const int x = grid.cellX(c);
            // A text cell's height is the bottom DrawClozeLines reports minus the row top. The row
            // takes the tallest of its cells.
            if (cell.Art == kZelleText) {
                if (cell.Text.isEmpty())
                    continue;
                RichTextLineInput in = ClozeLineInput(pass.doc, pass.target, pass.page.width,
                                                      pass.page.height, pass.fontHeight);
                in.measureOnly = !pass.final;
                in.x = x;
                in.rightMargin = pass.page.width - (x + grid.cellWidth);
                in.stopBelow = pass.stopBelow;
                in.createObjects = pass.create;
                // Gap objects are placed only in the final run; measuring runs leave the list
                // alone.
                in.gapObjects = pass.final ? cursor : nullptr;
                rowHeight = std::max(rowHeight, DrawClozeLines(ClozeLines(cell.Text), in, y) - y);
                continue;
            }
            const int height = ClozeCellHeight(cell.Art, cell.Groesse, grid, pageSize);
            if (height == 0)
                continue;
            rowHeight = std::max(rowHeight, height);
            if (!pass.final)
                continue;
            // Maps a cell kind to its object kind by the same offset, so both kind ranges must
            // keep the same order.
            const qint32 typ = kTypZelleFixesBild - kZelleFixesBild + cell.Art;
            ObjDataTyp* o = cells.next(typ);
            if (!o)
                continue;
            const double top = cell.Art == kZelleAbfrageText ? kQueryTextTop : kPictureTop;
            placeCell(*o, cell, cell.Art, x + grid.cellWidth / 2.0,
                      y + top * pass.page.height, pass);
        }
        // Capped at INT_MAX/2 so adding row heights under a huge trial font cannot overflow int.
        y = int(std::min<qint64>(qint64(y) + rowHeight, std::numeric_limits<int>::max() / 2));
    }
    tops.append(y);
    return tops;
}

// Horizontal lines go at the tops of rows 1 and on, between the side margins. Vertical lines run
// down the middle of each column gap, from the grid top to its bottom. Antialiasing is off only
// inside save/restore.
void drawGridLines(QPainter& p, const Document& doc, const ClozePage& page,
                   const ClozeGridGeometry& grid, const QList<int>& tops)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(ToQColor(doc.Header.LueckenTabelleLinieCol), 1));
    const int bottom = tops.last();
    for (int r = 1; r < grid.rows; ++r)
        p.drawLine(page.left, tops[r], page.width - page.right, tops[r]);
    for (int c = 0; c + 1 < grid.columns; ++c) {
        // For example, with left 50, cellWidth 300 and gap 20, the first line is at 50 + 300 + 10
        // = 360.
        const int x = grid.cellX(c) + grid.cellWidth + grid.gap / 2;
        p.drawLine(x, grid.top, x, bottom);
    }
    p.restore();
}

} // namespace

ClozeGridGeometry ClozeGridGeometryFor(const Document& doc, const LayoutTarget& target)
{
    const ClozePage page = ClozePageFor(doc, target);
    const RandTyp m = ClozeMargins(doc);
    ClozeGridGeometry g;
    // Rows and columns clamp to at least 1, so the divisions below never divide by zero.
    g.rows = std::clamp(doc.Header.LueckenTabelleZeilen, 1, kZellenZeilen);
    g.columns = std::clamp(doc.Header.LueckenTabelleSpalten, 1, kZellenSpalten);
    g.left = page.left;
    g.top = page.top;
    const double usable = (1.0 - m.Links - m.Rechts) * page.width;
    g.gap = roundHalfEven(usable * kGapPart);
    // For example, with width 1000, left and right margins 0.1 and two columns: usable is 800, the
    // gap is 24 and cellWidth is (800 - 24) / 2 = 388.
    g.cellWidth = roundHalfEven((usable - (g.columns - 1) * g.gap) / g.columns);
    g.rowPitch = roundHalfEven((1.0 - m.Oben - m.Unten) * page.height / g.rows);
    return g;
}

int ClozeCellHeight(qint32 art, qint32 groesse, const ClozeGridGeometry& grid, QSize page)
{
    switch (art) {
    case kZelleAbfrageText:
        return std::max(0, roundHalfEven(kQueryTextPart * grid.rowPitch));
    case kZelleFixesBild:
    case kZelleAbfrageBild:
    case kZelleBildLink: {
        const int g = std::clamp(groesse, 0, kZellGroesseMax);
        // For example, with groesse 20 at page width kReferenceWidth and height 1000: 62*1.115 +
        // 28 = 97.13, which rounds to 97.
        return std::max(0, roundHalfEven((g * 2 + 22) * kPictureLine * page.width() /
                                             kReferenceWidth +
                                         kPictureRoom * page.height()));
    }
    default:
        return 0;
    }
}

QList<int> ClozeGridLayout(Document& doc, bool createObjects, const LayoutTarget& target)
{
    if (createObjects) {
        // Old gap and cell objects go before the final run creates new ones; when only drawing,
        // the existing ones are reused in order.
        doc.Objektliste.removeIf(
            [](const ObjDataTyp& o) { return o.Typ == kTypLueckenfeld || isCellObject(o.Typ); });
    }
    const ClozePage page = ClozePageFor(doc, target);
    if (page.width < 1 || page.height < 1)
        return {};
    const ClozeGridGeometry grid = ClozeGridGeometryFor(doc, target);

    const int limit = page.height - page.bottom;
    GridPass pass{doc, target, page, grid};
    // Fitting stops measuring at the bottom margin. The final run uses the full page height, so
    // only what starts below the page is left out.
    pass.stopBelow = limit;
    pass.fontHeight = FitClozeFontHeight(page.width, limit, [&](int height) {
        pass.fontHeight = height;
        return runPass(pass, nullptr).last();
    });

    GapObjectCursor cursor{doc};
    pass.final = true;
    pass.create = createObjects;
    pass.stopBelow = page.height;
    const QList<int> tops = runPass(pass, &cursor);
    doc.Header.TextHoehe = pass.fontHeight;

    // Grid lines show when the text-and-picture layer is visible or when the output is not screen
    // print mode.
    const bool linesShown = target.layers[kEbeneTexteBilder] || target.printMode != kDruckBildschirm;
    if (target.painter && doc.Header.LueckenTabelleLinie != 0 && linesShown)
        drawGridLines(*target.painter, doc, page, grid, tops);
    return tops;
}

} // namespace lw
