// Composing the page: the base picture's copy, canvas and margins, fitting and zoom,
// the visible window, layers, the clean copies, redraws after a click, and golden
// images of representative pages.
#include "page/objectpainter.h"
#include "page/pagecomposer.h"
#include "page/pagefixtures.h"
#include "support/imagecompare.h"

#include <QDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pagefixtures;

namespace {

// The view every golden picture is composed into; the partial-redraw test composes into it too, so
// both its composers and the golden pages share one size.
const QSize kGoldenView(640, 400);
// Text antialiasing may differ a little between machines; a label that moves by a
// pixel changes far more pixels than this, by far more than the tolerance.
constexpr int kGoldenTolerance = 48;
// How many pixels may still differ by more than kGoldenTolerance before a golden comparison fails.
// golden() counts them only after sameImage at that tolerance has reported a difference.
constexpr int kGoldenStrayPixels = 40;

// Golden pictures sit in the folder the build puts into LERNWERK_GOLDEN_DIR, one PNG per row name.
// For example, "free_covered" gives that folder plus "/free_covered.png".
QString goldenPath(const QString& name)
{
    return QStringLiteral(LERNWERK_GOLDEN_DIR "/") + name + u".png"_s;
}

// An object of the given type at fractional position pos with a fully opaque background (HDeck
// 100) in the given colour, turned by winColour into the document's colour value, so tests can
// find it by counting pixels of that colour. Higher zindex lies on top, as the cover test expects.
lw::ObjDataTyp colouredLabel(int typ, QPointF pos, QColor background, int zindex = 0)
{
    lw::ObjDataTyp o = object(typ, u"Beschriftung"_s, pos, 5);
    o.Fsize = 6;
    o.HDeck = 100;
    o.HFarbe = winColour(background);
    o.ZIndex = zindex;
    return o;
}

} // namespace

// Each slot with a _data twin runs once per row added there, and QFETCH takes the columns by name.
class TestPageComposer : public QObject {
    Q_OBJECT

private slots:
    void basePictureCopy_data();
    void basePictureCopy();
    void canvasMarginsAndOpacity();
    void fitAndZoom_data();
    void fitAndZoom();
    void windowKeepsItsCentreScrollsAndPans();
    void basisbildLayerOffGivesAWhitePage_data();
    void basisbildLayerOffGivesAWhitePage();
    void layersAndPointsInExercises_data();
    void layersAndPointsInExercises();
    void coversLieOnTopAndCardsAboveStaticObjects_data();
    void coversLieOnTopAndCardsAboveStaticObjects();
    void cleanCopies();
    void alignmentGrid();
    void partialRedrawEqualsFullRedraw_data();
    void partialRedrawEqualsFullRedraw();
    void golden_data();
    void golden();
};

// The rows expect the copy's width capped at 2000 times BildGroesse / 100, with the aspect kept
// and never enlarged. 5000 x 100 at 50 % gives 1000 x 20, and 3000 at 200 % stays because the cap
// is 4000. For 2001 x 1000, 1000 * 2000 / 2001 = 999.5 rounds to 1000.
void TestPageComposer::basePictureCopy_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<double>("bildGroesse");
    QTest::addColumn<QSize>("copy");
    QTest::newRow("5000 wide at 100 %") << QSize(5000, 100) << 100.0 << QSize(2000, 40);
    QTest::newRow("5000 wide at 50 %") << QSize(5000, 100) << 50.0 << QSize(1000, 20);
    QTest::newRow("2000 wide stays") << QSize(2000, 100) << 100.0 << QSize(2000, 100);
    QTest::newRow("2001 wide is copied") << QSize(2001, 1000) << 100.0 << QSize(2000, 1000);
    QTest::newRow("3000 wide at 200 % stays") << QSize(3000, 100) << 200.0 << QSize(3000, 100);
}

void TestPageComposer::basePictureCopy()
{
    QFETCH(QSize, picture);
    QFETCH(double, bildGroesse);
    QFETCH(QSize, copy);
    lw::Document doc = plainDocument(picture, Qt::red);
    doc.Header.Anordnung.BildGroesse = bildGroesse;
    lw::PageComposer composer;
    // An empty ViewState; the page is still expected to fill the 1000-pixel width of the view,
    // whatever size the copy has.
    composer.Redraw(doc, {}, QSize(1000, 600));
    QCOMPARE(composer.basePictureCopySize(), copy);
    // Fitted into the view whatever copy it was composed from.
    QCOMPARE(composer.pageSize().width(), 1000);
    // The page centre must be exactly red, so scaling the copy back up must not blend in anything
    // else.
    QVERIFY(isNear(composer.pageImage().pixel(500, composer.pageSize().height() / 2), Qt::red, 0));
}

void TestPageComposer::canvasMarginsAndOpacity()
{
    // A red 100 x 100 picture with half its width left and right and a quarter of its
    // height above and below: a 200 x 150 canvas in the background colour.
    lw::Document doc = plainDocument({100, 100}, Qt::red);
    doc.Header.RandErw = {0.5, 0.25, 0.5, 0.25};
    doc.Header.HtgdCol = winColour(Qt::green);
    lw::PageComposer composer;
    composer.Redraw(doc, {}, QSize(200, 150));
    QImage page = composer.pageImage();
    QCOMPARE(page.size(), QSize(200, 150));
    // The red box starts at the left and top margins: 0.5 * 100 = 50 and 0.25 * 100 = 25.
    QCOMPARE(boundsOfColour(page, page.rect(), Qt::red, 0), QRect(50, 25, 100, 100));
    QVERIFY(isNear(page.pixel(10, 10), Qt::green, 0));
    QVERIFY(isNear(page.pixel(190, 140), Qt::green, 0));

    doc.Header.BasisbildDeck = 50;
    // White in the 0x00BBGGRR form, so half-opaque red blends to 255, 127.5, 127.5. A tolerance of
    // 2 allows either rounding of the alpha from 50 %.
    doc.Header.HtgdCol = 0xFFFFFF;
    composer.Redraw(doc, {}, QSize(200, 150));
    page = composer.pageImage();
    QVERIFY(isNear(page.pixel(100, 75), QColor(0xFF, 0x80, 0x80), 2));
    QVERIFY(isNear(page.pixel(10, 10), Qt::white, 0));
}

// The zoom steps go up in 25 % stages: step 1 is 125 %, step 2 is 150 % and step 4 is 200 % of the
// fitted size. The shown part is the page clipped to the view.
void TestPageComposer::fitAndZoom_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<int>("zoomStep");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QSize>("shown");
    // A 1000 x 500 canvas: the larger of the two ratios decides.
    QTest::newRow("width decides") << QSize(500, 500) << 0 << QSize(500, 250) << QSize(500, 250);
    QTest::newRow("height decides") << QSize(1000, 200) << 0 << QSize(400, 200) << QSize(400, 200);
    QTest::newRow("150 %") << QSize(500, 500) << 2 << QSize(750, 375) << QSize(500, 375);
    QTest::newRow("200 %") << QSize(500, 500) << 4 << QSize(1000, 500) << QSize(500, 500);
    // For an 800 x 300 view, fitting gives min(0.8, 0.6) = 0.6, so 600 x 300. At 125 % that is 750
    // x 375, and only 750 x 300 of it fits into the view.
    QTest::newRow("125 %") << QSize(800, 300) << 1 << QSize(750, 375) << QSize(750, 300);
}

void TestPageComposer::fitAndZoom()
{
    QFETCH(QSize, view);
    QFETCH(int, zoomStep);
    QFETCH(QSize, page);
    QFETCH(QSize, shown);
    lw::Document doc = plainDocument({1000, 500}, Qt::yellow);
    lw::ViewState state;
    state.zoomStep = zoomStep;
    lw::PageComposer composer;
    composer.Redraw(doc, state, view);
    QCOMPARE(composer.pageSize(), page);
    QCOMPARE(composer.viewImage().size(), shown);
    // The aspect is taken from the zoomed page in pixels, not from the view.
    QCOMPARE(composer.pageAspect(), double(page.width()) / page.height());
    // The window is the shown part of the page, centred at first.
    const lw::RandTyp& w = composer.visibleWindow();
    // The window is given as page fractions. At 150 % it is 500 / 750 wide, so Links is about
    // 0.167 and Rechts about 0.833.
    QVERIFY(qAbs((w.Rechts - w.Links) - double(shown.width()) / page.width()) < 1e-9);
    QVERIFY(qAbs((w.Links + w.Rechts) / 2 - 0.5) < 1e-9);
    QVERIFY(qAbs((w.Oben + w.Unten) / 2 - 0.5) < 1e-9);
}

void TestPageComposer::windowKeepsItsCentreScrollsAndPans()
{
    // A page of 100 columns, each its own colour, to see which part is shown.
    QImage stripes(1000, 500, QImage::Format_RGB32);
    for (int x = 0; x < 1000; ++x) {
        for (int y = 0; y < 500; ++y)
            stripes.setPixel(x, y, qRgb(x / 10 * 2, 0, 255 - x / 10 * 2));
    }
    lw::Document doc;
    doc.SetBasisbild(stripes);
    lw::ViewState state;
    state.zoomStep = 4;
    lw::PageComposer composer;
    // At 200 % the fitted 500 x 250 page becomes 1000 x 500, so the centred window starts at (1000
    // - 500) / 2 = 250.
    composer.Redraw(doc, state, QSize(500, 500)); // page 1000 x 500, half of it shown
    QCOMPARE(composer.windowOffset(), QPoint(250, 0));
    QCOMPARE(composer.viewImage(), composer.pageImage().copy(250, 0, 500, 500));
    // ToFractions takes a view point and adds the window offset: (0 + 250) / 1000 = 0.25 and 100 /
    // 500 = 0.2. ToPixels goes back to page pixels, not view pixels.
    QCOMPARE(composer.ToFractions(QPoint(0, 100)), QPointF(0.25, 0.2));
    QCOMPARE(composer.ToPixels(QPointF(0.25, 0.2)), QPoint(250, 100));

    composer.ScrollBy(0.1, 0); // a tenth of the window: 50 pixels
    QCOMPARE(composer.windowOffset(), QPoint(300, 0));
    QCOMPARE(composer.viewImage(), composer.pageImage().copy(300, 0, 500, 500));
    // Twenty steps would move 1000 pixels. The offset stops at 1000 - 500 = 500, and it stays 0
    // vertically because the window already spans the whole height.
    for (int i = 0; i < 20; ++i)
        composer.ScrollBy(0.1, 0.1);
    QCOMPARE(composer.windowOffset(), QPoint(500, 0)); // clamped to the page
    QCOMPARE(composer.visibleWindow().Rechts, 1.0);

    // Dragging by (120, 40) takes the offset from 500 to 380. The vertical part is clamped away.
    composer.PanBy(QPoint(120, 40)); // the page follows the mouse
    QCOMPARE(composer.windowOffset(), QPoint(380, 0));
    // A target left of the page clamps the offset to 0.
    composer.PanTo(QPointF(-1, 0));
    QCOMPARE(composer.windowOffset(), QPoint(0, 0));
    // A drag to the left moves the window right, from 0 to 200.
    composer.PanBy(QPoint(-200, 0));
    QCOMPARE(composer.windowOffset(), QPoint(200, 0));

    // A zoom change keeps the centre: at 150 % the centre 0.45 stays in the middle.
    state.zoomStep = 2;
    // Before this redraw, the centre is (200 + 250) / 1000 = 0.45. On the 750-wide page it lies at
    // pixel 337.5, which qRound makes 338, so the offset is 338 - 250 = 88.
    composer.Redraw(doc, state, QSize(500, 500));
    const lw::RandTyp& w = composer.visibleWindow();
    QVERIFY(qAbs((w.Links + w.Rechts) / 2 - 0.45) < 1e-9);
    QCOMPARE(composer.windowOffset(), QPoint(qRound(750 * 0.45) - 250, 0));

    // Reading a document shows the whole page again.
    composer.ResetWindow();
    state.zoomStep = 0;
    composer.Redraw(doc, state, QSize(500, 500));
    QCOMPARE(composer.windowOffset(), QPoint(0, 0));
    QCOMPARE(composer.viewImage().size(), QSize(500, 250));
}

// The last row expects a running exercise to show the base picture even with its layer switched
// off.
void TestPageComposer::basisbildLayerOffGivesAWhitePage_data()
{
    QTest::addColumn<bool>("layerOn");
    QTest::addColumn<bool>("exercise");
    QTest::addColumn<bool>("redPage");
    QTest::newRow("layer on") << true << false << true;
    QTest::newRow("layer off") << false << false << false;
    QTest::newRow("layer off in an exercise") << false << true << true;
}

void TestPageComposer::basisbildLayerOffGivesAWhitePage()
{
    QFETCH(bool, layerOn);
    QFETCH(bool, exercise);
    QFETCH(bool, redPage);
    lw::Document doc = plainDocument({870, 609}, Qt::red);
    // A blue label, so the test can check that objects are still drawn when the page turns white.
    doc.Objektliste.append(colouredLabel(1, {0.5, 0.5}, Qt::blue));
    lw::ViewState state;
    state.layers[lw::kEbeneBasisbild] = layerOn;
    state.exerciseRuns = exercise;
    const QImage page = composePage(doc, state);
    QCOMPARE(isNear(page.pixel(10, 10), Qt::red, 0), redPage);
    QCOMPARE(isNear(page.pixel(10, 10), Qt::white, 0), !redPage);
    // Objects show either way.
    QVERIFY(countNear(page, page.rect(), Qt::blue, 0) > 500);
}

// The rows expect a running exercise to ignore a layer switched off. In an exercise, type 2 points
// and type 8 picture links are hidden unless PunktInUebung is 1, while a label on layer 2 still
// shows.
void TestPageComposer::layersAndPointsInExercises_data()
{
    QTest::addColumn<int>("ebene");
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("layerOn");
    QTest::addColumn<bool>("exercise");
    QTest::addColumn<int>("punktInUebung");
    QTest::addColumn<bool>("shown");
    QTest::newRow("text layer on") << 1 << 1 << true << false << 0 << true;
    QTest::newRow("text layer off") << 1 << 1 << false << false << 0 << false;
    QTest::newRow("layout layer off") << 3 << 1 << false << false << 0 << false;
    QTest::newRow("layer off, exercise") << 1 << 1 << false << true << 0 << true;
    QTest::newRow("info point, exercise") << 2 << 2 << true << true << 0 << false;
    QTest::newRow("info point kept in exercise") << 2 << 2 << true << true << 1 << true;
    QTest::newRow("picture link, exercise") << 2 << 8 << true << true << 0 << false;
    QTest::newRow("label on the points layer, exercise") << 2 << 1 << true << true << 0 << true;
}

void TestPageComposer::layersAndPointsInExercises()
{
    QFETCH(int, ebene);
    QFETCH(int, typ);
    QFETCH(bool, layerOn);
    QFETCH(bool, exercise);
    QFETCH(int, punktInUebung);
    QFETCH(bool, shown);
    lw::Document doc = plainDocument({870, 609});
    lw::ObjDataTyp o = colouredLabel(typ, {0.5, 0.5}, Qt::blue);
    o.Ebene = ebene;
    o.PunktInUebung = punktInUebung;
    o.PktCap = u"P"_s;
    // A caption and a blue picture give the point and picture types something blue to draw.
    o.Bild = solidPicture({30, 30}, Qt::blue);
    doc.Objektliste.append(o);
    lw::ViewState state;
    // The layer switch is indexed by the object's Ebene, so only the object's own layer is turned
    // off.
    state.layers[std::size_t(ebene)] = layerOn;
    state.exerciseRuns = exercise;
    const QImage page = composePage(doc, state);
    QCOMPARE(countNear(page, page.rect(), Qt::blue, 0) > 100, shown);
    // What is not drawn has no box to be hit.
    QCOMPARE(doc.Objektliste.at(0).Rahmen.Links >= 0, shown);
}

// The rows expect a covered query to show the cover colour even under the static label with ZIndex
// 5. An uncovered card lies above static objects unless the object editor is open; then the ZIndex
// order alone decides and green wins.
void TestPageComposer::coversLieOnTopAndCardsAboveStaticObjects_data()
{
    QTest::addColumn<int>("zustand");
    QTest::addColumn<bool>("editorOpen");
    QTest::addColumn<QColor>("onTop");
    // A query label (ZIndex 0) under a static green label (ZIndex 5).
    QTest::newRow("covered") << -1 << false << QColor(0xCA, 0xE4, 0xFF);
    QTest::newRow("covered, editor open") << -1 << true << QColor(0xCA, 0xE4, 0xFF);
    QTest::newRow("uncovered card") << 0 << false << QColor(Qt::blue);
    QTest::newRow("uncovered, editor open") << 0 << true << QColor(Qt::green);
}

void TestPageComposer::coversLieOnTopAndCardsAboveStaticObjects()
{
    QFETCH(int, zustand);
    QFETCH(bool, editorOpen);
    QFETCH(QColor, onTop);
    lw::Document doc = plainDocument({870, 609});
    lw::ObjDataTyp query = colouredLabel(0, {0.5, 0.5}, Qt::blue, 0);
    query.Zustand = zustand;
    doc.Objektliste.append(query);
    doc.Objektliste.append(colouredLabel(1, {0.55, 0.52}, Qt::green, 5));
    lw::ViewState state;
    state.objectEditorOpen = editorOpen;
    const QImage page = composePage(doc, state);
    const QRect overlap =
        drawnBox(doc.Objektliste.at(0), {870, 609}) & drawnBox(doc.Objektliste.at(1), {870, 609});
    QVERIFY(!overlap.isEmpty());
    // Text aside, the overlap shows the one on top.
    const int area = overlap.width() * overlap.height();
    QVERIFY2(countNear(page, overlap, onTop, 0) > area / 2,
             qPrintable(u"%1 of %2"_s.arg(countNear(page, overlap, onTop, 0)).arg(area)));
}

// Type 1 (static) and type 0 (query) labels, to see which copy holds which.
void TestPageComposer::cleanCopies()
{
    lw::Document doc = plainDocument({870, 609}, Qt::red);
    doc.Objektliste.append(colouredLabel(1, {0.3, 0.5}, Qt::green));
    lw::ObjDataTyp query = colouredLabel(0, {0.7, 0.5}, Qt::blue);
    doc.Objektliste.append(query);
    lw::PageComposer composer;
    composer.Redraw(doc, {}, QSize(870, 609));
    const QRect everything(0, 0, 870, 609);
    const auto has = [&](const QImage& image, QColor c) {
        return countNear(image, everything, c, 0) > 100;
    };
    // The background copy holds neither label, the static copy holds only the type 1 label, and
    // the full copy equals the page.
    QVERIFY(!has(composer.cleanBackground(), Qt::green));
    QVERIFY(!has(composer.cleanBackground(), Qt::blue));
    QVERIFY(has(composer.cleanStatic(), Qt::green));
    QVERIFY(!has(composer.cleanStatic(), Qt::blue));
    QCOMPARE(composer.cleanAll(), composer.pageImage());
    QVERIFY(has(composer.cleanAll(), Qt::blue));
    QVERIFY(has(composer.cleanAll(), Qt::green));
}

void TestPageComposer::alignmentGrid()
{
    lw::Document doc = plainDocument({1000, 500});
    lw::ViewState state;
    state.objectEditorOpen = true;
    lw::PageComposer composer;
    composer.Redraw(doc, state, QSize(1000, 500));
    // With no grid, every one of the 1000 x 500 pixels is white.
    QCOMPARE(countNear(composer.pageImage(), QRect(0, 0, 1000, 500), Qt::white, 0), 500000);

    state.gridOn = true;
    composer.Redraw(doc, state, QSize(1000, 500));
    // The grid is drawn into the clean background.
    const QImage& page = composer.cleanBackground();
    const QColor grey(0xD0, 0xD0, 0xD0);
    // Dotted lines every 5 %: about half of each line's pixels are grey.
    for (const int x : {0, 50, 500, 950}) {
        const int dots = countNear(page, QRect(x, 0, 1, 500), grey, 0);
        QVERIFY2(dots > 150 && dots < 400, qPrintable(u"x %1: %2"_s.arg(x).arg(dots)));
    }
    QVERIFY(countNear(page, QRect(0, 250, 1000, 1), grey, 0) > 300);
    // Between the lines, a dot at every 1 %.
    QVERIFY(isNear(page.pixel(60, 60), grey, 0));
    QVERIFY(isNear(page.pixel(70, 35), grey, 0));
    QVERIFY(isNear(page.pixel(65, 37), Qt::white, 0));
    QCOMPARE(countNear(page, QRect(61, 61, 8, 3), grey, 0), 0);
}

void TestPageComposer::partialRedrawEqualsFullRedraw_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("uncover one field") << u"uncover"_s;
    QTest::newRow("uncover everything") << u"uncover all"_s;
    QTest::newRow("move a label") << u"move"_s;
    QTest::newRow("new text") << u"text"_s;
    QTest::newRow("zoomed and scrolled") << u"zoom"_s;
    QTest::newRow("layer switched off") << u"layer"_s;
    QTest::newRow("nothing") << u"nothing"_s;
}

// After each change, PartialRedraw must give pixel for pixel and box for box what a full Redraw of
// the changed document gives. The "nothing" row checks that an empty change leaves the page
// unaltered.
void TestPageComposer::partialRedrawEqualsFullRedraw()
{
    QFETCH(QString, change);
    lw::Document doc = sampleDocument();
    lw::ViewState state;
    if (change == u"zoom")
        state.zoomStep = 4;
    lw::PageComposer composer;
    composer.Redraw(doc, state, kGoldenView);
    if (change == u"zoom")
        composer.ScrollBy(0.3, 0.2);

    if (change == u"uncover" || change == u"zoom") {
        // The zoom row also uncovers object 0, so the partial redraw has to work on a page that is
        // zoomed and scrolled.
        doc.Objektliste[0].Zustand = lw::kZustandAufgedeckt;
    } else if (change == u"uncover all") {
        for (lw::ObjDataTyp& o : doc.Objektliste)
            o.Zustand = lw::kZustandAufgedeckt;
    } else if (change == u"move") {
        doc.Objektliste[1].Kx += 0.2;
        doc.Objektliste[1].Zustand = lw::kZustandAufgedeckt;
    } else if (change == u"text") {
        doc.Objektliste[2].Text = u"Die Sonne scheint"_s;
        doc.Objektliste[2].Zustand = lw::kZustandAufgedeckt;
    } else if (change == u"layer") {
        state.layers[lw::kEbeneInfopunkte] = false;
    }
    composer.PartialRedraw(doc, state);

    // A copy, so the reference's Redraw writes boxes into its own objects, and the loop at the end
    // can compare them with those the partial redraw left.
    lw::Document fresh = doc;
    lw::PageComposer reference;
    // The reference repeats the same zoom and scroll so that both view images show the same
    // window.
    if (change == u"zoom") {
        reference.Redraw(fresh, state, kGoldenView);
        reference.ScrollBy(0.3, 0.2);
    } else {
        reference.Redraw(fresh, state, kGoldenView);
    }
    QString why;
    QVERIFY2(lwtest::sameImage(composer.pageImage(), reference.pageImage(), 0, &why),
             qPrintable(why));
    QVERIFY2(lwtest::sameImage(composer.viewImage(), reference.viewImage(), 0, &why),
             qPrintable(why));
    // The partial redraw must keep the clean full copy in step with the page.
    QCOMPARE(composer.cleanAll(), composer.pageImage());
    for (int i = 0; i < doc.Objektliste.size(); ++i)
        QCOMPARE(doc.Objektliste.at(i).Rahmen, fresh.Objektliste.at(i).Rahmen);
}

void TestPageComposer::golden_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("uncover");
    QTest::addColumn<int>("mode");
    QTest::newRow("covered") << u"free_covered"_s << false << 0;
    QTest::newRow("uncovered") << u"free_uncovered"_s << true << 0;
    QTest::newRow("worksheet") << u"free_worksheet"_s << false << 1;
}

void TestPageComposer::golden()
{
    QFETCH(QString, name);
    QFETCH(bool, uncover);
    QFETCH(int, mode);
    lw::Document doc = sampleDocument();
    if (uncover) {
        for (lw::ObjDataTyp& o : doc.Objektliste)
            o.Zustand = lw::kZustandAufgedeckt;
    }
    lw::ViewState state;
    // Mode 1 is the row named worksheet; 0 is used for the covered and uncovered pages.
    state.printMode = mode;
    lw::PageComposer composer;
    composer.Redraw(doc, state, kGoldenView);
    const QImage actual = composer.viewImage();

    // LERNWERK_WRITE_GOLDEN=folder writes the pictures for a look before they replace
    // the stored ones.
    const QString writeTo = qEnvironmentVariable("LERNWERK_WRITE_GOLDEN");
    // The picture is written before the comparison, so a run against outdated goldens still fails
    // while leaving the new pictures to look at.
    if (!writeTo.isEmpty()) {
        QDir().mkpath(writeTo);
        QVERIFY(actual.save(writeTo + u'/' + name + u".png"_s));
    }
    const QImage golden(goldenPath(name));
    QVERIFY2(!golden.isNull(), qPrintable(goldenPath(name)));
    QCOMPARE(actual.size(), golden.size());
    // Most runs pass here. Only otherwise are the pixels beyond the tolerance counted against
    // kGoldenStrayPixels.
    if (lwtest::sameImage(actual, golden, kGoldenTolerance))
        return;
    const int differing = lwtest::differingPixels(actual, golden, kGoldenTolerance);
    QVERIFY2(
        differing <= kGoldenStrayPixels,
        qPrintable(u"%1 pixels differ by more than %2"_s.arg(differing).arg(kGoldenTolerance)));
}

QTEST_MAIN(TestPageComposer)
#include "tst_pagecomposer.moc"
