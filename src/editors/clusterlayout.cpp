/*
 * Lays out cluster documents, where cards from a cell table are sorted into baskets. ClusterLayout
 * removes the old cluster objects when asked to rebuild and sizes the page through ClozePageFor.
 * buildObjects then adds one centred object for each filled cell, placed in its column's basket
 * and in its row's band below a header band; query cells get consecutive question numbers. A query
 * picture without the teacher's identification gets random letters, which are written back into
 * its cell. When a painter is given and the print mode is not the overlay, drawBaskets fills the
 * basket areas, draws separators and, during an exercise, draws a "?" disc on each basket.
 */
#include "editors/clusterlayout.h"

#include "common/rounding.h"
#include "document/document.h"
#include "editors/clozepage.h"
#include "exercise/baskets.h"
#include "page/objectgeometry.h"
#include "page/objectpainter.h"
#include "page/viewstate.h"
#include "platform/random.h"

#include <algorithm>
#include <QPainter>

namespace lw {

namespace {

constexpr double kKopfband = 0.05;     // of the page height, above the first row
constexpr double kBoxBreite = 0.95;    // of the column width
constexpr double kBoxHoehe = 0.85;     // of the row height
// Used by ClusterFsize: each basket beyond two takes this share off the card size.
constexpr double kSchrumpfProKorb = 0.1;
constexpr int kKennungLaenge = 20;

// The "?" markers at the top of the baskets during an exercise.
constexpr Colour kMarkeFarbe = 0xE8EDEC;
constexpr Colour kMarkeRand = 0x606060; // grey (96, 96, 96)
constexpr Colour kMarkeSchrift = 0x0000FF;
constexpr double kMarkeRadius = 18.0;
constexpr double kMarkeSchriftHoehe = 20.0;

bool isClusterObject(qint32 typ)
{
    // This relies on the cluster object kinds lying in one range, because buildObjects forms each
    // kind as kTypKorbStatText plus the cell kind.
    return typ >= kTypKorbStatText && typ <= kTypKorbBild;
}

int rowsOf(const Document& doc)
{
    // A stored row count outside 1..kZellenZeilen is clamped, so Zellen is never indexed past its
    // rows and the row height never divides by zero.
    return std::clamp(doc.Header.LueckenTabelleZeilen, 1, kZellenZeilen);
}

QString randomLetters(Random& random)
{
    QString letters;
    letters.reserve(kKennungLaenge);
    for (int i = 0; i < kKennungLaenge; ++i)
        letters.append(QChar(u'a' + random.bounded(26)));
    return letters;
}

// The identification of a query picture: the teacher's own, or the letters drawn for
// this cell the first time it was laid out. They go back into the cell so that saving,
// reopening and laying out again keep them, and pictures stay told apart.
QString pictureIdentification(lueckentabellearrtyp& cell, Random& random)
{
    if (!cell.BildKenn.isEmpty())
        return cell.BildKenn + kBildkennungZusatz;
    // A text that ends with the suffix keeps its letters. A text that is only the suffix, or any
    // other text, is replaced by fresh letters plus the suffix, so a caption without the suffix is
    // overwritten.
    if (!cell.Text.endsWith(kZufallskennungZusatz) || cell.Text.size() == kZufallskennungZusatz.size())
        cell.Text = randomLetters(random) + kZufallskennungZusatz;
    return cell.Text;
}

void buildObjects(Document& doc, QSize page, Random& random)
{
    const int rows = rowsOf(doc);
    const int columns = BasketCount(doc.Header);
    const RandTyp m = LayoutMargins(doc.Header.EinrueckRand);
    const double w = page.width();
    const double h = page.height();
    const int band = roundHalfEven(kKopfband * h);
    // The first basket's width serves as the column width for every column.
    const double c = BasketArea(doc.Header, page, 0).width();
    // Row height is the space between the margins less the header band, shared among the rows; for
    // example height 1000, margins 0.1 and 0.1, band 50 and 4 rows give round(187.5) = 188.
    const int r = roundHalfEven(((1.0 - m.Oben - m.Unten) * h - band) / rows);
    int frageNummer = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            lueckentabellearrtyp& cell = doc.Header.Zellen[row][column];
            const bool picture = cell.Art == kZelleStatBild || cell.Art == kZelleFrageBild;
            const bool text = cell.Art == kZelleStatText || cell.Art == kZelleFrageText;
            // A picture cell without a picture has nothing to show; unknown kinds neither.
            if ((picture && cell.Bild.isNull()) || (text && cell.Text.trimmed().isEmpty()) ||
                (!picture && !text))
                continue;
            // x and y are page fractions: the middle of the column after the left margin, and the
            // middle of the row after the top margin and the band.
            const double x = (m.Links * w + column * c + c / 2.0) / w;
            const double y = ((row + 0.5) * r + m.Oben * h + band) / h;
            // The object kind is the cell kind offset from kTypKorbStatText, so cell kinds and
            // cluster object kinds must keep the same order.
            const qint32 typ = kTypKorbStatText + cell.Art;
            const bool query = typ == kTypKorbText || typ == kTypKorbBild;
            // Only query cards are numbered, counting 1, 2, 3 along each row and then down; other
            // cards pass -1.
            const int index = doc.AddObject(typ, kEbeneTexteBilder, QString(), 0, x, y, x, y,
                                            query ? ++frageNummer : -1);
            ObjDataTyp& o = doc.Objektliste[index];
            o.KAusr = kSeiteMittig;
            o.MaxBreite = kBoxBreite * c / w;
            o.MaxHoehe = kBoxHoehe * r / h;
            o.KorbZeile = row;
            o.KorbSpalte = column;
            if (picture) {
                o.Bild = cell.Bild;
                o.BildKenn = cell.BildKenn;
                o.BildkarteAnpassen = cell.BildkarteAnpassen;
                // A picture card takes its cell's size, shrunk for the basket count; a text card
                // uses size 0, shrunk the same way.
                o.Fsize = ClusterFsize(cell.Groesse, columns);
                if (cell.Art == kZelleFrageBild)
                    o.Text = pictureIdentification(cell, random);
            } else {
                o.Text = cell.Text;
                o.TAusr = kTAusrMitte;
                o.Fsize = ClusterFsize(0, columns);
            }
        }
    }
}

void drawBaskets(QPainter& p, const Document& doc, QSize page, bool exerciseRuns)
{
    const HeaderDataTyp& header = doc.Header;
    const int columns = BasketCount(header);
    p.save();
    // Fills run without antialiasing; it is switched on only for the marker discs.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int column = 0; column < columns; ++column) {
        const QRectF area = BasketArea(header, page, column);
        // The column colours repeat every kSpaltenHtgdAnzahl baskets, and each colour's opacity is
        // a percentage turned into alpha.
        const SpaltenHtgdTyp& colour = header.SpaltenHtgd[std::size_t(column % kSpaltenHtgdAnzahl)];
        p.fillRect(area, ToQColor(colour.Farbe, PercentToAlpha(colour.Deckkraft)));
        // The separator is a one-pixel strip at a basket's left edge, so the first basket gets
        // none.
        if (header.LueckenTabelleLinie != 0 && column > 0) {
            p.fillRect(QRectF(area.left(), area.top(), 1.0, area.height()),
                       ToQColor(header.LueckenTabelleLinieCol));
        }
    }
    if (exerciseRuns) {
        const double s = page.width() / kReferenzBreite;
        const int rows = rowsOf(doc);
        // More rows make the disc smaller: with s = 1 and 10 rows the radius is round(18 × 0.8) =
        // 14; the font is at least 1 pixel high.
        const int radius = roundHalfEven(s * kMarkeRadius * (1.0 - rows / 50.0));
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(std::max(1, roundHalfEven(s * kMarkeSchriftHoehe)));
        p.setFont(font);
        p.setRenderHint(QPainter::Antialiasing, true);
        for (int column = 0; column < columns; ++column) {
            const QRectF area = BasketArea(header, page, column);
            // The disc's centre is 1.4 radii below the basket top, so its top edge lies 0.4 radii
            // inside the basket.
            const QPointF centre(area.center().x(), area.top() + radius * 1.4);
            const QRectF disc(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius);
            p.setPen(QPen(ToQColor(kMarkeRand), 1));
            p.setBrush(ToQColor(kMarkeFarbe));
            p.drawEllipse(disc);
            p.setPen(ToQColor(kMarkeSchrift));
            p.drawText(disc, Qt::AlignCenter, QStringLiteral("?"));
        }
    }
    p.restore();
}

} // namespace

int ClusterFsize(int groesse, int columns)
{
    // With two columns f = 1 and the result equals Groesse itself; with four columns f = 0.8, so a
    // text card (Groesse 0) gets round(-2.2) = -2.
    const double f = 1.0 - (columns - 2) * kSchrumpfProKorb;
    const int s = std::clamp(groesse, 0, kZellGroesseMax);
    return roundHalfEven(((2.0 * s + 22.0) * f - 22.0) / 2.0);
}

void ClusterLayout(Document& doc, bool createObjects, const LayoutTarget& target)
{
    if (doc.Header.DokTyp != kDokTypCluster)
        return;
    // Old cluster objects are removed before the page-size check, so a rebuild on an empty page
    // leaves none.
    if (createObjects)
        doc.Objektliste.removeIf([](const ObjDataTyp& o) { return isClusterObject(o.Typ); });
    const ClozePage page = ClozePageFor(doc, target);
    const QSize size(page.width, page.height);
    if (size.isEmpty())
        return;
    if (createObjects) {
        SystemRandom system;
        // Without a random source in the target, a SystemRandom local to this call supplies the
        // letters.
        buildObjects(doc, size, target.random ? *target.random : system);
    }
    // The baskets belong to the page, on worksheets too; the overlay shows answers alone.
    if (target.painter && target.printMode != kDruckFolie)
        drawBaskets(*target.painter, doc, size, target.exerciseRuns);
}

} // namespace lw
