// The scale image of the result windows: coloured bands at the heights of the limits,
// ticks and percentages at the limits, and the cyan marker at the pupil's performance.
#include "exercise/exerciseoptions.h"
#include "exercise/scaleimage.h"

#include <cmath>
#include <QImage>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// 300 px between 100 % and 0 %, so one percent is three pixels.
constexpr int kWidth = 200;
// 300 px for the scale plus 12 px above and below: yOf(1.0) is 12 and yOf(0.0) is 312.
constexpr int kHeight = 324;
// Bands run from x 80 to 120; the tests sample three pixels inside each edge.
constexpr int kBandLeft = 80;
constexpr int kBandRight = 120;
// Background colour of the panel; inked counts every pixel that differs from it.
const QColor kPanel(250, 245, 230);
// Colour of the performance marker.
const QColor kCyan(0, 255, 255);

// One colour per verbal grade, from best to worst.
const QColor kColours[] = {QColor(0, 255, 0),   QColor(191, 255, 0), QColor(255, 255, 0),
                           QColor(255, 224, 0), QColor(255, 160, 0), QColor(255, 0, 0)};

// Takes a grade from 1 to 6 and maps it to its array index.
QColor verbal(int index)
{
    return kColours[index - 1];
}

int yOf(double value)
{
    // For example 0.85 gives lround(12 + 0.15 × 300) = 57 and 0.62 gives 126.
    return static_cast<int>(std::lround(12 + (1.0 - value) * 300));
}

// Limits are given in percent and stored as fractions in order, {90, 80} giving 0.9 and 0.8;
// limits not given keep their defaults.
lw::ExerciseOptions optionsWith(int scale, const QList<double>& grades = {})
{
    lw::ExerciseOptions o;
    o.BewertSkala = scale;
    for (qsizetype i = 0; i < grades.size(); ++i)
        o.NoteMinQuote[static_cast<size_t>(i)] = grades[i] / 100.0;
    return o;
}

QImage draw(const lw::ExerciseOptions& options, double performance)
{
    // Filled black first, so any pixel the drawing leaves out shows as black rather than as panel.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    lw::DrawScaleImage(image, performance, options, kPanel);
    return image;
}

// Pixels in the rectangle that are not the panel colour.
int inked(const QImage& image, const QRect& rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += image.pixelColor(x, y) != kPanel;
    return count;
}

} // namespace

// Lets ExerciseOptions be a column of test data.
Q_DECLARE_METATYPE(lw::ExerciseOptions)

class TestScaleImage : public QObject {
    Q_OBJECT

private slots:
    void bands_data()
    {
        QTest::addColumn<lw::ExerciseOptions>("options");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<QColor>>("colours");

        // One percent inside each limit on both sides, so a band drawn three pixels too
        // high or too low shows.
        QTest::newRow("grades 1..6")
            << optionsWith(0)
            << QList<double>{0.99, 0.86, 0.84, 0.71, 0.69, 0.56, 0.54, 0.41, 0.39, 0.26, 0.24, 0.01}
            << QList<QColor>{verbal(1), verbal(1), verbal(2), verbal(2), verbal(3), verbal(3),
                             verbal(4), verbal(4), verbal(5), verbal(5), verbal(6), verbal(6)};
        // 0.24 and 0.01 both get colour 5, so no band of colour 6 is drawn on this scale.
        QTest::newRow("grades 1..5: the last band reaches 0 %")
            << optionsWith(1) << QList<double>{0.99, 0.41, 0.39, 0.24, 0.01}
            << QList<QColor>{verbal(1), verbal(4), verbal(5), verbal(5), verbal(5)};
        // 0.84 gets colour 2: the bands follow the grade's word, not its number.
        QTest::newRow("grades 5..1: coloured by their words")
            << optionsWith(3) << QList<double>{0.99, 0.84, 0.41, 0.39, 0.01}
            << QList<QColor>{verbal(1), verbal(2), verbal(4), verbal(5), verbal(5)};
        QTest::newRow("points 0..15")
            << optionsWith(2) << QList<double>{0.99, 0.94, 0.89, 0.84, 0.74, 0.69, 0.56,
                                               0.54, 0.41, 0.39, 0.26, 0.24, 0.01}
            << QList<QColor>{verbal(1), verbal(1), verbal(1), verbal(2), verbal(2),
                             verbal(3), verbal(3), verbal(4), verbal(4), verbal(5),
                             verbal(5), verbal(6), verbal(6)};
        QTest::newRow("points 0..12: 12 points up to 100 %")
            << optionsWith(4)
            << QList<double>{0.99, 0.81, 0.79, 0.74, 0.69, 0.54, 0.39, 0.26, 0.24, 0.01}
            << QList<QColor>{verbal(1), verbal(1), verbal(1), verbal(1), verbal(2),
                             verbal(3), verbal(4), verbal(4), verbal(5), verbal(5)};
        QTest::newRow("own limits")
            << optionsWith(0, {90, 80, 70, 60, 50}) << QList<double>{0.91, 0.89, 0.51, 0.49}
            << QList<QColor>{verbal(1), verbal(2), verbal(5), verbal(6)};
        // Equal limits of 85 % leave grade 2 without a range, so 0.84 falls straight into grade 3.
        QTest::newRow("grade without a range has no band")
            << optionsWith(0, {85, 85, 55, 40, 25}) << QList<double>{0.86, 0.84, 0.56}
            << QList<QColor>{verbal(1), verbal(3), verbal(3)};
    }
    void bands()
    {
        QFETCH(lw::ExerciseOptions, options);
        QFETCH(QList<double>, values);
        QFETCH(QList<QColor>, colours);
        const QImage image = draw(options, 0.5);
        for (qsizetype i = 0; i < values.size(); ++i) {
            const int y = yOf(values[i]);
            // Both sample columns must agree, so a band drawn too narrow shows too.
            for (const int x : {kBandLeft + 3, kBandRight - 3})
                QVERIFY2(image.pixelColor(x, y) == colours[i],
                         qPrintable(u"%1 % at x %2: %3 instead of %4"_s.arg(values[i] * 100)
                                        .arg(x)
                                        .arg(image.pixelColor(x, y).name(), colours[i].name())));
        }
        // Nothing but the bands and the marker right of the ticks' labels.
        QCOMPARE(image.pixelColor(kBandLeft - 6, 2), kPanel);
        QCOMPARE(image.pixelColor(kWidth - 5, kHeight - 3), kPanel);
        QCOMPARE(image.pixelColor(kBandRight + 3, yOf(0.9)), kPanel);
    }

    void emptyBandIsLeftOut()
    {
        // With grade 2 empty, colour 2 must not appear anywhere over the full height of the scale.
        const QImage image = draw(optionsWith(0, {85, 85, 55, 40, 25}), 0.5);
        for (int y = yOf(1.0); y <= yOf(0.0); ++y)
            QVERIFY(image.pixelColor(kBandLeft + 3, y) != verbal(2));
    }

    void limitsAreTickedAndLabelled_data()
    {
        QTest::addColumn<lw::ExerciseOptions>("options");
        QTest::addColumn<QList<double>>("limits");
        QTest::newRow("grades") << optionsWith(0)
                                << QList<double>{1.0, 0.85, 0.70, 0.55, 0.40, 0.25, 0.0};
        QTest::newRow("grades 1..5")
            << optionsWith(1) << QList<double>{1.0, 0.85, 0.70, 0.55, 0.40, 0.0};
        QTest::newRow("points 0..12") << optionsWith(4) << QList<double>{1.0, 0.80, 0.55, 0.25};
    }
    void limitsAreTickedAndLabelled()
    {
        QFETCH(lw::ExerciseOptions, options);
        QFETCH(QList<double>, limits);
        const QImage image = draw(options, 0.5);
        for (const double limit : limits) {
            const int y = yOf(limit);
            // The tick is looked for two pixels left of the bands in three rows around the limit,
            // the label in a 35 px wide box further left.
            QVERIFY2(inked(image, QRect(kBandLeft - 2, y - 1, 1, 3)) > 0,
                     qPrintable(u"no tick at %1 %"_s.arg(limit * 100)));
            QVERIFY2(inked(image, QRect(kBandLeft - 40, y - 5, 35, 11)) > 0,
                     qPrintable(u"no label at %1 %"_s.arg(limit * 100)));
        }
        // The scale of grades 1..5 has no limit at 25 %.
        if (options.BewertSkala == 1)
            QCOMPARE(inked(image, QRect(kBandLeft - 40, yOf(0.25) - 3, 40, 7)), 0);
        // Between two limits the space left of the bands stays empty.
        QCOMPARE(inked(image, QRect(0, yOf(0.62), kBandLeft, 1)), 0);
    }

    void markerAtPerformance_data()
    {
        QTest::addColumn<lw::ExerciseOptions>("options");
        QTest::addColumn<double>("performance");
        QTest::newRow("grades, nothing") << optionsWith(0) << 0.0;
        QTest::newRow("grades, 62 %") << optionsWith(0) << 0.62;
        QTest::newRow("points, 37.7 %") << optionsWith(2) << 0.377;
        QTest::newRow("points, everything") << optionsWith(4) << 1.0;
    }
    void markerAtPerformance()
    {
        QFETCH(lw::ExerciseOptions, options);
        QFETCH(double, performance);
        const QImage image = draw(options, performance);
        const int y = yOf(performance);
        // The marker's column lies six pixels right of the bands.
        const int x = kBandRight + 6;
        QCOMPARE(image.pixelColor(x, y), kCyan);
        // Cyan may appear in this column only within eight rows of the marker.
        for (int row = 0; row < kHeight; ++row)
            if (std::abs(row - y) > 8)
                QVERIFY2(image.pixelColor(x, row) != kCyan,
                         qPrintable(u"cyan at row %1, marker at %2"_s.arg(row).arg(y)));
        // Black outline around the cyan, the value written beside it.
        int dark = 0;
        // The box is 17 rows by 13 columns beside the bands; a pixel counts as dark when its HSV
        // value is below 100, and rows outside the image are skipped.
        for (int row = y - 8; row <= y + 8; ++row)
            for (int col = kBandRight + 1; col <= kBandRight + 13; ++col)
                dark += row >= 0 && row < kHeight && image.pixelColor(col, row).value() < 100;
        QVERIFY(dark > 10);
        // The written value sits right of the marker and must ink more than ten pixels.
        QVERIFY(inked(image, QRect(kBandRight + 14, y - 6, kWidth - kBandRight - 14, 13)) > 10);
    }

    void damagedImageSizes()
    {
        QImage none;
        // A null image stays null, and the call returns without drawing.
        lw::DrawScaleImage(none, 0.5, optionsWith(0), kPanel);
        QVERIFY(none.isNull());
        QImage tiny(3, 3, QImage::Format_RGB32);
        // A 3 × 3 image keeps its size; the call returns on an image too small for the scale.
        lw::DrawScaleImage(tiny, 0.5, optionsWith(2), kPanel);
        QCOMPARE(tiny.size(), QSize(3, 3));
    }
};

// QTEST_MAIN sets up a full application object, which the text labels need for their fonts.
QTEST_MAIN(TestScaleImage)
#include "tst_scaleimage.moc"
