/*
 * Tests how exercise runs write their protocol text: AppendProtocol adds CR LF-closed lines to a
 * run's summary or detail buffer, optionally prefixed with a minutes:seconds stamp taken from
 * elapsedMs, and WriteProtocolHeader appends the header block that describes the run, its document
 * and its options. The helpers in the anonymous namespace build one fixed run and header input,
 * split the written header into lines and cut out the document-type-dependent option lines, so
 * each data-driven slot changes only the fields it checks. initTestCase sets a German default
 * locale before any other slot runs, so every expected string is checked under that one locale.
 */
#include "exercise/exerciserun.h"
#include "exercise/protocol.h"

#include <QLocale>
#include <QtTest>

// Registers RunKind as a metatype so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(lw::RunKind)

using namespace lw;
using namespace Qt::StringLiterals;

namespace {

// A run as it stands when its protocol header is written.
ExerciseRun scriptedRun(RunKind kind)
{
    // askedCount equals totalCount, so the scope line reads "komplette Übung" unless a test
    // changes one of them.
    ExerciseRun run;
    run.kind = kind;
    // Under the German locale the header shows this as "31.01.24 14:25:01".
    run.startTime = QDateTime(QDate(2024, 1, 31), QTime(14, 25, 1));
    run.pupilName = u"Anna"_s;
    run.participantName = u"Ben"_s;
    run.askedCount = 12;
    run.totalCount = 12;
    return run;
}

// The default 0/0 is the type the tests expect as "Freie Text-Bild-/Bild-Text-Zuordnung"; 1/1
// gives "Tabellarische Text-Bild-/Bild-Text-Zuordnung".
ProtocolHeaderInput scriptedInput(qint32 dokTyp = 0, qint32 dokUnterTyp = 0)
{
    ProtocolHeaderInput input;
    input.computerName = u"PC-07"_s;
    input.userName = u"schueler"_s;
    input.documentTitle = u"Tiere des Waldes"_s;
    // The header's "Datei:" line shows only "Wald tiere.lwd", so the folders are dropped and the
    // space is kept.
    input.documentFile = u"/home/lehrer/themen/Wald tiere.lwd"_s;
    input.dokTyp = dokTyp;
    input.dokUnterTyp = dokUnterTyp;
    // Folder and channel appear in the header only for RunKind::NetworkInitiator, as
    // nameAndKindByRunKind checks.
    input.communicationFolder = u"/srv/netz"_s;
    input.channel = u"3"_s;
    return input;
}

// Takes the run by value, so the header goes into a copy's protocolSummary and the caller's run
// stays unchanged.
QStringList headerLines(ExerciseRun run, const ProtocolHeaderInput& input)
{
    WriteProtocolHeader(run, ProtocolBuffer::Summary, input);
    // Every line is closed; splitting leaves one empty piece after the last CR LF.
    QStringList lines = run.protocolSummary.split(u"\r\n"_s);
    // A header that does not end in CR LF leaves a non-empty last piece; a single marker line then
    // makes every later comparison fail with a readable value instead of a shifted index.
    if (lines.isEmpty() || !lines.constLast().isEmpty())
        return {u"<last line not closed by CR LF>"_s};
    // Drops the empty piece after the final CR LF, so the list holds exactly the written lines and
    // the last one is the header's closing empty line.
    lines.removeLast();
    return lines;
}

// The lines between the scope line and the limits line: the type-dependent options.
QStringList optionLines(const QStringList& header)
{
    // Collects lines strictly between the scope line and the limits line; neither boundary line is
    // included. Without a scope line the result is empty, and without a limits line collection
    // runs to the end.
    QStringList lines;
    bool inside = false;
    for (const QString& line : header) {
        if (line.startsWith(u"Notengrenzen"_s) || line.startsWith(u"Punktegrenzen"_s))
            break;
        if (inside)
            lines.append(line);
        // Checked after the append, so the scope line itself is not collected but every following
        // line is.
        if (line.startsWith(u"Übungsumfang:"_s))
            inside = true;
    }
    return lines;
}

// Returns the first line with the prefix, or an empty QString when none matches, which the network
// test uses to prove absence.
QString lineStartingWith(const QStringList& lines, const QString& label)
{
    for (const QString& line : lines) {
        if (line.startsWith(label))
            return line;
    }
    return {};
}

} // namespace

// QTest runs the private slots in declaration order and feeds each slot the rows from its matching
// _data slot.
class TestProtocol : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void appendProtocol_data();
    void appendProtocol();
    void linesAccumulateInOrder();
    void completeHeaderOfAnIndividualRun();
    void nameAndKindByRunKind_data();
    void nameAndKindByRunKind();
    void scope_data();
    void scope();
    void optionLinesByDocumentType_data();
    void optionLinesByDocumentType();
    void timeLimitText_data();
    void timeLimitText();
    void limitLines_data();
    void limitLines();
};

void TestProtocol::initTestCase()
{
    // Set before any test so date formatting in the header follows the German conventions the
    // expected strings use.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestProtocol::appendProtocol_data()
{
    QTest::addColumn<bool>("summary");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("timeStamp");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<QString>("expectedSummary");
    QTest::addColumn<QString>("expectedDetail");

    // A summary line gets no stamp, and the detail buffer stays empty.
    QTest::newRow("summary line") << true << u"<tit>Übungsprotokoll"_s << false << qint64(5000)
                                  << u"<tit>Übungsprotokoll\r\n"_s << QString();
    // 65999 ms is 65 whole seconds, i.e. 1 min 5 s, so the stamp is truncated to "01:05" rather
    // than rounded to "01:06".
    QTest::newRow("detail line, seconds truncated")
        << false << u"Übung wird gestartet"_s << true << qint64(65999) << QString()
        << u"01:05 - Übung wird gestartet\r\n"_s;
    QTest::newRow("detail line without stamp")
        << false << u"Antwortmöglichkeiten: a, b"_s << false << qint64(65999) << QString()
        << u"Antwortmöglichkeiten: a, b\r\n"_s;
    QTest::newRow("empty text is an empty line")
        << false << QString() << false << qint64(0) << QString() << u"\r\n"_s;
    // 6000000 ms = 6000 s = 100 min 0 s: minutes are not folded into hours and may exceed two
    // digits.
    QTest::newRow("minutes beyond an hour") << false << u"FALSCH - x"_s << true << qint64(6000000)
                                            << QString() << u"100:00 - FALSCH - x\r\n"_s;
    // The stamp never goes into the summary, even when the text does.
    QTest::newRow("stamp of a summary line")
        << true << u"Titel"_s << true << qint64(3200) << u"Titel\r\n"_s << u"00:03 - "_s;
}

void TestProtocol::appendProtocol()
{
    QFETCH(bool, summary);
    QFETCH(QString, text);
    QFETCH(bool, timeStamp);
    QFETCH(qint64, elapsedMs);
    QFETCH(QString, expectedSummary);
    QFETCH(QString, expectedDetail);

    // A fresh run has both buffers empty, so each row can check that only the chosen buffer
    // changed.
    ExerciseRun run;
    run.elapsedMs = elapsedMs;
    AppendProtocol(run, summary ? ProtocolBuffer::Summary : ProtocolBuffer::Detail, text,
                   timeStamp);
    QCOMPARE(run.protocolSummary, expectedSummary);
    QCOMPARE(run.protocolDetail, expectedDetail);
}

void TestProtocol::linesAccumulateInOrder()
{
    ExerciseRun run;
    // The expected "00:00" shows the run's initial elapsedMs is below one second.
    AppendProtocol(run, ProtocolBuffer::Detail, u"Übung wird gestartet"_s, true);
    run.elapsedMs = 7400;
    AppendProtocol(run, ProtocolBuffer::Detail, u"Frage Nr. 1"_s, true);
    // Empty text without a stamp yields a bare CR LF, i.e. a blank line between entries.
    AppendProtocol(run, ProtocolBuffer::Detail, QString(), false);
    run.elapsedMs = 61000;
    AppendProtocol(run, ProtocolBuffer::Detail,
                   u"Das Zeitlimit ist erreicht, die Übung wird beendet."_s, true);
    QCOMPARE(run.protocolDetail,
             u"00:00 - Übung wird gestartet\r\n"
             u"00:07 - Frage Nr. 1\r\n"
             u"\r\n"
             u"01:01 - Das Zeitlimit ist erreicht, die Übung wird beendet.\r\n"_s);
    // Detail appends never touch the summary buffer.
    QVERIFY(run.protocolSummary.isEmpty());
}

void TestProtocol::completeHeaderOfAnIndividualRun()
{
    ExerciseRun run = scriptedRun(RunKind::Individual);
    run.options.AbfrageModus = 1;
    run.options.Zeitlimit = 1;
    // 150 s is 2 min 30 s, printed as "ja, 2 Min. 30 Sek." because Zeitlimit is 1.
    run.options.ZeitLimitSekunden = 150;
    run.options.ZuordnungRichtig = 1;
    run.options.ZuordnungFalsch = 1;
    run.options.Zuordnungstexte = 0;
    run.options.Zuordnungsziele = 2;
    run.options.BewertSkala = 1;
    // Fractions are printed as percentages with one decimal and a dot separator despite the German
    // locale (0.9 becomes "90.0%"); scale 1 lists five limits.
    run.options.NoteMinQuote = {0.9, 0.75, 0.6, 0.45, 0.3};
    const QString expected = u"Datum/Uhrzeit (Beginn):\t31.01.24 14:25:01\r\n"
                             u"Teilnehmername:\tAnna\r\n"
                             u"Rechnername:\tPC-07\r\n"
                             u"Rechnerbenutzer:\tschueler\r\n"
                             u"Übungsart:\tIndividual-Übung\r\n"
                             u"\r\n"
                             u"<tit>Übungseinstellungen\r\n"
                             u"Titel:\tTiere des Waldes\r\n"
                             u"Datei:\tWald tiere.lwd\r\n"
                             u"Dokumententyp:\tTabellarische Text-Bild-/Bild-Text-Zuordnung\r\n"
                             u"Übungsumfang:\t12 Abfragen (komplette Übung)\r\n"
                             u"Abfragemodus:\tEinzelabfrage Texte/Bilder\r\n"
                             u"Zeitlimit:\tja, 2 Min. 30 Sek.\r\n"
                             u"Verhalten bei richtiger Zuordnung:\tgrünes Häkchen setzen\r\n"
                             u"Verhalten bei Fehlversuch:\trotes Kreuz setzen, keine erneute "
                             u"Zuordnung an dieser Position\r\n"
                             u"Zuordnungstexte:\talphabetisch geordnet\r\n"
                             u"Zuordnungsziele (Positionen):\tFragezeichen\r\n"
                             u"Notengrenzen bzgl. Gesamtleistung:\t90.0% / 75.0% / 60.0% / "
                             u"45.0% / 30.0%\r\n"
                             u"\r\n"_s;
    // The header goes after what the buffer holds, without any time stamp.
    run.protocolSummary = u"<tit>Übungsprotokoll\r\n"_s;
    // A non-zero elapsedMs shows the header lines carry no "00:42 - " stamp.
    run.elapsedMs = 42000;
    // Type 1, subtype 1 selects the table assignment type, whose option lines this header lists in
    // full.
    WriteProtocolHeader(run, ProtocolBuffer::Summary, scriptedInput(1, 1));
    QCOMPARE(run.protocolSummary, u"<tit>Übungsprotokoll\r\n"_s + expected);
    // WriteProtocolHeader writes only into the buffer it is given.
    QVERIFY(run.protocolDetail.isEmpty());
}

void TestProtocol::nameAndKindByRunKind_data()
{
    QTest::addColumn<RunKind>("kind");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("participant");
    QTest::addColumn<QString>("nameLine");
    QTest::addColumn<QString>("kindLine");
    QTest::addColumn<bool>("networkLines");

    // Individual and series-part runs name the pupil, participants name the participant, and the
    // initiator ignores both names.
    QTest::newRow("individual") << RunKind::Individual << u"Anna"_s << u"Ben"_s
                                << u"Teilnehmername:\tAnna"_s << u"Übungsart:\tIndividual-Übung"_s
                                << false;
    // An empty name becomes "(kein Name)" rather than an empty value.
    QTest::newRow("individual without name")
        << RunKind::Individual << QString() << u"Ben"_s << u"Teilnehmername:\t(kein Name)"_s
        << u"Übungsart:\tIndividual-Übung"_s << false;
    QTest::newRow("participant") << RunKind::NetworkParticipant << u"Anna"_s << u"Ben"_s
                                 << u"Teilnehmername:\tBen"_s
                                 << u"Übungsart:\tTeilnahme an Netzwerk-Übung"_s << false;
    QTest::newRow("participant without name")
        << RunKind::NetworkParticipant << u"Anna"_s << QString()
        << u"Teilnehmername:\t(kein Name)"_s << u"Übungsart:\tTeilnahme an Netzwerk-Übung"_s
        << false;
    QTest::newRow("initiator") << RunKind::NetworkInitiator << u"Anna"_s << u"Ben"_s
                               << u"Teilnehmername:\t(Initiator der Netzwerk-Übung)"_s
                               << u"Übungsart:\tInitiierte Netzwerk-Übung"_s << true;
    QTest::newRow("series part") << RunKind::SeriesPart << u"Anna"_s << u"Ben"_s
                                 << u"Teilnehmername:\tAnna"_s
                                 << u"Übungsart:\tTeilübung einer Übungsserie"_s << false;
}

void TestProtocol::nameAndKindByRunKind()
{
    QFETCH(RunKind, kind);
    QFETCH(QString, pupil);
    QFETCH(QString, participant);
    QFETCH(QString, nameLine);
    QFETCH(QString, kindLine);
    QFETCH(bool, networkLines);

    ExerciseRun run = scriptedRun(kind);
    run.pupilName = pupil;
    run.participantName = participant;
    const QStringList lines = headerLines(run, scriptedInput());
    // The header order fixes the indices: 0 date, 1 name, 2 computer, 3 user, 4 kind.
    QCOMPARE(lines.at(1), nameLine);
    QCOMPARE(lines.at(4), kindLine);
    // The communication lines follow the kind line directly, before the empty line.
    if (networkLines) {
        QCOMPARE(lines.at(5), u"Kommunikationsordner:\t/srv/netz"_s);
        QCOMPARE(lines.at(6), u"Kommunikationskanal:\t3"_s);
        QCOMPARE(lines.at(7), QString());
    } else {
        QCOMPARE(lines.at(5), QString());
        // Beyond the empty line at index 5, no communication line may appear anywhere in the
        // header.
        QVERIFY(lineStartingWith(lines, u"Kommunikations"_s).isEmpty());
    }
}

void TestProtocol::scope_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("line");
    QTest::newRow("complete") << 12 << 12 << u"Übungsumfang:\t12 Abfragen (komplette Übung)"_s;
    // When fewer queries were asked than exist, the line gives both counts with "von" and calls it
    // a partial repetition.
    QTest::newRow("partial repetition")
        << 3 << 12 << u"Übungsumfang:\t3 von 12 Abfragen (Teilwiederholung)"_s;
    // A single query still reads "Abfragen"; there is no singular form.
    QTest::newRow("one query") << 1 << 1 << u"Übungsumfang:\t1 Abfragen (komplette Übung)"_s;
}

void TestProtocol::scope()
{
    QFETCH(int, asked);
    QFETCH(int, total);
    QFETCH(QString, line);
    ExerciseRun run = scriptedRun(RunKind::Individual);
    run.askedCount = asked;
    run.totalCount = total;
    QCOMPARE(lineStartingWith(headerLines(run, scriptedInput()), u"Übungsumfang:"_s), line);
}

void TestProtocol::optionLinesByDocumentType_data()
{
    QTest::addColumn<int>("dokTyp");
    QTest::addColumn<int>("dokUnterTyp");
    QTest::addColumn<QList<int>>("options"); // mode, clock, limit, right, wrong, cards, targets
    QTest::addColumn<QString>("typeLine");
    QTest::addColumn<QStringList>("lines");

    // Across the rows, Zeitlimit 0 gives "nein, mit Uhr", 2 gives "nein, ohne Uhr" and 1 gives
    // "ja, " followed by the formatted seconds; without a limit the seconds value is ignored.
    QTest::newRow("assignment, free, with clock")
        << 0 << 0 << QList<int>{0, 0, 180, 0, 0, 1, 1} << u"Freie Text-Bild-/Bild-Text-Zuordnung"_s
        << QStringList{u"Abfragemodus:\tfreie Zuordnung in beliebiger Reihenfolge"_s,
                       u"Zeitlimit:\tnein, mit Uhr"_s,
                       u"Verhalten bei richtiger Zuordnung:\tBeschriftung einblenden"_s,
                       u"Verhalten bei Fehlversuch:\tbeliebig viele Zuordnungsversuche erlaubt"_s,
                       u"Zuordnungstexte:\tzufällig gemischt"_s,
                       u"Zuordnungsziele (Positionen):\tzufällig gemischt nummeriert"_s};
    QTest::newRow("crossword without feedback")
        << 6 << 0 << QList<int>{2, 2, 180, 2, 2, 0, 0} << u"Kreuzworträtsel"_s
        << QStringList{u"Abfragemodus:\tEinzelabfrage Positionen"_s,
                       u"Zeitlimit:\tnein, ohne Uhr"_s,
                       u"Verhalten bei richtiger Zuordnung:\tkeine Richtig-Rückmeldung"_s,
                       u"Verhalten bei Fehlversuch:\tkeine Falsch-Rückmeldung, keine erneute "
                       u"Zuordnung an dieser Position"_s,
                       u"Zuordnungstexte:\talphabetisch geordnet"_s,
                       u"Zuordnungsziele (Positionen):\tgeordnet nummeriert"_s};
    // 3661 s formats as 1 h 1 min 1 s; this type lists only mode and clock even though the
    // assignment options are set.
    QTest::newRow("cloze by typing has no assignment lines")
        << 1 << 2 << QList<int>{3, 1, 3661, 1, 1, 0, 0} << u"C-Test"_s
        << QStringList{u"Abfragemodus:\tTexteingabe"_s, u"Zeitlimit:\tja, 1 Std. 1 Min. 1 Sek."_s};
    QTest::newRow("cluster has mode and clock only")
        << 4 << 0 << QList<int>{1, 0, 180, 0, 0, 1, 2} << u"Cluster-Übung"_s
        << QStringList{u"Abfragemodus:\tEinzelabfrage Texte/Bilder"_s,
                       u"Zeitlimit:\tnein, mit Uhr"_s};
    // Here Zuordnungstexte 0 reads "alphabetisch geordnet", while for multiple choice the same 0
    // reads "wie vorgegeben geordnet".
    QTest::newRow("single questions")
        << 2 << 0 << QList<int>{0, 1, 45, 0, 0, 0, 0} << u"Einzelfragen"_s
        << QStringList{u"Abfragemodus:\tsolange wiederholen, bis jede Frage richtig "
                       u"beantwortet wurde"_s,
                       u"Zeitlimit:\tja, 45 Sek."_s,
                       u"Antwortmöglichkeiten:\talphabetisch geordnet"_s,
                       u"Reihenfolge der Fragen:\twie vorgegeben geordnet"_s};
    QTest::newRow("multiple choice")
        << 3 << 0 << QList<int>{0, 2, 180, 0, 1, 0, 1} << u"Multiple-Choice-Fragen"_s
        << QStringList{u"Abfragemodus:\tjede Frage nur einmal stellen"_s,
                       u"Zeitlimit:\tnein, ohne Uhr"_s,
                       u"Antwortmöglichkeiten:\twie vorgegeben geordnet"_s,
                       u"Reihenfolge der Fragen:\tzufällig gemischt"_s};
    // ZuordnungFalsch 2 prefixes the mode text with "keine Falsch-Rückmeldung, "; the row above,
    // with 1, has no prefix.
    QTest::newRow("multiple choice shuffled, no feedback")
        << 3 << 0 << QList<int>{0, 0, 180, 0, 2, 1, 0} << u"Multiple-Choice-Fragen"_s
        << QStringList{u"Abfragemodus:\tkeine Falsch-Rückmeldung, jede Frage nur einmal "
                       u"stellen"_s,
                       u"Zeitlimit:\tnein, mit Uhr"_s,
                       u"Antwortmöglichkeiten:\tzufällig gemischt"_s,
                       u"Reihenfolge der Fragen:\twie vorgegeben geordnet"_s};
    // Cross-assignment lists no options at all, even with a time limit set, so the limits line
    // directly follows the scope line.
    QTest::newRow("cross-assignment has no option lines")
        << 5 << 0 << QList<int>{0, 1, 180, 0, 0, 1, 2} << u"Über-Kreuz-Zuordnung"_s
        << QStringList{};
}

void TestProtocol::optionLinesByDocumentType()
{
    QFETCH(int, dokTyp);
    QFETCH(int, dokUnterTyp);
    QFETCH(QList<int>, options);
    QFETCH(QString, typeLine);
    QFETCH(QStringList, lines);

    ExerciseRun run = scriptedRun(RunKind::Individual);
    run.options.AbfrageModus = options[0];
    run.options.Zeitlimit = options[1];
    run.options.ZeitLimitSekunden = options[2];
    run.options.ZuordnungRichtig = options[3];
    run.options.ZuordnungFalsch = options[4];
    run.options.Zuordnungstexte = options[5];
    run.options.Zuordnungsziele = options[6];
    const QStringList header = headerLines(run, scriptedInput(dokTyp, dokUnterTyp));
    // The type line comes before the scope line, so it is checked separately from optionLines.
    QCOMPARE(lineStartingWith(header, u"Dokumententyp:"_s), u"Dokumententyp:\t"_s + typeLine);
    QCOMPARE(optionLines(header), lines);
}

void TestProtocol::timeLimitText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // Leading zero units are left out, but once a larger unit appears every smaller one is shown,
    // even at zero: 3600 gives "1 Std. 0 Min. 0 Sek.".
    QTest::newRow("0") << 0 << u"0 Sek."_s;
    QTest::newRow("59") << 59 << u"59 Sek."_s;
    QTest::newRow("60") << 60 << u"1 Min. 0 Sek."_s;
    QTest::newRow("180") << 180 << u"3 Min. 0 Sek."_s;
    QTest::newRow("3600") << 3600 << u"1 Std. 0 Min. 0 Sek."_s;
    QTest::newRow("3661") << 3661 << u"1 Std. 1 Min. 1 Sek."_s;
    QTest::newRow("3599") << 3599 << u"59 Min. 59 Sek."_s;
}

void TestProtocol::timeLimitText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(TimeLimitText(seconds), text);
}

void TestProtocol::limitLines_data()
{
    QTest::addColumn<int>("scale");
    // Only element 0 is overridden; the remaining limits come from the options' default values.
    QTest::addColumn<double>("firstLimit"); // G[1] or P[1]
    QTest::addColumn<QString>("line");

    // Scale 0 lists six grade limits ending at 0.0%; scales 1 and 3 list five.
    QTest::newRow("grades 1 to 6 end at 0 %")
        << 0 << 0.85
        << u"Notengrenzen bzgl. Gesamtleistung:\t85.0% / 70.0% / 55.0% / 40.0% / 25.0% / "
           u"0.0%"_s;
    QTest::newRow("grades 1 to 5") << 1 << 0.875
                                   << u"Notengrenzen bzgl. Gesamtleistung:\t87.5% / 70.0% / "
                                      u"55.0% / 40.0% / 25.0%"_s;
    QTest::newRow("grades 5 to 1") << 3 << 0.85
                                   << u"Notengrenzen bzgl. Gesamtleistung:\t85.0% / 70.0% / "
                                      u"55.0% / 40.0% / 25.0%"_s;
    // For point scales element 0 prints just before the closing 0.0% (0.2 becomes 20.0%), while
    // for grade scales it prints first.
    QTest::newRow("points 0 to 15")
        << 2 << 0.2
        << u"Punktegrenzen bzgl. Gesamtleistung:\t95.0% / 90.0% / 85.0% / 80.0% / 75.0% / "
           u"70.0% / 65.0% / 60.0% / 55.0% / 50.0% / 45.0% / 40.0% / 35.0% / 30.0% / 20.0% / "
           u"0.0%"_s;
    QTest::newRow("points 0 to 12")
        << 4 << 0.25
        << u"Punktegrenzen bzgl. Gesamtleistung:\t80.0% / 75.0% / 70.0% / 65.0% / 60.0% / "
           u"55.0% / 50.0% / 45.0% / 40.0% / 35.0% / 30.0% / 25.0% / 0.0%"_s;
}

void TestProtocol::limitLines()
{
    QFETCH(int, scale);
    QFETCH(double, firstLimit);
    QFETCH(QString, line);

    ExerciseRun run = scriptedRun(RunKind::Individual);
    run.options.BewertSkala = scale;
    // The array the scale does not read gets an outlier (0.99 or 0.01), so the expected line
    // proves which array each scale uses.
    run.options.NoteMinQuote[0] = scale == 2 || scale == 4 ? 0.99 : firstLimit;
    run.options.PunkteMinQuote[0] = scale == 2 || scale == 4 ? firstLimit : 0.01;
    const QStringList lines = headerLines(run, scriptedInput());
    // The limits line is the last before the closing empty line.
    QCOMPARE(lines.size() >= 2 ? lines.at(lines.size() - 2) : QString(), line);
    QCOMPARE(lines.constLast(), QString());
}

// No GUI application is needed for string tests; the .moc include is required because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestProtocol)
#include "tst_protocol.moc"
