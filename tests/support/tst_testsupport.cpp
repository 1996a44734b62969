/*
 * Tests the test helpers against fixed reference bytes and against decoders independent of them.
 * It covers the little-endian byte builder, and the PNG and zlib writers, whose output QImage and
 * qUncompress decode. It also covers the device that fails after a byte count, the recording
 * message port, the file helpers, and the image comparison with its failure text. Data-driven
 * slots pair a _data function, which fills QTest columns, with a test that fetches each row.
 */
#include "support/bytebuilder.h"
#include "support/faildevice.h"
#include "support/imagecompare.h"
#include "support/pngbuilder.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <QDataStream>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using lwtest::ByteBuilder;

namespace {

// Builds the reference ARGB32 image from pixels given row by row: pixel (x, y) is argb[y * w + x],
// so the list must hold at least w * h values.
QImage expectedImage(int w, int h, const QList<QRgb>& argb)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, argb[y * w + x]);
    }
    return img;
}

QByteArray hexBytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

} // namespace

class TestSupport : public QObject {
    Q_OBJECT

private slots:
    void byteBuilder_littleEndian();
    void byteBuilder_text_isWindows1252();

    void png_checksums();
    void png_chunk_layout();
    void png_zlibStored_splitsLongData();
    void png_rgba();
    void png_rgb();
    void png_greyAlpha();
    void png_rgbWithTrns();
    void png_palette_data();
    void png_palette();
    void png_largeImage_spansSeveralStoredBlocks();

    void failDevice_failsAtByte_data();
    void failDevice_failsAtByte();
    void failDevice_stopsQDataStream();

    void recordingMessages();

    void tempFiles();

    void sameImage_data();
    void sameImage();
};

void TestSupport::byteBuilder_littleEndian()
{
    ByteBuilder b;
    // Chained calls append in order. Each i32 takes four bytes, lowest first, and each f64 takes
    // eight. rect writes its four doubles in argument order. str writes an i32 length followed by
    // the bytes, and raw writes the bytes alone.
    b.i32(1).i32(-2).i32(0x12345678).f64(1.0).rect(0.0, -2.0, 0.5, 100.0).str("ab").raw("\x01\x02");
    // For example, -2 appears as fe ff ff ff and 0x12345678 as 78 56 34 12.
    const QByteArray expected = hexBytes("01000000"
                                         "feffffff"
                                         "78563412"
                                         "000000000000f03f"
                                         "0000000000000000"
                                         "00000000000000c0"
                                         "000000000000e03f"
                                         "0000000000005940"
                                         "02000000"
                                         "6162"
                                         "0102");
    QCOMPARE(b.bytes(), expected);
    // 4 + 4 + 4 + 8 + 4 * 8 + 4 + 2 + 2 = 60 bytes, and size must agree with that.
    QCOMPARE(b.size(), expected.size());
    // Embedded zero bytes are part of the string.
    QCOMPARE(ByteBuilder().str(QByteArray("a\0b", 3)).bytes(), hexBytes("03000000610062"));
    // An empty string still gets its four-byte length of zero.
    QCOMPARE(ByteBuilder().str({}).bytes(), hexBytes("00000000"));
}

void TestSupport::byteBuilder_text_isWindows1252()
{
    // text converts the QString to Windows-1252 at one byte per character. The seven characters
    // give length 7 and seven bytes, where UTF-8 would need 11.
    QCOMPARE(ByteBuilder().text(u"Grüße €"_s).bytes(), hexBytes("07000000"
                                                                "4772fcdf652080"));
    // A null QString is written the same as an empty one.
    QCOMPARE(ByteBuilder().text(QString()).bytes(), hexBytes("00000000"));
}

void TestSupport::png_checksums()
{
    // Reference values: the IEND chunk every PNG ends with, and the textbook Adler-32.
    QCOMPARE(lwtest::png::crc32("IEND"), 0xAE426082u);
    QCOMPARE(lwtest::png::crc32("123456789"), 0xCBF43926u);
    QCOMPARE(lwtest::png::adler32("Wikipedia"), 0x11E60398u);
    // Adler-32 starts from 1, so empty input returns 1.
    QCOMPARE(lwtest::png::adler32({}), 1u);
}

void TestSupport::png_chunk_layout()
{
    // A chunk is a four-byte big-endian length, the type, the data and a big-endian CRC; with no
    // data that makes 12 bytes.
    QCOMPARE(lwtest::png::chunk("IEND", {}), hexBytes("0000000049454e44ae426082"));
    const QByteArray c = lwtest::png::chunk("tEXt", "ab");
    QCOMPARE(c.left(10), hexBytes("0000000274455874"
                                  "6162"));
    // 14 = 4 for the length + 4 for the type + 2 of data + 4 for the CRC.
    QCOMPARE(c.size(), 14);
    // The CRC covers the type and the data together, but not the length.
    QCOMPARE(qFromBigEndian<quint32>(c.constData() + 10), lwtest::png::crc32("tEXtab"));
}

void TestSupport::png_zlibStored_splitsLongData()
{
    // qUncompress wants the length in front of a plain zlib stream.
    const auto inflate = [](const QByteArray& z, qsizetype size) {
        QByteArray prefixed(4, '\0');
        qToBigEndian(quint32(size), prefixed.data());
        return qUncompress(prefixed + z);
    };
    // 65535 * 2 + 10 = 131080 bytes; one stored block holds at most 65535, so this needs two full
    // blocks and one of 10 bytes.
    QByteArray raw(65535 * 2 + 10, Qt::Uninitialized);
    for (qsizetype i = 0; i < raw.size(); ++i)
        raw[i] = char(i * 7 + i / 251);
    const QByteArray z = lwtest::png::zlibStored(raw);
    QCOMPARE(z.left(2), hexBytes("7801"));
    // Three blocks of five header bytes each, plus the zlib header and the Adler-32.
    QCOMPARE(z.size(), raw.size() + 3 * 5 + 2 + 4);
    QCOMPARE(inflate(z, raw.size()), raw);

    // Exactly one block's worth of data tests the boundary: it must still decode to the same
    // bytes.
    const QByteArray exact(65535, 'x');
    QCOMPARE(inflate(lwtest::png::zlibStored(exact), exact.size()), exact);
    // Even empty input yields the zlib header, one five-byte block header for an empty block and
    // the Adler-32 value 1.
    QCOMPARE(lwtest::png::zlibStored({}), hexBytes("7801"
                                                   "010000ffff"
                                                   "00000001"));
}

void TestSupport::png_rgba()
{
    // The alphas range over opaque, half, zero and almost zero, so any mishandling of alpha shows
    // in the comparison.
    const QList<quint32> px = {0xFF112233, 0x80FFFFFF, 0x00000000, 0x01020304,
                               0x7F00FF00, 0xFFFFFFFF, 0xC0808080, 0x40FF0000};
    // QImage::fromData decodes the PNG with Qt's own reader, which is independent of the builder.
    const QImage img = QImage::fromData(lwtest::png::rgba(4, 2, px));
    QVERIFY(!img.isNull());
    QCOMPARE(img.format(), QImage::Format_ARGB32);
    QString why;
    // A tolerance of 0 demands exact equality; why receives the first difference, for the failure
    // message.
    QVERIFY2(lwtest::sameImage(img, expectedImage(4, 2, px), 0, &why), qPrintable(why));
}

void TestSupport::png_rgb()
{
    // Six 24-bit colours, top byte zero, fill a 2x3 image.
    const QList<quint32> px = {0x112233, 0xFFFFFF, 0x000000, 0xFEDCBA, 0x00FF00, 0x7F7F7F};
    const QImage img = QImage::fromData(lwtest::png::rgb(2, 3, px));
    QVERIFY(!img.isNull());
    // Without an alpha channel every pixel reads back opaque, which is why 0xFF000000 is added to
    // each expected value.
    QVERIFY(!img.hasAlphaChannel());
    QList<QRgb> expected;
    for (quint32 p : px)
        expected.append(0xFF000000u | p);
    QString why;
    QVERIFY2(lwtest::sameImage(img, expectedImage(2, 3, expected), 0, &why), qPrintable(why));
}

void TestSupport::png_greyAlpha()
{
    // Each pair is grey then alpha, for five pixels in a single row.
    const QList<QPair<quint8, quint8>> px = {{0, 255}, {255, 255}, {128, 128}, {200, 0}, {17, 42}};
    const QImage img = QImage::fromData(lwtest::png::greyAlpha(5, 1, px));
    QVERIFY(!img.isNull());
    QList<QRgb> expected;
    for (const auto& [g, a] : px)
        expected.append(qRgba(g, g, g, a));
    QString why;
    QVERIFY2(lwtest::sameImage(img, expectedImage(5, 1, expected), 0, &why), qPrintable(why));
}

void TestSupport::png_rgbWithTrns()
{
    const QList<quint32> px = {0x00FF00, 0x123456, 0x00FF00, 0xFF00FF};
    // 0x00FF00 is the colour that tRNS marks transparent. Both pixels of that colour must read
    // back with alpha 0, and the other two opaque.
    const QImage img = QImage::fromData(lwtest::png::rgbWithTrns(2, 2, px, 0x00FF00));
    QVERIFY(!img.isNull());
    QVERIFY(img.hasAlphaChannel());
    QList<QRgb> expected;
    for (quint32 p : px)
        expected.append(p == 0x00FF00 ? qRgba(0, 0xFF, 0, 0) : 0xFF000000u | p);
    QString why;
    QVERIFY2(lwtest::sameImage(img, expectedImage(2, 2, expected), 0, &why), qPrintable(why));
}

void TestSupport::png_palette_data()
{
    QTest::addColumn<QList<quint8>>("trns");
    QTest::newRow("opaque") << QList<quint8>{};
    // Four values, one per palette entry.
    QTest::newRow("tRNS for every entry") << QList<quint8>{0, 128, 255, 7};
    // Entries past the end of tRNS are opaque.
    QTest::newRow("short tRNS") << QList<quint8>{0, 64};
}

void TestSupport::png_palette()
{
    QFETCH(QList<quint8>, trns);
    const QList<quint32> pal = {0xFF0000, 0x00FF00, 0x0000FF, 0xABCDEF};
    // Nine indices fill the 3x3 image row by row and use all four entries.
    const QList<quint8> idx = {0, 1, 2, 3, 3, 2, 1, 0, 1};
    const QImage img = QImage::fromData(lwtest::png::palette(3, 3, pal, trns, idx));
    QVERIFY(!img.isNull());
    QList<QRgb> expected;
    // The expected alpha is trns[i] where the tRNS list reaches index i, and 255 beyond it. With
    // the short list, entries 2 and 3 come out opaque.
    for (quint8 i : idx)
        expected.append(
            qRgba(qRed(pal[i]), qGreen(pal[i]), qBlue(pal[i]), i < trns.size() ? trns[i] : 255));
    QString why;
    QVERIFY2(lwtest::sameImage(img, expectedImage(3, 3, expected), 0, &why), qPrintable(why));
}

void TestSupport::png_largeImage_spansSeveralStoredBlocks()
{
    const int w = 200;
    const int h = 120; // 120 * (1 + 800) bytes of scanlines: two stored blocks
    QList<quint32> px;
    // The multiplication spreads the index over all 32 bits, so neighbouring pixels differ in
    // every channel, alpha included.
    for (int i = 0; i < w * h; ++i)
        px.append(quint32(i) * 2654435761u);
    const QImage img = QImage::fromData(lwtest::png::rgba(w, h, px));
    QVERIFY(!img.isNull());
    QString why;
    QVERIFY2(lwtest::sameImage(img, expectedImage(w, h, px), 0, &why), qPrintable(why));
}

void TestSupport::failDevice_failsAtByte_data()
{
    QTest::addColumn<qint64>("failAfter");
    // Each row sets failAfter, the return value of each of the three four-byte writes, and the
    // bytes the device should hold at the end.
    QTest::addColumn<QList<qint64>>("expectedResults"); // of writing 4, 4 and 4 bytes
    QTest::addColumn<QByteArray>("expectedWritten");
    // With failAfter 0 no byte is accepted, so every write returns -1.
    QTest::newRow("fails at once") << qint64(0) << QList<qint64>{-1, -1, -1} << QByteArray();
    QTest::newRow("at a write boundary")
        << qint64(4) << QList<qint64>{4, -1, -1} << QByteArray("abcd");
    // With failAfter 6 the second write is cut to the 2 bytes left and returns 2; the third write
    // then fails.
    QTest::newRow("inside a write") << qint64(6) << QList<qint64>{4, 2, -1} << QByteArray("abcdef");
    // 100 lies beyond the 12 bytes written, so no write fails.
    QTest::newRow("never") << qint64(100) << QList<qint64>{4, 4, 4} << QByteArray("abcdefghijkl");
}

void TestSupport::failDevice_failsAtByte()
{
    QFETCH(qint64, failAfter);
    QFETCH(QList<qint64>, expectedResults);
    QFETCH(QByteArray, expectedWritten);

    lwtest::FailDevice dev(failAfter);
    // The test never calls open, so the constructor must leave the device open for writing.
    QVERIFY(dev.isOpen());
    QVERIFY(dev.isWritable());
    QList<qint64> results;
    for (const char* part : {"abcd", "efgh", "ijkl"})
        results.append(dev.write(part, 4));
    QCOMPARE(results, expectedResults);
    QCOMPARE(dev.written(), expectedWritten);
    // errorString is checked only in rows where some write failed.
    if (expectedResults.contains(-1))
        QVERIFY(dev.errorString().startsWith(u"FailDevice"_s));
}

void TestSupport::failDevice_stopsQDataStream()
{
    // The first qint32 fits into the 6 bytes. The second gets only 2 of its 4 bytes, so the stream
    // reports WriteFailed. The device keeps the 6 bytes it took, in QDataStream's big-endian
    // order.
    lwtest::FailDevice dev(6);
    QDataStream out(&dev);
    out << qint32(1);
    QCOMPARE(out.status(), QDataStream::Ok);
    out << qint32(2);
    QCOMPARE(out.status(), QDataStream::WriteFailed);
    QCOMPARE(dev.written(), hexBytes("000000010000"));
}

void TestSupport::recordingMessages()
{
    using Kind = lwtest::RecordingMessages::Entry::Kind;
    using Answer = lw::Messages::Answer;
    lwtest::RecordingMessages m;
    // The calls go through the lw::Messages base reference, so the test exercises the overrides.
    lw::Messages& port = m;
    // Two scripted answers serve three questions; the third question falls back to No.
    m.answers = {Answer::Yes, Answer::Cancel};

    port.error(u"E1"_s);
    port.warning(u"W"_s);
    QCOMPARE(port.ask(u"Q1"_s, lw::Messages::Buttons::YesNo), Answer::Yes);
    port.information(u"I"_s);
    QCOMPARE(port.ask(u"Q2"_s, lw::Messages::Buttons::YesNoCancel), Answer::Cancel);
    // The script is used up: No.
    QCOMPARE(port.ask(u"Q3"_s, lw::Messages::Buttons::YesNoCancel), Answer::No);
    port.error(u"E2"_s);

    // Questions appear among the texts in call order, mixed with the other kinds.
    QCOMPARE(m.texts(), (QStringList{u"E1"_s, u"W"_s, u"Q1"_s, u"I"_s, u"Q2"_s, u"Q3"_s, u"E2"_s}));
    QCOMPARE(m.errors(), (QStringList{u"E1"_s, u"E2"_s}));
    const QList<Kind> kinds = {Kind::Error,    Kind::Warning,  Kind::Question, Kind::Information,
                               Kind::Question, Kind::Question, Kind::Error};
    QCOMPARE(m.entries.size(), kinds.size());
    // Entry has no operator==, so the kinds are compared one at a time.
    for (qsizetype i = 0; i < kinds.size(); ++i)
        QVERIFY(m.entries[i].kind == kinds[i]);
    // The first two questions used up both scripted answers.
    QVERIFY(m.answers.isEmpty());

    // An answer set just before clear must survive it, because clear empties only entries.
    m.answers = {Answer::Ok};
    m.clear();
    QVERIFY(m.entries.isEmpty());
    QVERIFY(m.texts().isEmpty());
    QCOMPARE(m.answers.size(), 1);
}

void TestSupport::tempFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The content holds CR LF, a zero byte and a byte above 0x7F, so a text-mode or string
    // conversion would change it.
    const QByteArray bytes("a\r\nb\0\xff", 6);
    // Folders x and y do not exist yet, so writeFile must create them.
    const QString path = dir.filePath(u"x/y/z.lwd"_s);
    QCOMPARE(lwtest::writeFile(path, bytes), path);
    QCOMPARE(lwtest::readFile(path), bytes);
    // Writing again replaces the content.
    QCOMPARE(lwtest::writeFile(path, "k"), path);
    QCOMPARE(lwtest::readFile(path), QByteArray("k"));

    // A missing file gives a null QByteArray, which is more than merely empty.
    QVERIFY(lwtest::readFile(dir.filePath(u"missing"_s)).isNull());
    // A file where a folder should be.
    QVERIFY(lwtest::writeFile(path + u"/inner"_s, "k").isEmpty());
}

void TestSupport::sameImage_data()
{
    QTest::addColumn<QImage>("a");
    QTest::addColumn<QImage>("b");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<bool>("same");
    QTest::addColumn<QString>("why");

    // The variants below each change one channel of one pixel of this image.
    const QImage base = expectedImage(2, 2, {0xFF102030, 0x80405060, 0x00000000, 0xFFFFFFFF});
    const QImage greener = expectedImage(2, 2, {0xFF102030, 0x80405360, 0x00000000, 0xFFFFFFFF});
    const QImage alpha = expectedImage(2, 2, {0xFF102030, 0x80405060, 0x01000000, 0xFFFFFFFF});

    QTest::newRow("equal") << base << base << 0 << true << QString();
    QTest::newRow("other format, same pixels")
        << base << base.convertToFormat(QImage::Format_RGBA8888) << 0 << true << QString();
    // The message names the first differing pixel as (x, y), shows both colours as #AARRGGBB, and
    // states which channel differs and by how much.
    QTest::newRow("green off by 3")
        << base << greener << 0 << false
        << u"pixel (1, 0): #80405060 vs #80405360, G differs by 3 (tolerance 0)"_s;
    // A difference of 3 passes with tolerance 3, so the tolerance bound is inclusive.
    QTest::newRow("within tolerance") << base << greener << 3 << true << QString();
    // Pixel index 2 is (0, 1). Alpha counts as a channel like the others, even when the pixels are
    // transparent.
    QTest::newRow("alpha counts")
        << base << alpha << 0 << false
        << u"pixel (0, 1): #00000000 vs #01000000, A differs by 1 (tolerance 0)"_s;
    // Images of different sizes differ whatever the tolerance, here even at 255.
    QTest::newRow("size") << base << base.copy(0, 0, 2, 1) << 255 << false
                          << u"size 2x2 differs from 2x1"_s;
    // Two null images count as the same.
    QTest::newRow("both null") << QImage() << QImage() << 0 << true << QString();
}

void TestSupport::sameImage()
{
    QFETCH(QImage, a);
    QFETCH(QImage, b);
    QFETCH(int, tolerance);
    QFETCH(bool, same);
    QFETCH(QString, why);
    // why starts out non-empty, which shows that sameImage clears it when the images match.
    QString actualWhy = u"stale"_s;
    QCOMPARE(lwtest::sameImage(a, b, tolerance, &actualWhy), same);
    QCOMPARE(actualWhy, why);
    // The message pointer is optional, and the result must not depend on whether it is given.
    QCOMPARE(lwtest::sameImage(a, b, tolerance), same);
}

QTEST_GUILESS_MAIN(TestSupport)
#include "tst_testsupport.moc"
