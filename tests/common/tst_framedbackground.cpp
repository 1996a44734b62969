/*
 * Checks nine-part background scaling. Each 72 x 72 picture keeps 30-pixel borders and stretches
 * its 12-pixel middle, either into a new image through FramedBackground or into a painter's
 * rectangle through DrawFramedBackground. A made-up source with one colour per part shows where
 * every output pixel came from. The shipped pictures are probed at fixed offsets for their sunken
 * frame lines, whose colours the dialog colour set must reuse.
 */
#include "common/backgroundpictures.h"
#include "common/framedbackground.h"
#include "support/imagecompare.h"

#include <QPainter>
#include <QtTest>

using namespace lw;

namespace {

// These are the sunken frame's colours: the outer margin, the dark line at offset 6, the light
// line seven pixels from the far edges, and the cream face inside the dialog picture.
const QColor kMargin(226, 223, 207);
const QColor kDark(171, 169, 158);
const QColor kLight(250, 247, 237);
const QColor kCream(244, 241, 226);

// A 72 x 72 source whose nine parts each have their own colour, so every pixel of a
// scaled picture tells which part it came from.
enum Part { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
// Hues 0, 40, ..., 320 give nine distinct colours. Passing them through rgb() yields RGB-spec
// colours that compare equal to pixelColor reads of the RGB32 image.
QColor partColour(int part)
{
    return QColor(QColor::fromHsv(part * 40, 200, 200).rgb());
}
QImage ninePartSource()
{
    QImage image(72, 72, QImage::Format_RGB32);
    for (int y = 0; y < 72; ++y) {
        for (int x = 0; x < 72; ++x) {
            // The borders are x and y 0–29 and 42–71; the stretched middle is 30–41.
            const int column = x < 30 ? 0 : (x < 42 ? 1 : 2);
            const int row = y < 30 ? 0 : (y < 42 ? 1 : 2);
            image.setPixelColor(x, y, partColour(row * 3 + column));
        }
    }
    return image;
}

} // namespace

class TestFramedBackground : public QObject {
    Q_OBJECT
private slots:
    void partsLandWhereTheyBelong_data();
    void partsLandWhereTheyBelong();
    void twiceTheBorderShowsOnlyCorners();
    void narrowerThanTwoBordersRightAndBottomWin();
    void sunkenFrameKeepsItsLinesAtAnySize_data();
    void sunkenFrameKeepsItsLinesAtAnySize();
    void picturesHaveTheirSizesAndColours();
    void dialogColoursComeFromThePictures();
    void drawsIntoATargetRectangle();
};

void TestFramedBackground::partsLandWhereTheyBelong_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("wide") << QSize(400, 120);
    QTest::newRow("tall") << QSize(90, 500);
    QTest::newRow("window") << QSize(658, 414);
}

void TestFramedBackground::partsLandWhereTheyBelong()
{
    QFETCH(QSize, size);
    const QImage framed = FramedBackground(ninePartSource(), size);
    QCOMPARE(framed.size(), size);
    const int w = size.width();
    const int h = size.height();
    // The probes sit at the first and last pixel of each part. For example, at 400 wide the top
    // edge spans x 30 to 369 and the top-right corner starts at 370.
    const struct {
        QPoint at;
        int part;
    } probes[] = {
        {{0, 0}, TopLeft},
        {{29, 29}, TopLeft},
        {{30, 0}, Top},
        {{w - 31, 29}, Top},
        {{w - 30, 0}, TopRight},
        {{w - 1, 29}, TopRight},
        {{0, 30}, Left},
        {{29, h - 31}, Left},
        {{30, 30}, Centre},
        {{w - 31, h - 31}, Centre},
        {{w - 30, 30}, Right},
        {{w - 1, h - 31}, Right},
        {{0, h - 30}, BottomLeft},
        {{29, h - 1}, BottomLeft},
        {{30, h - 1}, Bottom},
        {{w - 31, h - 30}, Bottom},
        {{w - 30, h - 30}, BottomRight},
        {{w - 1, h - 1}, BottomRight},
    };
    for (const auto& probe : probes) {
        QVERIFY2(framed.pixelColor(probe.at) == partColour(probe.part),
                 qPrintable(QStringLiteral("pixel %1,%2 should come from part %3")
                                .arg(probe.at.x())
                                .arg(probe.at.y())
                                .arg(probe.part)));
    }
}

// At 60 x 60 the middle has no room, so the four unscaled 30 x 30 corners meet exactly; tolerance
// 0 demands identical pixels.
void TestFramedBackground::twiceTheBorderShowsOnlyCorners()
{
    const QImage source = ninePartSource();
    const QImage framed = FramedBackground(source, QSize(60, 60));
    QImage expected(60, 60, QImage::Format_RGB32);
    QPainter painter(&expected);
    painter.drawImage(QPoint(0, 0), source, QRect(0, 0, 30, 30));
    painter.drawImage(QPoint(30, 0), source, QRect(42, 0, 30, 30));
    painter.drawImage(QPoint(0, 30), source, QRect(0, 42, 30, 30));
    painter.drawImage(QPoint(30, 30), source, QRect(42, 42, 30, 30));
    painter.end();
    QString why;
    QVERIFY2(lwtest::sameImage(framed, expected, 0, &why), qPrintable(why));
}

void TestFramedBackground::narrowerThanTwoBordersRightAndBottomWin()
{
    // At 40 x 40 the corners overlap by 20 pixels: the right column is drawn last and
    // the bottom corners after the top ones.
    const QImage source = ninePartSource();
    const QImage framed = FramedBackground(source, QSize(40, 40));
    QCOMPARE(framed.pixelColor(5, 5), partColour(TopLeft));
    QCOMPARE(framed.pixelColor(9, 9), partColour(TopLeft));
    // The right corners start at 40 - 30 = 10 and the bottom ones at y 10, so (9, 9) is still top
    // left and (10, 10) is bottom right.
    QCOMPARE(framed.pixelColor(10, 5), partColour(TopRight));
    QCOMPARE(framed.pixelColor(5, 10), partColour(BottomLeft));
    QCOMPARE(framed.pixelColor(10, 10), partColour(BottomRight));
    QCOMPARE(framed.pixelColor(39, 39), partColour(BottomRight));
    // Each pixel is the source pixel of its corner, unscaled.
    QCOMPARE(framed.pixelColor(25, 3), source.pixelColor(25 - 10 + 42, 3));
}

void TestFramedBackground::sunkenFrameKeepsItsLinesAtAnySize_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<QColor>("inside");
    QTest::addColumn<QSize>("size");
    // The enum values travel through the data table as int.
    const int three = static_cast<int>(BackgroundPicture::BackTeileImg3);
    const int four = static_cast<int>(BackgroundPicture::BackTeileImg4);
    QTest::newRow("info window") << three << QColor(Qt::white) << QSize(467, 331);
    QTest::newRow("dialog") << four << kCream << QSize(382, 108);
    QTest::newRow("large") << four << kCream << QSize(1280, 960);
    QTest::newRow("unchanged") << three << QColor(Qt::white) << QSize(72, 72);
}

void TestFramedBackground::sunkenFrameKeepsItsLinesAtAnySize()
{
    QFETCH(int, picture);
    QFETCH(QColor, inside);
    QFETCH(QSize, size);
    const QImage framed =
        FramedBackground(BackgroundImage(static_cast<BackgroundPicture>(picture)), size);
    // For example, at 467 wide the dark line is x 6, the light line x 460, and the inside runs
    // from 7 to 459.
    const int r = size.width() - 7;  // the light line on the right
    const int b = size.height() - 7; // and at the bottom
    const int midX = size.width() / 2;
    const int midY = size.height() / 2;
    const struct {
        QPoint at;
        QColor colour;
    } probes[] = {
        {{0, 0}, kMargin},
        {{5, 5}, kMargin},
        {{size.width() - 1, size.height() - 1}, kMargin},
        {{size.width() - 6, midY}, kMargin},
        {{midX, 5}, kMargin},
        {{6, 6}, kDark},
        {{6, midY}, kDark},
        {{midX, 6}, kDark},
        {{r - 1, 6}, kDark},
        {{6, b - 1}, kDark},
        {{r, midY}, kLight},
        {{midX, b}, kLight},
        {{r, 6}, kLight},
        {{6, b}, kLight},
        {{r, b}, kLight},
        {{7, 7}, inside},
        {{midX, midY}, inside},
        {{r - 1, b - 1}, inside},
    };
    for (const auto& probe : probes) {
        QVERIFY2(framed.pixelColor(probe.at) == probe.colour,
                 qPrintable(QStringLiteral("pixel %1,%2 is %3, not %4")
                                .arg(probe.at.x())
                                .arg(probe.at.y())
                                .arg(framed.pixelColor(probe.at).name(), probe.colour.name())));
    }
}

void TestFramedBackground::picturesHaveTheirSizesAndColours()
{
    // All pictures are 72 x 72 except BackTeileImg3Tit.
    QCOMPARE(BackgroundImage(BackgroundPicture::BackTeileImg).size(), QSize(72, 72));
    QCOMPARE(BackgroundImage(BackgroundPicture::BackTeileImg2).size(), QSize(72, 72));
    QCOMPARE(BackgroundImage(BackgroundPicture::BackTeileImg3).size(), QSize(72, 72));
    QCOMPARE(BackgroundImage(BackgroundPicture::BackTeileImg3Tit).size(), QSize(59, 60));
    QCOMPARE(BackgroundImage(BackgroundPicture::BackTeileImg4).size(), QSize(72, 72));
    QCOMPARE(BackgroundImage(BackgroundPicture::BackTeileImg2).pixelColor(36, 36),
             QColor(206, 215, 230));
    // The blue frames are blue at their edges.
    for (auto picture : {BackgroundPicture::BackTeileImg, BackgroundPicture::BackTeileImg2}) {
        const QColor edge = BackgroundImage(picture).pixelColor(2, 36);
        QVERIFY2(edge.blue() > edge.red() + 60, qPrintable(edge.name()));
    }
}

void TestFramedBackground::dialogColoursComeFromThePictures()
{
    // The shared dialog colours must equal the colours probed in the pictures, so frame and face
    // match the drawn backgrounds.
    const DialogColours& colours = dialogColours();
    QCOMPARE(colours.margin, kMargin);
    QCOMPARE(colours.lightFace, QColor(Qt::white));
    QCOMPARE(colours.whiteFace, QColor(Qt::white));
    QCOMPARE(colours.contentFace, kCream);
    QCOMPARE(ButtonColour(), QColor(205, 208, 226));
}

void TestFramedBackground::drawsIntoATargetRectangle()
{
    QImage canvas(300, 200, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    // The target rectangle is 200 x 100 at (50, 40). The dark line lands at offset 6 and the light
    // one at 193 = 200 - 7; (49, 39) and (250, 140) lie just outside and stay black.
    DrawFramedBackground(painter, QRect(50, 40, 200, 100),
                         BackgroundImage(BackgroundPicture::BackTeileImg4));
    painter.end();
    QCOMPARE(canvas.pixelColor(49, 39), QColor(Qt::black));
    QCOMPARE(canvas.pixelColor(50, 40), kMargin);
    QCOMPARE(canvas.pixelColor(56, 46), kDark);
    QCOMPARE(canvas.pixelColor(50 + 193, 40 + 93), kLight);
    QCOMPARE(canvas.pixelColor(150, 90), kCream);
    QCOMPARE(canvas.pixelColor(250, 140), QColor(Qt::black));
}

// No widgets are created, so a core application object suffices.
QTEST_GUILESS_MAIN(TestFramedBackground)
#include "tst_framedbackground.moc"
