/*
 * Tests the mail hand-off in two parts. SplitAttachmentList parses the comma-separated attachment
 * list. SendMail passes subject, body and parsed attachments to a recording hand-off, returns its
 * result and reports exactly one message. Only result 0 counts as success; results 1 and 3 both
 * give the same error text.
 */
#include "common/recordingmailhandoff.h"
#include "common/sendmail.h"
#include "support/recordingmessages.h"

#include <QtTest>

using namespace lw;
using namespace Qt::StringLiterals;

class TestSendMail : public QObject {
    Q_OBJECT
private slots:
    void attachmentList_data();
    void attachmentList();
    void handsOverAndReports_data();
    void handsOverAndReports();
};

void TestSendMail::attachmentList_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("none") << QString() << QStringList{};
    QTest::newRow("one plain path") << u"/tmp/a.rtf"_s << QStringList{u"/tmp/a.rtf"_s};
    // Inside quotes, blanks and commas belong to the path, and the quotes themselves are removed.
    QTest::newRow("quoted path with blanks and commas")
        << u"\"/home/lehrer/Meine Protokolle, alt/email-lwdprotokoll-0.rtf\""_s
        << QStringList{u"/home/lehrer/Meine Protokolle, alt/email-lwdprotokoll-0.rtf"_s};
    QTest::newRow("two items in order")
        << u"\"/a b/x.lwd\",/c/y.rtf"_s << QStringList{u"/a b/x.lwd"_s, u"/c/y.rtf"_s};
    // Two quotes inside a quoted item stand for one quote character.
    QTest::newRow("doubled quote inside quotes")
        << u"\"/a/Das \"\"Beste\"\".rtf\""_s << QStringList{u"/a/Das \"Beste\".rtf"_s};
    // Unquoted, a blank ends the item as it always has in this list form.
    QTest::newRow("unquoted blank splits") << u"/a b.rtf"_s << QStringList{u"/a"_s, u"b.rtf"_s};
}

void TestSendMail::attachmentList()
{
    QFETCH(QString, list);
    QFETCH(QStringList, files);
    QCOMPARE(SplitAttachmentList(list), files);
}

void TestSendMail::handsOverAndReports_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("success");
    // Only 0 yields the information text; 1 and 3 both yield the one error message.
    QTest::newRow("handed off") << 0 << true;
    QTest::newRow("cancelled") << 1 << false;
    QTest::newRow("other failure") << 3 << false;
}

void TestSendMail::handsOverAndReports()
{
    QFETCH(int, result);
    QFETCH(bool, success);
    lwtest::RecordingMailHandOff mail;
    mail.result = result;
    lwtest::RecordingMessages messages;
    // The list is quoted, so the comma and blank in the path do not split it; SendMail returns the
    // hand-off's result unchanged.
    QCOMPARE(SendMail(mail, messages, u"\"/p q/r,s.rtf\""_s, u"Text\r\n"_s, QString()), result);
    // The mail is handed over once whatever the result; only the message shown afterwards differs.
    QCOMPARE(mail.mails.size(), 1);
    QCOMPARE(mail.mails[0].subject, QString());
    QCOMPARE(mail.mails[0].body, u"Text\r\n"_s);
    QCOMPARE(mail.mails[0].attachments, QStringList{u"/p q/r,s.rtf"_s});
    QCOMPARE(messages.entries.size(), 1);
    if (success) {
        QCOMPARE(messages.entries[0].kind, lwtest::RecordingMessages::Entry::Kind::Information);
        QCOMPARE(messages.entries[0].text,
                 u"Die Nachricht wurde dem E-Mail-Programm erfolgreich übermittelt. Falls Ihr "
                 u"E-Mail-Programm Nachrichten nicht sofort versendet, sondern erst im "
                 u"Postausgang zwischenspeichert, müssen Sie den Versand in Ihrem "
                 u"E-Mail-Programm noch selbst auslösen."_s);
    } else {
        QCOMPARE(messages.errors(),
                 QStringList{u"Der E-Mail-Versand wurde abgebrochen oder es ist ein Fehler "
                             u"aufgetreten."_s});
    }
}

QTEST_GUILESS_MAIN(TestSendMail)
#include "tst_sendmail.moc"
