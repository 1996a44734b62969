// The canvas under the page: the base picture with its opacity on the background
// colour, widened by the margins, stretched to the page. Whichever way it is made (an
// opaque picture that fills the canvas is taken as it is), the pixels are those of
// drawing the picture onto the background.
#include "document/document.h"
#include "page/objectpainter.h"
#include "page/pagecanvas.h"

#include <QPainter>
#include <QTest>

namespace {

// A picture with a pattern that scaling and misplacing by one pixel both show.
QImage patterned(QSize size, QImage::Format format, int alpha)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           qRgba((x * 37) & 0xFF, (y * 53) & 0xFF, ((x ^ y) * 11) & 0xFF,
                                 (x + y) % 3 == 0 ? alpha : 255));
    }
    return image.convertToFormat(format);
}

// The canvas as drawn: background, then the premultiplied picture at its margin offset
// with its opacity, stretched to size.
QImage drawnCanvas(const lw::Document& doc, QSize size)
{
    const lw::HeaderDataTyp& h = doc.Header;
    const QImage picture = lw::BasePictureCopy(doc.Basisbild, h.Anordnung.BildGroesse)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage canvas(lw::CanvasSize(picture.size(), h.RandErw), QImage::Format_RGB32);
    // Windows colour values are 0x00BBGGRR.
    canvas.fill(QColor(h.HtgdCol & 0xFF, (h.HtgdCol >> 8) & 0xFF, (h.HtgdCol >> 16) & 0xFF));
    QPainter p(&canvas);
    p.setOpacity(lw::PercentToAlpha(h.BasisbildDeck) / 255.0);
    p.drawImage(QPoint(qRound(picture.width() * h.RandErw.Links),
                       qRound(picture.height() * h.RandErw.Oben)),
                picture);
    p.end();
    return canvas.size() == size
               ? canvas
               : canvas.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

class tst_PageCanvas : public QObject {
    Q_OBJECT

private slots:
    void canvasIsThePictureDrawn_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("deck");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::addColumn<QSize>("page");

        const int rgb = QImage::Format_RGB32;
        const int argb = QImage::Format_ARGB32;
        QTest::newRow("opaque, full strength, no margins")
            << rgb << 255 << 100 << 0.0 << 0.0 << QSize(60, 40);
        QTest::newRow("the same stretched") << rgb << 255 << 100 << 0.0 << 0.0 << QSize(90, 60);
        QTest::newRow("opaque, faded") << rgb << 255 << 60 << 0.0 << 0.0 << QSize(60, 40);
        QTest::newRow("opaque with margins") << rgb << 255 << 100 << 0.25 << 0.25 << QSize(90, 40);
        // Margins that leave the size but move the picture by a pixel.
        QTest::newRow("opaque, moved by a pixel")
            << rgb << 255 << 100 << 0.02 << -0.02 << QSize(60, 40);
        QTest::newRow("with alpha, no margins") << argb << 80 << 100 << 0.0 << 0.0 << QSize(60, 40);
        QTest::newRow("alpha channel, all opaque")
            << argb << 255 << 100 << 0.0 << 0.0 << QSize(60, 40);
    }

    void canvasIsThePictureDrawn()
    {
        QFETCH(int, format);
        QFETCH(int, alpha);
        QFETCH(int, deck);
        QFETCH(double, left);
        QFETCH(double, right);
        QFETCH(QSize, page);

        lw::Document doc;
        doc.Basisbild = patterned(QSize(60, 40), QImage::Format(format), alpha);
        doc.Header.HtgdCol = 0x3080C0;
        doc.Header.BasisbildDeck = deck;
        doc.Header.RandErw = {left, 0.0, right, 0.0};
        doc.Header.Anordnung.BildGroesse = 100.0;

        lw::PageCanvas canvas;
        const QImage composed = canvas.compose(doc, page);
        const QImage expected = drawnCanvas(doc, page);
        QCOMPARE(composed.size(), page);
        QCOMPARE(composed.convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
    }

    // A canvas made once is made anew when the opacity changes, also from a picture
    // the canvas took as it was.
    void fadingAfterwardsRedraws()
    {
        lw::Document doc;
        doc.Basisbild = patterned(QSize(60, 40), QImage::Format_RGB32, 255);
        doc.Header.BasisbildDeck = 100;
        lw::PageCanvas canvas;
        QCOMPARE(canvas.compose(doc, QSize(60, 40)), doc.Basisbild);
        doc.Header.BasisbildDeck = 30;
        QCOMPARE(canvas.compose(doc, QSize(60, 40)).convertToFormat(QImage::Format_RGB32),
                 drawnCanvas(doc, QSize(60, 40)).convertToFormat(QImage::Format_RGB32));
        QVERIFY(canvas.compose(doc, QSize(60, 40)) != doc.Basisbild);
        // The document's own picture is never touched.
        QCOMPARE(doc.Basisbild, patterned(QSize(60, 40), QImage::Format_RGB32, 255));
    }
};

QTEST_MAIN(tst_PageCanvas)
#include "tst_pagecanvas.moc"
