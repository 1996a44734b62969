// Reading a picture file the author chose: by its extension in lower case, the pixels
// exactly as stored, and every failure as a message with nothing read.
#include "document/fileerrors.h"
#include "pictures/picturefile.h"
#include "support/pngbuilder.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using lwtest::RecordingMessages;

namespace {

// Two pixels with alpha that premultiplying would change: half-transparent red and a
// nearly transparent grey.
const QList<quint32> kPixels{0x80FF0000, 0x03102030};

// Encodes a 2 × 1 opaque picture in memory, in the named Qt format and at quality 100, and returns
// the bytes, or an empty array when the writer fails.
QByteArray encoded(const char* format)
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, 0xFF336699);
    image.setPixel(1, 0, 0xFFCC8844);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(100);
    return writer.write(image) ? bytes : QByteArray();
}

} // namespace

class TestPictureFile : public QObject {
    Q_OBJECT

private slots:
    // PNG stores straight, not premultiplied, alpha; reading it as ARGB32 and comparing each pixel
    // word exactly shows that neither the alpha nor the colour bytes were changed on the way.
    void pngKeepsItsAlphaExactly()
    {
        QTemporaryDir dir;
        // Written in capitals: the extension is compared in lower case.
        const QString path =
            lwtest::writeFile(dir.filePath(u"Logo.PNG"_s), lwtest::png::rgba(2, 1, kPixels));
        RecordingMessages messages;
        const std::optional<QImage> image = lw::ReadPictureFile(path, messages);
        QVERIFY(image);
        // A successful read records no message at all.
        QVERIFY(messages.entries.isEmpty());
        QCOMPARE(image->format(), QImage::Format_ARGB32);
        QCOMPARE(image->pixel(0, 0), kPixels[0]);
        QCOMPARE(image->pixel(1, 0), kPixels[1]);
    }

    void jpegAndBitmapAreRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("jpg") << u"foto.jpg"_s << encoded("jpeg");
        // "bild.Bmp" mixes cases, testing once more that the extension is compared in lower case.
        QTest::newRow("bmp") << u"bild.Bmp"_s << encoded("bmp");
    }

    void jpegAndBitmapAreRead()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        // An empty array means the writer failed, and the slot stops here rather than read a file
        // of zero bytes.
        QVERIFY(!bytes.isEmpty());
        QTemporaryDir dir;
        RecordingMessages messages;
        const std::optional<QImage> image =
            lw::ReadPictureFile(lwtest::writeFile(dir.filePath(name), bytes), messages);
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(2, 1));
        // JPEG and BMP carry no alpha, yet the result comes back in the same ARGB32 format, with
        // alpha 255.
        QCOMPARE(image->format(), QImage::Format_ARGB32);
        QCOMPARE(qAlpha(image->pixel(0, 0)), 255);
        QVERIFY(messages.entries.isEmpty());
    }

    void failuresAreReportedAndReadNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // empty: no file
        QTest::addColumn<bool>("badExtension");
        // The first two rows fail on the name alone; a .jpg name over PNG bytes, garbage, a
        // missing file and an oversized PNG all fail on reading and get the unreadable-file
        // message for that path.
        QTest::newRow("gif") << u"bild.gif"_s << encoded("png") << true;
        QTest::newRow("no extension") << u"bild"_s << encoded("png") << true;
        QTest::newRow("jpeg extension on a PNG") << u"bild.jpg"_s << encoded("png") << false;
        QTest::newRow("garbage") << u"bild.png"_s << QByteArray("kein Bild") << false;
        QTest::newRow("missing file") << u"fehlt.png"_s << QByteArray() << false;
        // 60000 × 60000 RGBA: far beyond what the reader may allocate for one picture.
        QTest::newRow("too large to allocate")
            << u"riesig.png"_s << lwtest::png::build(60000, 60000, 6, 8, QByteArray(5, '\0'))
            << false;
    }

    void failuresAreReportedAndReadNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, badExtension);
        QTemporaryDir dir;
        const QString path =
            bytes.isEmpty() ? dir.filePath(name) : lwtest::writeFile(dir.filePath(name), bytes);
        RecordingMessages messages;
        // The result is an empty optional, and exactly one error is recorded: either the extension
        // text or the unreadable-file text built for this path.
        QVERIFY(!lw::ReadPictureFile(path, messages));
        QCOMPARE(messages.errors(),
                 QStringList{badExtension ? u"Öffnen fehlgeschlagen wegen ungültiger "
                                            u"Dateinamenserweiterung."_s
                                          : lw::FileUnreadableMessage(path)});
    }
};

QTEST_GUILESS_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
