// The cross-assignment layout: the elements of two and three columns with their
// partners, pairings and connectors, the mixing of the rows at the start of an
// exercise, and the connectors as the page draws them.
#include "common/rounding.h"
#include "document/document.h"
#include "editors/crosslayout.h"
#include "editors/layouts.h"
#include "exercise/crossstandin.h"
#include "page/objectgeometry.h"
#include "page/objectpainter.h"
#include "page/viewstate.h"
#include "platform/random.h"

#include <QPainter>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Page size in pixels, used both for the layout and for turning the expected pixel offsets into
// page fractions.
constexpr int kW = 1000;
constexpr int kH = 700;

// Cross document in which every cell is a text query labelled by its row and column (Z0S1 and so
// on), so each element's origin can be read from its text. Connectors take the stored line colour.
lw::Document CrossDocument(int rows, int columns)
{
    lw::Document doc;
    doc.NewDocument();
    doc.SetBasisbild(QImage(kW, kH, QImage::Format_RGB32));
    doc.Header.DokTyp = lw::kDokTypUeberKreuz;
    doc.Header.EinrueckRand = lw::DefaultMargins(lw::kDokTypUeberKreuz);
    doc.Header.LueckenTabelleZeilen = rows;
    doc.Header.LueckenTabelleSpalten = columns;
    doc.Header.LueckenTabelleLinieCol = 0x0000FF;
    for (int r = 0; r < lw::kZellenZeilen; ++r) {
        for (int c = 0; c < lw::kZellenSpalten; ++c) {
            doc.Header.Zellen[r][c].Art = lw::kZelleFrageText;
            doc.Header.Zellen[r][c].Text = u"Z%1S%2"_s.arg(r).arg(c);
        }
    }
    return doc;
}

lw::LayoutTarget Page()
{
    lw::LayoutTarget t;
    t.pageSize = QSize(kW, kH);
    return t;
}

// Layout units in pixels: u is the column unit, e the half gap and r the row height, plus the
// page's left and top margins.
struct Units {
    int u, e, r;
    double left, top;
};

Units UnitsOf(const lw::Document& doc, int columns, int rows)
{
    const lw::RandTyp m = doc.Header.EinrueckRand;
    Units x;
    x.u = lw::roundHalfEven((1 - m.Rechts - m.Links) * kW / (columns == 3 ? 3.3 : 2.0));
    x.e = lw::roundHalfEven(x.u * 0.25);
    x.r = lw::roundHalfEven((1 - m.Oben - m.Unten) * kH / rows);
    x.left = m.Links * kW;
    x.top = m.Oben * kH;
    return x;
}

// Indices of all numbered elements, that is, the ones the exercise asks.
QList<int> QueryElements(const lw::Document& doc)
{
    QList<int> out;
    for (int i = 0; i < doc.Objektliste.size(); ++i)
        if (doc.Objektliste[i].FrageNummer > 0)
            out.append(i);
    return out;
}

// Index of the first element with the given question number, or -1 if there is none.
int ByNumber(const lw::Document& doc, int number)
{
    for (int i = 0; i < doc.Objektliste.size(); ++i)
        if (doc.Objektliste[i].FrageNummer == number)
            return i;
    return -1;
}

} // namespace

class TestCrossLayout : public QObject {
    Q_OBJECT

private slots:
    void twoColumnsPairLeftWithRight()
    {
        // Row 1 becomes a heading: both cells are static and the right one is empty.
        lw::Document doc = CrossDocument(3, 2);
        doc.Header.Zellen[1][0].Text = u"ab"_s;
        doc.Header.Zellen[1][1].Text.clear();
        doc.Header.Zellen[1][0].Art = doc.Header.Zellen[1][1].Art = lw::kZelleStatText;
        lw::RunDocumentLayout(doc, true, Page());
        // Two objects per row, with the left element at the even index and the right one at the
        // odd index.
        QCOMPARE(doc.Objektliste.size(), 6);
        const Units x = UnitsOf(doc, 2, 3);
        for (int row = 0; row < 3; ++row) {
            const lw::ObjDataTyp& left = doc.Objektliste[2 * row];
            const lw::ObjDataTyp& right = doc.Objektliste[2 * row + 1];
            const double y = ((row + 0.5) * x.r + x.top) / kH;
            // Left and right stand e either side of u, 2e apart. With u = 465 and e = 116 that is
            // 349 px and 581 px past the left margin.
            QCOMPARE(left.Kx, (x.left + x.u - x.e) / kW);
            QCOMPARE(right.Kx, (x.left + x.u + x.e) / kW);
            QCOMPARE(left.Ky, y);
            QCOMPARE(right.Ky, y);
            QCOMPARE(left.KAusr, 3);
            QCOMPARE(left.TAusr, 2);
            QCOMPARE(right.KAusr, 1);
            QCOMPARE(right.TAusr, 0);
            // Partners hold each other's list index and share one pair key, numbered from 1 by
            // row.
            QCOMPARE(left.Partner, 2 * row + 1);
            QCOMPARE(right.Partner, 2 * row);
            QCOMPARE(left.BildKenn, u"Paar#%1"_s.arg(row + 1));
            QCOMPARE(right.BildKenn, left.BildKenn);
            QVERIFY(!left.Aktiv);
            QVERIFY(right.Aktiv);
            // Only the right element draws the connector, from its partner's side.
            QCOMPARE(left.Sline, 0);
            QCOMPARE(right.Sline, lw::kSlineVerbinder);
            QCOMPARE(right.LinieDicke, 2);
            QCOMPARE(right.LinieFarbe, 0x0000FF);
            // The connector starts 2e left of the right element, which is exactly the left
            // partner's Kx.
            QCOMPARE(right.Sx, right.Kx - 2.0 * x.e / kW);
            QCOMPARE(right.Sy, right.Ky);
            // The left element may be u - e wide, the distance from the left margin to its own Kx.
            QCOMPARE(left.MaxBreite, double(x.u - x.e) / kW);
            QCOMPARE(left.MaxHoehe, 0.85 * x.r / kH);
        }
        // The heading row: static kinds, padded texts, no question numbers.
        QCOMPARE(doc.Objektliste[2].Typ, lw::kTypKreuzStatText);
        // Static texts are padded with trailing spaces: "ab" ends as four characters and the empty
        // text as four spaces.
        QCOMPARE(doc.Objektliste[2].Text, u"ab  "_s);
        QCOMPARE(doc.Objektliste[3].Text, u"    "_s);
        QCOMPARE(doc.Objektliste[3].FrageNummer, -1);
        QCOMPARE(doc.Objektliste[0].FrageNummer, -1);
        // Only right elements of query rows are numbered, and the heading row is skipped, so the
        // right element of row 2 is number 2.
        QCOMPARE(doc.Objektliste[1].FrageNummer, 1);
        QCOMPARE(doc.Objektliste[5].FrageNummer, 2);
    }

    void threeColumnsMakeFourObjectsPerRow()
    {
        lw::Document doc = CrossDocument(2, 3);
        // The right cell of row 0 becomes a query picture with stored size 35, which is checked on
        // the right element at index 5.
        doc.Header.Zellen[0][2].Art = lw::kZelleFrageBild;
        doc.Header.Zellen[0][2].Bild = QImage(4, 4, QImage::Format_RGB32);
        doc.Header.Zellen[0][2].Groesse = 35;
        lw::RunDocumentLayout(doc, true, Page());
        // Three columns give four objects per row in two blocks. The left and middle element of
        // each row come first (indices 0 to 3), then each row's twin of the middle element and its
        // right element (indices 4 to 7).
        QCOMPARE(doc.Objektliste.size(), 8);
        const Units x = UnitsOf(doc, 3, 2);
        // The second pairing is centred at left margin + round(2.3 u). With u = 282 that is 649
        // px, which puts the twin at 579 px and the right element at 719 px.
        const double third = x.left + lw::roundHalfEven(x.u * 2.3);
        for (int row = 0; row < 2; ++row) {
            const lw::ObjDataTyp& left = doc.Objektliste[2 * row];
            const lw::ObjDataTyp& middle = doc.Objektliste[2 * row + 1];
            const lw::ObjDataTyp& twin = doc.Objektliste[4 + 2 * row];
            const lw::ObjDataTyp& right = doc.Objektliste[4 + 2 * row + 1];
            // The middle element is centred (KAusr 5) at left + u + e + round((u - e) / 2). With u
            // = 282 and e = 70 that is 352 + 106 = 458 px past the left margin.
            QCOMPARE(middle.Kx, (x.left + x.u + x.e + lw::roundHalfEven((x.u - x.e) / 2.0)) / kW);
            QCOMPARE(middle.KAusr, 5);
            QCOMPARE(middle.TAusr, 1);
            QCOMPARE(twin.Kx, (third - x.e) / kW);
            QCOMPARE(right.Kx, (third + x.e) / kW);
            // The twin repeats the middle element's text and is paired with the right element
            // under its own key, Paar2#row.
            QCOMPARE(twin.Text, middle.Text);
            QCOMPARE(twin.BildKenn, u"Paar2#%1"_s.arg(row + 1));
            QCOMPARE(right.BildKenn, twin.BildKenn);
            QCOMPARE(left.Partner, 2 * row + 1);
            QCOMPARE(twin.Partner, 4 + 2 * row + 1);
            QCOMPARE(right.Partner, 4 + 2 * row);
            QVERIFY(!left.Aktiv);
            QVERIFY(middle.Aktiv);
            QVERIFY(!twin.Aktiv);
            // IsHiddenCrossTwin singles out the twin and not the ordinary elements.
            QVERIFY(lw::IsHiddenCrossTwin(twin));
            QVERIFY(!lw::IsHiddenCrossTwin(left));
            QCOMPARE(middle.Sline, lw::kSlineVerbinder);
            QCOMPARE(right.Sline, lw::kSlineVerbinder);
            QCOMPARE(twin.Sline, 0);
            // Middle elements first, then the right ones; the twins are never asked.
            QCOMPARE(middle.FrageNummer, row + 1);
            QCOMPARE(right.FrageNummer, 3 + row);
            QCOMPARE(twin.FrageNummer, -1);
        }
        QCOMPARE(doc.Objektliste[5].Typ, lw::kTypKreuzBild);
        QCOMPARE(doc.Objektliste[5].Fsize, 35);
        QVERIFY(!doc.Objektliste[5].Bild.isNull());
    }

    // Stored column counts other than 3, including 1 and negative values, lay out as two columns.
    // With two rows that gives 2 * 2 * (columns - 1) objects: 4 for two columns and 8 for three.
    void columnCountsOtherThanTwoOrThreeCountAsTwo_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("columns");
        QTest::newRow("4") << 4 << 2;
        QTest::newRow("12") << 12 << 2;
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("-7") << -7 << 2;
        QTest::newRow("3") << 3 << 3;
    }
    void columnCountsOtherThanTwoOrThreeCountAsTwo()
    {
        QFETCH(int, stored);
        QFETCH(int, columns);
        QCOMPARE(lw::CrossColumns(stored), columns);
        lw::Document doc = CrossDocument(2, stored);
        lw::RunDocumentLayout(doc, true, Page());
        QCOMPARE(doc.Objektliste.size(), 2 * 2 * (columns - 1));
    }

    void aRowWithAnUnknownKindIsLeftOut()
    {
        lw::Document doc = CrossDocument(3, 2);
        // An unknown kind in one cell drops its whole row. The remaining pair key keeps its
        // original row number, while partner indices and question numbers follow the compacted
        // list.
        doc.Header.Zellen[1][1].Art = 9;
        lw::RunDocumentLayout(doc, true, Page());
        QCOMPARE(doc.Objektliste.size(), 4);
        QCOMPARE(doc.Objektliste[2].BildKenn, u"Paar#3"_s);
        QCOMPARE(doc.Objektliste[2].Partner, 3);
        QCOMPARE(doc.Objektliste[3].FrageNummer, 2);
    }

    // Every combination of column count, row count and seed: 24 cases.
    void mixingLeavesNoQueryInItsOwnRow_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<quint32>("seed");
        for (int columns : {2, 3})
            for (int rows : {2, 3, 5, 16})
                for (quint32 seed : {1u, 17u, 2024u})
                    QTest::addRow("%d columns, %d rows, seed %u", columns, rows, seed)
                        << columns << rows << seed;
    }
    void mixingLeavesNoQueryInItsOwnRow()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(quint32, seed);
        lw::Document doc = CrossDocument(rows, columns);
        lw::RunDocumentLayout(doc, true, Page());
        // Copy kept to check afterwards that columns and connector starts did not move.
        const QList<lw::ObjDataTyp> before = doc.Objektliste;
        lw::SeededRandom random(seed);
        // With three columns both the middle and the right elements are asked, so q covers twice
        // the rows.
        const int q = columns == 3 ? 2 * rows : rows;
        lw::ShuffleCrossRows(doc, q, random);
        for (const int i : QueryElements(doc)) {
            const lw::ObjDataTyp& o = doc.Objektliste[i];
            // Sy still holds the partner's row, so a differing Ky means no asked element ended in
            // its partner's row.
            QVERIFY2(o.Ky != o.Sy, qPrintable(u"element %1 stayed"_s.arg(o.FrageNummer)));
        }
        QList<double> rowsBefore;
        QList<double> rowsAfter;
        for (int i = 0; i < doc.Objektliste.size(); ++i) {
            const lw::ObjDataTyp& o = doc.Objektliste[i];
            QCOMPARE(o.Kx, before[i].Kx); // only rows move
            if (o.FrageNummer > 0) {
                rowsBefore.append(before[i].Ky);
                rowsAfter.append(o.Ky);
            }
            // Connector starts stay put, except those of the right elements in three columns,
            // which follow their middle element.
            if (o.Sline != lw::kSlineVerbinder || columns == 2 || o.KAusr == 5)
                QCOMPARE(o.Sy, before[i].Sy); // connectors still start at their partner
        }
        // Sorting both lists compares them as multisets of row heights.
        std::sort(rowsBefore.begin(), rowsBefore.end());
        std::sort(rowsAfter.begin(), rowsAfter.end());
        QCOMPARE(rowsAfter, rowsBefore); // a permutation of the rows
        if (columns == 3) {
            // A middle element took the second pairing of its row along: the twin stands
            // with it and the right element's connector starts there.
            for (int row = 0; row < rows; ++row) {
                // Same index layout as in the three-column test: a block of left/middle pairs,
                // then the twin/right pairs starting at 2 * rows.
                const lw::ObjDataTyp& middle = doc.Objektliste[2 * row + 1];
                const lw::ObjDataTyp& twin = doc.Objektliste[2 * rows + 2 * row];
                const lw::ObjDataTyp& right = doc.Objektliste[2 * rows + 2 * row + 1];
                QCOMPARE(twin.Ky, middle.Ky);
                QCOMPARE(right.Sy, middle.Ky);
            }
        }
    }

    void oneConnectionAndPartialRepetitionsKeepTheirRows_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("q");
        // q is the number of asked elements to mix, either all of them or only the first few. A
        // single row leaves no other row to swap with.
        QTest::newRow("two columns, one row") << 2 << 1 << 1;
        QTest::newRow("two columns, 2 of 5 repeated") << 2 << 5 << 2;
        QTest::newRow("three columns, one row") << 3 << 1 << 2;
        QTest::newRow("three columns, 4 of 10 repeated") << 3 << 5 << 4;
    }
    void oneConnectionAndPartialRepetitionsKeepTheirRows()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, q);
        lw::Document doc = CrossDocument(rows, columns);
        lw::RunDocumentLayout(doc, true, Page());
        lw::SeededRandom random(5);
        lw::ShuffleCrossRows(doc, q, random);
        // Only the elements numbered 1 .. q are mixed among themselves.
        const int total = columns == 3 ? 2 * rows : rows;
        for (int n = 1; n <= total; ++n) {
            const lw::ObjDataTyp& o = doc.Objektliste[ByNumber(doc, n)];
            // Elements numbered above q keep their rows. So do all elements when q covers no more
            // than one row's asked elements (1 with two columns, 2 with three), since there is no
            // other row to move to.
            if (n > q || q <= (columns == 3 ? 2 : 1))
                QVERIFY2(o.Ky == o.Sy, qPrintable(u"element %1 moved"_s.arg(n)));
            else
                QVERIFY2(o.Ky != o.Sy, qPrintable(u"element %1 stayed"_s.arg(n)));
        }
    }

    void connectorsRunFromThePartnerToTheBox_data()
    {
        QTest::addColumn<bool>("moved");
        QTest::addColumn<int>("printMode");
        QTest::addColumn<bool>("middleDrawn");
        QTest::newRow("straight before a run") << false << 0 << true;
        QTest::newRow("diagonal after a move") << true << 0 << true;
        // Print mode 1 draws only the stubs at both ends, while mode 3 and the normal view draw
        // the whole line.
        QTest::newRow("worksheet: the stubs") << true << 1 << false;
        QTest::newRow("solution: the whole line") << true << 3 << true;
    }
    void connectorsRunFromThePartnerToTheBox()
    {
        QFETCH(bool, moved);
        QFETCH(int, printMode);
        QFETCH(bool, middleDrawn);
        lw::Document doc = CrossDocument(2, 2);
        lw::RunDocumentLayout(doc, true, Page());
        // The right element of row 0. Moving it to the height of row 1 makes its connector
        // diagonal.
        lw::ObjDataTyp& right = doc.Objektliste[1];
        if (moved)
            right.Ky = doc.Objektliste[3].Ky;
        // Zustand 0 marks the element as connected, so its state does not hide the connector.
        right.Zustand = 0;
        QImage page(kW, kH, QImage::Format_RGB32);
        page.fill(Qt::white);
        lw::ViewState state;
        state.printMode = printMode;
        const lw::DrawContext ctx = lw::DrawContext::forPage(page.size(), state, nullptr);
        {
            QPainter p(&page);
            lw::DrawObject(p, doc, 1, ctx);
        }
        const QPoint a = lw::ToPixels({right.Sx, right.Sy}, page.size());
        const QPoint b = lw::ToPixels({right.Kx, right.Ky}, page.size());
        // True if any of three vertically stacked pixels at the point is strongly red, which
        // allows for a line one pixel off. The stored connector colour 0x0000FF appears as red, in
        // the same byte order as the basket colours.
        const auto red = [&](QPoint at) {
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c(page.pixel(at + QPoint(0, dy)));
                if (c.red() > 200 && c.green() < 60)
                    return true;
            }
            return false;
        };
        QVERIFY(red(a + QPoint(25, 0)));         // the stub at the partner
        QVERIFY(red(b - QPoint(25, 0)));         // the stub into the box
        // Midway between the two points 50 px in from each end, past both stubs.
        const QPoint half = (a + QPoint(50, 0) + b - QPoint(50, 0)) / 2;
        QCOMPARE(red(half), middleDrawn);
        // A straight connector stays on its row; a moved one leaves it.
        QCOMPARE(red(QPoint(half.x(), a.y())), middleDrawn && !moved);
    }

    void anUnconnectedElementHidesItsConnectorDuringARun_data()
    {
        QTest::addColumn<int>("zustand");
        QTest::addColumn<bool>("shown");
        QTest::newRow("not yet connected") << 5 << false;
        QTest::newRow("connected") << 0 << true;
    }
    void anUnconnectedElementHidesItsConnectorDuringARun()
    {
        QFETCH(int, zustand);
        QFETCH(bool, shown);
        lw::Document doc = CrossDocument(1, 2);
        lw::RunDocumentLayout(doc, true, Page());
        // Zustand 5 counts as not yet connected and 0 as connected. The state matters only while
        // an exercise runs, as the second check shows.
        doc.Objektliste[1].Zustand = zustand;
        lw::ViewState state;
        state.exerciseRuns = true;
        const lw::DrawContext ctx = lw::DrawContext::forPage(QSize(kW, kH), state, nullptr);
        QCOMPARE(lw::ConnectorShown(doc.Objektliste[1], ctx), shown);
        state.exerciseRuns = false;
        QVERIFY(lw::ConnectorShown(doc.Objektliste[1],
                                   lw::DrawContext::forPage(QSize(kW, kH), state, nullptr)));
    }

    void aMiddleElementEndsItsSecondPairingThroughItsTwin()
    {
        lw::Document doc = CrossDocument(2, 3);
        lw::RunDocumentLayout(doc, true, Page());
        // All elements start unconnected (Zustand 5).
        for (lw::ObjDataTyp& o : doc.Objektliste)
            o.Zustand = 5;
        const int left = 0, middle = 1, twin = 4, right = 5;
        // Only middle elements have a twin, and the twin of row 0's middle element sits at index
        // 4.
        QCOMPARE(lw::CrossTwinOf(doc, middle), twin);
        QCOMPARE(lw::CrossTwinOf(doc, left), -1);
        QCOMPARE(lw::CrossTwinOf(doc, right), -1);
        // When the middle element is paired with the right column, the twin stands in for it. With
        // the left column or no partner (-1) it answers for itself, and a right element keeps
        // itself.
        QCOMPARE(lw::CrossStandIn(doc, middle, left), middle);
        QCOMPARE(lw::CrossStandIn(doc, middle, -1), middle);
        QCOMPARE(lw::CrossStandIn(doc, middle, right), twin);
        QCOMPARE(lw::CrossStandIn(doc, right, middle), right);
        // The first pairing done: the middle element still takes a click, for the second.
        doc.Objektliste[middle].Zustand = 0;
        QVERIFY(lw::CrossElementInPlay(doc, doc.Objektliste[middle]));
        // Once the first pairing is done, even a click without a partner goes to the twin. After
        // the twin is connected too, the middle element leaves play.
        QCOMPARE(lw::CrossStandIn(doc, middle, -1), twin);
        doc.Objektliste[twin].Zustand = 0;
        QVERIFY(!lw::CrossElementInPlay(doc, doc.Objektliste[middle]));
        // Two columns have no twins.
        lw::Document two = CrossDocument(2, 2);
        lw::RunDocumentLayout(two, true, Page());
        // Without twins, the element itself is returned.
        QCOMPARE(lw::CrossStandIn(two, 1, 2), 1);
    }

    void theHiddenTwinIsNeverDrawn()
    {
        // One row of three columns: left at 0, middle at 1, twin at 2, right at 3.
        lw::Document doc = CrossDocument(1, 3);
        lw::RunDocumentLayout(doc, true, Page());
        lw::ViewState state;
        // In a default view state the twin is hidden while the other three are shown.
        QVERIFY(!lw::IsObjectShown(doc.Objektliste[2], state));
        QVERIFY(lw::IsObjectShown(doc.Objektliste[0], state));
        QVERIFY(lw::IsObjectShown(doc.Objektliste[1], state));
        QVERIFY(lw::IsObjectShown(doc.Objektliste[3], state));
    }
};

QTEST_MAIN(TestCrossLayout)
#include "tst_crosslayout.moc"
