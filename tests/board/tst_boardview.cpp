// The drawings in the composed page: they move with the page when it is panned, go with
// "Alle Zeichnungen entfernen" and with a full redraw, and survive scrolling.
#include "document/document.h"
#include "page/pagecomposer.h"
#include "page/viewstate.h"

#include <QTest>

using namespace lw;

namespace {

const QRgb kRot = qRgb(255, 0, 0);

// A white page twice the view's size (zoom 200 %), so the view can move over it.
struct ZoomedPage {
    Document doc;
    ViewState state;
    PageComposer composer;

    ZoomedPage()
    {
        doc.Basisbild = QImage(400, 300, QImage::Format_ARGB32);
        doc.Basisbild.fill(Qt::white);
        state.zoomStep = 4;
        composer.Redraw(doc, state, QSize(400, 300));
    }
    QRgb page(QPoint p) const { return composer.pageImage().pixel(p); }
    QRgb view(QPoint p) const { return composer.viewImage().pixel(p); }
};

} // namespace

class TestBoardView : public QObject {
    Q_OBJECT

private slots:
    void drawingsMoveWithThePage();
    void removingAndRedrawingDiscardThem();
};

void TestBoardView::drawingsMoveWithThePage()
{
    ZoomedPage z;
    QCOMPARE(z.composer.pageSize(), QSize(800, 600));
    const QPoint offset = z.composer.windowOffset();
    z.composer.drawingView().setPixel(10, 10, kRot);
    QCOMPARE(z.page(offset + QPoint(10, 10)), qRgb(255, 255, 255)); // only in the view yet

    z.composer.PanBy(QPoint(-100, -50));
    const QPoint moved = z.composer.windowOffset();
    QVERIFY(moved != offset);
    QCOMPARE(z.page(offset + QPoint(10, 10)), kRot);
    // The view shows it where the page now lies.
    const QPoint inView = offset + QPoint(10, 10) - moved;
    if (QRect(QPoint(0, 0), z.composer.viewImage().size()).contains(inView))
        QCOMPARE(z.view(inView), kRot);

    // Scrolling back brings it to its old place in the view.
    z.composer.PanTo(QPointF(double(offset.x()) / 800.0, double(offset.y()) / 600.0));
    QCOMPARE(z.composer.windowOffset(), offset);
    QCOMPARE(z.view(QPoint(10, 10)), kRot);
}

void TestBoardView::removingAndRedrawingDiscardThem()
{
    ZoomedPage z;
    z.composer.drawingView().setPixel(20, 20, kRot);
    z.composer.PanBy(QPoint(-30, 0));
    z.composer.drawingView().setPixel(5, 5, kRot);
    z.composer.RemoveDrawings();
    QCOMPARE(z.view(QPoint(5, 5)), qRgb(255, 255, 255));
    for (int y = 0; y < 600; y += 7) {
        for (int x = 0; x < 800; x += 7)
            QCOMPARE(z.page(QPoint(x, y)), qRgb(255, 255, 255));
    }

    z.composer.drawingView().setPixel(30, 30, kRot);
    z.composer.Redraw(z.doc, z.state, QSize(400, 300));
    QCOMPARE(z.view(QPoint(30, 30)), qRgb(255, 255, 255));
    // A redraw leaves nothing behind that a later pan would bring back.
    z.composer.PanBy(QPoint(-10, -10));
    z.composer.PanBy(QPoint(10, 10));
    QCOMPARE(z.view(QPoint(30, 30)), qRgb(255, 255, 255));
}

QTEST_MAIN(TestBoardView)
#include "tst_boardview.moc"
