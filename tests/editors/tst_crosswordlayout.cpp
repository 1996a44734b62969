// The crossword layout: the bounding box of the used cells, the letter fields and
// their text size, the markers, the clue list with its titles, and damaged content.
#include "common/rounding.h"
#include "document/document.h"
#include "editors/crosswordlayout.h"
#include "editors/layouts.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Page size in pixels, from which the crossword geometry is derived.
constexpr int kW = 1000;
constexpr int kH = 700;

// Empty crossword with the default margins for its type. The tests fill the grid themselves.
lw::Document CrosswordDocument()
{
    lw::Document doc;
    doc.NewDocument();
    doc.SetBasisbild(QImage(kW, kH, QImage::Format_RGB32));
    doc.Header.DokTyp = lw::kDokTypKreuzwortraetsel;
    doc.Header.EinrueckRand = lw::DefaultMargins(lw::kDokTypKreuzwortraetsel);
    return doc;
}

// Writes the cells rightwards from (column, row). The grid is indexed column first.
void Across(lw::Document& doc, int column, int row, const QStringList& cells)
{
    for (const QString& cell : cells)
        doc.Header.Gitter[std::size_t(column++)][std::size_t(row)] = cell;
}

// The painter is optional, and the layout also draws when one is given.
lw::LayoutTarget Page(QPainter* painter = nullptr)
{
    lw::LayoutTarget t;
    t.pageSize = QSize(kW, kH);
    t.painter = painter;
    return t;
}

// Lays out the document and draws it onto a white page of the full size.
QImage Drawn(lw::Document& doc)
{
    QImage page(kW, kH, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    lw::RunDocumentLayout(doc, true, Page(&p));
    return page;
}

// Counts the pixels in the area whose RGB equals the colour, ignoring alpha. The area is clipped
// to the page first.
int CountColour(const QImage& page, const QRect& area, QRgb colour)
{
    int n = 0;
    for (int y = std::max(0, area.top()); y <= std::min(page.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(page.width() - 1, area.right()); ++x)
            n += (page.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

} // namespace

class TestCrosswordLayout : public QObject {
    Q_OBJECT

private slots:
    void aWordBecomesOneFieldPerLetter()
    {
        lw::Document doc = CrosswordDocument();
        // "#W1" is a marker cell: it widens the box to 4 columns but yields no field, so the three
        // letters give three objects.
        Across(doc, 0, 0, {u"#W1"_s, u"H"_s, u"U"_s, u"T"_s});
        doc.Header.BeschreibungW[0] = u"Kopfbedeckung"_s;
        doc.Header.FeldschriftCol = 0x123456;
        lw::RunDocumentLayout(doc, true, Page());
        QCOMPARE(doc.Objektliste.size(), 3);
        // Layout copies the field text colour into the header's TextCol.
        QCOMPARE(doc.Header.TextCol, 0x123456);
        const lw::CrosswordGeometry g = lw::CrosswordGeometryFor(doc.Header, QSize(kW, kH));
        QCOMPARE(g.columns, 4);
        QCOMPARE(g.rows, 1);
        const lw::RandTyp m = doc.Header.EinrueckRand;
        // The grid gets 72% of the content width, since 28% is kept for the clues, scaled to kW -
        // 2 and split across 4 columns. The cell size is that value or the full content height,
        // whichever is smaller.
        const double pitch = (1 - (m.Rechts + (1 - m.Links - m.Rechts) * 0.28) - m.Links) / 4 * (kW - 2);
        QCOMPARE(g.cell, std::min(pitch, (1 - m.Oben - m.Unten) * (kH - 2)));
        const QStringList letters{u"H"_s, u"U"_s, u"T"_s};
        for (int i = 0; i < 3; ++i) {
            const lw::ObjDataTyp& o = doc.Objektliste[i];
            QCOMPARE(o.Typ, lw::kTypKreuzwortFeld);
            QCOMPARE(o.Text, letters[i]);
            QCOMPARE(o.KAusr, 5);
            QCOMPARE(o.Ebene, 1);
            QCOMPARE(o.Farbe, 0x123456);
            QCOMPARE(o.Fsize, lw::CrosswordFsize(4, 1));
            // The first letter sits in column 1 because the marker takes column 0. Positions are
            // the cell centre plus the margin fraction.
            QCOMPARE(o.Kx, (i + 1 + 0.5) * g.cell / kW + m.Links);
            QCOMPARE(o.Ky, 0.5 * g.cell / kH + m.Oben);
        }
        // Clue index 0 is numbered 1 and prefixed with the list's letter. The text starts with a
        // space and a blank line, and each clue ends with a blank line.
        QCOMPARE(lw::CrosswordClueText(u"W"_s, doc.Header.BeschreibungW),
                 u" \r\n\r\nW1: Kopfbedeckung\r\n\r\n"_s);
        // Laid out again: the fields are replaced.
        lw::RunDocumentLayout(doc, true, Page());
        QCOMPARE(doc.Objektliste.size(), 3);
    }

    void theBoundingBoxSetsTheTextSize_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("fsize");
        // Expected sizes from the box dimensions: 55 for one cell, 15 for a row of four, 2 at 10 x
        // 10 and -3 at 30 x 30.
        QTest::newRow("10 x 10") << 10 << 10 << 2;
        QTest::newRow("30 x 30") << 30 << 30 << -3;
        QTest::newRow("one cell") << 1 << 1 << 55;
        QTest::newRow("one row of 4") << 4 << 1 << 15;
    }
    void theBoundingBoxSetsTheTextSize()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, fsize);
        QCOMPARE(lw::CrosswordFsize(columns, rows), fsize);
        lw::Document doc = CrosswordDocument();
        // The box from its first corner (moved in from the grid's edge where it fits) to
        // the opposite one.
        const int c0 = std::min(5, lw::kGitterGroesse - columns);
        const int r0 = std::min(7, lw::kGitterGroesse - rows);
        // Two letters at opposite corners fix the box size, while the cells between them stay
        // empty.
        doc.Header.Gitter[std::size_t(c0)][std::size_t(r0)] = u"A"_s;
        doc.Header.Gitter[std::size_t(c0 + columns - 1)][std::size_t(r0 + rows - 1)] = u"B"_s;
        lw::RunDocumentLayout(doc, true, Page());
        QVERIFY(!doc.Objektliste.isEmpty());
        QCOMPARE(doc.Objektliste.first().Fsize, fsize);
    }

    void cluesAreListedByTheirMarkerNumber()
    {
        // Only filled entries are listed, each numbered index + 1. An empty list yields an empty
        // string without the prefix.
        lw::Beschreibungen clues;
        clues[2] = u"Drei"_s;
        clues[6] = u"Sieben"_s;
        QCOMPARE(lw::CrosswordClueText(u"S"_s, clues),
                 u" \r\n\r\nS3: Drei\r\n\r\nS7: Sieben\r\n\r\n"_s);
        QCOMPARE(lw::CrosswordClueText(u"W"_s, lw::Beschreibungen{}), QString());
    }

    void letterCellsShareTheirDoubleFrames()
    {
        lw::Document doc = CrosswordDocument();
        doc.Header.FeldHtgdCol = 0x00FFFF;  // yellow
        doc.Header.FeldRandCol = 0xFF0000;  // blue
        Across(doc, 0, 0, {u"A"_s, u"B"_s});
        const QImage page = Drawn(doc);
        const lw::CrosswordGeometry g = lw::CrosswordGeometryFor(doc.Header, page.size());
        // Cell edges in pixels, taken from the geometry, with y at the middle of the first row.
        const int x0 = lw::roundHalfEven(g.left);
        const int x1 = lw::roundHalfEven(g.left + g.cell);
        const int x2 = lw::roundHalfEven(g.left + 2 * g.cell);
        const int y = lw::roundHalfEven(g.top + g.cell / 2);
        const QRgb blue = qRgb(0, 0, 255);
        const QRgb yellow = qRgb(255, 255, 0);
        // Each frame is two blue pixels wide at the cell's left edge, followed by the yellow fill.
        QCOMPARE(page.pixel(x0, y), blue);
        QCOMPARE(page.pixel(x0 + 1, y), blue);
        QCOMPARE(page.pixel(x0 + 2, y), yellow);
        // The shared line of the two cells is two pixels wide, not four.
        QCOMPARE(page.pixel(x1 - 1, y), yellow);
        QCOMPARE(page.pixel(x1, y), blue);
        QCOMPARE(page.pixel(x1 + 1, y), blue);
        QCOMPARE(page.pixel(x1 + 2, y), yellow);
        // The last cell's right frame ends at x2 + 1, and the page beyond it stays white.
        QCOMPARE(page.pixel(x2 + 1, y), blue);
        QCOMPARE(page.pixel(x2 + 2, y), qRgb(255, 255, 255));
    }

    void markersShowTheirTextWithoutACell()
    {
        lw::Document doc = CrosswordDocument();
        doc.Header.WortAnkerCol = 0x00C000;
        // "#W2S5" is a single marker cell, so only "Q" becomes a field.
        Across(doc, 0, 0, {u"#W2S5"_s, u"Q"_s});
        const QImage page = Drawn(doc);
        QCOMPARE(doc.Objektliste.size(), 1);
        const lw::CrosswordGeometry g = lw::CrosswordGeometryFor(doc.Header, page.size());
        const QRect marker = QRectF(g.cellCorner(0, 0), QSizeF(g.cell, g.cell)).toRect();
        // The marker draws its text in the marker colour within its cell's square, and none of the
        // 0xF0F0F0 grey appears there.
        QVERIFY(CountColour(page, marker, qRgb(0, 0xC0, 0)) > 10);
        QCOMPARE(CountColour(page, marker, qRgb(0xF0, 0xF0, 0xF0)), 0);
        QVERIFY(lw::IsMarkerCell(u"#W2S5"_s));
        // A plain letter is not a marker.
        QVERIFY(!lw::IsMarkerCell(u"W"_s));
    }

    void titlesShowOnlyForListsWithClues_data()
    {
        QTest::addColumn<QString>("across");
        QTest::addColumn<QString>("down");
        QTest::addColumn<bool>("titles");
        QTest::newRow("both") << u"Hut"_s << u"Dach"_s << true;
        QTest::newRow("down only") << QString() << u"Dach"_s << true;
        QTest::newRow("none") << QString() << QString() << false;
    }
    void titlesShowOnlyForListsWithClues()
    {
        QFETCH(QString, across);
        QFETCH(QString, down);
        QFETCH(bool, titles);
        lw::Document doc = CrosswordDocument();
        // The title colour 0x0000FF appears as red and the clue colour 0xFF0000 as blue, in the
        // byte order used for the header colours.
        doc.Header.BeschreibungTitelCol = 0x0000FF;
        doc.Header.BeschreibungCol = 0xFF0000;
        doc.Header.BeschreibungW[0] = across;
        doc.Header.BeschreibungS[0] = down;
        const QImage page = Drawn(doc);
        QVERIFY(doc.Objektliste.isEmpty()); // an empty grid makes no fields
        const QRect clues =
            lw::CrosswordGeometryFor(doc.Header, page.size()).clues.toAlignedRect();
        QCOMPARE(CountColour(page, clues, qRgb(255, 0, 0)) > 10, titles);
        QCOMPARE(CountColour(page, clues, qRgb(0, 0, 255)) > 10, titles);
        // Nothing of the list outside its area.
        QCOMPARE(CountColour(page, QRect(0, 0, clues.left() - 2, kH), qRgb(255, 0, 0)), 0);
    }

    void hugeContentStaysHarmless()
    {
        lw::Document doc = CrosswordDocument();
        // 30 x 30 cells in which every third row holds a marker with a 5000-digit number and the
        // rest hold 20000-character texts, plus damaged margins.
        const QString huge(20000, u'x');
        for (std::size_t n = 0; n < 30; ++n) {
            doc.Header.BeschreibungW[n] = huge;
            doc.Header.BeschreibungS[n] = huge;
            for (std::size_t r = 0; r < 30; ++r)
                doc.Header.Gitter[n][r] = (r % 3 == 0) ? u"#W"_s + QString(5000, u'9') : huge;
        }
        doc.Header.EinrueckRand = {std::numeric_limits<double>::infinity(), -1e300,
                                   std::numeric_limits<double>::quiet_NaN(), 0.9};
        QElapsedTimer timer;
        timer.start();
        const QImage page = Drawn(doc);
        // 900 cells minus 300 markers leave 600 fields, and layout plus drawing must finish within
        // 5 seconds.
        QCOMPARE(doc.Objektliste.size(), 600);
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    }
};

QTEST_MAIN(TestCrosswordLayout)
#include "tst_crosswordlayout.moc"
