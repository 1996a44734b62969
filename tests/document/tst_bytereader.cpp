// The field reader on a file, as documents are read (field by field, the pictures going
// from the file to the decoder), against the same reader on the bytes in memory: same
// values, same position after every picture, same failure at every cut, and never a
// byte beyond the part of the file it was given.
#include "document/binaryio.h"
#include "support/bytebuilder.h"
#include "support/pngbuilder.h"
#include "support/tempfiles.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

using lwtest::ByteBuilder;
namespace png = lwtest::png;

namespace {

// A picture large enough that Qt's writer splits it into many IDAT chunks and a reader
// buffering the file reads past its end.
QByteArray manyChunkPng()
{
    QImage image(160, 120, QImage::Format_ARGB32);
    quint32 x = 12345;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int i = 0; i < image.width(); ++i) {
            x = x * 1103515245u + 12345u;
            line[i] = x | 0x80000000u;
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(image);
    return bytes;
}

// Every kind of field, pictures between others and one at the very end.
QByteArray fields(const QByteArray& bigPicture)
{
    return ByteBuilder()
        .i32(-7)
        .f64(2.5)
        .str("Wort")
        .raw(png::rgb(3, 2, {0x102030, 0x405060, 0x708090, 0xA0B0C0, 1, 2}))
        .i32(42)
        .raw(bigPicture)
        .text(QStringLiteral("Grüße"))
        .raw(png::rgba(1, 1, {0x80FF0000}))
        .bytes();
}

struct Trace {
    QList<qint32> ints;
    QList<double> doubles;
    QList<QByteArray> texts;
    QList<QImage> pictures;
    QList<qint64> positions; // after each field
    bool ok = false;
    bool ranOut = false;

    bool operator==(const Trace&) const = default;
};

Trace readFields(lw::ByteReader& r)
{
    Trace t;
    const auto mark = [&] { t.positions.append(r.position()); };
    t.ints.append(r.readInt32());
    mark();
    t.doubles.append(r.readDouble());
    mark();
    t.texts.append(r.readBytes());
    mark();
    t.pictures.append(r.readPicture());
    mark();
    t.ints.append(r.readInt32());
    mark();
    t.pictures.append(r.readPicture());
    mark();
    t.texts.append(r.readString().toUtf8());
    mark();
    t.pictures.append(r.readPicture());
    mark();
    t.ok = r.ok();
    t.ranOut = r.ranOut();
    return t;
}

Trace fromMemory(QByteArrayView bytes)
{
    lw::ByteReader r(bytes);
    return readFields(r);
}

// The bytes in a file behind a prefix and before a tail, read with a limit of their own
// size, as a document embedded in a package is.
Trace fromFile(const QString& path, qint64 offset, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return {};
    lw::ByteReader r(file, size);
    return readFields(r);
}

} // namespace

class tst_ByteReader : public QObject {
    Q_OBJECT

private slots:
    void fileReadsLikeMemory_data()
    {
        QTest::addColumn<int>("prefix");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("whole file") << 0 << QByteArray();
        QTest::newRow("at an offset") << 5000 << QByteArray();
        QTest::newRow("at an offset, with more after") << 17 << QByteArray(3000, 'x');
    }

    void fileReadsLikeMemory()
    {
        QFETCH(int, prefix);
        QFETCH(QByteArray, tail);
        const QByteArray big = manyChunkPng();
        QVERIFY(big.count("IDAT") > 3);
        const QByteArray bytes = fields(big);
        QTemporaryDir dir;
        const QByteArray contents = QByteArray(prefix, '\xAB') + bytes + tail;
        const QString path = lwtest::writeFile(dir.filePath(QStringLiteral("f.bin")), contents);
        QVERIFY(!path.isEmpty());

        const Trace memory = fromMemory(bytes);
        QVERIFY(memory.ok);
        QCOMPARE(memory.ints, (QList<qint32>{-7, 42}));
        QCOMPARE(memory.texts, (QList<QByteArray>{"Wort", "Grüße"}));
        QCOMPARE(memory.pictures.at(1).size(), QSize(160, 120));
        QCOMPARE(memory.positions.constLast(), bytes.size());

        const Trace file = fromFile(path, prefix, bytes.size());
        QCOMPARE(file.positions, memory.positions);
        QCOMPARE(file.pictures, memory.pictures);
        QVERIFY(file == memory);
    }

    // Cut anywhere, the file fails where memory fails, in the same way, although the
    // file goes on: the reader never looks beyond the size it was given.
    void everyCutFailsAlike()
    {
        const QByteArray bytes = fields(png::rgb(2, 2, {1, 2, 3, 4}));
        QTemporaryDir dir;
        const QString path = lwtest::writeFile(dir.filePath(QStringLiteral("f.bin")), bytes);
        QVERIFY(!path.isEmpty());
        for (qint64 size = 0; size < bytes.size(); ++size) {
            const Trace memory = fromMemory(QByteArrayView(bytes).first(size));
            const Trace file = fromFile(path, 0, size);
            QVERIFY2(!memory.ok, qPrintable(QString::number(size)));
            QVERIFY2(file == memory, qPrintable(QString::number(size)));
        }
    }

    // A length the file cannot hold fails without being allocated or read.
    void lengthBeyondTheEndFails()
    {
        const QByteArray bytes = ByteBuilder().i32(0x7FFFFFF0).raw("abc").i32(1).bytes();
        QTemporaryDir dir;
        const QString path = lwtest::writeFile(dir.filePath(QStringLiteral("f.bin")), bytes);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        lw::ByteReader r(file, bytes.size());
        QVERIFY(r.readBytes().isEmpty());
        QVERIFY(!r.ok());
        QVERIFY(r.ranOut());
        QCOMPARE(r.position(), 4);
        QCOMPARE(r.readInt32(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_ByteReader)
#include "tst_bytereader.moc"
