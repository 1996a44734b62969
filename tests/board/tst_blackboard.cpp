// The drawing tools on a picture: strokes and caps, the shapes of the pens, the
// highlighter colours, the eraser, the stamp and the one undo.
#include "board/blackboard.h"
#include "board/boardsession.h"
#include "board/boardshapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <QPainter>
#include <QTest>

using namespace lw;

namespace {

// Pure white is the untouched background that white() produces.
const QRgb kWeiss = qRgb(255, 255, 255);

// The default 200 by 100 size matches the view used by most tests.
QImage white(int w = 200, int h = 100)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A pixel that a dark pen colour covers mostly (antialiased edges included).
bool inked(const QImage& image, int x, int y)
{
    // A grey value under 128 counts as ink. Yellow has a grey value of (11·255 + 16·255 + 5·0)/32
    // = 215, so highlighter strokes never count as inked.
    return qGray(image.pixel(x, y)) < 128;
}

// Equal but for antialiasing noise: no channel more than two steps apart.
bool nearlyEqual(const QImage& a, const QImage& b)
{
    // A size mismatch fails at once. Otherwise each channel may differ by at most 2: 200 against
    // 202 passes, 200 against 203 fails.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 ||
                std::abs(qBlue(p) - qBlue(q)) > 2)
                return false;
        }
    }
    return true;
}

// The inked pixels of a row, from left to right.
QList<int> inkedColumns(const QImage& image, int y)
{
    QList<int> xs;
    for (int x = 0; x < image.width(); ++x) {
        if (inked(image, x, y))
            xs.append(x);
    }
    return xs;
}

QList<int> inkedRows(const QImage& image, int x)
{
    QList<int> ys;
    for (int y = 0; y < image.height(); ++y) {
        if (inked(image, x, y))
            ys.append(y);
    }
    return ys;
}

// Both ends are included, so range(47, 53) gives seven values, which is the width of a size 2 pen
// centred on 50.
QList<int> range(int from, int to)
{
    QList<int> r;
    for (int i = from; i <= to; ++i)
        r.append(i);
    return r;
}

// Returns a board set to the pen tool, with the given pen shape, size and colour; the colour
// defaults to 21.
Blackboard pen(int pen, int size, int colour = 21)
{
    Blackboard board;
    board.choice.tool = kWerkzeugStift;
    board.choice.pen = pen;
    board.choice.size = size;
    board.choice.colour = colour;
    return board;
}

// A press, moves along the points and a release at the last one, as the mouse does.
void drag(Blackboard& board, QImage& view, std::initializer_list<QPoint> points)
{
    // The first point is only pressed; moves with the button held start at the second point, and
    // the release repeats the last point.
    const QPoint* p = points.begin();
    board.Press(view, *p, {});
    for (++p; p != points.end(); ++p)
        board.Move(view, *p, true);
    board.Release(view, *(points.end() - 1));
}

} // namespace

class TestBlackboard : public QObject {
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void freehandStrokeCoversThePenWidthWithACapAtItsStart_data();
    void freehandStrokeCoversThePenWidthWithACapAtItsStart();
    void lineClickedOnceIsADotOfThePenWidth_data();
    void lineClickedOnceIsADotOfThePenWidth();
    void shapeDraggedEitherWayIsTheSame_data();
    void shapeDraggedEitherWayIsTheSame();
    void rubberBandLeavesNothingBehind_data();
    void rubberBandLeavesNothingBehind();
    void arrowHeadsAtTwentyDegrees_data();
    void arrowHeadsAtTwentyDegrees();
    void lineAngle_data();
    void lineAngle();
    void ellipseHasAtLeast24Corners();
    void highlighterKeepsTextAndDoesNotDarkenOverlaps();
    void eraserRestoresTheCleanPage();
    void stampOncePerPressNeverOnRelease();
    void undoIsOneLevelAndPanningDropsIt();
};

void TestBlackboard::sizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("eraser");
    QTest::addColumn<int>("stamp");
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("head");
    // head: rnd(rnd(w · 0.7) · 5), halves to even
    QTest::newRow("1") << 1 << 3 << 32 << 32 << 18 << 10;
    QTest::newRow("2") << 2 << 7 << 64 << 64 << 36 << 25;
    QTest::newRow("3") << 3 << 13 << 96 << 96 << 54 << 45;
    QTest::newRow("4") << 4 << 21 << 128 << 128 << 72 << 75;
    // A size of 9 yields the same values as size 4.
    QTest::newRow("out of range is clamped") << 9 << 21 << 128 << 128 << 72 << 75;
}

void TestBlackboard::sizes()
{
    QFETCH(int, size);
    QFETCH(int, width);
    QFETCH(int, eraser);
    QFETCH(int, stamp);
    QFETCH(int, text);
    QFETCH(int, head);
    QCOMPARE(EraserSide(size), eraser);
    QCOMPARE(PenWidth(size), width);
    QCOMPARE(StampPoints(size), stamp);
    QCOMPARE(TextPoints(size), text);
    QCOMPARE(ArrowHeadLength(PenWidth(size)), head);
}

void TestBlackboard::freehandStrokeCoversThePenWidthWithACapAtItsStart_data()
{
    QTest::addColumn<int>("size");
    // Rows are named by pen width; size 2, for example, gives "width 7".
    for (int size = 1; size <= 4; ++size)
        QTest::addRow("width %d", PenWidth(size)) << size;
}

void TestBlackboard::freehandStrokeCoversThePenWidthWithACapAtItsStart()
{
    QFETCH(int, size);
    // Every pen width is odd (3, 7, 13, 21), so 2·half + 1 equals w. Width 13, for instance,
    // should ink rows 44 through 56.
    const int w = PenWidth(size);
    const int half = w / 2;
    QImage view = white();
    Blackboard board = pen(kStiftFreihand, size);
    drag(board, view, {QPoint(40, 50), QPoint(90, 50), QPoint(140, 50)});

    // Across the stroke: exactly the pen width, centred on the line.
    QCOMPARE(inkedRows(view, 90), range(50 - half, 50 + half));
    // At the stroke's centre the colour must be fully opaque, with no blending: colour 21 comes
    // out as pure red.
    QCOMPARE(view.pixel(90, 50), qRgb(255, 0, 0));
    // Along it: the round cap reaches half the width before the start; the end has
    // none of its own (the next segment's start would draw it).
    QCOMPARE(inkedColumns(view, 50).first(), 40 - half);
    // The pixel just past the start cap must still be white.
    QCOMPARE(view.pixel(40 - half - 1, 50), kWeiss);
    QVERIFY(inked(view, 139, 50));
    // The stroke ends at x 140: column 139 is inked but 141 is white, showing that no cap extends
    // past the end.
    QCOMPARE(view.pixel(141, 50), kWeiss);
}

void TestBlackboard::lineClickedOnceIsADotOfThePenWidth_data()
{
    // Reuses the same rows, one per pen width.
    freehandStrokeCoversThePenWidthWithACapAtItsStart_data();
}

void TestBlackboard::lineClickedOnceIsADotOfThePenWidth()
{
    QFETCH(int, size);
    const int half = PenWidth(size) / 2;
    QImage view = white();
    Blackboard board = pen(kStiftLinie, size, 26);
    const QPoint p(100, 50);
    // A press and release at the same point, with no move in between, must still leave a mark.
    board.Press(view, p, {});
    board.Release(view, p);
    QCOMPARE(inkedColumns(view, 50), range(100 - half, 100 + half));
    QCOMPARE(inkedRows(view, 100), range(50 - half, 50 + half));
    // Round, not square.
    if (half > 2)
        QVERIFY(!inked(view, 100 - half, 50 - half));
}

void TestBlackboard::shapeDraggedEitherWayIsTheSame_data()
{
    QTest::addColumn<int>("pen");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    const QPoint a(30, 20), b(160, 80);
    QTest::newRow("rectangle") << kStiftRechteck << a << b;
    QTest::newRow("filled rectangle") << kStiftRechteckGefuellt << a << b;
    QTest::newRow("ellipse") << kStiftEllipse << a << b;
    QTest::newRow("filled ellipse") << kStiftEllipseGefuellt << a << b;
    QTest::newRow("triangle") << kStiftDreieck << a << b;
    QTest::newRow("filled triangle") << kStiftDreieckGefuellt << a << b;
    QTest::newRow("rectangle, other diagonal")
        << kStiftRechteckGefuellt << QPoint(30, 80) << QPoint(160, 20);
}

void TestBlackboard::shapeDraggedEitherWayIsTheSame()
{
    QFETCH(int, pen);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QImage forth = white();
    QImage back = white();
    // ::pen is needed because the fetched local named pen hides the helper function.
    Blackboard one = ::pen(pen, 2, 24);
    Blackboard other = ::pen(pen, 2, 24);
    drag(one, forth, {from, (from + to) / 2, to});
    // The reverse drag detours through (5,5). Only the press and release points may define the
    // shape, so the detour must leave no trace.
    drag(other, back, {to, QPoint(5, 5), from});
    QVERIFY(nearlyEqual(forth, back));
    // Guards against the trivial case where both drags draw nothing and still compare equal.
    QVERIFY(forth != white());
    // Filled shapes cover their middle; outlines leave it free.
    const QPoint middle = (from + to) / 2 + QPoint(0, 10);
    // Even pen numbers are taken to mean filled shapes.
    const bool filled = pen % 2 == 0;
    QCOMPARE(inked(forth, middle.x(), middle.y()), filled);
}

void TestBlackboard::rubberBandLeavesNothingBehind_data()
{
    QTest::addColumn<int>("pen");
    QTest::newRow("line") << kStiftLinie;
    QTest::newRow("double arrow") << kStiftDoppelpfeil;
    QTest::newRow("rectangle") << kStiftRechteck;
    QTest::newRow("filled ellipse") << kStiftEllipseGefuellt;
    QTest::newRow("triangle") << kStiftDreieck;
}

void TestBlackboard::rubberBandLeavesNothingBehind()
{
    // While a shape is dragged only the outline to the current point is inverted;
    // the bands of earlier points are gone, and the release leaves just the shape.
    QFETCH(int, pen);
    // Each pixel gets a position-dependent colour, so any band inverted and not inverted back
    // again shows up as a difference.
    QImage view(200, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x)
            view.setPixel(x, y, qRgb(x, y * 2, (x + y) % 256));
    }
    const QImage before = view;
    const QPoint a(20, 20), b(150, 70), c(120, 30);
    // With size 1, the pen width is 3 and the head length is 10.
    const int head = ArrowHeadLength(PenWidth(1));
    Blackboard board = ::pen(pen, 1);
    board.Press(view, a, {});
    board.Move(view, b, true);
    // After the move to c, the band drawn for b must already have been removed from the view.
    board.Move(view, c, true);

    QImage expected = before;
    StrokePainter painter;
    // The expected image is the background with only the band from a to c inverted, built with the
    // same painter.
    painter.Invert(expected, RubberBandPath(pen, a, c, head));
    // This ensures the inversion actually changed something; otherwise the comparison would prove
    // nothing.
    QVERIFY(expected != before);
    QCOMPARE(view, expected);

    board.Release(view, c);
    expected = before;
    // After release the band is gone, and the final shape from a to c is filled with colour 21 on
    // the untouched background.
    painter.Fill(expected, ShapePath(pen, a, c, PenWidth(1), head), 21);
    QCOMPARE(view, expected);
}

void TestBlackboard::arrowHeadsAtTwentyDegrees_data()
{
    QTest::addColumn<QPoint>("s");
    QTest::addColumn<QPoint>("e");
    QTest::newRow("right") << QPoint(0, 0) << QPoint(300, 0);
    QTest::newRow("left") << QPoint(300, 0) << QPoint(0, 0);
    QTest::newRow("down") << QPoint(0, 0) << QPoint(0, 300);
    QTest::newRow("up") << QPoint(0, 300) << QPoint(0, 0);
    QTest::newRow("up right") << QPoint(0, 300) << QPoint(200, 100);
    QTest::newRow("down left") << QPoint(200, 100) << QPoint(10, 280);
}

void TestBlackboard::arrowHeadsAtTwentyDegrees()
{
    QFETCH(QPoint, s);
    QFETCH(QPoint, e);
    // Size 4 gives width 21 and a head length of 75.
    const int length = ArrowHeadLength(PenWidth(4));
    // A unit vector from e back toward s, pointing along the shaft away from the tip.
    const QPointF back = QPointF(s - e) / std::hypot(s.x() - e.x(), s.y() - e.y());
    for (const QPoint end : ArrowHeadEnds(s, e, length)) {
        const QPointF side = QPointF(end - e);
        const double sideLength = std::hypot(side.x(), side.y());
        // Integer end points allow each side to differ from the head length by up to one pixel.
        QVERIFY(std::abs(sideLength - length) <= 1.0);
        // Since back has unit length, dividing the dot product by the side length alone gives the
        // cosine. The clamp keeps acos defined when rounding pushes the value past ±1.
        const double cosine = (side.x() * back.x() + side.y() * back.y()) / sideLength;
        const double degrees = std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / std::numbers::pi;
        QVERIFY2(std::abs(degrees - 20.0) < 1.0, qPrintable(QString::number(degrees)));
    }
    // One on each side of the shaft.
    const auto ends = ArrowHeadEnds(s, e, length);
    const auto cross = [&](QPoint p) {
        // The sign of this cross product tells which side of the line from s to e a point lies on.
        // A negative product therefore means the two ends lie on opposite sides.
        return (e.x() - s.x()) * (p.y() - s.y()) - (e.y() - s.y()) * (p.x() - s.x());
    };
    QVERIFY(cross(ends[0]) * cross(ends[1]) < 0);
}

void TestBlackboard::lineAngle_data()
{
    QTest::addColumn<QPoint>("e");
    QTest::addColumn<double>("angle");
    const double pi = std::numbers::pi;
    // Angles are measured with y pointing down and run from 0 to 2π, so up is 3π/2 rather than
    // -π/2.
    QTest::newRow("right") << QPoint(10, 0) << 0.0;
    QTest::newRow("down") << QPoint(0, 10) << pi / 2;
    QTest::newRow("left") << QPoint(-10, 0) << pi;
    QTest::newRow("up") << QPoint(0, -10) << 3 * pi / 2;
    QTest::newRow("down right") << QPoint(10, 10) << pi / 4;
    QTest::newRow("up right") << QPoint(10, -10) << 7 * pi / 4;
    QTest::newRow("up left") << QPoint(-10, -10) << 5 * pi / 4;
}

void TestBlackboard::lineAngle()
{
    QFETCH(QPoint, e);
    QFETCH(double, angle);
    QVERIFY(std::abs(LineAngle(QPoint(0, 0), e) - angle) < 1e-9);
}

void TestBlackboard::ellipseHasAtLeast24Corners()
{
    // Even a 6 by 4 rectangle must get at least 24 corners.
    QVERIFY(EllipsePolygon(QRect(0, 0, 6, 4)).size() >= 24);
    const QPolygonF big = EllipsePolygon(QRect(0, 0, 1000, 600));
    QVERIFY(big.size() > 24);
    // The bounding box matches the rectangle exactly, so the polygon touches all four sides.
    QCOMPARE(big.boundingRect().toRect(), QRect(0, 0, 1000, 600));
}

void TestBlackboard::highlighterKeepsTextAndDoesNotDarkenOverlaps()
{
    QImage view = white(300, 100);
    // "Text": a black bar under the strokes.
    QPainter(&view).fillRect(QRect(60, 45, 180, 11), Qt::black);
    Blackboard board = pen(kStiftFreihand, 4, 12); // "gelb - transparent"
    drag(board, view, {QPoint(20, 50), QPoint(180, 50)});
    // With width 21, the first stroke covers rows 40 to 60 and the second rows 42 to 62, and the
    // two overlap between x 120 and 180.
    drag(board, view, {QPoint(120, 52), QPoint(280, 52)});
    const QRgb gelb = qRgb(255, 255, 0);
    // The bar covers rows 45 to 55, so (100,50) lies under one stroke and (150,50) under both.
    // Black must stay black in each case.
    QCOMPARE(view.pixel(100, 50), qRgb(0, 0, 0)); // text under one stroke
    QCOMPARE(view.pixel(150, 50), qRgb(0, 0, 0)); // text under both
    QCOMPARE(view.pixel(40, 50), gelb);           // one stroke over white
    // (150,42) lies in both strokes, yet it must be the same yellow as a single stroke, not
    // darker.
    QCOMPARE(view.pixel(150, 42), gelb);          // both strokes over white
    QCOMPARE(view.pixel(260, 52), gelb);
    QCOMPARE(view.pixel(150, 5), kWeiss);
}

void TestBlackboard::eraserRestoresTheCleanPage()
{
    QImage page(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x)
            page.setPixel(x, y, qRgb(x % 256, y % 256, 90));
    }
    const QPoint offset(100, 80);
    // The view is the 200 by 100 part of the page taken at offset (100,80).
    QImage view = page.copy(QRect(offset, QSize(200, 100)));
    const QImage clean = view;
    Blackboard board = pen(kStiftFreihand, 2, 26);
    // Gives the board the page and the view's offset within it, from which the eraser restores
    // pixels.
    board.setCleanPage(&page, offset);
    drag(board, view, {QPoint(60, 50), QPoint(100, 50)});
    QVERIFY(view != clean);

    board.choice.tool = kWerkzeugRadierer;
    board.choice.size = 2; // a 64-pixel square
    const QRect square = board.Press(view, QPoint(80, 50), {});
    // Size 2 gives a side of 64, centred on (80,50): 80 − 32 = 48 and 50 − 32 = 18.
    QCOMPARE(square, QRect(48, 18, 64, 64));
    board.Release(view, QPoint(80, 50));
    // The square spans x 48 to 111 and y 18 to 81, which covers the whole width-7 stroke from x 57
    // to 100. The view must therefore match the clean copy exactly.
    QCOMPARE(view, clean);
}

void TestBlackboard::stampOncePerPressNeverOnRelease()
{
    QImage view = white(300, 200);
    Blackboard board = pen(kStiftFreihand, 1, 26);
    board.choice.tool = kWerkzeugStempel;
    board.choice.stamp = 7; // "+" in Arial

    // A release alone stamps nothing.
    QVERIFY(board.Release(view, QPoint(100, 100)).isEmpty());
    QCOMPARE(view, white(300, 200));

    QVERIFY(!board.Press(view, QPoint(100, 100), {}).isEmpty());
    const QImage once = view;
    QVERIFY(once != white(300, 200));
    for (int x = 110; x < 200; x += 10)
        QVERIFY(board.Move(view, QPoint(x, 100), true).isEmpty());
    board.Release(view, QPoint(200, 100));
    QCOMPARE(view, once);
    // The stamp lies around the point.
    QVERIFY(inked(view, 105, 101));
    // The next press stamps again.
    QVERIFY(!board.Press(view, QPoint(200, 100), {}).isEmpty());
}

void TestBlackboard::undoIsOneLevelAndPanningDropsIt()
{
    QImage view = white();
    const QImage blank = view;
    BoardSession session;
    session.board.choice.tool = kWerkzeugStift;
    // Each press receives this place, and it is expected back alongside the undo image.
    const BoardViewPlace place{2, QPointF(0.25, 0.5)};
    session.board.Press(view, QPoint(10, 10), place);
    session.board.Move(view, QPoint(50, 50), true);
    session.board.Release(view, QPoint(50, 50));
    const QImage first = view;
    session.board.Press(view, QPoint(60, 10), place);
    // A second stroke, here just a dot. The undo must hold the image from before it, that is, the
    // image after the first stroke.
    session.board.Release(view, QPoint(60, 10));

    // TakeUndo hands over the stored pair and empties it, so a second call returns nothing.
    auto undo = session.board.TakeUndo();
    QVERIFY(undo.has_value());
    QCOMPARE(undo->first, first);
    QCOMPARE(undo->second, place);
    QVERIFY(!session.board.TakeUndo().has_value()); // one level only
    QVERIFY(first != blank);

    session.board.Press(view, QPoint(10, 90), place);
    // A press after a stroke followed by Panned leaves nothing to undo.
    session.Panned();
    QVERIFY(!session.board.undoPossible());
    QVERIFY(!session.board.TakeUndo().has_value());
}

QTEST_MAIN(TestBlackboard)
#include "tst_blackboard.moc"
