// The base picture's place in its page: the margins from ratio, size and place, the
// authored objects moved along or not, and inputs only a damaged file holds.
#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "document/documentwriter.h"
#include "pictures/canvaslayout.h"
#include "support/recordingmessages.h"

#include <cmath>
#include <limits>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Registers lw::RandTyp with the meta-type system, which QTest::addColumn needs before margins can
// be the "old" and "expected" columns of the damaged-input rows.
Q_DECLARE_METATYPE(lw::RandTyp)

namespace {

// Builds a fresh document with a white ARGB32 base picture of w × h pixels; the margins are worked
// out from this picture's size, so each layout test starts here or sets Basisbild itself.
lw::Document picture(int w, int h)
{
    lw::Document doc;
    doc.NewDocument();
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    doc.Basisbild = image;
    return doc;
}

// Writes the six arrangement fields the layout reads. In the rows below, art 0 keeps the picture's
// own ratio whatever breite and hoehe say, and art 1 makes breite:hoehe the page ratio; posX and
// posY run from 0 (left, top) through 50 (centred) to 100 (right, bottom).
void setArrangement(lw::Document& doc, qint32 art, qint32 breite, qint32 hoehe, double groesse,
                    double posX, double posY)
{
    lw::AnordnungTyp& a = doc.Header.Anordnung;
    a.SeitRatioArt = art;
    a.SeitRatioBreite = breite;
    a.SeitRatioHoehe = hoehe;
    a.BildGroesse = groesse;
    a.BildPosX = posX;
    a.BildPosY = posY;
}

// A fraction of the page as the same spot of the picture: 0..1 across the picture.
double onPicture(double x, double before, double after)
{
    // The page is 1 + before + after picture widths across and the picture starts after before, so
    // multiplying the page fraction by that width and taking off before gives the spot on the
    // picture; with before 0.25 and after 0, x 0.6 gives 0.6 × 1.25 − 0.25 = 0.5.
    return x * (1.0 + before + after) - before;
}

// True only when none of the four margins is NaN or infinite, which is the one property every
// damaged-input row demands.
bool finite(const lw::RandTyp& m)
{
    return std::isfinite(m.Links) && std::isfinite(m.Oben) && std::isfinite(m.Rechts) &&
           std::isfinite(m.Unten);
}

} // namespace

// Each _data slot fills the table that its partner slot of the same name runs once per row.
class TestCanvasLayout : public QObject {
    Q_OBJECT

private slots:
    void margins_data();
    void margins();
    void authoredObjectsFollowThePictureWhenAsked_data();
    void authoredObjectsFollowThePictureWhenAsked();
    void layoutRunsAndTheDocumentIsChanged();
    void aReadDocumentKeepsItsPage();
    void damagedInputsGiveFiniteMargins_data();
    void damagedInputsGiveFiniteMargins();
};

void TestCanvasLayout::margins_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<double>("groesse");
    QTest::addColumn<double>("posX");
    QTest::addColumn<double>("posY");
    QTest::addColumn<QList<double>>("margins"); // left, top, right, bottom
    QTest::addColumn<QSize>("page");

    // The picture keeps its own ratio and fills the page, so the place has nothing to move and all
    // four margins are zero.
    QTest::newRow("own ratio, full size: no margins whatever the place")
        << QSize(1000, 500) << 0 << 10 << 7 << 100.0 << 0.0 << 100.0 << QList<double>{0, 0, 0, 0}
        << QSize(1000, 500);
    // At 10:7 a 1000-pixel width asks for a page 700 high, 200 more than the picture, which is 0.4
    // of its height, split evenly at place 50.
    QTest::newRow("1000 x 500 at 10:7, centred")
        << QSize(1000, 500) << 1 << 10 << 7 << 100.0 << 50.0 << 50.0
        << QList<double>{0, 0.2, 0, 0.2} << QSize(1000, 700);
    // Place 0 puts the picture at the top, so the whole 0.4 of extra height goes below.
    QTest::newRow("1000 x 500 at 10:7, at the top")
        << QSize(1000, 500) << 1 << 10 << 7 << 100.0 << 50.0 << 0.0 << QList<double>{0, 0, 0, 0.4}
        << QSize(1000, 700);
    // At size 50 the page is twice the picture each way, 2000 × 1000, so each side gets half a
    // picture's width or height.
    QTest::newRow("size 50 keeping the ratio")
        << QSize(1000, 500) << 0 << 10 << 7 << 50.0 << 50.0 << 50.0
        << QList<double>{0.5, 0.5, 0.5, 0.5} << QSize(2000, 1000);
    // A tall picture at 10:7: the height of 1000 asks for a width of 1000 × 10 / 7 = 1428.6, which
    // is 928.6 more than the picture, or 1.857 of its width, so 0.929 on each side.
    QTest::newRow("500 x 1000 at 10:7 gives 1429")
        << QSize(500, 1000) << 1 << 10 << 7 << 100.0 << 50.0 << 50.0
        << QList<double>{0.929, 0, 0.929, 0} << QSize(1429, 1000);
    // 800 wide at 10:12 needs 960 high, 360 more than 600, so 0.3 above and 0.3 below.
    QTest::newRow("800 x 600 at 10:12 gives 800 x 960")
        << QSize(800, 600) << 1 << 10 << 12 << 100.0 << 50.0 << 50.0
        << QList<double>{0, 0.3, 0, 0.3} << QSize(800, 960);
    // At 80 the picture takes 800 of a 1000-wide page, whose 10:12 ratio makes it 1200 high; place
    // 100 puts all extra room before the picture, 200 / 800 = 0.25 on the left and 600 / 600 = 1.0
    // on top.
    QTest::newRow("800 x 600 at 10:12, 80 % at the bottom right")
        << QSize(800, 600) << 1 << 10 << 12 << 80.0 << 100.0 << 100.0
        << QList<double>{0.25, 1.0, 0, 0} << QSize(1000, 1200);
}

// Lays the page out without moving objects and without a callback, then checks each margin to
// within half a thousandth, which the tall row's rounded 0.929 needs against the true 0.92857.
void TestCanvasLayout::margins()
{
    QFETCH(QSize, picture);
    QFETCH(int, art);
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(double, groesse);
    QFETCH(double, posX);
    QFETCH(double, posY);
    QFETCH(QList<double>, margins);
    QFETCH(QSize, page);

    lw::Document doc = ::picture(picture.width(), picture.height());
    setArrangement(doc, art, breite, hoehe, groesse, posX, posY);
    lw::LayoutCanvas(doc, false, nullptr);
    const lw::RandTyp& m = doc.Header.RandErw;
    const QList<double> got{m.Links, m.Oben, m.Rechts, m.Unten};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::abs(got[i] - margins[i]) < 0.0005,
                 qPrintable(u"margin %1: %2 instead of %3"_s.arg(i).arg(got[i]).arg(margins[i])));
    // The page the margins make, in pixels.
    QCOMPARE(qRound((1 + m.Links + m.Rechts) * picture.width()), page.width());
    // Turns the margins back into pixels: in the tall row (1 + 0.9286 + 0.9286) × 500 = 1428.6,
    // which rounds to 1429.
    QCOMPARE(qRound((1 + m.Oben + m.Unten) * picture.height()), page.height());
}

void TestCanvasLayout::authoredObjectsFollowThePictureWhenAsked_data()
{
    QTest::addColumn<bool>("transform");
    QTest::newRow("transformed: stays on the picture") << true;
    QTest::newRow("not transformed: stays on the page") << false;
}

void TestCanvasLayout::authoredObjectsFollowThePictureWhenAsked()
{
    QFETCH(bool, transform);
    lw::Document doc = picture(1000, 500);
    // The first layout, at 10:7 and centred, gives margins 0, 0.2, 0, 0.2 for this 1000 × 500
    // picture, so cx = 0.5 / 1 and cy = 0.7 / 1.4 are both 0.5 and qy = 0.45 / 1.4 ≈ 0.321 of the
    // page.
    setArrangement(doc, 1, 10, 7, 100.0, 50.0, 50.0);
    lw::LayoutCanvas(doc, false, nullptr);
    const lw::RandTyp before = doc.Header.RandErw;
    // The picture's centre, and a point a quarter into it, as fractions of the page.
    const double cx = (0.5 + before.Links) / (1 + before.Links + before.Rechts);
    const double cy = (0.5 + before.Oben) / (1 + before.Oben + before.Unten);
    const double qy = (0.25 + before.Oben) / (1 + before.Oben + before.Unten);
    // The label and the info point are added with -1 as the last argument; in the transformed row
    // these follow the picture.
    const int label =
        doc.AddObject(lw::kTypAbfrageBeschriftung, 1, u"Mitte"_s, 0, cx, qy, cx, cy, -1);
    const int point = doc.AddObject(lw::kTypInfopunkt, 2, u"Info"_s, 0, cx, cy, cx, cy, -1);
    // Picture links and the layouts' own objects keep their fractions either way.
    const int link = doc.AddObject(lw::kTypBildLink, 1, u"x.png"_s, 0, cx, cy, cx, cy, -1);
    // Passing 1 instead of -1 as the last argument makes this the layouts' own kind of object,
    // which, like the picture link, must keep its page fractions in both rows.
    const int generated = doc.AddObject(lw::kTypFrageAntwort, 1, u"A"_s, 0, cx, cy, cx, cy, 1);

    // A new ratio, 60 % size and the bottom-left place change every margin, so an unchanged page
    // fraction no longer lands on the picture's centre.
    setArrangement(doc, 1, 10, 12, 60.0, 0.0, 100.0);
    lw::LayoutCanvas(doc, transform, nullptr);
    const lw::RandTyp& after = doc.Header.RandErw;
    for (int i : {label, point}) {
        const lw::ObjDataTyp& o = doc.Objektliste[i];
        if (transform) {
            // With transform the fractions are rewritten so that, read back through the new
            // margins, Kx, Ky and Sx fall on the picture's centre again.
            QVERIFY(std::abs(onPicture(o.Kx, after.Links, after.Rechts) - 0.5) < 1e-9);
            QVERIFY(std::abs(onPicture(o.Ky, after.Oben, after.Unten) - 0.5) < 1e-9);
            QVERIFY(std::abs(onPicture(o.Sx, after.Links, after.Rechts) - 0.5) < 1e-9);
        } else {
            // Without transform the fractions are left exactly as they were, so an exact
            // comparison holds.
            QCOMPARE(o.Kx, cx);
            QCOMPARE(o.Ky, cy);
        }
    }
    // The label's Sy was placed a quarter down the picture and must still be a quarter down after
    // the move.
    if (transform)
        QVERIFY(std::abs(onPicture(doc.Objektliste[label].Sy, after.Oben, after.Unten) - 0.25) <
                1e-9);
    // These two keep cx and cy whether transform is on or off.
    for (int i : {link, generated}) {
        QCOMPARE(doc.Objektliste[i].Kx, cx);
        QCOMPARE(doc.Objektliste[i].Ky, cy);
    }
}

void TestCanvasLayout::layoutRunsAndTheDocumentIsChanged()
{
    // The callback lambda captures nothing, so the calls it sees go into a function-local static,
    // cleared first so that a repeated run of the slot starts empty.
    static QList<bool> calls;
    calls.clear();
    lw::Document doc = picture(400, 300);
    QVERIFY(!doc.Header.Geaendert);
    lw::LayoutCanvas(doc, true, [](lw::Document&, bool create, const lw::LayoutTarget&) {
        calls.append(create);
    });
    // The callback runs exactly once during the layout, and its bool argument is true.
    QCOMPARE(calls, QList<bool>{true});
    // NewDocument leaves Geaendert false, as checked above, and the layout sets it.
    QVERIFY(doc.Header.Geaendert);
}

void TestCanvasLayout::aReadDocumentKeepsItsPage()
{
    // A page with uneven margins, written and read back: the reader derives the
    // arrangement, and laying the canvas out again gives the stored margins.
    lw::Document doc = picture(1000, 500);
    // Size 87.3 at 30 % across and 80 % down leaves four different margins, so losing any part of
    // the arrangement on the way through the file would show.
    setArrangement(doc, 1, 10, 12, 87.3, 30.0, 80.0);
    lw::LayoutCanvas(doc, false, nullptr);
    const lw::RandTyp stored = doc.Header.RandErw;
    // The directory and the file written into it are removed when dir goes out of scope at the end
    // of the slot.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"seite.lwd"_s);
    lwtest::RecordingMessages messages;
    QVERIFY(lw::WriteDocument(doc, path, messages));
    lw::Document read;
    lw::DocumentHost host;
    // Reads into a separate document, so only what was written can affect the second layout.
    QVERIFY(lw::ReadDocument(read, path, false, 0, messages, host));

    // The read document holds no objects, so transform true moves nothing here; only the margins
    // are compared.
    lw::LayoutCanvas(read, true, nullptr);
    const lw::RandTyp& again = read.Header.RandErw;
    // Up to the page's rounding to whole pixels.
    QVERIFY(std::abs(again.Links - stored.Links) < 0.002);
    QVERIFY(std::abs(again.Rechts - stored.Rechts) < 0.002);
    QVERIFY(std::abs(again.Oben - stored.Oben) < 0.002);
    QVERIFY(std::abs(again.Unten - stored.Unten) < 0.002);
}

void TestCanvasLayout::damagedInputsGiveFiniteMargins_data()
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<double>("groesse");
    QTest::addColumn<double>("posX");
    QTest::addColumn<lw::RandTyp>("old");
    QTest::addColumn<lw::RandTyp>("expected"); // left, top, right, bottom
    // Value-initialised, so all four margins are zero; this is the expected result of most rows.
    const lw::RandTyp none{};
    // Ratios of 10:0 and -10:7 cannot form a page, so the picture's own ratio applies and no
    // margins arise.
    QTest::newRow("ratio height 0: the picture's own ratio")
        << QSize(1000, 500) << 10 << 0 << 100.0 << 50.0 << none << none;
    QTest::newRow("negative ratio: the picture's own ratio")
        << QSize(1000, 500) << -10 << 7 << 100.0 << 50.0 << none << none;
    // Ratio 10:5 is the picture's own 2:1, so treating size 0, NaN or infinity as 100 is exactly
    // what leaves every margin at zero.
    QTest::newRow("size 0: size 100") << QSize(1000, 500) << 10 << 5 << 0.0 << 50.0 << none << none;
    QTest::newRow("size not a number: size 100")
        << QSize(1000, 500) << 10 << 5 << nan << 50.0 << none << none;
    // 20:5 makes the page four times as wide as it is high, 2000 × 500 for this picture, which is
    // 1.0 of its width extra; a NaN place falls back to the middle, 0.5 on each side.
    QTest::newRow("place not a number: centred")
        << QSize(1000, 500) << 20 << 5 << 100.0 << nan << none << lw::RandTyp{0.5, 0, 0.5, 0};
    QTest::newRow("infinite size") << QSize(1000, 500) << 10 << 5 << inf << 50.0 << none << none;
    // An empty size leaves Basisbild unset below, so the layout gets no picture size to work from.
    QTest::newRow("no picture") << QSize(0, 0) << 10 << 7 << 100.0 << 50.0 << none << none;
    // These old margins make a page 1 − 1 − 0.5 = −0.5 picture widths across and 1 − 2 + 0 = −1
    // heights high, yet the new margins must still come out as zero.
    QTest::newRow("old margins that cancel the page")
        << QSize(1000, 500) << 10 << 5 << 100.0 << 50.0 << lw::RandTyp{-1.0, -2.0, -0.5, 0} << none;
}

void TestCanvasLayout::damagedInputsGiveFiniteMargins()
{
    QFETCH(QSize, picture);
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(double, groesse);
    QFETCH(double, posX);
    QFETCH(lw::RandTyp, old);
    QFETCH(lw::RandTyp, expected);
    lw::Document doc;
    doc.NewDocument();
    if (!picture.isEmpty())
        doc.Basisbild = QImage(picture, QImage::Format_ARGB32);
    // Art is fixed at 1 and the vertical place at 50, so each row changes only the damaged input
    // it names.
    setArrangement(doc, 1, breite, hoehe, groesse, posX, 50.0);
    // Seeds the margins the layout finds on entry; with transform on, the label's four coordinates
    // must still be finite afterwards, which the last check demands.
    doc.Header.RandErw = old;
    const int label =
        doc.AddObject(lw::kTypAbfrageBeschriftung, 1, u"A"_s, 0, 0.3, 0.4, 0.3, 0.4, -1);

    lw::LayoutCanvas(doc, true, nullptr);
    const lw::RandTyp& m = doc.Header.RandErw;
    QVERIFY(finite(m));
    QVERIFY(std::abs(m.Links - expected.Links) < 1e-9 &&
            std::abs(m.Rechts - expected.Rechts) < 1e-9);
    QVERIFY(std::abs(m.Oben - expected.Oben) < 1e-9 && std::abs(m.Unten - expected.Unten) < 1e-9);
    const lw::ObjDataTyp& o = doc.Objektliste[label];
    QVERIFY(std::isfinite(o.Kx) && std::isfinite(o.Ky) && std::isfinite(o.Sx) &&
            std::isfinite(o.Sy));
}

QTEST_GUILESS_MAIN(TestCanvasLayout)
#include "tst_canvaslayout.moc"
