// Shrinking the pictures of a document: one picture to a box, the base picture, cell
// pictures of the three table types, picture objects, multiple-choice questions and
// their picture answers, what happens to transparency, and the reports.
#include "document/document.h"
#include "editors/multiplechoice.h"
#include "pictures/picturefit.h"
#include "pictures/scaledocument.h"
#include "support/recordingmessages.h"

#include <QTest>

using namespace Qt::StringLiterals;
using lwtest::RecordingMessages;

namespace {

// A single-colour picture without alpha, whose RGB32 format FitPicture must keep.
QImage opaque(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    return image;
}

// The size of picture after a run over a document holding nothing else.
struct Run {
    lw::Document doc;
    RecordingMessages messages;
    // Holds the count from the last go(), the number of pictures that ScaleDocumentPictures
    // changed.
    int scaled = 0;
    Run() { doc.NewDocument(); }
    // The report flag decides whether the run records its messages; the last argument is always
    // nullptr here.
    int go(bool report = false)
    {
        scaled = lw::ScaleDocumentPictures(doc, report, messages, nullptr);
        return scaled;
    }
};

} // namespace

class TestScaleDocument : public QObject {
    Q_OBJECT

private slots:
    void fitsIntoTheBox_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<int>("maxHeight");
        QTest::addColumn<QSize>("expected");
        // 2400 × 1200 into 1900 × 1200: the width's ratio of 0.792 is the smaller one, giving 1900
        // × 950.
        QTest::newRow("width wins") << QSize(2400, 1200) << 1900 << 1200 << QSize(1900, 950);
        // 1200 × 800 into 950 × 600: the height's ratio of 0.75 beats the width's 0.792, giving
        // 900 × 600.
        QTest::newRow("height wins") << QSize(1200, 800) << 950 << 600 << QSize(900, 600);
        QTest::newRow("fits") << QSize(800, 600) << 950 << 600 << QSize(800, 600);
        // -1 stands for no limit on that side, so 5000 × 100 fitted to height 50 halves to 2500 ×
        // 50.
        QTest::newRow("no width limit") << QSize(5000, 100) << -1 << 50 << QSize(2500, 50);
        // Halves round to the even neighbour: 2.5 → 2, 3.5 → 4.
        QTest::newRow("half down") << QSize(5, 4) << -1 << 2 << QSize(2, 2);
        QTest::newRow("half up") << QSize(7, 4) << -1 << 2 << QSize(4, 2);
        // A sliver keeps one pixel across.
        QTest::newRow("sliver") << QSize(1, 100) << -1 << 5 << QSize(1, 5);
        // Limits below one pixel leave the picture alone.
        QTest::newRow("zero height") << QSize(10, 10) << -1 << 0 << QSize(10, 10);
        // Unlike -1, -5 reaches FitPicture as a real limit, and the picture is still left
        // untouched.
        QTest::newRow("negative width") << QSize(10, 10) << -5 << 100 << QSize(10, 10);
    }
    void fitsIntoTheBox()
    {
        QFETCH(QSize, size);
        QFETCH(int, maxWidth);
        QFETCH(int, maxHeight);
        QFETCH(QSize, expected);
        QImage picture = opaque(size.width(), size.height());
        // Only -1 becomes an empty optional; every other value, negatives included, goes through
        // as a limit.
        const auto limit = [](int v) { return v == -1 ? std::nullopt : std::optional<int>(v); };
        const bool changed = lw::FitPicture(picture, limit(maxWidth), limit(maxHeight));
        QCOMPARE(picture.size(), expected);
        // In these rows FitPicture returns true exactly when the size changed.
        QCOMPARE(changed, expected != size);
        QCOMPARE(picture.format(), QImage::Format_RGB32);
    }

    void opaqueAndTransparentFormats()
    {
        QImage rgb(400, 200, QImage::Format_RGB888);
        rgb.fill(QColor(10, 20, 30));
        // 400 × 200 fitted to height 100 becomes 200 × 100, and the RGB888 input comes back as
        // RGB32 with the colour at its centre unchanged.
        QVERIFY(lw::FitPicture(rgb, std::nullopt, 100));
        QCOMPARE(rgb.format(), QImage::Format_RGB32);
        QCOMPARE(QColor(rgb.pixel(100, 50)), QColor(10, 20, 30));

        // Red opaque on the left, fully transparent black on the right: the border
        // pixels turn half transparent but stay pure red, without a dark fringe.
        QImage alpha(400, 200, QImage::Format_ARGB32);
        alpha.fill(Qt::transparent);
        // Columns 0 to 200 are red, one past the half, so after scaling by a quarter the red ends
        // at 201 / 4 = 50.25, inside output pixel 50.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 201; ++x)
                alpha.setPixel(x, y, qRgba(255, 0, 0, 255));
        QVERIFY(lw::FitPicture(alpha, std::nullopt, 50));
        QCOMPARE(alpha.size(), QSize(100, 50));
        QCOMPARE(alpha.format(), QImage::Format_ARGB32);
        // Pixel 10 lies wholly in the red and pixel 90 wholly in the transparent part.
        QCOMPARE(qAlpha(alpha.pixel(10, 25)), 255);
        QCOMPARE(qAlpha(alpha.pixel(90, 25)), 0);
        int partial = 0;
        // Near the edge at least one pixel must be partly transparent, and each such pixel must
        // keep red at 250 or more, which fails if the colour of the transparent black is blended
        // in without weighting by alpha.
        for (int x = 45; x < 55; ++x) {
            const QRgb p = alpha.pixel(x, 25);
            if (qAlpha(p) > 0 && qAlpha(p) < 255) {
                ++partial;
                QVERIFY2(qRed(p) >= 250, qPrintable(u"red %1 at %2"_s.arg(qRed(p)).arg(x)));
            }
        }
        QVERIFY(partial > 0);
    }

    // Against Qt's smooth scaling of the same picture, compared premultiplied: mean
    // difference at most 1 level per channel, none above 8.
    void asGoodAsSmoothScaling_data()
    {
        QTest::addColumn<bool>("alpha");
        QTest::newRow("opaque") << false;
        QTest::newRow("alpha") << true;
    }
    void asGoodAsSmoothScaling()
    {
        QFETCH(bool, alpha);
        QImage source(601, 401, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // A fixed-seed linear congruential sequence gives the same noise on every run: its high
        // bits vary red and blue, green follows the row, and with alpha the opacity ramps from 0
        // at the left to 254 at the right.
        quint32 noise = 12345;
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                noise = noise * 1664525u + 1013904223u;
                const int a = alpha ? int((x * 255) / source.width()) : 255;
                source.setPixel(x, y, qRgba((x + (noise >> 28)) & 255, (y * 3) & 255,
                                            (noise >> 24) & 255, a));
            }
        }
        QImage ours = source;
        // For 601 × 401 into 190 × 127 the width's ratio of 0.316 is the smaller, so the result is
        // 190 wide and 401 × 0.316 ≈ 126.8, or 127, high; Qt's smooth scaling is then asked for
        // exactly that size.
        QVERIFY(lw::FitPicture(ours, 190, 127));
        const QImage anchor = source.scaled(ours.size(), Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation);
        // Premultiplying both first makes colour differences in nearly transparent pixels count
        // for as little as they show.
        const QImage a = ours.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage b = anchor.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        double sum = 0;
        int largest = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                // The four shifts take the blue, green, red and alpha bytes of each pixel in turn.
                for (const int shift : {0, 8, 16, 24}) {
                    const int d = std::abs(int((a.pixel(x, y) >> shift) & 0xFF) -
                                           int((b.pixel(x, y) >> shift) & 0xFF));
                    sum += d;
                    largest = std::max(largest, d);
                }
            }
        }
        // The sum covers four channels of every pixel, hence the division by four times the pixel
        // count.
        QVERIFY2(sum / (4.0 * a.width() * a.height()) <= 1.0, qPrintable(QString::number(sum)));
        QVERIFY2(largest <= 8, qPrintable(QString::number(largest)));
    }

    void targetHeightOfASizeStep()
    {
        // All four checked pairs fit 50 + 50 × step / 11, rounded: step 20 gives 140.9, which
        // becomes 141, and step -11 gives 0.
        QCOMPARE(lw::PictureTargetHeight(0), 50);
        QCOMPARE(lw::PictureTargetHeight(11), 100);
        QCOMPARE(lw::PictureTargetHeight(20), 141);
        QCOMPARE(lw::PictureTargetHeight(-11), 0);
    }

    void basePicture_data()
    {
        QTest::addColumn<double>("groesse");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("expected");
        // 2400 × 1200 comes out at 1900 × 950, and at size 50 1200 × 800 comes out at 900 × 600,
        // while 2280 × 1440, 1.2 times 1900 × 1200, is kept.
        QTest::newRow("within the margin") << 100.0 << QSize(2280, 1440) << QSize(2280, 1440);
        QTest::newRow("too wide") << 100.0 << QSize(2400, 1200) << QSize(1900, 950);
        QTest::newRow("half size") << 50.0 << QSize(1200, 800) << QSize(900, 600);
        // Size 0 and negative sizes leave the base picture untouched and add nothing to the count.
        QTest::newRow("size 0 of a damaged file") << 0.0 << QSize(1200, 800) << QSize(1200, 800);
        QTest::newRow("negative size") << -50.0 << QSize(1200, 800) << QSize(1200, 800);
    }
    void basePicture()
    {
        QFETCH(double, groesse);
        QFETCH(QSize, size);
        QFETCH(QSize, expected);
        Run run;
        run.doc.Header.Anordnung.BildGroesse = groesse;
        run.doc.Basisbild = opaque(size.width(), size.height());
        run.go();
        QCOMPARE(run.doc.Basisbild.size(), expected);
        // Counts one for the base picture when its size changed.
        QCOMPARE(run.scaled, expected == size ? 0 : 1);
    }

    void pictureObjects_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("fsize");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("expected");
        // Step 0 gives a target of 50; 65 is 1.3 × 50, so 65 stays while 66 shrinks to 50 high,
        // with the width following from 132 to 100.
        QTest::newRow("fixed 65 stays") << lw::kTypFixesBild << 0 << QSize(130, 65) << QSize(130, 65);
        QTest::newRow("fixed 66") << lw::kTypFixesBild << 0 << QSize(132, 66) << QSize(100, 50);
        // Step 11 gives a target of 100, so 300 × 300 becomes 100 × 100.
        QTest::newRow("query") << lw::kTypAbfrageBild << 11 << QSize(300, 300) << QSize(100, 100);
        QTest::newRow("link") << lw::kTypBildLink << 0 << QSize(66, 66) << QSize(50, 50);
        // A label's picture is not shown as a picture.
        QTest::newRow("label") << lw::kTypFixeBeschriftung << 0 << QSize(300, 300)
                               << QSize(300, 300);
        // Size steps that give no height leave the picture alone.
        QTest::newRow("step -11") << lw::kTypFixesBild << -11 << QSize(30, 30) << QSize(30, 30);
        // A step of -2000000000 is treated like -11 and leaves the picture alone.
        QTest::newRow("hostile step") << lw::kTypFixesBild << -2000000000 << QSize(30, 30)
                                      << QSize(30, 30);
        // Step -10 gives 50 − 45.45 = 4.55, rounded to 5 high, with the width kept at one pixel.
        QTest::newRow("sliver") << lw::kTypFixesBild << -10 << QSize(1, 100) << QSize(1, 5);
    }
    void pictureObjects()
    {
        QFETCH(int, typ);
        QFETCH(int, fsize);
        QFETCH(QSize, size);
        QFETCH(QSize, expected);
        Run run;
        // The size step goes in as AddObject's fourth argument.
        const int i = run.doc.AddObject(typ, 1, u"x"_s, fsize, 0.5, 0.5, 0.5, 0.5, -1);
        run.doc.Objektliste[i].Bild = opaque(size.width(), size.height());
        run.go();
        QCOMPARE(run.doc.Objektliste[i].Bild.size(), expected);
        QCOMPARE(run.scaled, expected == size ? 0 : 1);
    }

    void cellPictures_data()
    {
        QTest::addColumn<int>("dokTyp");
        QTest::addColumn<int>("unterTyp");
        QTest::addColumn<QList<int>>("scaledKinds");
        // Tabular cloze tables shrink their fixed, query and link cell pictures, cluster and cross
        // tables their static and question pictures, and running cloze and free documents leave
        // every cell alone.
        QTest::newRow("tabular") << lw::kDokTypLueckentext << lw::kUnterTypTabellarisch
                                 << QList<int>{lw::kZelleFixesBild, lw::kZelleAbfrageBild,
                                               lw::kZelleBildLink};
        QTest::newRow("cluster") << lw::kDokTypCluster << 0
                                 << QList<int>{lw::kZelleStatBild, lw::kZelleFrageBild};
        QTest::newRow("cross") << lw::kDokTypUeberKreuz << 0
                               << QList<int>{lw::kZelleStatBild, lw::kZelleFrageBild};
        QTest::newRow("running cloze") << lw::kDokTypLueckentext << lw::kUnterTypLueckentext
                                       << QList<int>{};
        QTest::newRow("free") << lw::kDokTypFreieZuordnung << 0 << QList<int>{};
    }
    void cellPictures()
    {
        QFETCH(int, dokTyp);
        QFETCH(int, unterTyp);
        QFETCH(QList<int>, scaledKinds);
        Run run;
        run.doc.Header.DokTyp = dokTyp;
        run.doc.Header.DokUnterTyp = unterTyp;
        // Every kind in a used cell and, once more, in the last cell of the table,
        // far outside the used rows and columns. Size 20 shows 141 pixels high.
        for (int art = 0; art <= lw::kZelleAbfrageText; ++art) {
            for (auto* cell : {&run.doc.Header.Zellen[0][art],
                               &run.doc.Header.Zellen[lw::kZellenZeilen - 1 - art]
                                                     [lw::kZellenSpalten - 1]}) {
                cell->Art = art;
                cell->Groesse = 20;
                // 400 exceeds 1.3 × 141 = 183.3, so every cell of a scaled kind shrinks to 141 ×
                // 141.
                cell->Bild = opaque(400, 400);
            }
        }
        // Just within the margin: 1.3 × 141 = 183.3.
        run.doc.Header.Zellen[1][0] = run.doc.Header.Zellen[0][lw::kZelleStatBild];
        // A 183-pixel picture stays, because 183 is below 183.3, and adds nothing to the count.
        run.doc.Header.Zellen[1][0].Bild = opaque(183, 183);
        run.go();
        for (int art = 0; art <= lw::kZelleAbfrageText; ++art) {
            const int side = scaledKinds.contains(art) ? 141 : 400;
            QCOMPARE(run.doc.Header.Zellen[0][art].Bild.size(), QSize(side, side));
            QCOMPARE(run.doc.Header.Zellen[lw::kZellenZeilen - 1 - art][lw::kZellenSpalten - 1]
                         .Bild.size(),
                     QSize(side, side));
        }
        QCOMPARE(run.doc.Header.Zellen[1][0].Bild.size(), QSize(183, 183));
        // Two cells are counted for each scaled kind, the used one and the one in the last column.
        QCOMPARE(run.scaled, 2 * int(scaledKinds.size()));
    }

    // The question picture's height comes from the width between the side margins.
    void questionPicture_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("expected");
        // 0.95 wide: step 120, 595 pixels; 1.3 × 595 = 773.5.
        QTest::newRow("wide stays") << 0.025 << 0.025 << 773 << 773;
        QTest::newRow("wide") << 0.025 << 0.025 << 774 << 595;
        // 0.5 wide: step 63, 336 pixels.
        QTest::newRow("narrow stays") << 0.2 << 0.3 << 436 << 436;
        QTest::newRow("narrow") << 0.2 << 0.3 << 437 << 336;
        // Margins wider than the page give no height at all.
        QTest::newRow("margins too wide") << 0.7 << 0.7 << 437 << 437;
    }
    void questionPicture()
    {
        QFETCH(double, left);
        QFETCH(double, right);
        QFETCH(int, height);
        QFETCH(int, expected);
        Run run;
        run.doc.Header.DokTyp = lw::kDokTypMultipleChoice;
        // left and right fill the first and third values of EinrueckRand, with the other two at 0.
        run.doc.Header.EinrueckRand = {left, 0.0, right, 0.0};
        const int i = run.doc.AddObject(lw::kTypMCFrageMitBild, 1, u"F"_s, 0, 0, 0, 0, 0, 1);
        run.doc.Objektliste[i].Bild = opaque(height, height);
        // A question without picture answers leaves them alone.
        run.doc.Objektliste[i].BildAntw[0] = opaque(2000, 2000);
        run.go();
        QCOMPARE(run.doc.Objektliste[i].Bild.height(), expected);
        // Untertyp is never set to picture answers here, so the 2000-pixel answer picture is kept.
        QCOMPARE(run.doc.Objektliste[i].BildAntw[0].height(), 2000);
    }

    // Four picture answers: in two columns (kind 20) a row is 0.2 of the page high, 241
    // pixels; in one column (kind 21) 0.158, 195 pixels.
    void pictureAnswers_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("target");
        QTest::newRow("two columns") << lw::kTypMCFrage << 241;
        QTest::newRow("one column") << lw::kTypMCFrageMitBild << 195;
    }
    void pictureAnswers()
    {
        QFETCH(int, typ);
        QFETCH(int, target);
        Run run;
        run.doc.Header.DokTyp = lw::kDokTypMultipleChoice;
        const int i = run.doc.AddObject(typ, 1, u"F"_s, 0, 0, 0, 0, 0, 1);
        lw::ObjDataTyp& q = run.doc.Objektliste[i];
        q.Untertyp = lw::kAntwortArtBild;
        q.AntwortAnz = 4;
        const int limit = int(std::ceil(1.3 * target)); // the smallest height that shrinks
        // For two columns ceil(1.3 × 241) = ceil(313.3) = 314, which shrinks to 241, while 313
        // stays; for one column ceil(253.5) = 254 shrinks to 195.
        q.BildAntw[0] = opaque(limit, limit);
        q.BildAntw[1] = opaque(limit - 1, limit - 1);
        q.BildAntw[11] = opaque(1000, 500); // beyond the count: still the question's picture
        run.go();
        const lw::ObjDataTyp& after = run.doc.Objektliste[i];
        QCOMPARE(after.BildAntw[0].height(), target);
        QCOMPARE(after.BildAntw[1].height(), limit - 1);
        // 1000 × 500 is fitted to the same height, 241 or 195, keeping its 2:1 shape.
        QCOMPARE(after.BildAntw[11].size(), QSize(2 * target, target));
        // An empty slot stays null and is not counted, so scaled is 2: answers 0 and 11.
        QVERIFY(after.BildAntw[2].isNull());
        QCOMPARE(run.scaled, 2);
    }

    void damagedAnswerCountGivesAHeight()
    {
        Run run;
        const int i = run.doc.AddObject(lw::kTypMCFrage, 1, u"F"_s, 0, 0, 0, 0, 0, 1);
        run.doc.Objektliste[i].Untertyp = lw::kAntwortArtBild;
        run.doc.Objektliste[i].AntwortAnz = 0;
        run.doc.Objektliste[i].BildAntw[0] = opaque(1000, 1000);
        run.go();
        // No rows: the largest share, 0.2 of the page, as with two rows.
        QCOMPARE(run.doc.Objektliste[i].BildAntw[0].height(), 241);
    }

    void reportsNothingToDo()
    {
        Run run;
        run.doc.Basisbild = opaque(800, 600);
        run.doc.Header.RandErw = {0.1, 0.2, 0.3, 0.4};
        // The 800 × 600 base picture is left as it is, so nothing is scaled, and with report on
        // the single message says so.
        QCOMPARE(run.go(true), 0);
        QCOMPARE(run.messages.texts(), QStringList{lw::kKeineBilderZumSkalieren});
        // With nothing scaled the document is not marked as changed and its margins are not laid
        // out again.
        QVERIFY(!run.doc.Header.Geaendert);
        QCOMPARE(run.doc.Header.RandErw, (lw::RandTyp{0.1, 0.2, 0.3, 0.4}));
        // Without the flag nothing is said.
        run.messages.clear();
        run.go(false);
        QVERIFY(run.messages.entries.isEmpty());
    }

    void reportsTheCountAndLaysOutThePage()
    {
        Run run;
        // 10:7 page: a 2400 × 1200 picture gets margins above and below, 1900 × 950 too.
        run.doc.Header.Anordnung.SeitRatioArt = 1;
        run.doc.Basisbild = opaque(2400, 1200);
        run.doc.Header.RandErw = {0.0, 0.0, 0.0, 0.0};
        const int a = run.doc.AddObject(lw::kTypFixesBild, 1, u"a"_s, 0, 0.25, 0.75, 0.3, 0.7, -1);
        run.doc.Objektliste[a].Bild = opaque(100, 100);
        // Both objects have step 0, so a target of 50, and 100 exceeds 65, so each shrinks;
        // together with the base picture that makes 3.
        const int b = run.doc.AddObject(lw::kTypAbfrageBild, 1, u"b"_s, 0, 0.5, 0.5, 0.5, 0.5, -1);
        run.doc.Objektliste[b].Bild = opaque(100, 100);
        QCOMPARE(run.go(true), 3);
        // The report names the count in a single message.
        QCOMPARE(run.messages.texts(), QStringList{u"3 Bild(er) wurde(n) neu skaliert."_s});
        QVERIFY(run.doc.Header.Geaendert);
        // 1900 × 950 at 10:7: the page is 1900 × 1330, 0.2 of the height above and below.
        QCOMPARE(run.doc.Header.RandErw.Oben, 0.2);
        QCOMPARE(run.doc.Header.RandErw.Unten, 0.2);
        // The objects keep their fractions of the page.
        QCOMPARE(run.doc.Objektliste[a].Sx, 0.25);
        QCOMPARE(run.doc.Objektliste[a].Ky, 0.7);
    }
};

QTEST_GUILESS_MAIN(TestScaleDocument)
#include "tst_scaledocument.moc"
