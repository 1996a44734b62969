// The initiator's processing of participant messages into its live table.
#include "network/participanttable.h"

#include <QTest>

using lw::ParticipantTable;
using namespace Qt::StringLiterals;

namespace {

QString Text(const QStringList& lines)
{
    // Joins the lines with CRLF and ends the last line with CRLF too; every test feeds the table
    // messages in this layout.
    return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

QString Init(const QString& id, const QString& name)
{
    // A join holds the type, the id, the name and the start time that appears in column 4.
    return Text({u"TN-INIT"_s, id, name, u"10:15:00"_s});
}

// A "TN-AKTION" with the given position report and plain figures.
QString Action(const QString& id, int object, const QString& state, int failures,
               int endState = 0)
{
    // Line order after the id: object, state, failures, end state, time, then the figures. The
    // tests below find 3 in column 6, 4 in column 10 and 01:05 in column 5. They find 66.7 and
    // 33.3 as percentages in columns 9 and 11, and 5 in column 12.
    return Text({u"TN-AKTION"_s, id, QString::number(object), state, QString::number(failures),
                 QString::number(endState), u"10:15:00"_s, u"3"_s, u"2"_s, u"1"_s, u"4"_s,
                 u"01:05"_s, u"66.7"_s, u"33.3"_s, u"5"_s});
}

QString BestList(const QString& id, const QString& start = u"46000,5"_s,
                 const QString& performance = u"0.75"_s)
{
    // Holds the type, id, name, computer, start as a real with a decimal comma, duration in
    // milliseconds, and performance. highScoreLines expects 46000.5, 65000 and 0.75 from these
    // defaults.
    return Text({u"TN-BESTLIST"_s, id, u"Ana"_s, u"PC-3"_s, start, u"65000"_s, performance});
}

// Positions: object 4 in column 1, object 9 in column 2.
ParticipantTable MakeTable()
{
    ParticipantTable t;
    // There are 13 fixed columns ahead of the positions, so object 4's position sits in grid
    // column 13 and object 9's in column 14; any other object has no column.
    t.reset({{4, 1}, {9, 2}});
    return t;
}

} // namespace

class TstParticipantTable : public QObject {
    Q_OBJECT

private slots:
    // Each row feeds its messages in order, then checks the participant count and one cell. Row 1
    // is the first participant.
    void processing_data()
    {
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("participants");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");

        const QString a = u"AAAA"_s;
        // A join fills columns 0 to 4: running number, sender computer, name, status aktiv and
        // start time.
        QTest::newRow("join fills number") << QStringList{Init(a, u"Ana"_s)} << 1 << 1 << 0 << u"1"_s;
        QTest::newRow("join fills computer") << QStringList{Init(a, u"Ana"_s)} << 1 << 1 << 1 << u"PC-3"_s;
        QTest::newRow("join fills name") << QStringList{Init(a, u"Ana"_s)} << 1 << 1 << 2 << u"Ana"_s;
        QTest::newRow("join is active") << QStringList{Init(a, u"Ana"_s)} << 1 << 1 << 3 << u"aktiv"_s;
        QTest::newRow("join start") << QStringList{Init(a, u"Ana"_s)} << 1 << 1 << 4 << u"10:15:00"_s;
        // Rows are keyed by id, not by name, so the same name joining twice gets row 2.
        QTest::newRow("same pupil twice: two rows")
            << QStringList{Init(a, u"Ana"_s), Init(u"BBBB"_s, u"Ana"_s)} << 2 << 2 << 0 << u"2"_s;
        // Actions count only for an id that has joined.
        QTest::newRow("action of an unknown id ignored")
            << QStringList{Init(a, u"Ana"_s), Action(u"ZZZZ"_s, 4, u"0"_s, 0)} << 1 << 1 << 13
            << QString();
        QTest::newRow("action without join ignored")
            << QStringList{Action(a, 4, u"0"_s, 0)} << 0 << 1 << 13 << QString();
        // In a position cell each failure shows as one f, followed by ok once solved. States 0 and
        // -2 count as solved, while -5 and -3 leave the position open.
        QTest::newRow("solved at once: ok")
            << QStringList{Init(a, u"A"_s), Action(a, 4, u"0"_s, 0)} << 1 << 1 << 13 << u"ok"_s;
        QTest::newRow("solved with a tick: ok")
            << QStringList{Init(a, u"A"_s), Action(a, 9, u"-2"_s, 0)} << 1 << 1 << 14 << u"ok"_s;
        QTest::newRow("two failures then solved: ff ok")
            << QStringList{Init(a, u"A"_s), Action(a, 4, u"0"_s, 2)} << 1 << 1 << 13 << u"ff ok"_s;
        QTest::newRow("two failures, open: ff")
            << QStringList{Init(a, u"A"_s), Action(a, 4, u"-5"_s, 2)} << 1 << 1 << 13 << u"ff"_s;
        // Two billion failures still give only 99 f's.
        QTest::newRow("failures capped at 99")
            << QStringList{Init(a, u"A"_s), Action(a, 4, u"-3"_s, 2000000000)} << 1 << 1 << 13
            << QString(99, u'f');
        // Negative failures add no f.
        QTest::newRow("negative failures show none")
            << QStringList{Init(a, u"A"_s), Action(a, 4, u"0"_s, -7)} << 1 << 1 << 13 << u"ok"_s;
        // Object 5 has no column, so no position cell changes.
        QTest::newRow("unmapped object leaves positions")
            << QStringList{Init(a, u"A"_s), Action(a, 5, u"0"_s, 1)} << 1 << 1 << 13 << QString();
        // Object -1 matches no column, so these rows test only the figures. End state 1 turns the
        // status into fertig.
        QTest::newRow("action status") << QStringList{Init(a, u"A"_s), Action(a, -1, u"0"_s, 0, 1)}
                                       << 1 << 1 << 3 << u"fertig"_s;
        QTest::newRow("action clock") << QStringList{Init(a, u"A"_s), Action(a, -1, u"0"_s, 0)}
                                      << 1 << 1 << 5 << u"01:05"_s;
        QTest::newRow("action asked") << QStringList{Init(a, u"A"_s), Action(a, -1, u"0"_s, 0)}
                                      << 1 << 1 << 6 << u"3"_s;
        QTest::newRow("action rate") << QStringList{Init(a, u"A"_s), Action(a, -1, u"0"_s, 0)}
                                     << 1 << 1 << 9 << u"66.7 %"_s;
        QTest::newRow("action open") << QStringList{Init(a, u"A"_s), Action(a, -1, u"0"_s, 0)}
                                     << 1 << 1 << 10 << u"4"_s;
        QTest::newRow("action performance")
            << QStringList{Init(a, u"A"_s), Action(a, -1, u"0"_s, 0)} << 1 << 1 << 11
            << u"33.3 %"_s;
        QTest::newRow("action grade") << QStringList{Init(a, u"A"_s), Action(a, -1, u"0"_s, 0)}
                                      << 1 << 1 << 12 << u"5"_s;
        // An end state of 4 rejects the whole action, position included.
        QTest::newRow("action with an end state out of range ignored")
            << QStringList{Init(a, u"A"_s), Action(a, 4, u"0"_s, 0, 4)} << 1 << 1 << 13
            << QString();
        QTest::newRow("action with missing lines ignored")
            << QStringList{Init(a, u"A"_s), Action(a, 4, u"0"_s, 0).section(u"\r\n"_s, 0, 13)}
            << 1 << 1 << 13 << QString();
        // TN-FERTIG carries the id, end state and clock. End state 3 reads timeout, and the clock
        // goes to column 5.
        QTest::newRow("finished: status")
            << QStringList{Init(a, u"A"_s), Text({u"TN-FERTIG"_s, a, u"3"_s, u"02:00"_s})} << 1
            << 1 << 3 << u"timeout"_s;
        QTest::newRow("finished: clock")
            << QStringList{Init(a, u"A"_s), Text({u"TN-FERTIG"_s, a, u"2"_s, u"02:00"_s})} << 1
            << 1 << 5 << u"02:00"_s;
        // Without the clock line the finish is ignored, and the status stays aktiv.
        QTest::newRow("finished without clock ignored")
            << QStringList{Init(a, u"A"_s), Text({u"TN-FERTIG"_s, a, u"1"_s})} << 1 << 1 << 3
            << u"aktiv"_s;
        // A join without a start time adds no participant.
        QTest::newRow("init without start ignored")
            << QStringList{Text({u"TN-INIT"_s, a, u"A"_s})} << 0 << 1 << 0 << QString();
        QTest::newRow("unknown type ignored")
            << QStringList{Init(a, u"A"_s), Text({u"TN-HALLO"_s, a, u"1"_s, u"x"_s})} << 1 << 1
            << 3 << u"aktiv"_s;
        QTest::newRow("empty text ignored") << QStringList{QString()} << 0 << 1 << 0 << QString();
    }

    void processing()
    {
        QFETCH(QStringList, messages);
        QFETCH(int, participants);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, cell);
        ParticipantTable t = MakeTable();
        for (const QString& m : messages)
            t.ProcessNetworkMessage(u"PC-3"_s, m, u"schueler"_s);
        QCOMPARE(t.participantCount(), participants);
        QCOMPARE(t.cell(row, column), cell);
    }

    void highScoreLines_data()
    {
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("entries");
        const QString a = u"AAAA"_s;
        // An entry is passed on only for a joined id and only once per join. It is refused when
        // performance exceeds 1, when the start is not a number or lies beyond any date, or when a
        // line is missing.
        QTest::newRow("of a participant") << QStringList{Init(a, u"A"_s), BestList(a)} << 1;
        QTest::newRow("of a stranger") << QStringList{Init(a, u"A"_s), BestList(u"XX"_s)} << 0;
        QTest::newRow("twice from one join")
            << QStringList{Init(a, u"A"_s), BestList(a), BestList(a)} << 1;
        QTest::newRow("from two joins")
            << QStringList{Init(a, u"A"_s), BestList(a), Init(u"B"_s, u"A"_s), BestList(u"B"_s)}
            << 2;
        QTest::newRow("performance above 1")
            << QStringList{Init(a, u"A"_s), BestList(a, u"46000.5"_s, u"1.5"_s)} << 0;
        QTest::newRow("start not a number")
            << QStringList{Init(a, u"A"_s), BestList(a, u"gestern"_s)} << 0;
        QTest::newRow("start beyond any date")
            << QStringList{Init(a, u"A"_s), BestList(a, u"1e300"_s)} << 0;
        QTest::newRow("missing lines")
            << QStringList{Init(a, u"A"_s), BestList(a).section(u"\r\n"_s, 0, 5)} << 0;
    }

    void highScoreLines()
    {
        QFETCH(QStringList, messages);
        QFETCH(int, entries);
        ParticipantTable t = MakeTable();
        QList<lw::BestListDataTyp> entered;
        // enterHighScore receives each accepted entry, and the test only collects them.
        t.enterHighScore = [&entered](const lw::BestListDataTyp& e) { entered.append(e); };
        for (const QString& m : messages)
            t.ProcessNetworkMessage(u"PC-3"_s, m, u"schueler"_s);
        QCOMPARE(entered.size(), entries);
        for (const lw::BestListDataTyp& e : entered) {
            // Name and computer come from the best-list lines, not from the join, whose name was
            // A.
            QCOMPARE(e.name, u"Ana"_s);
            QCOMPARE(e.computer, u"PC-3"_s);
            QCOMPARE(e.start, 46000.5);
            QCOMPARE(e.durationMs, 65000);
            QCOMPARE(e.performance, 0.75);
        }
    }

    void realsAreReadWithPointOrComma_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        // Point and comma both work as the decimal separator, also before an exponent. Text, inf
        // and nan are refused.
        QTest::newRow("point") << u"0.25"_s << true << 0.25;
        QTest::newRow("comma") << u"0,25"_s << true << 0.25;
        QTest::newRow("whole") << u"46000"_s << true << 46000.0;
        QTest::newRow("exponent") << u"1,5E-3"_s << true << 0.0015;
        QTest::newRow("text") << u"abc"_s << false << 0.0;
        QTest::newRow("infinite") << u"inf"_s << false << 0.0;
        QTest::newRow("not a number") << u"nan"_s << false << 0.0;
    }

    void realsAreReadWithPointOrComma()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        // v starts at -1 and is checked only on success; its value after a refusal is not checked.
        double v = -1.0;
        QCOMPARE(lw::ParseNetReal(text, v), ok);
        if (ok)
            QCOMPARE(v, value);
    }

    void theTableStopsGrowingAtItsLimit()
    {
        ParticipantTable t = MakeTable();
        // Fifty joins past kMaxRows add no participants.
        for (int i = 0; i < ParticipantTable::kMaxRows + 50; ++i)
            t.ProcessNetworkMessage(u"PC"_s, Init(QString::number(i), u"N"_s), u"u"_s);
        QCOMPARE(t.participantCount(), ParticipantTable::kMaxRows);
        // The rows in the table still take their reports.
        t.ProcessNetworkMessage(u"PC"_s, Action(u"999"_s, 4, u"0"_s, 1), u"u"_s);
        // Id 999 was the 1000th join, so it sits in row 1000, and its action with one failure
        // reads f ok.
        QCOMPARE(t.cell(1000, 13), u"f ok"_s);
        QCOMPARE(t.lastRow(), 1000);
    }

    void cellsKeepOnlyTheStartOfOverlongTexts()
    {
        ParticipantTable t = MakeTable();
        // A 5000-character computer name and participant name are each cut to at most 64
        // characters, keeping the start.
        t.ProcessNetworkMessage(QString(5000, u'c'), Init(u"A"_s, QString(5000, u'n')), u"u"_s);
        QVERIFY(t.cell(1, 1).size() <= 64);
        QVERIFY(t.cell(1, 2).size() <= 64);
        QVERIFY(t.cell(1, 1).startsWith(u"ccc"_s));
    }

    void gridHasTitlesAndAPositionColumnEach()
    {
        ParticipantTable t = MakeTable();
        t.ProcessNetworkMessage(u"PC-3"_s, Init(u"A"_s, u"Ana"_s), u"u"_s);
        t.ProcessNetworkMessage(u"PC-3"_s, Action(u"A"_s, 9, u"0"_s, 1), u"u"_s);
        // AsTextTable gives a title row plus one row per participant, 13 fixed columns and 2
        // position columns wide.
        const lw::TextTable table = t.AsTextTable();
        QCOMPARE(table.rows.size(), 2);
        QCOMPARE(table.rows[0].size(), 15);
        QCOMPARE(table.rows[1].at(2), u"Ana"_s);
        QCOMPARE(table.rows[1].at(14), u"f ok"_s);
        // Only object 9's column 14 is filled; object 4's column 13 stays empty.
        QCOMPARE(table.rows[1].at(13), QString());
        // A reset empties the table for the next exercise.
        t.reset({});
        QCOMPARE(t.participantCount(), 0);
        // Resetting with no positions also drops the position columns, leaving only the fixed
        // ones.
        QCOMPARE(t.columnCount(), ParticipantTable::kFixedColumns);
    }
};

QTEST_GUILESS_MAIN(TstParticipantTable)
#include "tst_participanttable.moc"
