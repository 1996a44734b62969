// The start-up check of the screen: where the limits lie, the warning's exact words,
// and what each answer means.
#include "mainwindow/displaycheck.h"
#include "support/recordingmessages.h"

#include <QTest>

using lwtest::RecordingMessages;
using Answer = lw::Messages::Answer;

// Every case runs CheckDisplay once and looks only at its return value and at the messages that
// RecordingMessages records.
class TestDisplayCheck : public QObject {
    Q_OBJECT

private slots:
    void limits_data();
    void limits();
    void warningTextAndAnswers_data();
    void warningTextAndAnswers();
};

// The 960 x 720 at 15 bit row gives the lowest accepted values. Each row that asks falls short in
// exactly one of width, height or depth, so the limits are tested one by one.
void TestDisplayCheck::limits_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("asks");

    QTest::newRow("1024 x 768 at 24 bit") << 1024 << 768 << 24 << false;
    // Below what the warning asks for, but within what the check accepts.
    QTest::newRow("1000 x 740 at 16 bit") << 1000 << 740 << 16 << false;
    QTest::newRow("960 x 720 at 15 bit, the lowest accepted") << 960 << 720 << 15 << false;
    QTest::newRow("one pixel too narrow") << 959 << 720 << 16 << true;
    QTest::newRow("one pixel too low") << 960 << 719 << 32 << true;
    QTest::newRow("one bit too few") << 960 << 720 << 14 << true;
    // Each limit holds on its own: a 1280 x 1024 resolution does not make up for a depth of 8 bit.
    QTest::newRow("large screen at 8 bit") << 1280 << 1024 << 8 << true;
    // A height of 1024 does not excuse a width of 768, which is below 960.
    QTest::newRow("portrait screen") << 768 << 1024 << 32 << true;
}

void TestDisplayCheck::limits()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, depth);
    QFETCH(bool, asks);

    // Answering No shows whether a question was asked at all: only then is the start
    // refused.
    RecordingMessages messages;
    messages.answers = {Answer::No};
    QCOMPARE(lw::CheckDisplay(width, height, depth, messages), !asks);
    // Exactly one entry is recorded when a limit is missed, and none when all three are met.
    QCOMPARE(messages.entries.size(), asks ? 1 : 0);
    if (asks)
        QCOMPARE(messages.entries.constFirst().kind, RecordingMessages::Entry::Kind::Question);
}

void TestDisplayCheck::warningTextAndAnswers_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("starts");

    QTest::newRow("Yes starts anyway") << Answer::Yes << true;
    QTest::newRow("No ends the program") << Answer::No << false;
}

void TestDisplayCheck::warningTextAndAnswers()
{
    QFETCH(Answer, answer);
    QFETCH(bool, starts);

    RecordingMessages messages;
    messages.answers = {answer};
    // 800 x 600 at 16 bit misses only the resolution, yet the text below still reports both
    // current values.
    QCOMPARE(lw::CheckDisplay(800, 600, 16, messages), starts);
    // The text asks for 1024 x 768 and 16 bit, although 960 x 720 at 15 bit is accepted. Lines end
    // in CR LF, and the sentence before "Aktuelle Einstellungen" ends in a blank before its break.
    const QString expected = QStringLiteral(
        "Ungeeigneter Grafikmodus! (Windows-Systemsteuerung / Eigenschaften von Anzeige)\r\n\r\n"
        "Für dieses Programm sollte ein Grafikmodus mit einer Auflösung von mindestens "
        "1024 x 768 Pixel (Bildpunkte) und einer Farbtiefe von mindestens 16 Bit (High Color) "
        "eingestellt sein. \r\nAktuelle Einstellungen:\r\n"
        "- Auflösung: 800 x 600 Pixel\r\n- Farbtiefe: 16 Bit\r\n\r\n"
        "Programm trotzdem starten?");
    // The question must be the only message, and it must match character for character.
    QCOMPARE(messages.texts(), QStringList{expected});
}

// The test runs under QCoreApplication because the check takes only plain numbers and a message
// sink.
QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "tst_displaycheck.moc"
