// Text tables: the text export, and the layout of a printed table - its character
// height, the column edges with their rounding, and where rows break onto new pages.
#include "common/texttable.h"

#include <QTest>

using namespace Qt::StringLiterals;
using lw::GridLayout;
using lw::PageFrame;
using lw::TextTable;

namespace {

// Builds a table with the given column widths and rowCount rows whose cells read "row/column",
// e.g. "2/1", so every cell is distinct.
TextTable tableOf(int rowCount, const QList<int>& widths)
{
    TextTable t;
    t.colWidths = widths;
    for (int r = 0; r < rowCount; ++r) {
        QStringList cells;
        for (qsizetype c = 0; c < widths.size(); ++c)
            cells.append(u"%1/%2"_s.arg(r).arg(c));
        t.rows.append(cells);
    }
    return t;
}

} // namespace

class tst_TextTable : public QObject {
    Q_OBJECT

private slots:
    void gridAsText_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("text");

        // Cells are joined by tabs, and every row, the last one included, ends in CRLF.
        QTest::newRow("2 rows, 3 columns")
            << QList<QStringList>{{u"Pos."_s, u"Name"_s, u"Leistung"_s},
                                  {u"1"_s, u"Jürgen"_s, u"85.0 %"_s}}
            << u"Pos.\tName\tLeistung\r\n1\tJürgen\t85.0 %\r\n"_s;
        QTest::newRow("empty cells keep their tabs")
            << QList<QStringList>{{u""_s, u""_s, u"x"_s}, {u""_s, u""_s, u""_s}}
            << u"\t\tx\r\n\t\t\r\n"_s;
        // No rows gives an empty string, not a lone line end.
        QTest::newRow("no rows") << QList<QStringList>{} << QString();
    }

    void gridAsText()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, text);
        TextTable t;
        t.rows = rows;
        QCOMPARE(lw::GridAsText(t), text);
    }

    void fontHeight_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("usable");
        QTest::addColumn<int>("height");

        // The row names give the scale: 1125 units over 1000 px is 12.5, rounded to the even 12,
        // and 1215 is 13.5, rounded to 14. The same scale turns 1800 over 640 px into 31.25, so
        // 31. 400 px would go past 40, which is the cap; 500 px meets it exactly, and no columns
        // also gives 40.
        QTest::newRow("640 px on A4") << QList{40, 200, 100, 80, 80, 140} << 1800 << 31;
        QTest::newRow("400 px capped") << QList{400} << 1800 << 40;
        QTest::newRow("exactly 4 mm") << QList{500} << 1800 << 40;
        QTest::newRow("12.5 to even") << QList{1000} << 1125 << 12;
        QTest::newRow("13.5 to even") << QList{1000} << 1215 << 14;
        QTest::newRow("1600 px: 12.5") << QList{800, 800} << 1800 << 12;
        QTest::newRow("wide paper") << QList{2000} << 2700 << 15;
        QTest::newRow("no columns") << QList<int>{} << 1800 << 40;
    }

    void fontHeight()
    {
        QFETCH(QList<int>, widths);
        QFETCH(int, usable);
        QFETCH(int, height);
        TextTable t;
        t.colWidths = widths;
        QCOMPARE(lw::GridFontHeight(t, usable), height);
        // LayoutGrid must reach the same height as GridFontHeight; of the frame, only the third
        // value, the usable width, matters here.
        QCOMPARE(lw::LayoutGrid(t, PageFrame{0, 0, usable, 1000}, 10).fontHeight, height);
    }

    // Every column on its own rounded, halves to even, from the left margin.
    void columnEdges_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("usable");
        QTest::addColumn<QList<int>>("edges");

        // Each column is usable × width / total, rounded on its own: 1800 × 1/2 = 900, so the
        // edges are 150, 1050 and 1950.
        QTest::newRow("two equal") << QList{1, 1} << 150 << 1800 << QList{150, 1050, 1950};
        // 1802/4 = 450.5 rounds down to 450, and 1802 × 3/4 = 1351.5 rounds up to 1352, so the
        // last edge is still 1802.
        QTest::newRow("halves to even both ways")
            << QList{1, 3} << 0 << 1802 << QList{0, 450, 1802};
        // The total is 640 across 1800: width 40 gives 112.5, which becomes 112, and width 140
        // gives 393.75, which becomes 394.
        QTest::newRow("high-score columns") << QList{40, 200, 100, 80, 80, 140} << 150 << 1800
                                            << QList{150, 262, 824, 1105, 1330, 1555, 1949};
        // Each third is 333.33, which becomes 333, so the last edge is 1049, one short of 50 +
        // 1000, because rounding errors are not carried over.
        QTest::newRow("thirds lose a unit")
            << QList{1, 1, 1} << 50 << 1000 << QList{50, 383, 716, 1049};
        QTest::newRow("zero-width column") << QList{0, 10} << 0 << 500 << QList{0, 0, 500};
        // With a width total of zero, every edge sits at the left margin.
        QTest::newRow("no widths at all") << QList{0, 0} << 7 << 500 << QList{7, 7, 7};
    }

    void columnEdges()
    {
        QFETCH(QList<int>, widths);
        QFETCH(int, left);
        QFETCH(int, usable);
        QFETCH(QList<int>, edges);
        const GridLayout layout = lw::LayoutGrid(tableOf(1, widths), {left, 0, usable, 1000}, 10);
        QCOMPARE(layout.columnEdges, edges);
    }

    // Top 100, bottom limit 1000, rows 100 high: nine rows to a page.
    void pageBreaks_data()
    {
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<QList<int>>("ys");

        // The frame has top 100 and bottom limit 1000; a row's y is its top edge.
        QTest::newRow("one row") << 1 << 100 << QList{0} << QList{100};
        QTest::newRow("exactly one page") << 9 << 100 << QList{0, 0, 0, 0, 0, 0, 0, 0, 0}
                                          << QList{100, 200, 300, 400, 500, 600, 700, 800, 900};
        // The ninth row spans 900 to 1000 and still fits. The tenth would end at 1100, so it
        // starts page 1 at the top margin.
        QTest::newRow("one row over") << 10 << 100 << QList{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}
                                      << QList{100, 200, 300, 400, 500, 600, 700, 800, 900, 100};
        // At 101 units each, the ninth row would start at 908 and end at 1009, past 1000, so it
        // moves to the next page.
        QTest::newRow("a unit too high") << 9 << 101 << QList{0, 0, 0, 0, 0, 0, 0, 0, 1}
                                         << QList{100, 201, 302, 403, 504, 605, 706, 807, 100};
        // A row taller than the page still gets a page of its own, placed at the top.
        QTest::newRow("rows taller than the page")
            << 3 << 2000 << QList{0, 1, 2} << QList{100, 100, 100};
        QTest::newRow("no rows") << 0 << 100 << QList<int>{} << QList<int>{};
    }

    void pageBreaks()
    {
        QFETCH(int, rowCount);
        QFETCH(int, rowHeight);
        QFETCH(QList<int>, pages);
        QFETCH(QList<int>, ys);
        const GridLayout layout =
            lw::LayoutGrid(tableOf(rowCount, {10, 20}), {150, 100, 1800, 1000}, rowHeight);
        QList<int> gotPages;
        QList<int> gotYs;
        for (const lw::GridRowPlacement& place : layout.rows) {
            gotPages.append(place.page);
            gotYs.append(place.y);
        }
        QCOMPARE(gotPages, pages);
        QCOMPARE(gotYs, ys);
        // pageCount is the last row's page plus one, and 1 when there are no rows.
        QCOMPARE(layout.pageCount, pages.isEmpty() ? 1 : pages.constLast() + 1);
    }

    // The header row is placed once, on the first page; the second page starts with
    // the next data row at the top margin.
    void headerIsNotRepeated()
    {
        TextTable t = tableOf(25, {10});
        t.fixedRows = 1;
        // Top 50, bottom 1050 and rows 100 high give ten rows per page, so 25 rows fill pages of
        // 10, 10 and 5.
        const GridLayout layout = lw::LayoutGrid(t, {0, 50, 1000, 1050}, 100);
        QCOMPARE(layout.rows.size(), 25);
        QCOMPARE(layout.pageCount, 3);
        QCOMPARE(layout.rows.at(0).page, 0);
        QCOMPARE(layout.rows.at(10).page, 1);
        // Row 10 starts page 1 at the top margin, not below a repeated header row.
        QCOMPARE(layout.rows.at(10).y, 50);
        QCOMPARE(layout.rows.at(9).page, 0);
    }
};

QTEST_GUILESS_MAIN(tst_TextTable)
#include "tst_texttable.moc"
