// Board sheets: every ruling against its formula, the size of a new sheet, the counts
// the free entries accept, and the sheet kinds lwdtool understands.
#include "board/boardsession.h"
#include "board/sheets.h"

#include <QTest>

using namespace lw;

namespace {

// Rulings are found by this exact colour. The rulings cases leave the line colour at its default,
// so they pass only while that default is this grey. A pixel blended by antialiasing would not
// count as a line.
const QRgb kGrau = qRgb(184, 184, 184);

// Collects, top to bottom, the y of every pixel in column x that has the line colour. A horizontal
// ruling shows up once per row it covers, so a line two pixels thick appears twice.
QList<int> lineRows(const QImage& sheet, int x)
{
    QList<int> ys;
    for (int y = 0; y < sheet.height(); ++y) {
        if (sheet.pixel(x, y) == kGrau)
            ys.append(y);
    }
    return ys;
}

// Does the same scan along row y, giving the x of every vertical line that crosses that row.
QList<int> lineColumns(const QImage& sheet, int y)
{
    QList<int> xs;
    for (int x = 0; x < sheet.width(); ++x) {
        if (sheet.pixel(x, y) == kGrau)
            xs.append(x);
    }
    return xs;
}

// Gives an inclusive run: steps(59, 599, 60) is 59, 119, …, 599, which is ten values. When to is
// below from, the list is empty.
QList<int> steps(int from, int to, int step)
{
    QList<int> r;
    for (int i = from; i <= to; i += step)
        r.append(i);
    return r;
}

// Builds a request with the same margin on all four sides. columns stays 0 for rulings that have
// none, and every other field keeps its default, the line colour included.
SheetRequest request(SheetRuling ruling, int count, int columns = 0, int margin = 5)
{
    SheetRequest s;
    s.ruling = ruling;
    s.count = count;
    s.columns = columns;
    s.left = s.right = s.top = s.bottom = margin;
    return s;
}

} // namespace

Q_DECLARE_METATYPE(lw::SheetRequest)

class TestBoardSheets : public QObject {
    Q_OBJECT

private slots:
    void rulings_data();
    void rulings();
    void backgroundAndLineColours();
    void newSheetSize_data();
    void newSheetSize();
    void freeCountsAreClampedAndRemembered_data();
    void freeCountsAreClampedAndRemembered();
    void hugeCountsStayBounded();
    void sheetKinds_data();
    void sheetKinds();
};

void TestBoardSheets::rulings_data()
{
    QTest::addColumn<SheetRequest>("request");
    QTest::addColumn<QSize>("size");
    // Where the lines cross one column (x) and one row (y) of the sheet.
    QTest::addColumn<int>("x");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("y");
    QTest::addColumn<QList<int>>("columns");

    // Ten lines on 600 rows lie 60 apart, each on the last row of its band, so the last line lands
    // on row 599. No ruling here is vertical, so row 30 crosses nothing.
    QTest::newRow("Linien weit (10) on 600 pixels")
        << request(SheetRuling::Linien, 10) << QSize(800, 600) << 400 << steps(59, 599, 60) << 30
        << QList<int>{};
    // 610 / 20 = 30.5 is taken as 30. The twenty lines therefore sit at 29, 59, …, 599, and rows
    // 600 to 609 stay blank.
    QTest::newRow("Linien eng (20), spacing rounded down")
        << request(SheetRuling::Linien, 20) << QSize(300, 610) << 100 << steps(29, 609, 30) << 40
        << QList<int>{};
    // d = 300 div 20 = 15; rows 0..285 (300 lies outside), columns 0..390
    QTest::newRow("Kariert groß (20)") << request(SheetRuling::Kariert, 20) << QSize(400, 300) << 7
                                       << steps(0, 285, 15) << 7 << steps(0, 390, 15);
    // u = 320 / 32 = 10: staff r at 90 r + 50 .. 90
    QTest::newRow("Notenlinien weit (3)")
        << request(SheetRuling::Noten, 3) << QSize(500, 320) << 250
        << (steps(50, 90, 10) + steps(140, 180, 10) + steps(230, 270, 10)) << 10 << QList<int>{};
    // u = 500 / 68, f = 7: the staves start at rnd(9 r u), the lines follow f apart
    QTest::newRow("Notenlinien eng (7)")
        << request(SheetRuling::Noten, 7) << QSize(100, 500) << 50
        << QList<int>{35,  42,  49,  56,  63,  101, 108, 115, 122, 129, 167, 174,
                      181, 188, 195, 234, 241, 248, 255, 262, 300, 307, 314, 321,
                      328, 366, 373, 380, 387, 394, 432, 439, 446, 453, 460}
        << 10 << QList<int>{};
    // left = top = 10, right = bottom = rnd(0.9 · 100) = 90
    QTest::newRow("Tabelle 2x2, 10 % Rand")
        << request(SheetRuling::Tabelle, 2, 2, 10) << QSize(101, 101) << 30 << QList<int>{10, 50, 90}
        << 30 << QList<int>{10, 50, 90};
    // With margin 0 the outer lines lie on the first and last pixel. The three rows split 0..90
    // into steps of 30, and the single column spans 0..99, so only its two edges cross row 40.
    QTest::newRow("Tabelle ohne Rand")
        << request(SheetRuling::Tabelle, 3, 1, 0) << QSize(100, 91) << 30 << QList<int>{0, 30, 60, 90}
        << 40 << QList<int>{0, 99};
    // span 179: v = 107, b = 31, a = 33, c = 41
    QTest::newRow("Lineatur 1 (1)") << request(SheetRuling::Lineatur1, 1) << QSize(200, 200) << 100
                                    << QList<int>{31, 64, 105, 138} << 100 << QList<int>{10, 189};
    // v = 125, b = 29, a = 38, c = 48
    QTest::newRow("Lineatur 2 (1)") << request(SheetRuling::Lineatur2, 1) << QSize(200, 200) << 100
                                    << QList<int>{29, 67, 115, 153} << 40 << QList<int>{10, 189};
    // Lineatur 3 draws only the two band lines. The side lines at 10 and 189 (5 % of 200 in from
    // either edge) cross row 100, which lies inside that band.
    QTest::newRow("Lineatur 3 (1)") << request(SheetRuling::Lineatur3, 1) << QSize(200, 200) << 100
                                    << QList<int>{67, 115} << 100 << QList<int>{10, 189};
    QTest::newRow("Lineatur 3, outside the middle band")
        << request(SheetRuling::Lineatur3, 1) << QSize(200, 200) << 100 << QList<int>{67, 115} << 40
        << QList<int>{};
    // A single Lineatur 4 group keeps only one line, at 115, and has no side lines.
    QTest::newRow("Lineatur 4 (1)") << request(SheetRuling::Lineatur4, 1) << QSize(200, 200) << 100
                                    << QList<int>{115} << 100 << QList<int>{};
    // Two groups: span 179, v = rnd(62.65) = 63, group 1 starts at 10 + rnd(89.5 + 9.45)
    QTest::newRow("Lineatur 4 (2)")
        << request(SheetRuling::Lineatur4, 2) << QSize(200, 200) << 100
        << QList<int>{19 + 19 + 24, 109 + 19 + 24} << 100 << QList<int>{};
}

// Each case checks the size and then only one column and one row of the sheet, so lines that miss
// both are not seen.
void TestBoardSheets::rulings()
{
    QFETCH(SheetRequest, request);
    QFETCH(QSize, size);
    QFETCH(int, x);
    QFETCH(int, y);
    const QImage sheet = MakeSheet(size, request);
    // The sheet must come out at exactly the requested size, not rounded to the ruling's spacing.
    QCOMPARE(sheet.size(), size);
    // QTEST compares against the named column of the current data row.
    QTEST(lineRows(sheet, x), "rows");
    QTEST(lineColumns(sheet, y), "columns");
}

void TestBoardSheets::backgroundAndLineColours()
{
    // Kariert with 10 on a 100 × 100 sheet puts lines every 10 pixels. (10, 5) and (5, 10)
    // therefore lie on a vertical and a horizontal line, and (5, 5) lies inside a square.
    SheetRequest green = request(SheetRuling::Kariert, 10);
    green.background = qRgb(0, 64, 0);
    green.lineColour = qRgb(255, 255, 255);
    const QImage sheet = MakeSheet(QSize(100, 100), green);
    QCOMPARE(sheet.pixel(5, 5), qRgb(0, 64, 0));
    QCOMPARE(sheet.pixel(10, 5), qRgb(255, 255, 255));
    QCOMPARE(sheet.pixel(5, 10), qRgb(255, 255, 255));
    // A sheet with zero width gives a null image instead of a sheet.
    QVERIFY(MakeSheet(QSize(0, 50), green).isNull());
}

void TestBoardSheets::newSheetSize_data()
{
    // art selects how the ratio is applied; only 0 and 1 are used here.
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("fullArea");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("sheet");
    QTest::newRow("full area wanted") << 1 << true << QSize(1000, 600) << QSize(1000, 600);
    // With art 0 the 10:7 set in the test is not applied, so a 1000 × 600 area stays 1000 × 600.
    QTest::newRow("ratio of the base picture")
        << 0 << false << QSize(1000, 600) << QSize(1000, 600);
    // 10:7 — the height for the full width (700) covers the area
    QTest::newRow("wide area grows in height")
        << 1 << false << QSize(1000, 600) << QSize(1000, 700);
    // 700 < 800: the width follows the height, rnd(8000 / 7) = 1143
    QTest::newRow("tall area grows in width") << 1 << false << QSize(1000, 800) << QSize(1143, 800);
    // An area that already has the ratio 10:7 needs no growth in either direction.
    QTest::newRow("area of the ratio itself") << 1 << false << QSize(1000, 700) << QSize(1000, 700);
}

void TestBoardSheets::newSheetSize()
{
    QFETCH(int, art);
    QFETCH(bool, fullArea);
    QFETCH(QSize, area);
    // Only the ratio 10:7 is fixed. The rows vary art and whether a new sheet fills the whole
    // area.
    DokSeitRatioEinstellungen ratio;
    ratio.DokSeitRatioArt = art;
    ratio.DokSeitRatioBreite = 10;
    ratio.DokSeitRatioHoehe = 7;
    ratio.DokSeitRatioNeuesBlattVollflaeche = fullArea;
    QTEST(NewSheetSize(area, ratio), "sheet");
}

void TestBoardSheets::freeCountsAreClampedAndRemembered_data()
{
    QTest::addColumn<int>("ruling");
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("entered");
    QTest::addColumn<int>("kept");
    // preset is the count a fresh memory offers before anything is remembered. An entered value
    // beyond the ruling's range is pulled to its nearest limit: 250 becomes 200 for Linien, and 0
    // becomes 1 for Kariert.
    QTest::newRow("Linien") << int(SheetRuling::Linien) << 25 << 250 << 200;
    QTest::newRow("Kariert") << int(SheetRuling::Kariert) << 50 << 0 << 1;
    QTest::newRow("Noten") << int(SheetRuling::Noten) << 8 << 21 << 20;
    QTest::newRow("Lineatur 1") << int(SheetRuling::Lineatur1) << 8 << 30 << 20;
    // 12 lies inside the Lineatur 2 range, so it is kept as typed.
    QTest::newRow("Lineatur 2") << int(SheetRuling::Lineatur2) << 8 << 12 << 12;
    QTest::newRow("Lineatur 3") << int(SheetRuling::Lineatur3) << 8 << 60 << 50;
    QTest::newRow("Lineatur 4") << int(SheetRuling::Lineatur4) << 8 << 150 << 100;
}

void TestBoardSheets::freeCountsAreClampedAndRemembered()
{
    QFETCH(int, ruling);
    QFETCH(int, entered);
    // Each row gets a new memory, so every preset is the default and not something an earlier row
    // remembered.
    SheetDialogMemory memory;
    const auto r = SheetRuling(ruling);
    QTEST(memory.count(r), "preset");
    // remember returns the clamped value. The following count shows that the clamped value, not
    // the typed one, is what gets kept.
    QTEST(memory.remember(r, entered), "kept");
    QTEST(memory.count(r), "kept");
}

void TestBoardSheets::hugeCountsStayBounded()
{
    // More lines than pixel rows: one line per row at most, and the table's counts and
    // margins are clamped before anything is drawn.
    const QImage lines = MakeSheet(QSize(50, 40), request(SheetRuling::Linien, 1000000));
    // One million lines on 40 rows can mark each row at most once, so all 40 rows at x = 10 carry
    // the line colour.
    QCOMPARE(lineRows(lines, 10).size(), 40);
    // Counts near the int maximum, a negative margin and a right margin of 1000 on a 60-pixel
    // sheet must still yield a sheet.
    SheetRequest table = request(SheetRuling::Tabelle, 2000000000, 2000000000, -70);
    table.right = 1000;
    const QImage t = MakeSheet(QSize(60, 60), table);
    QVERIFY(!t.isNull());
    // No margin left and no room right: every line starts and ends in the first column.
    QCOMPARE(lineRows(t, 0).size(), 60);
    QVERIFY(lineRows(t, 30).isEmpty());
}

void TestBoardSheets::sheetKinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("ruling");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    // The text is a kind name, a colon and a count. tabelle takes rows x columns, and weiss has no
    // count and gives the empty ruling Leer.
    QTest::newRow("linien") << "linien:10" << true << int(SheetRuling::Linien) << 10 << 0;
    QTest::newRow("kariert") << "kariert:30" << true << int(SheetRuling::Kariert) << 30 << 0;
    QTest::newRow("noten") << "noten:5" << true << int(SheetRuling::Noten) << 5 << 0;
    QTest::newRow("tabelle") << "tabelle:6x3" << true << int(SheetRuling::Tabelle) << 6 << 3;
    QTest::newRow("lineatur3") << "lineatur3:9" << true << int(SheetRuling::Lineatur3) << 9 << 0;
    QTest::newRow("weiss") << "weiss" << true << int(SheetRuling::Leer) << 0 << 0;
    // A failed parse still leaves what it read: noten:21 reports false yet parsed holds Noten and
    // 21. The result must therefore be checked before parsed is used.
    QTest::newRow("staves beyond range")
        << "noten:21" << false << int(SheetRuling::Noten) << 21 << 0;
    QTest::newRow("no count") << "linien:" << false << int(SheetRuling::Linien) << 0 << 0;
    QTest::newRow("table without columns")
        << "tabelle:6" << false << int(SheetRuling::Tabelle) << 6 << 0;
    // An unknown kind leaves parsed at Leer with both counts 0.
    QTest::newRow("unknown") << "punkte:4" << false << int(SheetRuling::Leer) << 0 << 0;
}

void TestBoardSheets::sheetKinds()
{
    QFETCH(QString, text);
    SheetRequest parsed;
    // parsed is default-constructed for each row. ParseSheetKind both returns success and fills
    // it.
    QTEST(ParseSheetKind(text, parsed), "ok");
    QTEST(int(parsed.ruling), "ruling");
    QTEST(parsed.count, "count");
    QTEST(parsed.columns, "columns");
}

QTEST_MAIN(TestBoardSheets)
#include "tst_boardsheets.moc"
