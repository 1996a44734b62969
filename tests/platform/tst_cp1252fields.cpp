// Text fields keep what a document file can hold: a character without a Windows-1252
// byte becomes "?" as it is typed or pasted, in one-line fields and in memos alike.
#include "common/keyboardwalk.h"
#include "platform/ui/cp1252fields.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestCp1252Fields : public QObject {
    Q_OBJECT

private slots:
    void typedOrPasted_data();
    void typedOrPasted();
    void cursorStaysAfterTheReplacement();
    void undoTakesBackWhatWasPasted();
    void programTextIsLeftAlone();
};

void TestCp1252Fields::typedOrPasted_data()
{
    QTest::addColumn<bool>("memo");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    // Umlauts, the euro sign and typographic quotes have their bytes.
    const QString fine = u"Größe 5 € „Zitat“ – Œuvre"_s;
    const QString mixed = u"Łódź ≠ Lodz"_s;
    const QString keptMixed = u"?ód? ? Lodz"_s;
    // A character beyond the basic plane is one character, so one "?".
    const QString emoji = u"Bald \U0001F600 Ferien"_s;
    const QString keptEmoji = u"Bald ? Ferien"_s;
    for (const bool memo : {false, true}) {
        for (const bool paste : {false, true}) {
            const QString how =
                QString(memo ? u"memo, "_s : u"line, "_s) + (paste ? u"pasted"_s : u"typed"_s);
            QTest::addRow("%s: all kept", qPrintable(how)) << memo << paste << fine << fine;
            QTest::addRow("%s: letters without a byte", qPrintable(how))
                << memo << paste << mixed << keptMixed;
            QTest::addRow("%s: beyond the basic plane", qPrintable(how))
                << memo << paste << emoji << keptEmoji;
        }
    }
}

void TestCp1252Fields::typedOrPasted()
{
    QFETCH(bool, memo);
    QFETCH(bool, paste);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QLineEdit line;
    lw::Cp1252Memo area;
    lw::KeepCp1252(&line);
    QWidget* field = memo ? static_cast<QWidget*>(&area) : &line;
    field->show();
    QVERIFY(QTest::qWaitForWindowExposed(field));
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        lwtest::TypeText(field, text);
    }
    QCOMPARE(memo ? area.toPlainText() : line.text(), kept);
}

void TestCp1252Fields::cursorStaysAfterTheReplacement()
{
    QLineEdit line;
    lw::KeepCp1252(&line);
    line.setText(u"ab"_s);
    line.setCursorPosition(1);
    line.insert(u"\U0001F600ő"_s);
    QCOMPARE(line.text(), u"a??b"_s);
    QCOMPARE(line.cursorPosition(), 3);

    lw::Cp1252Memo area;
    area.setPlainText(u"ab"_s);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QTextCursor at = area.textCursor();
    at.setPosition(1);
    area.setTextCursor(at);
    QGuiApplication::clipboard()->setText(u"\U0001F600ő"_s);
    QTest::keyClick(&area, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(area.toPlainText(), u"a??b"_s);
    QCOMPARE(area.textCursor().position(), 3);
}

void TestCp1252Fields::undoTakesBackWhatWasPasted()
{
    lw::Cp1252Memo area;
    area.setPlainText(u"Text"_s);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    area.moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(u" ő"_s);
    QTest::keyClick(&area, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(area.toPlainText(), u"Text ?"_s);
    QTest::keyClick(&area, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(area.toPlainText(), u"Text"_s);
}

void TestCp1252Fields::programTextIsLeftAlone()
{
    // What the program puts in comes from a file and holds only what the file can; a
    // field is not the place to second-guess it.
    QLineEdit line;
    lw::KeepCp1252(&line);
    line.setText(u"Grüße"_s);
    QCOMPARE(line.text(), u"Grüße"_s);
    QCOMPARE(lw::Cp1252Only(u"Zoë ő"_s), u"Zoë ?"_s);
}

QTEST_MAIN(TestCp1252Fields)
#include "tst_cp1252fields.moc"
