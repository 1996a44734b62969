/*
 * Checks the Windows-1252 conversions lw::fromCp1252 and lw::toCp1252 in both directions. It
 * covers all 256 bytes together and one at a time, a table of sample bytes with their Unicode
 * characters, and five bytes that decode to the code point of the same value. It also checks that
 * characters with no byte encode as "?", and that mixed text, an embedded NUL and empty input
 * convert as expected.
 */
#include "platform/cp1252.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestCp1252 : public QObject {
    Q_OBJECT

private slots:
    void everyByte_roundTrips();
    void undefinedBytes_becomeC1Controls();
    void decode_data();
    void decode();
    void encode_outsideWindows1252_data();
    void encode_outsideWindows1252();
    void encode_text();
};

void TestCp1252::everyByte_roundTrips()
{
    // A buffer with every byte value from 0 to 255, in order.
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    const QString text = lw::fromCp1252(all);
    // One character per byte, so decoding neither drops nor merges bytes, NUL included.
    QCOMPARE(text.size(), 256);
    QCOMPARE(lw::toCp1252(text), all);
    // And byte by byte, so a failure names the byte.
    for (int i = 0; i < 256; ++i) {
        const QByteArray one(1, char(i));
        const QString decoded = lw::fromCp1252(one);
        QCOMPARE(decoded.size(), 1);
        // On failure, the message names the byte in hex.
        QVERIFY2(lw::toCp1252(decoded) == one, qPrintable(QString::number(i, 16)));
    }
    // Distinct bytes decode to distinct characters.
    QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256);
}

void TestCp1252::undefinedBytes_becomeC1Controls()
{
    // Each of these five bytes must decode to the code point of the same value and encode back to
    // that byte.
    for (const quint8 b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        const QString decoded = lw::fromCp1252(QByteArray(1, char(b)));
        QCOMPARE(decoded, QString(QChar(char16_t(b))));
        QCOMPARE(lw::toCp1252(QString(QChar(char16_t(b)))), QByteArray(1, char(b)));
    }
}

void TestCp1252::decode_data()
{
    QTest::addColumn<quint8>("byte");
    QTest::addColumn<char16_t>("unicode");
    QTest::newRow("NUL") << quint8(0x00) << u'\u0000';
    QTest::newRow("A") << quint8(0x41) << u'A';
    QTest::newRow("DEL") << quint8(0x7F) << u'\u007F';
    QTest::newRow("euro") << quint8(0x80) << u'\u20AC';
    QTest::newRow("low quote") << quint8(0x82) << u'\u201A';
    QTest::newRow("ellipsis") << quint8(0x85) << u'\u2026';
    QTest::newRow("S caron") << quint8(0x8A) << u'\u0160';
    QTest::newRow("left double quote") << quint8(0x93) << u'\u201C';
    QTest::newRow("en dash") << quint8(0x96) << u'\u2013';
    QTest::newRow("trade mark") << quint8(0x99) << u'\u2122';
    QTest::newRow("Y diaeresis") << quint8(0x9F) << u'\u0178';
    QTest::newRow("nbsp") << quint8(0xA0) << u'\u00A0';
    QTest::newRow("section") << quint8(0xA7) << u'\u00A7';
    QTest::newRow("A umlaut") << quint8(0xC4) << u'Ä';
    QTest::newRow("sharp s") << quint8(0xDF) << u'ß';
    QTest::newRow("u umlaut") << quint8(0xFC) << u'ü';
    QTest::newRow("y diaeresis") << quint8(0xFF) << u'\u00FF';
}

void TestCp1252::decode()
{
    QFETCH(quint8, byte);
    QFETCH(char16_t, unicode);
    QCOMPARE(lw::fromCp1252(QByteArray(1, char(byte))), QString(QChar(unicode)));
    QCOMPARE(lw::toCp1252(QString(QChar(unicode))), QByteArray(1, char(byte)));
}

void TestCp1252::encode_outsideWindows1252_data()
{
    QTest::addColumn<char16_t>("unicode");
    QTest::newRow("CJK") << u'\u4E2D';
    QTest::newRow("A macron") << u'\u0100';
    // U+0080 has no byte of its own because byte 0x80 decodes to the euro sign. The same-value
    // mapping therefore applies only to the five bytes tested above.
    QTest::newRow("C1 control without a byte of its own") << u'\u0080';
    QTest::newRow("Cyrillic") << u'\u0416';
    QTest::newRow("replacement character") << u'\uFFFD';
}

void TestCp1252::encode_outsideWindows1252()
{
    QFETCH(char16_t, unicode);
    QCOMPARE(lw::toCp1252(QString(QChar(unicode))), QByteArray("?"));
}

void TestCp1252::encode_text()
{
    // The literal is split because a hex escape swallows any following hex digits: written as one
    // piece, "\xDCb" would read the b into the escape.
    QCOMPARE(lw::toCp1252(u"Übung 1 – 5 €"_s), QByteArray("\xDC"
                                                          "bung 1 \x96 5 \x80"));
    // A character with no byte becomes "?", while CR and LF pass through as they are.
    QCOMPARE(lw::toCp1252(u"a\u4E2Db\r\n"_s), QByteArray("a?b\r\n"));
    // Split for the same hex-escape reason before the e. The explicit length of 7 keeps the
    // embedded NUL and the "!" after it.
    QCOMPARE(lw::fromCp1252(QByteArray("Gr\xFC\xDF"
                                       "e\0!",
                                       7)),
             u"Grüße\u0000!"_s);
    // Empty input gives empty output in both directions.
    QVERIFY(lw::toCp1252(QString()).isEmpty());
    QVERIFY(lw::fromCp1252(QByteArray()).isEmpty());
}

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
