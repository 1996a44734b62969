// Which object a click finds: the one drawn on top, of an eligible kind, on a layer
// that is shown, inside the box it was last drawn in.
#include "page/hittest.h"
#include "page/pagecomposer.h"
#include "page/pagefixtures.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pagefixtures;

namespace {

// All tests use a page of 870 x 609 pixels. plainDocument gives the base picture this size, so
// composePage draws pixel for pixel onto it, and drawnBox and fractionsOf use the same pixels.
const QSize kPage(870, 609);

// Builds a centred box (kausr 5) with an opaque background (HDeck 100) in the given colour. Its
// overlap with a second box then shows only that colour and text. Size step 8 makes the boxes
// large enough that two of them 0.1 apart overlap; onTop and overlapPoint depend on that overlap.
lw::ObjDataTyp box(QPointF pos, QColor background, int zindex = 0, int typ = 1)
{
    lw::ObjDataTyp o = object(typ, u"Überlappung"_s, pos, 5);
    o.Fsize = 8;
    o.HDeck = 100;
    o.HFarbe = winColour(background);
    o.ZIndex = zindex;
    return o;
}

// An eligibility filter that accepts every object, so only drawing order, layers and drawn boxes
// decide the hit.
bool anything(const lw::ObjDataTyp&)
{
    return true;
}

// Turns a page pixel into fractions of kPage, the coordinates HitTest takes. For example, (435,
// 304) becomes (0.5, 0.4992).
QPointF fractionsOf(QPoint pixel)
{
    return {double(pixel.x()) / kPage.width(), double(pixel.y()) / kPage.height()};
}

// The intersection of the last drawn boxes of the first two objects. It means something only after
// the page has been composed, and the list must hold at least two objects.
QRect overlapOf(const lw::Document& doc)
{
    return drawnBox(doc.Objektliste.at(0), kPage) & drawnBox(doc.Objektliste.at(1), kPage);
}

QPoint overlapPoint(const lw::Document& doc)
{
    return overlapOf(doc).center();
}

// Text aside, the overlap shows the colour of the object on top.
bool onTop(const QImage& page, const QRect& overlap, QColor colour)
{
    // Tolerance 0: more than half of the overlap must be exactly that colour, and the top box's
    // text takes up the rest. An empty overlap fails this check, because 0 is not greater than 0.
    return countNear(page, overlap, colour, 0) > overlap.width() * overlap.height() / 2;
}

} // namespace

class TestHitTest : public QObject {
    Q_OBJECT

private slots:
    void laterObjectOnTheSameLevelIsDrawnAndHitOnTop();
    void higherZIndexWinsOverListOrder();
    void ineligibleObjectsAreSkipped();
    void switchedOffLayersAreSkipped_data();
    void switchedOffLayersAreSkipped();
    void missFindsNothing();
    void clickInAZoomedScrolledView();
};

// Both boxes have ZIndex 0, so list order decides: the later box is drawn over the earlier one and
// is also the one hit.
void TestHitTest::laterObjectOnTheSameLevelIsDrawnAndHitOnTop()
{
    lw::Document doc = plainDocument(kPage);
    doc.Objektliste.append(box({0.45, 0.5}, Qt::red));
    doc.Objektliste.append(box({0.55, 0.52}, Qt::blue));
    const QImage page = composePage(doc);
    const QPoint p = overlapPoint(doc);
    QVERIFY(onTop(page, overlapOf(doc), Qt::blue));
    // HitTest returns the list index of the object found, here the blue box at index 1.
    QCOMPARE(lw::HitTest(doc, {}, fractionsOf(p), anything), 1);
    // Outside the overlap each finds itself.
    const QRect red = drawnBox(doc.Objektliste.at(0), kPage);
    // Blue sits right of and below red, so one pixel inside red's top left corner lies outside
    // blue's box.
    QCOMPARE(lw::HitTest(doc, {}, fractionsOf(red.topLeft() + QPoint(1, 1)), anything), 0);
}

void TestHitTest::higherZIndexWinsOverListOrder()
{
    lw::Document doc = plainDocument(kPage);
    // Red has ZIndex 3 and blue has 1, so red is drawn and hit on top even though it comes first
    // in the list.
    doc.Objektliste.append(box({0.45, 0.5}, Qt::red, 3));
    doc.Objektliste.append(box({0.55, 0.52}, Qt::blue, 1));
    const QImage page = composePage(doc);
    const QPoint p = overlapPoint(doc);
    QVERIFY(onTop(page, overlapOf(doc), Qt::red));
    QCOMPARE(lw::HitTest(doc, {}, fractionsOf(p), anything), 0);
}

void TestHitTest::ineligibleObjectsAreSkipped()
{
    lw::Document doc = plainDocument(kPage);
    doc.Objektliste.append(box({0.45, 0.5}, Qt::red, 0, 0)); // a query label
    doc.Objektliste.append(box({0.55, 0.52}, Qt::blue));     // a static one above it
    // The image is not used; drawing stores each object's box, which HitTest needs (see
    // missFindsNothing).
    composePage(doc);
    const QPointF p = fractionsOf(overlapPoint(doc));
    // Only query labels are eligible, so the static box on top is skipped and the query label
    // under it is found.
    const auto queryFields = [](const lw::ObjDataTyp& o) { return o.Typ == lw::kTypAbfrageBeschriftung; };
    QCOMPARE(lw::HitTest(doc, {}, p, queryFields), 0);
    // A filter that rejects every object gives -1, even on the boxes.
    QCOMPARE(lw::HitTest(doc, {}, p, [](const lw::ObjDataTyp&) { return false; }), -1);
}

void TestHitTest::switchedOffLayersAreSkipped_data()
{
    QTest::addColumn<bool>("exercise");
    QTest::addColumn<int>("hit");
    // With the layout layer switched off, the learning view can hit only red. A running exercise
    // shows every layer, so blue stays on top and is hit.
    QTest::newRow("learning view") << false << 0;
    QTest::newRow("exercise shows every layer") << true << 1;
}

void TestHitTest::switchedOffLayersAreSkipped()
{
    QFETCH(bool, exercise);
    QFETCH(int, hit);
    lw::Document doc = plainDocument(kPage);
    doc.Objektliste.append(box({0.45, 0.5}, Qt::red));
    doc.Objektliste.append(box({0.55, 0.52}, Qt::blue));
    // Only blue is moved to the layout layer; red stays on its default layer.
    doc.Objektliste[1].Ebene = lw::kEbeneLayout;
    composePage(doc);
    const QPointF p = fractionsOf(overlapPoint(doc));

    lw::ViewState state;
    state.layers[lw::kEbeneLayout] = false;
    state.exerciseRuns = exercise;
    // Even with the box of an earlier redraw still stored, a hidden layer is not hit.
    QCOMPARE(lw::HitTest(doc, state, p, anything), hit);
    // Redrawing with the layer state gives the same answer as the box kept from the unrestricted
    // drawing.
    composePage(doc, state);
    QCOMPARE(lw::HitTest(doc, state, p, anything), hit);
}

void TestHitTest::missFindsNothing()
{
    lw::Document doc = plainDocument(kPage);
    doc.Objektliste.append(box({0.5, 0.5}, Qt::red));
    // Never drawn: no box yet.
    QCOMPARE(lw::HitTest(doc, {}, {0.5, 0.5}, anything), -1);
    composePage(doc);
    QCOMPARE(lw::HitTest(doc, {}, {0.5, 0.5}, anything), 0);
    // (0.1, 0.1) lies far from the centred box at (0.5, 0.5).
    QCOMPARE(lw::HitTest(doc, {}, {0.1, 0.1}, anything), -1);
}

void TestHitTest::clickInAZoomedScrolledView()
{
    lw::Document doc = plainDocument(kPage);
    // The box sits in the lower right part of the page, so it is in view only after scrolling.
    doc.Objektliste.append(box({0.8, 0.7}, Qt::red));
    lw::ViewState state;
    state.zoomStep = 4;
    lw::PageComposer composer;
    composer.Redraw(doc, state, kPage); // twice the page, a quarter of it shown
    // The box must then be in view; the check on the shown rectangle below confirms it.
    composer.ScrollBy(1.0, 1.0);

    // Find the box in the view image and click its middle.
    const QRect shown =
        boundsOfColour(composer.viewImage(), composer.viewImage().rect(), Qt::red, 0);
    QVERIFY(!shown.isEmpty());
    // Two pixels inside the visible box. ToFractions maps this view pixel back to page fractions
    // through the zoom and scroll.
    const QPoint click(shown.left() + 2, shown.top() + 2);
    QCOMPARE(lw::HitTest(doc, state, composer.ToFractions(click), anything), 0);
    // Three pixels up and left of the box's visible corner lies outside it.
    QCOMPARE(
        lw::HitTest(doc, state, composer.ToFractions(shown.topLeft() - QPoint(3, 3)), anything),
        -1);
}

QTEST_MAIN(TestHitTest)
#include "tst_hittest.moc"
