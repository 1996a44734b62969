// The comma text that keeps object texts: what the writer quotes, and that every text
// survives writing and reading.
#include "document/commatext.h"

#include <QTest>

class tst_CommaText : public QObject {
    Q_OBJECT

private slots:
    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        // Text with no lines is stored as an empty string, while a single empty line needs "" so
        // that it is not lost.
        QTest::newRow("no lines") << QString() << QString();
        QTest::newRow("one empty line") << QStringLiteral("\r\n") << QStringLiteral("\"\"");
        QTest::newRow("plain words")
            << QStringLiteral("eins\r\nzwei") << QStringLiteral("eins,zwei");
        // A line holding a blank or a comma is quoted whole, and the lines are joined by commas.
        QTest::newRow("space and comma")
            << QStringLiteral("a b\r\nc,d") << QStringLiteral("\"a b\",\"c,d\"");
        // Inside quotes, a quote character is doubled.
        QTest::newRow("quote doubled")
            << QStringLiteral("sag \"ja\"") << QStringLiteral("\"sag \"\"ja\"\"\"");
        QTest::newRow("empty middle line")
            << QStringLiteral("a\r\n\r\nb") << QStringLiteral("a,\"\",b");
        QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("\"a\tb\"");
        // A lone LF ends a line just as CRLF does.
        QTest::newRow("lone LF splits too") << QStringLiteral("a\nb") << QStringLiteral("a,b");
    }

    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QCOMPARE(lw::encodeObjectText(text), stored);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("  zwei  Leerzeichen  ");
        // Lines made only of quotes and commas, and empty lines, must all survive the round trip.
        QTest::newRow("quotes and commas") << QStringLiteral("\"\",\",\r\n,,\r\n\"");
        QTest::newRow("inner empty lines") << QStringLiteral("a\r\n\r\n\r\nb");
        QTest::newRow("umlauts") << QStringLiteral("Größe: 5 €");
        // The literal is split so that \x01 and \x1f do not take the following letters as further
        // hex digits.
        QTest::newRow("control chars") << QStringLiteral("a\x01"
                                                         "b\x1f");
    }

    void roundTrip()
    {
        QFETCH(QString, text);
        QCOMPARE(lw::decodeObjectText(lw::encodeObjectText(text)), text);
    }

    void decodeStopsAtNul()
    {
        // A NUL ends the text; nothing after it is read and reading ends.
        QCOMPARE(lw::fromCommaText(QStringLiteral("a,b") + QChar(0) + QStringLiteral("c,d")),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        // A NUL inside an open quote still ends the text, and the part of the item read so far is
        // kept.
        QCOMPARE(lw::fromCommaText(QStringLiteral("\"a") + QChar(0) + QStringLiteral("b\"")),
                 QStringList{QStringLiteral("a")});
    }

    void unterminatedQuoteTakesTheRest()
    {
        // A quote that is never closed runs to the end of the text, blank included.
        QCOMPARE(lw::fromCommaText(QStringLiteral("x,\"a b")),
                 (QStringList{QStringLiteral("x"), QStringLiteral("a b")}));
    }
};

QTEST_GUILESS_MAIN(tst_CommaText)
#include "tst_commatext.moc"
