/*
 * Checks TopicListText, which writes a topic list out as plain text: a "<TIT>Themenliste" heading
 * line, then one numbered "n: title" line per entry, each line ended by CR LF. The lists are built
 * with no open document, so only the entries and their order matter.
 */
#include "mainwindow/topiclist.h"
#include "mainwindow/topiclisttext.h"

#include <QtTest>

Q_DECLARE_METATYPE(lw::ThemenDataTyp)

using namespace lw;
using namespace Qt::StringLiterals;

namespace {

TopicList topics(const QList<ThemenDataTyp>& entries)
{
    TopicList list;
    list.setEntries(entries, QString());
    return list;
}

// The third field is the lowercased file name, taken from the last path segment.
ThemenDataTyp entry(const QString& title, const QString& path)
{
    return {title, path, path.section(u'/', -1).toLower()};
}

} // namespace

class TestTopicListText : public QObject {
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void tenthTopic();
};

void TestTopicListText::text_data()
{
    QTest::addColumn<QList<ThemenDataTyp>>("entries");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty list gives the heading alone")
        << QList<ThemenDataTyp>{} << u"<TIT>Themenliste\r\n"_s;
    // Unlike menu captions, the text keeps titles untrimmed, has no ampersand key and puts one
    // space after the colon, so " Pflanzen " gives "2:  Pflanzen ".
    QTest::newRow("titles in list order, untrimmed")
        << QList<ThemenDataTyp>{entry(u"Tiere"_s, u"/t/b.lwd"_s),
                                entry(u" Pflanzen "_s, u"/t/a.lwd"_s)}
        << u"<TIT>Themenliste\r\n1: Tiere\r\n2:  Pflanzen \r\n"_s;
    // A blank or empty title falls back to the file name, with its case as written.
    QTest::newRow("blank title gives the file name")
        << QList<ThemenDataTyp>{entry(u"   "_s, u"/home/l/Themen/Wald und Wiese.lwd"_s),
                                entry(QString(), u"/x/ohne.lwd"_s)}
        << u"<TIT>Themenliste\r\n1: Wald und Wiese.lwd\r\n2: ohne.lwd\r\n"_s;
}

void TestTopicListText::text()
{
    QFETCH(QList<ThemenDataTyp>, entries);
    QFETCH(QString, text);
    QCOMPARE(TopicListText(topics(entries)), text);
}

// Past nine the numbering goes on with no key mark: index 9 gives "10: Thema 10".
void TestTopicListText::tenthTopic()
{
    QList<ThemenDataTyp> entries;
    for (int i = 0; i < 12; ++i)
        entries.append(entry(u"Thema %1"_s.arg(i + 1), u"/t/%1.lwd"_s.arg(i)));
    const QStringList lines = TopicListText(topics(entries)).split(u"\r\n"_s);
    QCOMPARE(lines.size(), 14); // heading, twelve entries, the piece after the last CR LF
    QCOMPARE(lines.at(10), u"10: Thema 10"_s);
    QCOMPARE(lines.at(12), u"12: Thema 12"_s);
}

QTEST_GUILESS_MAIN(TestTopicListText)
#include "tst_topiclisttext.moc"
