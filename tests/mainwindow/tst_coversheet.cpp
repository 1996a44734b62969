// The movable cover sheet: which handle lies under the mouse and the cursor it shows,
// how each handle moves or resizes the sheet, the moved flag and the tool bar button,
// and the sheet on screen.
#include "mainwindow/coversheet.h"
#include "mainwindow/ui/coversheetwidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

using Handle = lw::CoverSheet::Handle;
using Cursor = lw::CoverSheet::Cursor;

namespace {

// x 100..499, y 50..349
const QRect kImage(100, 50, 400, 300);

// Returns a visible sheet covering kImage exactly, as the rect checks after ShowOver and Toggle
// show.
lw::CoverSheet shownSheet()
{
    lw::CoverSheet sheet;
    sheet.ShowOver(kImage);
    return sheet;
}

// Builds a mouse event with the widget-local position and the matching global one and delivers it
// at once through sendEvent, so the next check already sees its effect.
void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

// Registering the enums lets them serve as QTest column types.
Q_DECLARE_METATYPE(lw::CoverSheet::Handle)
Q_DECLARE_METATYPE(lw::CoverSheet::Cursor)

class TestCoverSheet : public QObject {
    Q_OBJECT

private slots:
    void handlesAndCursors_data();
    void handlesAndCursors();
    void dragMovesTheGrabbedPart_data();
    void dragMovesTheGrabbedPart();
    void edgesStopAtTheSmallestSizeAndCatchUp();
    void movedFlagAndButton();
    void widgetFollowsTheSheet();
};

// The rows pin the handles to 40 px bands: the left handle is x 100..139 with the body from 140,
// and the right handle is 460..499. Top is y 50..89 and bottom 310..349, and corners lie where two
// bands meet. The rect's edges are inclusive, so 349 is on the sheet and 350 below it.
void TestCoverSheet::handlesAndCursors_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Handle>("handle");
    QTest::addColumn<Cursor>("cursor");

    QTest::newRow("body") << QPoint(300, 200) << Handle::Body << Cursor::Hand;
    QTest::newRow("left edge") << QPoint(100, 200) << Handle::Left << Cursor::SizeHor;
    QTest::newRow("left handle's inner pixel")
        << QPoint(139, 200) << Handle::Left << Cursor::SizeHor;
    QTest::newRow("just inside the left handle")
        << QPoint(140, 200) << Handle::Body << Cursor::Hand;
    QTest::newRow("right") << QPoint(460, 200) << Handle::Right << Cursor::SizeHor;
    QTest::newRow("just inside the right handle")
        << QPoint(459, 200) << Handle::Body << Cursor::Hand;
    QTest::newRow("top") << QPoint(300, 89) << Handle::Top << Cursor::SizeVer;
    QTest::newRow("bottom") << QPoint(300, 349) << Handle::Bottom << Cursor::SizeVer;
    QTest::newRow("top left") << QPoint(139, 89) << Handle::TopLeft << Cursor::SizeFDiag;
    QTest::newRow("bottom right") << QPoint(499, 349) << Handle::BottomRight << Cursor::SizeFDiag;
    QTest::newRow("top right") << QPoint(460, 50) << Handle::TopRight << Cursor::SizeBDiag;
    QTest::newRow("bottom left") << QPoint(100, 310) << Handle::BottomLeft << Cursor::SizeBDiag;
    QTest::newRow("left of the sheet") << QPoint(99, 200) << Handle::None << Cursor::Arrow;
    QTest::newRow("below the sheet") << QPoint(300, 350) << Handle::None << Cursor::Arrow;
}

// CursorFor is static and depends only on the handle, so each row also checks the handle-to-cursor
// mapping.
void TestCoverSheet::handlesAndCursors()
{
    QFETCH(QPoint, at);
    QFETCH(Handle, handle);
    QFETCH(Cursor, cursor);
    const lw::CoverSheet sheet = shownSheet();
    QCOMPARE(sheet.HandleAt(at), handle);
    QCOMPARE(lw::CoverSheet::CursorFor(sheet.HandleAt(at)), cursor);
    // A hidden sheet is nowhere.
    QCOMPARE(lw::CoverSheet().HandleAt(at), Handle::None);
}

// Each row presses inside one handle and drags, and the expected rect is listed by its inclusive
// edges.
void TestCoverSheet::dragMovesTheGrabbedPart_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("result");

    // Left, top, right, bottom of the result, from x 100..499, y 50..349.
    const auto edges = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
    // The body moves whole by the drag (+50, -20). An edge handle moves only its own edge and
    // ignores the other axis: the left handle goes +40 to 140 while the y change of +60 is
    // dropped.
    QTest::newRow("body") << QPoint(300, 200) << QPoint(350, 180) << edges(150, 30, 549, 329);
    QTest::newRow("left") << QPoint(110, 200) << QPoint(150, 260) << edges(140, 50, 499, 349);
    QTest::newRow("right") << QPoint(490, 200) << QPoint(450, 100) << edges(100, 50, 459, 349);
    QTest::newRow("top") << QPoint(300, 60) << QPoint(200, 100) << edges(100, 90, 499, 349);
    QTest::newRow("bottom") << QPoint(300, 340) << QPoint(300, 400) << edges(100, 50, 499, 409);
    QTest::newRow("top left") << QPoint(105, 55) << QPoint(125, 85) << edges(120, 80, 499, 349);
    QTest::newRow("top right") << QPoint(495, 55) << QPoint(515, 45) << edges(100, 40, 519, 349);
    QTest::newRow("bottom left") << QPoint(105, 345) << QPoint(95, 300) << edges(90, 50, 499, 304);
    QTest::newRow("bottom right") << QPoint(495, 345) << QPoint(445, 305)
                                  << edges(100, 50, 449, 309);
}

// Drags in two steps and then moves after Release, which must not change the rect.
void TestCoverSheet::dragMovesTheGrabbedPart()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, to);
    QFETCH(QRect, result);
    lw::CoverSheet sheet = shownSheet();
    QVERIFY(sheet.Press(press));
    // Passing through a point on the way must not count twice.
    sheet.MoveTo((press + to) / 2);
    // Going through the midpoint first must give the same rect as one move, so each move applies
    // the offset from the press point, not an added step.
    sheet.MoveTo(to);
    QCOMPARE(sheet.rect(), result);
    sheet.Release();
    sheet.MoveTo(to + QPoint(30, 30));
    QCOMPARE(sheet.rect(), result);
}

// Dragging the left edge 590 px right stops it once the width is kMinSize, with the right edge
// still at 499. Going back to x 150, which is 40 px past the press at 110, puts the left edge at
// 140: it follows the offset from the press, not from where it stopped.
void TestCoverSheet::edgesStopAtTheSmallestSizeAndCatchUp()
{
    lw::CoverSheet sheet = shownSheet();
    QVERIFY(sheet.Press({110, 200}));
    sheet.MoveTo({700, 200});
    QCOMPARE(sheet.rect().width(), lw::CoverSheet::kMinSize);
    QCOMPARE(sheet.rect().right(), 499);
    sheet.MoveTo({150, 200});
    QCOMPARE(sheet.rect().left(), 140);
}

// Toggle shows a hidden sheet over the whole image and hides a shown sheet that was never moved. A
// press on the sheet sets the moved flag at once, while a press outside returns false and leaves
// it clear.
void TestCoverSheet::movedFlagAndButton()
{
    lw::CoverSheet sheet;
    QVERIFY(!sheet.visible());

    // Untouched, the button hides the sheet; hidden, it brings it over the whole image.
    sheet.Toggle(kImage);
    QVERIFY(sheet.visible());
    QCOMPARE(sheet.rect(), kImage);
    sheet.Toggle(kImage);
    QVERIFY(!sheet.visible());

    sheet.ShowOver(kImage);
    QVERIFY(!sheet.Press({50, 50}));
    QVERIFY(!sheet.moved());
    QVERIFY(sheet.Press({300, 200}));
    QVERIFY(sheet.moved());
    sheet.MoveTo({250, 300});
    sheet.Release();
    // A sheet that was dragged comes back over the whole image instead of going away.
    sheet.Toggle(kImage);
    QVERIFY(sheet.visible());
    QVERIFY(!sheet.moved());
    QCOMPARE(sheet.rect(), kImage);

    // Hide during a press also clears the moved flag.
    QVERIFY(sheet.Press({300, 200}));
    sheet.Hide();
    QVERIFY(!sheet.visible());
    QVERIFY(!sheet.moved());
}

// The widget is a child of the view and starts hidden; ShowOver gives it kImage as its geometry,
// and a grab checks the paint colour inside the body.
void TestCoverSheet::widgetFollowsTheSheet()
{
    QWidget view;
    view.resize(600, 400);
    auto* widget = new lw::CoverSheetWidget(&view);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(!widget->isVisible());

    widget->ShowOver(kImage);
    QVERIFY(widget->isVisible());
    QCOMPARE(widget->geometry(), kImage);
    const QImage shot = widget->grab().toImage();
    QCOMPARE(QColor(shot.pixel(200, 150)), QColor(0xC7, 0xC7, 0xB8));

    // The cursor follows the handle under the mouse (widget coordinates).
    const QList<std::pair<QPoint, Qt::CursorShape>> hover{
        {{200, 150}, Qt::OpenHandCursor}, {{5, 150}, Qt::SizeHorCursor},
        {{200, 295}, Qt::SizeVerCursor},  {{395, 295}, Qt::SizeFDiagCursor},
        {{5, 295}, Qt::SizeBDiagCursor},
    };
    // The points are widget-local: x 5 lies in the left band and y 295 in the bottom band of the
    // 400 x 300 widget.
    for (const auto& [at, shape] : hover) {
        sendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        QCOMPARE(widget->cursor().shape(), shape);
    }

    // Dragging the body: the widget moves under the mouse, so each event is in its
    // coordinates at that moment.
    sendMouse(widget, QEvent::MouseButtonPress, {200, 150}, Qt::LeftButton, Qt::LeftButton);
    // Press at local (200,150) is global (300,200). The move to (230,130) shifts the widget by
    // (30,-20), and (210,150) in the shifted widget is global (340,180), 40 right and 20 up from
    // the press, hence translated(40, -20).
    sendMouse(widget, QEvent::MouseMove, {230, 130}, Qt::NoButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseMove, {210, 150}, Qt::NoButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, {210, 150}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(widget->geometry(), kImage.translated(40, -20));
    QVERIFY(widget->sheet().moved());

    // Toggle on a moved sheet puts it back over the whole image and clears the flag, so the second
    // Toggle hides it.
    widget->Toggle(kImage);
    QCOMPARE(widget->geometry(), kImage);
    widget->Toggle(kImage);
    QVERIFY(!widget->isVisible());
}

// Widgets are created and shown, so a full QApplication is needed.
QTEST_MAIN(TestCoverSheet)
#include "tst_coversheet.moc"
