// The enhanced and placeable Windows metafiles of a recorded page: the records as the
// file formats lay them down, and the files read back by LibreOffice and libwmf.

#include "metafilereader.h"
#include "platform/cp1252.h"
#include "support/filesizelimit.h"
#include "support/runprogram.h"
#include "support/tempfiles.h"
#include "support/wordprocessor.h"
#include "worksheet/metafile/metafilewriter.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <functional>

using namespace Qt::StringLiterals;
using lwtest::MetaRecord;

namespace {

const QString kTitle = u"Übungsblatt: Größenmaße"_s;
const QString kUmlauts = u"Äpfel, Öl und Süßes"_s;
const QString kFooter = u"Erstellt mit Lernwerk."_s;
const QColor kPictureColor(230, 120, 20);

// Sheet units 1000 x 1625, the frame of a 96-dpi screen.
constexpr QSizeF kSheet(1000, 1625);
constexpr QSize kFrame(1001, 1625);
constexpr QRectF kPictureRect(0, 400, 1000, 500);

QFont pixelFont(int pixels, bool bold = false)
{
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A worksheet-like page: a framed title, a rule, a line with umlauts, a picture over the
// whole width, the footer, and a hairline around the whole sheet that shows where a
// reader put the drawing.
QPicture drawTestPage()
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(kPictureColor);
    QPicture page;
    QPainter painter(&page);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(QRectF(40, 40, 920, 120));
    painter.setFont(pixelFont(48, true));
    painter.drawText(QPointF(60, 120), kTitle);
    painter.drawLine(QLineF(40, 200, 960, 200));
    painter.setFont(pixelFont(28));
    painter.drawText(QPointF(60, 260), kUmlauts);
    painter.drawImage(kPictureRect, picture);
    painter.drawText(QPointF(60, 1580), kFooter);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(QRectF(0.5, 0.5, kSheet.width() - 1, kSheet.height() - 1));
    painter.end();
    return page;
}

struct TestPage {
    QPicture picture = drawTestPage();
    lw::MetafilePage page() const { return {&picture, kSheet, kFrame}; }
};

QList<MetaRecord> ofType(const QList<MetaRecord>& records, quint32 type)
{
    QList<MetaRecord> result;
    for (const MetaRecord& r : records)
        if (r.type == type)
            result.append(r);
    return result;
}

QString emfText(const MetaRecord& r)
{
    const quint32 chars = r.u32(44);
    const quint32 offset = r.u32(48);
    return QString(reinterpret_cast<const QChar*>(r.bytes.constData() + offset), chars);
}

// How a metafile kind keeps its object table: which records create objects, where a
// record names an object, and the first index.
struct ObjectRecords {
    QList<quint32> create;
    quint32 select = 0;
    quint32 remove = 0;
    quint32 first = 0;
    // the index a create record states (EMF), or -1 (WMF states none)
    std::function<qint64(const MetaRecord&)> createdIndex;
    std::function<qint64(const MetaRecord&)> usedIndex;
};

// Replays the object table: a new object takes the lowest free index, a select or delete
// must name an existing object, and nothing may be left at the end. Returns the error,
// and the most objects alive at once in peak.
QString checkObjectTable(const QList<MetaRecord>& records, const ObjectRecords& kind, int* peak)
{
    QList<bool> used;
    for (const MetaRecord& r : records) {
        if (kind.create.contains(r.type)) {
            qsizetype i = used.indexOf(false);
            if (i < 0) {
                i = used.size();
                used.append(false);
            }
            used[i] = true;
            const qint64 stated = kind.createdIndex(r);
            if (stated >= 0 && stated != i + kind.first)
                return u"object created at %1, expected %2"_s.arg(stated).arg(i + kind.first);
        } else if (r.type == kind.select || r.type == kind.remove) {
            const qint64 slot = kind.usedIndex(r) - kind.first;
            if (slot < 0 || slot >= used.size() || !used[slot])
                return u"record %1 names free object %2"_s.arg(r.type).arg(slot + kind.first);
            if (r.type == kind.remove)
                used[slot] = false;
        }
    }
    *peak = int(used.size());
    return used.contains(true) ? u"objects left at the end"_s : QString();
}

} // namespace

class TestMetafileWriter : public QObject {
    Q_OBJECT

private slots:
    void emfRecordsDescribeThePage();
    void wmfIsPlaceableWithChecksumAndWindowsText();
    void writeChoosesTheKindByExtension_data();
    void writeChoosesTheKindByExtension();
    void failedWriteKeepsTheOldFile();
    void unusualPagesStayWellFormed_data();
    void unusualPagesStayWellFormed();
    void libreOfficeDrawsTheMetafile_data();
    void libreOfficeDrawsTheMetafile();
    void libwmfReadsTheWmf();
};

void TestMetafileWriter::emfRecordsDescribeThePage()
{
    const TestPage fixture;
    const QByteArray emf = lw::EncodeEmf(fixture.page());
    QString error;
    const QList<MetaRecord> records = lwtest::EmfRecordsOf(emf, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const MetaRecord& header = records.constFirst();
    QCOMPARE(header.type, 1u);
    QCOMPARE(header.u32(40), 0x464D4520u);
    QCOMPARE(header.u32(48), quint32(emf.size()));
    QCOMPARE(header.u32(52), quint32(records.size()));
    // the frame in 0.01 mm: 1001 x 1625 pixels at 96 dpi
    QCOMPARE(QRect(QPoint(header.i32(24), header.i32(28)), QPoint(header.i32(32), header.i32(36))),
             QRect(QPoint(0, 0), QPoint(26485, 42995)));

    // a tenth of a sheet unit per logical unit, mapped onto the frame
    const QList<MetaRecord> window = ofType(records, 9);
    const QList<MetaRecord> viewport = ofType(records, 11);
    QCOMPARE(window.size(), 1);
    QCOMPARE(viewport.size(), 1);
    QCOMPARE(QSize(window[0].i32(8), window[0].i32(12)), QSize(10000, 16250));
    QCOMPARE(QSize(viewport[0].i32(8), viewport[0].i32(12)), kFrame);

    // the texts as UTF-16 at their base line, with advances that add up to the width
    const QList<MetaRecord> texts = ofType(records, 84);
    QStringList written;
    for (const MetaRecord& r : texts)
        written << emfText(r);
    QCOMPARE(written, QStringList({kTitle, kUmlauts, kFooter}));
    // (a recorded text comes back within a unit of its base line)
    QCOMPARE(texts[0].i32(36), 600);
    QVERIFY(qAbs(texts[0].i32(40) - 1200) <= 10);
    QCOMPARE(texts[2].i32(36), 600);
    QVERIFY(qAbs(texts[2].i32(40) - 15800) <= 10);
    qint64 advances = 0;
    const quint32 offDx = texts[0].u32(72);
    for (qsizetype i = 0; i < kTitle.size(); ++i)
        advances += texts[0].i32(offDx + 4 * i);
    const double titleWidth = QFontMetricsF(pixelFont(48, true)).horizontalAdvance(kTitle) * 10;
    QVERIFY2(qAbs(advances - titleWidth) <= titleWidth * 0.02,
             qPrintable(u"%1 against %2"_s.arg(advances).arg(titleWidth)));

    // the fonts by name and size in logical units
    const QList<MetaRecord> fonts = ofType(records, 82);
    QCOMPARE(fonts.size(), 2);
    QCOMPARE(fonts[0].i32(12), -480);
    QCOMPARE(fonts[0].i32(28), 700);
    QCOMPARE(QString(reinterpret_cast<const QChar*>(fonts[0].bytes.constData() + 40)).left(11),
             u"DejaVu Sans"_s);
    QCOMPARE(fonts[1].i32(12), -280);

    // the frame, the rule and the pen of width 2
    const QList<MetaRecord> rects = ofType(records, 43);
    QCOMPARE(rects.size(), 2);
    QCOMPARE(QRect(QPoint(rects[0].i32(8), rects[0].i32(12)), QPoint(rects[0].i32(16), rects[0].i32(20))),
             QRect(QPoint(400, 400), QPoint(9600, 1600)));
    const QList<MetaRecord> lines = ofType(records, 4);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].u32(24), 2u);
    QCOMPARE(QLine(lines[0].i32(28), lines[0].i32(32), lines[0].i32(36), lines[0].i32(40)),
             QLine(400, 2000, 9600, 2000));
    const QList<MetaRecord> pens = ofType(records, 38);
    QVERIFY(!pens.isEmpty());
    QCOMPARE(pens[0].i32(16), 20);

    // the picture as a 24-bit bitmap stretched over the whole width
    const QList<MetaRecord> pictures = ofType(records, 81);
    QCOMPARE(pictures.size(), 1);
    const MetaRecord& picture = pictures[0];
    QCOMPARE(QRect(picture.i32(24), picture.i32(28), picture.i32(72), picture.i32(76)),
             QRect(0, 4000, 10000, 5000));
    const quint32 offBmi = picture.u32(48);
    QCOMPARE(picture.i32(offBmi + 4), 200);
    QCOMPARE(picture.i32(offBmi + 8), 100);
    QCOMPARE(picture.u16(offBmi + 14), quint16(24));
    const quint32 offBits = picture.u32(56);
    QCOMPARE(picture.u32(60), 600u * 100u);
    const QByteArray firstPixel = picture.bytes.mid(offBits, 3);
    QCOMPARE(firstPixel, QByteArray("\x14\x78\xE6", 3)); // blue, green, red

    int peak = 0;
    const auto index = [](const MetaRecord& r) { return qint64(r.u32(8)); };
    const QString objects = checkObjectTable(records, {{38, 39, 82}, 37, 40, 1, index, index}, &peak);
    QVERIFY2(objects.isEmpty(), qPrintable(objects));
    QVERIFY(header.u16(56) >= peak + 1);
}

void TestMetafileWriter::wmfIsPlaceableWithChecksumAndWindowsText()
{
    const TestPage fixture;
    const QByteArray wmf = lw::EncodeWmf(fixture.page());
    QVERIFY(wmf.size() > 40);
    const auto word = [&wmf](qsizetype i) { return qFromLittleEndian<quint16>(wmf.constData() + 2 * i); };
    QCOMPARE(qFromLittleEndian<quint32>(wmf.constData()), 0x9AC6CDD7u);
    quint16 checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= word(i);
    QCOMPARE(word(10), checksum);
    // the box in logical units and the units per inch that give the frame's size
    QCOMPARE(QRect(QPoint(qint16(word(3)), qint16(word(4))), QPoint(qint16(word(5)), qint16(word(6)))),
             QRect(QPoint(0, 0), QPoint(10000, 16250)));
    QCOMPARE(word(7), quint16(959));

    // the metafile header: its size in words and the largest record
    QCOMPARE(word(11), quint16(1));
    QCOMPARE(word(12), quint16(9));
    QCOMPARE(qFromLittleEndian<quint32>(wmf.constData() + 28), quint32((wmf.size() - 22) / 2));
    QString error;
    const QList<MetaRecord> records = lwtest::WmfRecordsOf(wmf, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    quint32 largest = 0;
    for (const MetaRecord& r : records)
        largest = qMax(largest, r.u32(0));
    QCOMPARE(qFromLittleEndian<quint32>(wmf.constData() + 22 + 12), largest);

    // text in Windows-1252 at its base line
    const QList<MetaRecord> texts = ofType(records, 0x0A32);
    QCOMPARE(texts.size(), 3);
    const auto textOf = [](const MetaRecord& r) { return r.bytes.mid(14, r.i16(10)); };
    QCOMPARE(textOf(texts[1]), lw::toCp1252(kUmlauts));
    QCOMPARE(textOf(texts[1]).at(0), char(0xC4));
    QCOMPARE(texts[0].i16(8), qint16(600));
    QVERIFY(qAbs(texts[0].i16(6) - 1200) <= 10);

    const QList<MetaRecord> fonts = ofType(records, 0x02FB);
    QCOMPARE(fonts.size(), 2);
    QCOMPARE(fonts[0].i16(6), qint16(-480));
    QCOMPARE(fonts[0].bytes.mid(24, 11), QByteArray("DejaVu Sans"));

    const QList<MetaRecord> pictures = ofType(records, 0x0F43);
    QCOMPARE(pictures.size(), 1);
    // destination y, x, height, width (stored backwards)
    QCOMPARE(QRect(pictures[0].i16(26), pictures[0].i16(24), pictures[0].i16(22), pictures[0].i16(20)),
             QRect(0, 4000, 10000, 5000));
    QCOMPARE(pictures[0].u16(28 + 14), quint16(24));

    const QList<MetaRecord> rects = ofType(records, 0x041B);
    QCOMPARE(rects.size(), 2);
    QCOMPARE(QRect(QPoint(rects[0].i16(12), rects[0].i16(10)), QPoint(rects[0].i16(8), rects[0].i16(6))),
             QRect(QPoint(400, 400), QPoint(9600, 1600)));

    int peak = 0;
    const QString objects = checkObjectTable(
        records,
        {{0x02FA, 0x02FB, 0x02FC}, 0x012D, 0x01F0, 0, [](const MetaRecord&) { return qint64(-1); },
         [](const MetaRecord& r) { return qint64(r.u16(6)); }},
        &peak);
    QVERIFY2(objects.isEmpty(), qPrintable(objects));
    QVERIFY(word(16) >= peak); // the number of objects in the header
}

void TestMetafileWriter::writeChoosesTheKindByExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("magicAt");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("upper-case WMF") << u"X.WMF"_s << 0 << QByteArray("\xD7\xCD\xC6\x9A", 4);
    QTest::newRow("mixed-case EMF") << u"seite.Emf"_s << 40 << QByteArray(" EMF");
    QTest::newRow("text file") << u"x.txt"_s << -1 << QByteArray();
    QTest::newRow("no extension") << u"blatt"_s << -1 << QByteArray();
    QTest::newRow("emf only in the folder name") << u"emf/blatt.png"_s << -1 << QByteArray();
}

void TestMetafileWriter::writeChoosesTheKindByExtension()
{
    QFETCH(QString, name);
    QFETCH(int, magicAt);
    QFETCH(QByteArray, magic);
    const TestPage fixture;
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(u"emf"_s));
    const QString path = dir.filePath(name);
    QString error;
    const bool written = lw::WriteMetafile(fixture.page(), path, &error);
    if (magicAt < 0) {
        QVERIFY(!written);
        QCOMPARE(error, u"Speichern fehlgeschlagen wegen ungültiger Dateinamenserweiterung."_s);
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);
        return;
    }
    QVERIFY2(written, qPrintable(error));
    const QByteArray bytes = lwtest::readFile(path);
    QCOMPARE(bytes.mid(magicAt, magic.size()), magic);
}

void TestMetafileWriter::failedWriteKeepsTheOldFile()
{
    const TestPage fixture;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"blatt.emf"_s);
    QVERIFY(!lwtest::writeFile(path, "old page").isEmpty());
    QString error;
    bool written = true;
    {
        const lwtest::FileSizeLimit limit(1000);
        written = lw::WriteMetafile(fixture.page(), path, &error);
    }
    QVERIFY(!written);
    QVERIFY2(error.contains(path), qPrintable(error));
    QCOMPARE(lwtest::readFile(path), QByteArray("old page"));
}

void TestMetafileWriter::unusualPagesStayWellFormed_data()
{
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<QSizeF>("sheet");
    QTest::addColumn<QSize>("frame");
    QTest::newRow("no recording") << false << QSizeF(1000, 1625) << QSize(1001, 1625);
    QTest::newRow("empty sheet and frame") << true << QSizeF(0, 0) << QSize(0, 0);
    // beyond the 16 bits of the Windows metafile even in whole units
    QTest::newRow("huge sheet") << true << QSizeF(100000, 162500) << QSize(1001, 1625);
}

void TestMetafileWriter::unusualPagesStayWellFormed()
{
    QFETCH(bool, withPicture);
    QFETCH(QSizeF, sheet);
    QFETCH(QSize, frame);
    const QPicture picture = drawTestPage();
    const lw::MetafilePage page{withPicture ? &picture : nullptr, sheet, frame};
    QString error;
    const QList<MetaRecord> emf = lwtest::EmfRecordsOf(lw::EncodeEmf(page), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(emf.constFirst().type, 1u);
    const QByteArray wmfBytes = lw::EncodeWmf(page);
    lwtest::WmfRecordsOf(wmfBytes, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // the box never leaves the 16 bits and the units per inch are never 0
    const qint16 right = qFromLittleEndian<qint16>(wmfBytes.constData() + 10);
    QVERIFY(right > 0);
    QVERIFY(qFromLittleEndian<quint16>(wmfBytes.constData() + 14) > 0);
    QCOMPARE(emf.size() > 10, withPicture);
}

void TestMetafileWriter::libreOfficeDrawsTheMetafile_data()
{
    QTest::addColumn<QString>("extension");
    QTest::newRow("EMF") << u"emf"_s;
    QTest::newRow("WMF") << u"wmf"_s;
}

void TestMetafileWriter::libreOfficeDrawsTheMetafile()
{
    QFETCH(QString, extension);
    if (!lwtest::HaveWordProcessor() || !QFileInfo::exists(u"/usr/lib/libreoffice/program/libsdlo.so"_s))
        QSKIP("LibreOffice Draw (libreoffice-draw-nogui) is not installed");
    for (const char* tool : {"pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP("poppler-utils are not installed");
    const TestPage fixture;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"blatt."_s + extension);
    QString error;
    QVERIFY2(lw::WriteMetafile(fixture.page(), path, &error), qPrintable(error));
    const QString pdf = lwtest::ConvertWithWordProcessor(path, u"pdf"_s, dir.path(), &error);
    QVERIFY2(!pdf.isEmpty(), qPrintable(error));

    // the texts with their umlauts
    const lwtest::Run text = lwtest::runProgram(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
    const QString found = QString::fromUtf8(text.out).simplified();
    for (const QString& expectedText : {kTitle, kUmlauts, kFooter})
        QVERIFY2(found.contains(expectedText), qPrintable(found));

    // LibreOffice puts the drawing on a page of its own size: the hairline around the
    // sheet shows the drawing's extent, whose aspect is the frame's
    const QString png = dir.filePath(u"seite"_s);
    QCOMPARE(lwtest::runProgram(u"pdftoppm"_s, {u"-r"_s, u"100"_s, u"-png"_s, u"-singlefile"_s, pdf, png})
                 .exitCode,
             0);
    const QImage shot = QImage(png + u".png"_s).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!shot.isNull());
    QRect drawn;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < 200)
                drawn |= QRect(x, y, 1, 1);
    QVERIFY(drawn.width() > 100);
    const double aspect = double(drawn.width()) / drawn.height();
    const double expected = double(kFrame.width()) / kFrame.height();
    QVERIFY2(qAbs(aspect / expected - 1.0) < 0.01, qPrintable(u"aspect %1"_s.arg(aspect)));

    // the picture area carries the picture; the space between the rule and the picture
    // stays white
    const auto at = [&](double x, double y) {
        return shot.pixelColor(drawn.left() + int(x / kSheet.width() * (drawn.width() - 1)),
                               drawn.top() + int(y / kSheet.height() * (drawn.height() - 1)));
    };
    for (const QPointF& p : {kPictureRect.center(), kPictureRect.topLeft() + QPointF(20, 20),
                             kPictureRect.bottomRight() - QPointF(20, 20)}) {
        const QColor c = at(p.x(), p.y());
        QVERIFY2(qAbs(c.red() - kPictureColor.red()) < 30 && qAbs(c.green() - kPictureColor.green()) < 30 &&
                     qAbs(c.blue() - kPictureColor.blue()) < 30,
                 qPrintable(c.name()));
    }
    QCOMPARE(at(500, 330).rgb(), QColor(Qt::white).rgb());
}

void TestMetafileWriter::libwmfReadsTheWmf()
{
    const QString wmf2svg = QStandardPaths::findExecutable(u"wmf2svg"_s);
    if (wmf2svg.isEmpty())
        QSKIP("wmf2svg (libwmf-bin) is not installed");
    const TestPage fixture;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"blatt.wmf"_s);
    QString error;
    QVERIFY2(lw::WriteMetafile(fixture.page(), path, &error), qPrintable(error));
    const QString svg = dir.filePath(u"blatt.svg"_s);
    const lwtest::Run run = lwtest::runProgram(wmf2svg, {u"-o"_s, svg, path});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QByteArray out = lwtest::readFile(svg);
    // the size of the frame
    const QRegularExpression size(uR"re(<svg width="(\d+)" height="(\d+)")re"_s);
    const QRegularExpressionMatch m = size.match(QString::fromLatin1(out));
    QVERIFY2(m.hasMatch(), out.left(500).constData());
    const double aspect = m.captured(1).toDouble() / m.captured(2).toDouble();
    QVERIFY(qAbs(aspect / (double(kFrame.width()) / kFrame.height()) - 1.0) < 0.01);
    // libwmf places each character of a text on its own, in the metafile's code page
    QByteArray characters;
    const QRegularExpression text(uR"re(<text[^>]*>([^<]*)</text>)re"_s);
    for (const QRegularExpressionMatch& t : text.globalMatch(QString::fromLatin1(out)))
        characters += t.captured(1).toLatin1();
    QVERIFY2(characters.contains(lw::toCp1252(kUmlauts)), characters.constData());
    QVERIFY(characters.contains(lw::toCp1252(kFooter)));
    QVERIFY(out.contains("<image"));
}

QTEST_MAIN(TestMetafileWriter)
#include "tst_metafilewriter.moc"
