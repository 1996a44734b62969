// Pictures inside document files: where a PNG ends, which PNGs keep their alpha,
// and that writing and reading back keeps every pixel.
#include "document/pictures.h"
#include "support/imagecompare.h"
#include "support/pngbuilder.h"

#include <QBuffer>
#include <QTest>

namespace png = lwtest::png;

namespace {

// Scans for a complete PNG stream first and decodes only the first info.length bytes; a failed
// scan gives a null image, which the callers catch with isNull or through the pixel comparison.
QImage decode(const QByteArray& bytes)
{
    lw::PngStreamInfo info;
    if (!lw::ScanPngStream(bytes, info))
        return {};
    return lw::DecodePicture(QByteArrayView(bytes).first(info.length), info);
}

} // namespace

class tst_Pictures : public QObject {
    Q_OBJECT

private slots:
    // The bytes appended after IEND must not be counted: info.length equals the size of the
    // picture alone, and width 2 and colour type 2 (RGB in the PNG standard) are read from its
    // IHDR.
    void streamEndsAfterIend()
    {
        const QByteArray picture = png::rgb(2, 1, {0x112233, 0x445566});
        const QByteArray withTail = picture + QByteArray("\x00\x00\x00\x05more", 9);
        lw::PngStreamInfo info;
        QVERIFY(lw::ScanPngStream(withTail, info));
        QCOMPARE(info.length, picture.size());
        QCOMPARE(info.width, 2u);
        QCOMPARE(info.colourType, quint8(2));
    }

    void malformedStreams_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Each row starts from a valid 1×1 RGB picture and spoils one part of it, or builds a
        // header with values the PNG standard does not allow.
        const QByteArray good = png::rgb(1, 1, {0});
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("signature only") << good.left(8);
        QTest::newRow("cut before IEND") << good.left(good.size() - 1);
        QByteArray huge = good;
        huge[8] = char(0x7F); // IHDR claims a length far beyond the data
        QTest::newRow("chunk longer than the data") << huge;
        QByteArray noIhdr = good;
        // Offset 12 is the type field of the first chunk: 8 signature bytes plus its 4-byte
        // length.
        noIhdr.replace(12, 4, "IDAT");
        QTest::newRow("first chunk not IHDR") << noIhdr;
        QTest::newRow("zero width") << png::build(0, 1, 2, 8, QByteArray(1, '\0'));
        // Depth 4 is not allowed with colour type 2, and colour type 5 is not defined by PNG.
        QTest::newRow("bad depth") << png::build(1, 1, 2, 4, QByteArray(3, '\0'));
        QTest::newRow("bad colour type") << png::build(1, 1, 5, 8, QByteArray(3, '\0'));
        // 20000×20000 RGBA pixels at 8 bits would take about 1.6 billion bytes, while only 10
        // bytes of image data follow; the scan must refuse the header rather than go on to decode.
        QTest::newRow("more pixels than the data can hold")
            << png::build(20000, 20000, 6, 8, QByteArray(10, '\0'));
    }

    void malformedStreams()
    {
        QFETCH(QByteArray, bytes);
        lw::PngStreamInfo info;
        QVERIFY(!lw::ScanPngStream(bytes, info));
    }

    // Only colour types that carry an alpha channel keep it; a tRNS chunk on RGB or palette
    // pictures is not turned into transparency, so those decode as opaque RGB32.
    void alphaKeptOnlyForAlphaColourTypes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<QList<QRgb>>("pixels"); // ARGB as kept, row by row
        QTest::newRow("RGBA keeps transparent colours")
            << png::rgba(3, 1, {0x00FF0000, 0x8000FF00, 0xFF0000FF}) << true
            << QList<QRgb>{0x00FF0000, 0x8000FF00, 0xFF0000FF};
        // Grey 0x40 with alpha 0x00 becomes 0x00404040: the grey value goes into all three colour
        // channels, and alpha is kept unpremultiplied.
        QTest::newRow("grey with alpha") << png::greyAlpha(2, 1, {{0x40, 0x00}, {0x80, 0xFF}})
                                         << true << QList<QRgb>{0x00404040, 0xFF808080};
        QTest::newRow("RGB") << png::rgb(2, 1, {0x010203, 0xFFFEFD}) << false
                             << QList<QRgb>{0xFF010203, 0xFFFFFEFD};
        QTest::newRow("RGB with tRNS is opaque")
            << png::rgbWithTrns(2, 1, {0x00FF00, 0x123456}, 0x00FF00) << false
            << QList<QRgb>{0xFF00FF00, 0xFF123456};
        QTest::newRow("palette with tRNS is opaque")
            << png::palette(3, 1, {0xFF0000, 0x00FF00, 0x0000FF}, {0x00, 0x80}, {0, 1, 2}) << false
            << QList<QRgb>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    }

    void alphaKeptOnlyForAlphaColourTypes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, alpha);
        QFETCH(QList<QRgb>, pixels);
        const QImage image = decode(bytes);
        QVERIFY(!image.isNull());
        QCOMPARE(lw::PictureHasAlpha(image), alpha);
        QCOMPARE(image.format(), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // Compared as hex text, so that a failure prints readable ARGB values.
        for (int x = 0; x < pixels.size(); ++x)
            QCOMPARE(QString::number(image.pixel(x, 0), 16), QString::number(pixels[x], 16));
    }

    void writeAndReadBackKeepsEveryPixel_data()
    {
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<quint8>("colourType");
        QTest::newRow("with alpha") << true << quint8(6);
        QTest::newRow("opaque") << false << quint8(2);
    }

    void writeAndReadBackKeepsEveryPixel()
    {
        QFETCH(bool, alpha);
        QFETCH(quint8, colourType);
        // In 16×9 pixels x*15 reaches 225 and y*28 reaches 224, so no channel wraps; alpha
        // (x*17)%256 runs 0, 17, …, 255 along each row.
        QImage original(16, 9, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        for (int y = 0; y < original.height(); ++y) {
            for (int x = 0; x < original.width(); ++x) {
                const int a = alpha ? (x * 17) % 256 : 255; // includes fully transparent
                original.setPixel(x, y, qRgba(x * 15, y * 28, (x * y) % 256, a));
            }
        }
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(lw::EncodePicture(original, buffer));
        const QByteArray bytes = buffer.data();
        // Offset 25 is 8 signature bytes, then 4 length, 4 type, 4 width, 4 height and 1 depth
        // byte; the encoder must choose 6 for pictures with alpha and 2 for opaque ones.
        QCOMPARE(quint8(bytes.at(25)), colourType); // IHDR colour type
        const QImage back = decode(bytes);
        QString why;
        // Tolerance 0: every pixel must come back exactly, fully transparent ones included.
        QVERIFY2(lwtest::sameImage(original, back, 0, &why), qPrintable(why));
        QCOMPARE(lw::PictureHasAlpha(back), alpha);
    }

    // The encoder has to unpremultiply. Red is held as about 200×128/255 ≈ 100, and reading back
    // must give about 200, not 100; the tolerance of 2 covers the rounding of the premultiplied
    // copy.
    void premultipliedPicturesAreWrittenUnpremultiplied()
    {
        QImage pm(1, 1, QImage::Format_ARGB32_Premultiplied);
        pm.setPixel(0, 0, qPremultiply(qRgba(200, 100, 50, 128)));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(lw::EncodePicture(pm, buffer));
        const QRgb p = decode(buffer.data()).pixel(0, 0);
        QCOMPARE(qAlpha(p), 128);
        QVERIFY(qAbs(qRed(p) - 200) <= 2);
    }
};

QTEST_GUILESS_MAIN(tst_Pictures)
#include "tst_pictures.moc"
