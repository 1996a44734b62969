// The stamps: their table in the settings, the Wingdings symbols they draw here, and the
// small pictures of the stamp menu.
#include "board/stamps.h"
#include "page/symbolfont.h"
#include "platform/settingsstore.h"

#include <QFontMetrics>
#include <QTest>

using namespace lw;
using namespace Qt::StringLiterals;

namespace {

// Counts the pixels whose grey value is below 128, which tells a drawn symbol from an empty
// picture.
int darkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 128;
    }
    return n;
}

} // namespace

class TestStamps : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void settingsRoundTripAndDamagedValues();
    void everyWingdingsCodeHasASymbolTheFontDraws();
    void otherFontsTakeTheWindowsCharacter_data();
    void otherFontsTakeTheWindowsCharacter();
    void stampPictures();
};

void TestStamps::defaults()
{
    const StampTable table;
    // These are the default codes in stamp order. The first six are drawn with Wingdings and the
    // rest with Arial.
    const unsigned char codes[] = {0xFC, 0xFB, 0xAB, 'J', 'K', 'L', '+', '-', 'r', 'f'};
    for (int i = 0; i < kStempelAnzahl; ++i) {
        QCOMPARE(table.Zeichen[std::size_t(i)], codes[i]);
        QCOMPARE(table.Fontname[std::size_t(i)], i < 6 ? u"Wingdings"_s : u"Arial"_s);
    }
}

void TestStamps::settingsRoundTripAndDamagedValues()
{
    MemorySettingsStore store;
    StampTable changed;
    changed.Zeichen[2] = 0xE4; // "ä" in Windows-1252
    changed.Fontname[9] = u"DejaVu Serif"_s;
    // Writing and then reading must give an equal table, including code 0xE4 and a font name with
    // a space.
    WriteStampTable(store, changed);
    StampTable read;
    ReadStampTable(store, read);
    QCOMPARE(read, changed);

    // Too short a string and an empty font name keep what they do not give.
    store.setValue(u"Symbolstempel-Zeichen"_s, u"AB"_s);
    // Font keys count from 1, so Fontname4 is entry 3.
    store.setValue(u"Symbolstempel-Fontname4"_s, QString());
    StampTable damaged;
    ReadStampTable(store, damaged);
    QCOMPARE(damaged.Zeichen[0], static_cast<unsigned char>('A'));
    QCOMPARE(damaged.Zeichen[1], static_cast<unsigned char>('B'));
    // Codes beyond the end of a short string keep the table's defaults.
    QCOMPARE(damaged.Zeichen[2], StampTable().Zeichen[2]);
    QCOMPARE(damaged.Fontname[3], u"Wingdings"_s);
    // Entry 9 comes from the earlier write, which the store still holds.
    QCOMPARE(damaged.Fontname[9], u"DejaVu Serif"_s);
}

void TestStamps::everyWingdingsCodeHasASymbolTheFontDraws()
{
    QFont font(WingdingsFamily());
    const QFontMetrics metrics(font);
    QStringList missing;
    // Every byte from 0x21 to 0xFF except 0x7F must map to a non-empty symbol in the family
    // WingdingsFamily names, and that font must be able to draw it. The lowercase name shows the
    // font name is matched case-insensitively.
    for (int code = 0x21; code <= 0xFF; ++code) {
        if (code == 0x7F)
            continue;
        const Glyph glyph = GlyphFor(static_cast<unsigned char>(code), u"wingdings"_s);
        QCOMPARE(glyph.family, WingdingsFamily());
        if (glyph.text.isEmpty() || !metrics.inFontUcs4(glyph.text.toUcs4().first()))
            missing.append(QString::number(code, 16));
    }
    // On failure the message lists the missing codes in hex.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    QVERIFY(WingdingsSymbol(0x7F).isEmpty());
    QVERIFY(WingdingsSymbol(0x10).isEmpty());
    // The exercise marks keep their heavy forms.
    QCOMPARE(WingdingsSymbol(0xFC), QString(QChar(0x2714)));
    QCOMPARE(WingdingsSymbol(0xFB), QString(QChar(0x2718)));
    QCOMPARE(WingdingsSymbol('J'), QString(QChar(0x263A)));
}

void TestStamps::otherFontsTakeTheWindowsCharacter_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Other fonts read the byte as Windows-1252, so 0x80 is the euro sign and 0xFC is ü.
    QTest::newRow("plus") << 0x2B << u"+"_s;
    QTest::newRow("euro") << 0x80 << u"\u20AC"_s;
    QTest::newRow("umlaut") << 0xFC << u"ü"_s;
}

void TestStamps::otherFontsTakeTheWindowsCharacter()
{
    QFETCH(int, code);
    const Glyph glyph = GlyphFor(static_cast<unsigned char>(code), u"Arial"_s);
    QTEST(glyph.text, "text");
    QCOMPARE(glyph.family, u"Arial"_s);
}

void TestStamps::stampPictures()
{
    const StampTable table;
    // Stamps are numbered from 1: 1 is the default 0xFC in Wingdings, and 7 is the '+' in Arial.
    const QImage tick = StampPicture(table, 1);
    const QImage plus = StampPicture(table, 7);
    QCOMPARE(tick.size(), QSize(18, 18));
    QVERIFY(darkPixels(tick) > 5);
    QVERIFY(darkPixels(plus) > 3);
    QVERIFY(tick != plus);
    // Numbers beyond the ten are the last stamp.
    QCOMPARE(StampPicture(table, 99), StampPicture(table, 10));

    // Stamping: opaque in the colour, around the point.
    QImage view(200, 200, QImage::Format_RGB32);
    view.fill(Qt::white);
    // 64 is the size argument. The returned rectangle covers what was drawn, centred around the
    // given point.
    const QRect drawn = DrawStamp(view, QPoint(100, 100), table, 7, 64, qRgb(255, 0, 0));
    QVERIFY(drawn.contains(QPoint(105, 101)));
    QCOMPARE(view.pixel(105, 101), qRgb(255, 0, 0)); // the middle of the "+"
    QCOMPARE(view.pixel(5, 5), qRgb(255, 255, 255));
}

QTEST_MAIN(TestStamps)
#include "tst_stamps.moc"
