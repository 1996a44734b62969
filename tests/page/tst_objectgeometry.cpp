// Where objects land on the page and how large they are, measured on drawn pixels.
#include "page/objectgeometry.h"
#include "page/rendercache.h"
#include "page/pagefixtures.h"

#include <QFontInfo>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pagefixtures;

namespace {

// Liberation Sans, the metric twin of Arial: capital height 1409 / 2048 of the em.
constexpr double kCapHeight = 1409.0 / 2048.0;

// These values are the objects' kausr codes: boxSides passes them as kausr, and sideOf returns
// them.
enum Side { Right = 1, Above = 2, Left = 3, Below = 4, Centred = 5 };

// The side a drawn box lies on, seen from the text position.
int sideOf(const QRect& ink, QPoint position)
{
    // The horizontal sides are tested first, so a box that is both right of and above the position
    // counts as Right. Centred remains when the box covers both the position's column and its row.
    if (ink.left() > position.x())
        return Right;
    if (ink.right() < position.x())
        return Left;
    if (ink.bottom() < position.y())
        return Above;
    if (ink.top() > position.y())
        return Below;
    return Centred;
}

// A label in blue on a solid blue background: the pure blue pixels are its box, while
// the antialiased rim of a descender may reach a pixel beyond it.
const QColor kBlue(0, 0, 255);

// Text and background share the same pure blue, so every pure blue pixel lies in the box and
// blueBox measures the box, not the glyphs.
lw::ObjDataTyp solidLabel(QPointF pos, int kausr, const QString& text = u"Beschriftung"_s)
{
    lw::ObjDataTyp o = object(1, text, pos, kausr);
    o.HDeck = 100;
    o.HFarbe = winColour(kBlue);
    o.Farbe = o.HFarbe;
    return o;
}

// Tolerance 0 keeps the antialiased rim of descenders out of the bounds.
QRect blueBox(const QImage& image, const QRect& area)
{
    return boundsOfColour(image, area, kBlue, 0);
}

// Rounds to the nearest pixel. For example, (0.625, 0.75) on 870 x 435 gives (544, 326).
QPoint pixelOf(QPointF fractions, QSize page)
{
    return {qRound(fractions.x() * page.width()), qRound(fractions.y() * page.height())};
}

} // namespace

class TestObjectGeometry : public QObject {
    Q_OBJECT

private slots:
    void arialIsLiberationSans();
    void characterHeight_data();
    void characterHeight();
    void boxSides_data();
    void boxSides();
    void automaticSide_data();
    void automaticSide();
    void rememberedSideWins();
    void pictureBox_data();
    void pictureBox();
    void pointDiscWidensForLongCaptions_data();
    void pointDiscWidensForLongCaptions();
    void emptyQueryTextIsOneBlankWide();
};

void TestObjectGeometry::arialIsLiberationSans()
{
    // kCapHeight assumes this family. The third argument of MakeFont set to 1 asks for bold.
    const QFont font = lw::MakeFont(u"Arial"_s, 22, 0);
    QCOMPARE(QFontInfo(font).family(), u"Liberation Sans"_s);
    QCOMPARE(QFontInfo(lw::MakeFont(u"Arial"_s, 22, 1)).bold(), true);
}

void TestObjectGeometry::characterHeight_data()
{
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<int>("fsize");
    QTest::addColumn<int>("pixels");
    // Expected pixel sizes: 22 at 870 for the standard step, scaled with the page width to 44 at
    // 1740; step 5 gives 32 at 870, and step -3 gives 24 at 1305.
    QTest::newRow("standard at 870") << 870 << 0 << 22;
    QTest::newRow("standard at 1740") << 1740 << 0 << 44;
    QTest::newRow("step 5 at 870") << 870 << 5 << 32;
    QTest::newRow("step -3 at 1305") << 1305 << -3 << 24;
}

void TestObjectGeometry::characterHeight()
{
    QFETCH(int, pageWidth);
    QFETCH(int, fsize);
    QFETCH(int, pixels);
    // Page height is 7/10 of the width, for example 870 x 609.
    const QSize page(pageWidth, pageWidth * 7 / 10);
    lw::Document doc = plainDocument(page);
    // Capitals with no parts above cap height or below the baseline, so the ink is exactly as high
    // as the cap height.
    lw::ObjDataTyp label = object(1, u"HHH"_s, {0.5, 0.5}, 5);
    label.Fsize = fsize;
    doc.Objektliste.append(label);
    const QImage image = composePage(doc);

    lw::RenderCache cache;
    // A fresh cache and a page context for the same page size give the layout that the drawing
    // used, including its font.
    const lw::ObjectLayout layout =
        lw::LayoutObject(doc, 0, lw::DrawContext::forPage(page, {}, &cache));
    QCOMPARE(layout.font.pixelSize(), pixels);
    // The capitals drawn are as high as the font's capital height at that size.
    const QRect ink = inkBounds(image, image.rect());
    // For example, at 22 px the cap height is 22 x 1409/2048 ≈ 15.1 px, so an ink height of 15 or
    // 16 passes.
    QVERIFY2(qAbs(ink.height() - kCapHeight * pixels) <= 1.0,
             qPrintable(u"capitals %1 px high at %2 px"_s.arg(ink.height()).arg(pixels)));
}

void TestObjectGeometry::boxSides_data()
{
    QTest::addColumn<int>("kausr");
    QTest::newRow("rechts") << int(Right);
    QTest::newRow("oben") << int(Above);
    QTest::newRow("links") << int(Left);
    QTest::newRow("unten") << int(Below);
    QTest::newRow("mittig") << int(Centred);
}

void TestObjectGeometry::boxSides()
{
    QFETCH(int, kausr);
    // At 1000 pixels the gap of 7 reference pixels is 8.
    const QSize page(1000, 500);
    constexpr int gap = 8;
    lw::Document doc = plainDocument(page);
    doc.Objektliste.append(solidLabel({0.5, 0.5}, kausr));
    const QImage image = composePage(doc);
    const QRect ink = blueBox(image, image.rect());
    // The text position (0.5, 0.5) on a 1000 x 500 page.
    const QPoint p(500, 250);

    QCOMPARE(sideOf(ink, p), kausr);
    const QPointF centre = QRectF(ink).center();
    switch (kausr) {
    case Right:
        QCOMPARE(ink.left(), p.x() + gap);
        break;
    case Left:
        // right() and bottom() give the last pixel inside the box, so the edge beyond it is
        // right() + 1 or bottom() + 1, which must lie exactly gap pixels from the position.
        QCOMPARE(ink.right() + 1, p.x() - gap);
        break;
    case Above:
        QCOMPARE(ink.bottom() + 1, p.y() - gap);
        break;
    case Below:
        QCOMPARE(ink.top(), p.y() + gap);
        break;
    }
    // A box to the side, or a centred one, is centred vertically on the position within a pixel.
    // Boxes above, below or centred are centred horizontally on it.
    if (kausr == Right || kausr == Left || kausr == Centred)
        QVERIFY(qAbs(centre.y() - p.y()) <= 1.0);
    if (kausr == Above || kausr == Below || kausr == Centred)
        QVERIFY(qAbs(centre.x() - p.x()) <= 1.0);
    // What was drawn is what the hit test and the exercise get.
    QCOMPARE(drawnBox(doc.Objektliste.at(0), page), ink);
}

void TestObjectGeometry::automaticSide_data()
{
    // Page aspect 2: a vertical distance counts half. Anchor in the middle.
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<int>("side");
    // Seen from the anchor at the page middle, (0.625, 0.75) is 0.125 right and 0.25 below;
    // halved, 0.25 becomes 0.125. The tie goes to the horizontal side. In (0.5625, 0.75), 0.0625
    // right loses to 0.125 below.
    QTest::newRow("tie below right goes right") << QPointF(0.625, 0.75) << int(Right);
    QTest::newRow("tie above left goes left") << QPointF(0.375, 0.25) << int(Left);
    QTest::newRow("tie above right goes right") << QPointF(0.625, 0.25) << int(Right);
    QTest::newRow("more below than right") << QPointF(0.5625, 0.75) << int(Below);
    QTest::newRow("straight above") << QPointF(0.5, 0.25) << int(Above);
    // 0.25 to the left against 0.0625 below, halved to 0.03125, so Left wins.
    QTest::newRow("more left than below") << QPointF(0.25, 0.5625) << int(Left);
    // With no offset from the anchor, the chosen side is Right.
    QTest::newRow("on the anchor") << QPointF(0.5, 0.5) << int(Right);
}

void TestObjectGeometry::automaticSide()
{
    QFETCH(QPointF, position);
    QFETCH(int, side);
    const QSize page(870, 435);
    lw::Document doc = plainDocument(page);
    // kausr 0 lets the drawing choose the side from where the text position lies relative to the
    // anchor. The single "X" keeps the box small enough to lie clearly on one side.
    lw::ObjDataTyp label = solidLabel(position, 0, u"X"_s);
    // The anchor sits at the middle of the page.
    label.Sx = 0.5;
    label.Sy = 0.5;
    doc.Objektliste.append(label);
    const QImage image = composePage(doc);

    // The drawing stores the chosen side in KAusrLetzte, so this check needs composePage to have
    // run.
    QCOMPARE(sideOf(blueBox(image, image.rect()), pixelOf(position, page)), side);
    // The side chosen is remembered for the object.
    QCOMPARE(doc.Objektliste.at(0).KAusrLetzte, side);
}

void TestObjectGeometry::rememberedSideWins()
{
    const QSize page(870, 609);
    lw::Document doc = plainDocument(page);
    // The label asks for Right, but the remembered side Left is the one drawn.
    lw::ObjDataTyp label = solidLabel({0.5, 0.5}, Right);
    label.KAusrLetzte = Left;
    doc.Objektliste.append(label);
    const QImage image = composePage(doc);
    QCOMPARE(sideOf(blueBox(image, image.rect()), pixelOf({0.5, 0.5}, page)), int(Left));
}

void TestObjectGeometry::pictureBox_data()
{
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<double>("maxHoehe");
    QTest::addColumn<QString>("expect");
    // A negative MaxHoehe sets no height limit, so the height follows the size step. A narrow 10 x
    // 100 picture is drawn 30 wide at 870 and 60 wide at 1740, not 10 wide.
    QTest::newRow("wide follows its aspect") << 870 << QSize(200, 100) << -1.0 << u"aspect"_s;
    QTest::newRow("narrow is 30 wide at 870") << 870 << QSize(10, 100) << -1.0 << u"30"_s;
    QTest::newRow("narrow is 60 wide at 1740") << 1740 << QSize(10, 100) << -1.0 << u"60"_s;
    // The limit is 0.02 x 609 = 12.18, so the picture is 12 px high; a 4:1 picture is then 48 px
    // wide.
    QTest::newRow("height limit of a layout") << 870 << QSize(400, 100) << 0.02 << u"limit"_s;
}

void TestObjectGeometry::pictureBox()
{
    QFETCH(int, pageWidth);
    QFETCH(QSize, picture);
    QFETCH(double, maxHoehe);
    QFETCH(QString, expect);
    const QSize page(pageWidth, pageWidth * 7 / 10);
    lw::Document doc = plainDocument(page);
    lw::ObjDataTyp pic = object(7, QString(), {0.5, 0.3}, 5);
    pic.Bild = solidPicture(picture, Qt::red);
    // The picture and the "X" label share size step 3, so without a limit the picture is as high
    // as the label's box.
    pic.Fsize = 3;
    pic.MaxHoehe = maxHoehe;
    doc.Objektliste.append(pic);
    // A line "X" at the same size step, in Arial, as a yardstick.
    doc.Objektliste.append(solidLabel({0.5, 0.7}, 5, u"X"_s));
    doc.Objektliste.last().Fsize = 3;
    const QImage image = composePage(doc);

    const QRect red = boundsOfColour(image, image.rect(), Qt::red, 0);
    // Searched only in the lower half, where the label at 0.7 lies; the picture lies at 0.3.
    const QRect line = blueBox(image, QRect(0, page.height() / 2, page.width(), page.height()));
    if (expect == u"limit") {
        QCOMPARE(red.height(), qRound(0.02 * page.height()));
        QCOMPARE(red.width(), red.height() * 4);
        return;
    }
    QCOMPARE(red.height(), line.height());
    if (expect == u"aspect")
        QCOMPARE(red.width(), red.height() * 2);
    else
        QCOMPARE(red.width(), expect.toInt());
}

void TestObjectGeometry::pointDiscWidensForLongCaptions_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("caption2");
    QTest::addColumn<bool>("widened");
    // The disc widens according to the caption's drawn width, not its letter count. "iiiii" has
    // five letters but stays 60 px, while "Infos" widens it. A second caption line changes which
    // text must fit.
    QTest::newRow("four letters fit") << u"Info"_s << QString() << false;
    QTest::newRow("five letters widen") << u"Infos"_s << QString() << true;
    QTest::newRow("two letters over a second line") << u"Ab"_s << u"12"_s << false;
    QTest::newRow("long caption over a second line") << u"Abcdefg"_s << u"1"_s << true;
    QTest::newRow("narrow caption never narrows") << u"iiiii"_s << QString() << false;
}

void TestObjectGeometry::pointDiscWidensForLongCaptions()
{
    QFETCH(QString, caption);
    QFETCH(QString, caption2);
    QFETCH(bool, widened);
    const QSize page(1740, 1218); // twice the reference: a disc 60 pixels across
    lw::Document doc = plainDocument(page);
    lw::ObjDataTyp point = object(2, QString(), {0.5, 0.5}, 5);
    point.PktCap = caption;
    point.PktCap2 = caption2;
    // A dark background, so inkBounds finds the disc against the white page.
    point.HFarbe = winColour(QColor(0, 0x5F, 0xFD));
    doc.Objektliste.append(point);
    const QImage image = composePage(doc);

    // The disc with its one-pixel outline.
    const QRect disc = inkBounds(image, image.rect());
    // The height stays 60 in every row; only the width grows.
    QVERIFY(qAbs(disc.height() - 60) <= 1);
    if (widened)
        QVERIFY2(disc.width() > 64, qPrintable(QString::number(disc.width())));
    else
        QVERIFY2(qAbs(disc.width() - 60) <= 1, qPrintable(QString::number(disc.width())));
}

void TestObjectGeometry::emptyQueryTextIsOneBlankWide()
{
    const QSize page(870, 609);
    lw::Document doc = plainDocument(page);
    // A covered query field with no text at all, next to one holding a single blank.
    lw::ObjDataTyp empty = object(0, QString(), {0.3, 0.5}, 5);
    empty.Zustand = lw::kZustandVerdeckt;
    doc.Objektliste.append(empty);
    lw::ObjDataTyp blank = object(0, u" "_s, {0.7, 0.5}, 5);
    blank.Zustand = lw::kZustandVerdeckt;
    doc.Objektliste.append(blank);
    composePage(doc);

    const QRect emptyBox = drawnBox(doc.Objektliste.at(0), page);
    // The empty field still gets a box at least one pixel wide, and it is the same size as the box
    // of the single blank.
    QVERIFY(emptyBox.width() >= 1);
    QCOMPARE(emptyBox.size(), drawnBox(doc.Objektliste.at(1), page).size());
}

QTEST_MAIN(TestObjectGeometry)
#include "tst_objectgeometry.moc"
