/*
 * Lays out a crossword document on a page. CrosswordGeometryFor finds the bounding box of the
 * non-empty cells of header.Gitter and sizes square cells so that the grid fits inside the margins
 * and leaves the right part of the page for the clue list. CrosswordLayout can then paint that
 * geometry: letter cells as filled double-framed boxes, marker cells as text, and the clue lists
 * wrapped inside their rectangle. With createObjects it also rebuilds one kTypKreuzwortFeld object
 * per letter cell, placed at the cell's centre as a fraction of the page. Without createObjects it
 * moves the existing fields, in list order, onto the letter cells in row-by-row order, so the two
 * orders must agree.
 */
#include "editors/crosswordlayout.h"

#include "common/rounding.h"
#include "editors/clozepage.h"
#include "page/objectgeometry.h"
#include "page/objectpainter.h"
#include "page/viewstate.h"

#include <algorithm>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

namespace lw {

namespace {

constexpr double kGitterGrenze = 0.28;    // of the usable width, kept free for the clues
constexpr double kBeschreibungTeil = 0.25; // of the usable width, the clue list
constexpr double kSchriftHoehe = 22.0;     // at the reference width
constexpr int kBeschreibungMax = 2000;     // characters of one clue that are drawn
constexpr int kMarkeMax = 16;              // characters of a marker that are drawn
// CR LF joins the clue lines in CrosswordClueText and splits them again in drawClues.
const QString kZeilenende = QStringLiteral("\r\n");

bool isEmptyCell(const QString& cell)
{
    return cell.isEmpty();
}

// A letter cell is any non-empty cell that does not start with '#'.
bool isLetterCell(const QString& cell)
{
    return !isEmptyCell(cell) && !IsMarkerCell(cell);
}

QFont crosswordFont(int pageWidth, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    // The reference size kSchriftHoehe is scaled by the page width over kReferenzBreite and
    // rounded half-even, with a floor of one pixel. A page exactly at the reference width gets 22
    // px, and one half as wide gets 11 px.
    font.setPixelSize(std::max(1, roundHalfEven(pageWidth / kReferenzBreite * kSchriftHoehe)));
    font.setBold(bold);
    return font;
}

// The whole-pixel rectangle of a cell: it reaches two pixels past the next cell's
// corner, so the frames of neighbours lie on each other as one double line.
QRect cellRect(const CrosswordGeometry& g, int column, int row)
{
    const QPointF a = g.cellCorner(column, row);
    const QPointF b = g.cellCorner(column + 1, row + 1);
    const int x0 = roundHalfEven(a.x());
    const int y0 = roundHalfEven(a.y());
    return QRect(QPoint(x0, y0), QPoint(roundHalfEven(b.x()) + 1, roundHalfEven(b.y()) + 1));
}

void drawGrid(QPainter& p, const HeaderDataTyp& header, const CrosswordGeometry& g, int pageWidth)
{
    p.save();
    // Antialiasing is off so the one-pixel frames land on whole pixels and neighbouring frames
    // overlap exactly.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor fill = ToQColor(header.FeldHtgdCol);
    const QPen frame(ToQColor(header.FeldRandCol), 1);
    const QFont font = crosswordFont(pageWidth);
    p.setFont(font);
    for (int row = g.firstRow; row < g.firstRow + g.rows; ++row) {
        for (int column = g.firstColumn; column < g.firstColumn + g.columns; ++column) {
            // Gitter is indexed by column first, then by row.
            const QString& cell = header.Gitter[std::size_t(column)][std::size_t(row)];
            if (isEmptyCell(cell))
                continue;
            const QRect r = cellRect(g, column, row);
            // A marker gets neither fill nor frame: its text after the '#', at most kMarkeMax
            // characters, is centred in the cell's square, so "#W8" draws "W8".
            if (IsMarkerCell(cell)) {
                const QPointF a = g.cellCorner(column, row);
                p.setPen(ToQColor(header.WortAnkerCol));
                p.drawText(QRectF(a, QSizeF(g.cell, g.cell)), Qt::AlignCenter,
                           cell.mid(1, kMarkeMax));
                continue;
            }
            // The cell is filled first so that the frames are drawn on top of the fill.
            p.fillRect(r, fill);
            p.setPen(frame);
            p.setBrush(Qt::NoBrush);
            // Two nested one-pixel rectangles inside r make a two-pixel frame, which overlaps the
            // frame of the next cell.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.drawRect(r.adjusted(1, 1, -2, -2));
        }
    }
    p.restore();
}

// The clue lists drawn line by line, each wrapped at the list's width; the titles lie
// over the blank first line of each list.
void drawClues(QPainter& p, const HeaderDataTyp& header, const CrosswordGeometry& g, int pageWidth)
{
    const QString across = CrosswordClueText(QStringLiteral("W"), header.BeschreibungW);
    const QString down = CrosswordClueText(QStringLiteral("S"), header.BeschreibungS);
    if (across.isEmpty() && down.isEmpty())
        return;
    // Each list from CrosswordClueText starts with a " " line and a blank line. Splitting the
    // joined text therefore puts each title line at the start of its list.
    const QStringList lines = QString(across + kZeilenende + down).split(kZeilenende);
    const qsizetype downTitle = across.isEmpty() ? 1 : across.split(kZeilenende).size();
    p.save();
    const QFont font = crosswordFont(pageWidth);
    const QFont titleFont = crosswordFont(pageWidth, true);
    const QFontMetricsF metrics(font);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    double y = g.clues.top();
    // Drawing stops once y passes the bottom of the clue rectangle, and the remaining lines are
    // not drawn.
    for (qsizetype i = 0; i < lines.size() && y <= g.clues.bottom(); ++i) {
        const QRectF room(g.clues.left(), y, g.clues.width(), g.clues.bottom() - y);
        // A title is drawn in bold into the same room as its " " line. That line trims to empty,
        // so it only advances y by one line.
        const QString title = i == 0 && !across.isEmpty() ? QStringLiteral("Waagerecht")
                              : i == downTitle && !down.isEmpty() ? QStringLiteral("Senkrecht")
                                                                  : QString();
        if (!title.isEmpty()) {
            p.setFont(titleFont);
            p.setPen(ToQColor(header.BeschreibungTitelCol));
            p.drawText(room, flags, title);
        }
        const QString& line = lines[i];
        // Blank lines advance by one line of the regular font. A wrapped line advances by the
        // height drawText reports, but never by less than one line.
        double height = metrics.height();
        if (!line.trimmed().isEmpty()) {
            p.setFont(font);
            p.setPen(ToQColor(header.BeschreibungCol));
            QRectF used;
            p.drawText(room, flags, line, &used);
            height = std::max(height, used.height());
        }
        y += height;
    }
    p.restore();
}

// The letter cells in the order their fields are made: row by row.
template <typename Visit> void forEachLetter(const HeaderDataTyp& header, const CrosswordGeometry& g, Visit&& visit)
{
    for (int row = g.firstRow; row < g.firstRow + g.rows; ++row)
        for (int column = g.firstColumn; column < g.firstColumn + g.columns; ++column)
            if (isLetterCell(header.Gitter[std::size_t(column)][std::size_t(row)]))
                visit(column, row);
}

QPointF fieldCentre(const CrosswordGeometry& g, int column, int row, QSize page)
{
    const QPointF corner = g.cellCorner(column, row);
    // The cell's centre is given as fractions of the page. A corner at (100, 50) with cell 20 on a
    // 1000 × 800 page gives (0.11, 0.075).
    return {(corner.x() + g.cell / 2.0) / page.width(), (corner.y() + g.cell / 2.0) / page.height()};
}

} // namespace

bool IsMarkerCell(const QString& cell)
{
    return cell.startsWith(u'#');
}

int CrosswordFsize(int columns, int rows)
{
    // m is the larger side of the bounding box less one, but at least 1. A 5 × 5 grid gives m = 4
    // and a size of round(15 − 5) = 10. A 30 × 10 grid gives m = 29 and round(2.07 − 5) = −3.
    const int m = std::max({rows - 1, columns - 1, 1});
    return roundHalfEven(30.0 / m * 2.0 - 5.0);
}

QString CrosswordClueText(const QString& prefix, const Beschreibungen& clues)
{
    QString text;
    // A clue keeps its position number even when earlier clues are empty, so {"a", "", "c"} with
    // "W" gives "W1: a" and "W3: c". Each clue is cut to kBeschreibungMax characters.
    for (std::size_t n = 0; n < clues.size(); ++n) {
        if (clues[n].isEmpty())
            continue;
        text += prefix + QString::number(n + 1) + QStringLiteral(": ") +
                clues[n].left(kBeschreibungMax) + kZeilenende + kZeilenende;
    }
    // The leading " " line is the line the title is drawn over. When no clue is set, the text
    // stays empty, so drawClues can skip that list.
    return text.isEmpty() ? text : QStringLiteral(" ") + kZeilenende + kZeilenende + text;
}

CrosswordGeometry CrosswordGeometryFor(const HeaderDataTyp& header, QSize page)
{
    int minColumn = kGitterGroesse;
    int maxColumn = -1;
    int minRow = kGitterGroesse;
    int maxRow = -1;
    // Every cell of the kGitterGroesse square is scanned, and markers count toward the bounding
    // box as well as letters.
    for (int column = 0; column < kGitterGroesse; ++column) {
        for (int row = 0; row < kGitterGroesse; ++row) {
            if (isEmptyCell(header.Gitter[std::size_t(column)][std::size_t(row)]))
                continue;
            minColumn = std::min(minColumn, column);
            maxColumn = std::max(maxColumn, column);
            minRow = std::min(minRow, row);
            maxRow = std::max(maxRow, row);
        }
    }
    CrosswordGeometry g;
    // An empty grid keeps the struct's default 1 × 1 box at (0, 0), so the divisions below never
    // divide by zero.
    if (maxColumn >= 0) {
        g.firstColumn = minColumn;
        g.firstRow = minRow;
        g.columns = maxColumn - minColumn + 1;
        g.rows = maxRow - minRow + 1;
    }
    const RandTyp m = LayoutMargins(header.EinrueckRand);
    const double usable = 1.0 - m.Links - m.Rechts;
    const double w = page.width();
    const double h = page.height();
    // The grid gets the usable width less the kGitterGrenze share reserved for the clues, spread
    // over the columns and taken of w − 2 pixels. With 0.05 margins, w = 1000 and 10 columns, this
    // is (1 − 0.302 − 0.05) / 10 × 998 ≈ 64.7.
    const double columnPitch =
        (1.0 - (m.Rechts + usable * kGitterGrenze) - m.Links) / g.columns * (w - 2.0);
    const double rowPitch = (1.0 - m.Unten - m.Oben) / g.rows * (h - 2.0);
    // The smaller pitch keeps the cells square and the grid inside both directions. The result is
    // clamped to 0 when the margins leave no room.
    g.cell = std::max(0.0, std::min(columnPitch, rowPitch));
    g.left = m.Links * w;
    g.top = m.Oben * h;
    // The clue list takes the right kBeschreibungTeil of the usable width, between the top and
    // bottom margins. That share is smaller than kGitterGrenze, so a gap remains between the grid
    // and the clues.
    g.clues = QRectF(QPointF((1.0 - m.Rechts - usable * kBeschreibungTeil) * w, m.Oben * h),
                     QPointF((1.0 - m.Rechts) * w, (1.0 - m.Unten) * h));
    return g;
}

void CrosswordLayout(Document& doc, bool createObjects, const LayoutTarget& target)
{
    if (doc.Header.DokTyp != kDokTypKreuzwortraetsel)
        return;
    // The old fields go first, even if the page then proves empty and nothing new is made.
    if (createObjects)
        doc.Objektliste.removeIf([](const ObjDataTyp& o) { return o.Typ == kTypKreuzwortFeld; });
    const ClozePage page = ClozePageFor(doc, target);
    const QSize size(page.width, page.height);
    if (size.isEmpty())
        return;
    const CrosswordGeometry g = CrosswordGeometryFor(doc.Header, size);
    // Painting is skipped when printMode is kDruckFolie, but fields are still made or moved.
    if (target.painter && target.printMode != kDruckFolie) {
        drawGrid(*target.painter, doc.Header, g, size.width());
        drawClues(*target.painter, doc.Header, g, size.width());
    }
    if (createObjects) {
        doc.Header.TextCol = doc.Header.FeldschriftCol;
        const int fsize = CrosswordFsize(g.columns, g.rows);
        // Each field carries the cell's string as its text. Its start and anchor are both set to
        // the cell centre, and it is aligned with kSeiteMittig.
        forEachLetter(doc.Header, g, [&](int column, int row) {
            const QPointF at = fieldCentre(g, column, row, size);
            const int index =
                doc.AddObject(kTypKreuzwortFeld, kEbeneTexteBilder,
                              doc.Header.Gitter[std::size_t(column)][std::size_t(row)], fsize,
                              at.x(), at.y(), at.x(), at.y(), -1);
            doc.Objektliste[index].KAusr = kSeiteMittig;
        });
        return;
    }
    // The fields follow their cells to this page.
    auto& objects = doc.Objektliste;
    qsizetype next = 0;
    forEachLetter(doc.Header, g, [&](int column, int row) {
        // The k-th letter cell takes the k-th kTypKreuzwortFeld in the list, skipping other
        // objects. Once the fields run out, the remaining cells are left without a field, and
        // surplus fields keep their places.
        while (next < objects.size() && objects[next].Typ != kTypKreuzwortFeld)
            ++next;
        if (next == objects.size())
            return;
        const QPointF at = fieldCentre(g, column, row, size);
        // Start and anchor move together, so the field rests at its new cell.
        objects[next].Sx = objects[next].Kx = at.x();
        objects[next].Sy = objects[next].Ky = at.y();
        ++next;
    });
}

} // namespace lw
