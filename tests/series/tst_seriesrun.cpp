// Running an exercise series without a window: parts started one after the other with
// the series' options, the weighted overall result and grade, the part messages, the
// overall protocol (also as a word processor reads it), packages with the confirmation
// and the name dialog, and the ways a series ends early.
#include "document/documenthost.h"
#include "document/fileerrors.h"
#include "exercise/answercheck.h"
#include "exercise/answerview.h"
#include "exercise/exercisecontrol.h"
#include "exercise/exercisehost.h"
#include "exercise/keyfigures.h"
#include "exercise/protocol.h"
#include "exercise/protocolrender.h"
#include "exercise/runresult.h"
#include "platform/random.h"
#include "series/seriesfolder.h"
#include "series/seriesrun.h"
#include "seriesfixtures.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"
#include "support/recordingsound.h"
#include "support/tempfiles.h"
#include "support/wordprocessor.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using Answer = lw::Messages::Answer;

namespace {

// Second line of the message that ends every part but the last; the last part's message is
// compared without it, while the first line carries the part's number and the part count.
const QString kNaechste = u"\r\nMit Klick auf OK startet die nächste Teilübung."_s;

// The main window of a series: the exercise run, its checking, and the series wired to
// them as the window wires them, with everything shown recorded.
struct SeriesWindow final : lw::ExerciseHost, lw::AnswerView, lw::SeriesHost {
    // doc and run are the one document and exercise run that every part reuses; loadDocument reads
    // each part into doc in turn, so once a part ends doc already holds the next part's document.
    lw::Document doc;
    lw::ExerciseRun run;
    lwtest::RecordingMessages messages;
    lwtest::RecordingSound sound;
    // A fixed seed makes each test draw the same sequence from random, so runs repeat exactly.
    lw::SeededRandom random{3};
    // The fake clock moves only when a test advances it, as drop and the time-limit cases do.
    lwtest::FakeClock clock{1000};
    lw::DocumentHost documents;
    // control, check and runner hold references to members declared above them; members are built
    // in declaration order, so these three must stay below doc, run, messages, random, clock and
    // state.
    lw::ExerciseControl control{doc, run, *this, messages, random, clock};
    lw::AnswerCheck check{doc, run, *this, control, *this, messages, sound, clock, {{}, false, {}}};
    // Holds the series: tests fill Items, Titel, Information and Modus before starting, and read
    // Gesamtnote and Gesamtprotokoll once it has ended.
    lw::SeriesState state;
    lw::SeriesRunner runner{state, doc, run, control, *this, messages};

    lw::ExerciseOptions options; // what the type's dialog holds
    // Returned by askPupilName, so it becomes the pupil's name whenever the series asks for one.
    QString typedName;
    // askNameBeforeExercise returns this; left false, a folder series asks no name, while a
    // package asks anyway, as packageRun shows.
    bool nameOption = false;
    int namesAsked = 0;
    // One pair (part, count) per showPartNumber call; a series that has stopped sends part 0,
    // which the tests read from the last pair.
    QList<QPair<int, int>> partNumbers;
    // Complete protocol of each finished part, in finishing order, appended by the callback that
    // finishExercise hands to PartFinished.
    QStringList partProtocols;
    QList<lw::SeriesSummary> summaries;
    // Last overall protocol passed to showOverallProtocol; it stays empty when a series stops
    // without a summary.
    QString overall;
    // Counters for the endRun, closeDocument and hideExercisePanel calls.
    int endRuns = 0;
    int closed = 0;
    int hiddenPanels = 0;

    // ExerciseHost
    bool loadSeriesDocument() override { return runner.LoadSeriesDocument(); }
    // Forwarded so that, during a series, a part's options come from its item and the series' mode
    // rather than from the dialog.
    void applySeriesOverrides(qint32 dokTyp, lw::ExerciseOptions& o) override
    {
        runner.ApplyOverrides(dokTyp, o);
    }
    // Hands back the same options for every document type, so a part never lacks dialog options.
    std::optional<lw::ExerciseOptions> dialogOptions(qint32) override { return options; }
    void appendProtocol(const QString& text, bool timeStamp) override
    {
        lw::AppendProtocol(run, lw::ProtocolBuffer::Detail, text, timeStamp);
    }
    // Builds a fixed protocol header from the current document's title, file and type and lets the
    // runner close the part; the callback copies the run's complete protocol at the moment the
    // runner calls it, which is how each part's own figures end up in partProtocols.
    void finishExercise() override
    {
        lw::ProtocolHeaderInput header;
        header.computerName = u"PC-07"_s;
        header.userName = u"lehrer"_s;
        header.documentTitle = doc.Header.Titel;
        header.documentFile = doc.Header.Dateiname;
        header.dokTyp = doc.Header.DokTyp;
        runner.PartFinished(header, [this] { partProtocols.append(lw::CompleteProtocol(run)); });
    }
    // Forwarded so the runner learns when a part's exercise view is left.
    void leaveExerciseView() override { runner.ExerciseLeft(); }

    // both
    bool askNameBeforeExercise() const override { return nameOption; }
    // Counted so tests can tell whether a name was asked at all, and how often in one series.
    QString askPupilName() override
    {
        ++namesAsked;
        return typedName;
    }

    // SeriesHost
    bool loadDocument(const lw::UebungsserieDokTyp& item, const QString& package) override
    {
        // Reads the item's document into doc, from the package's bytes when a package is given; a
        // failure is reported through messages, which unreadablePartStopsTheSeries checks.
        return lw::ReadSeriesDocument(doc, item, package, messages, documents);
    }
    void showPartNumber(int part, int count) override { partNumbers.append({part, count}); }
    void hideExercisePanel() override { ++hiddenPanels; }
    void showOverallProtocol(const QString& markedUp) override { overall = markedUp; }
    void showSummary(const lw::SeriesSummary& summary, const lw::ExerciseOptions&) override
    {
        summaries.append(summary);
    }
    // Counts first, then ends the run through the control, as the main window would.
    void endRun() override
    {
        ++endRuns;
        control.EndRun();
    }
    // Only counted: a folder series leaves this at 0, a package run raises it to 1.
    void closeDocument() override { ++closed; }

    // The pupil lets go of the card of one label over the place of another.
    void drop(const QString& card, const QString& place)
    {
        // Each answer comes two seconds after the last, and the tick lets the run's clock take in
        // that time before the answer is checked.
        clock.advance(2000);
        control.TickClock();
        // Finds the index into run.cards whose object in the document's list carries the card's
        // text, so cards are named by text rather than by position.
        int c = 0;
        while (c < run.cards.size() && doc.Objektliste[run.cards[c].object].Text != card)
            ++c;
        // On failure QVERIFY2 leaves only this helper, but the test is still marked as failed.
        QVERIFY2(c < run.cards.size(), qPrintable(card));
        // The target is the first document object whose text matches place, so a wrong drop is
        // written by naming the wrong label.
        int target = 0;
        while (target < doc.Objektliste.size() && doc.Objektliste[target].Text != place)
            ++target;
        run.currentTarget = target;
        // The answer is judged against run.currentTarget, set just before; the card's own top-left
        // corner serves as the drop point.
        check.EvaluateAnswer(c, run.cards[c].rect.topLeft());
    }
    // Right-hand text of the status panel for the current document type; the mode without feedback
    // shows "?" there.
    QString statusRight() const { return lw::StatusPanelTexts(run, doc.Header.DokTyp).right; }
};

// A folder of documents to compose a series from.
struct Folder {
    // Deleted together with its files when the Folder goes out of scope.
    QTemporaryDir dir;
    QString put(const QString& name, const QByteArray& bytes)
    {
        return lwtest::writeFile(dir.filePath(name), bytes);
    }
    // Reads the folder's documents as series items; tests then change weights, minutes or modes on
    // the returned list before starting.
    QList<lw::UebungsserieDokTyp> items() const { return lw::ReadSeriesFolder(dir.path(), 1, 0); }
};

} // namespace

// Each slot builds its own window and folder, so nothing carries over from one test to the next.
class TestSeriesRun : public QObject {
    Q_OBJECT

private slots:
    // Weights 1 and 3, the first part solved at once, the second with as many failed
    // attempts as right ones: (1 × 100 % + 3 × 50 %) / 4.
    void weightedOverallResult()
    {
        // Two documents of two labels each; every label name serves both as a card and as the
        // place it belongs to.
        Folder folder;
        folder.put(u"a.lwd"_s, lwtest::DocumentBytes(u"Bäume"_s, {u"Eiche"_s, u"Buche"_s}));
        folder.put(u"b.lwd"_s, lwtest::DocumentBytes(u"Blumen"_s, {u"Rose"_s, u"Tulpe"_s}));
        SeriesWindow w;
        w.state.Items = folder.items();
        // Set after reading, so the second part weighs three times as much as the first.
        w.state.Items[1].Gewichtung = 3;
        w.state.Titel = u"Probe"_s;
        // The <tab> in the information turns into a real tab in the overall protocol below.
        w.state.Information = u"Klasse<tab>7b"_s;
        // No name is asked here, and the first part is already loaded when StartSeries returns.
        QVERIFY(w.runner.StartSeries(false));
        QCOMPARE(w.namesAsked, 0);
        QCOMPARE(w.run.kind, lw::RunKind::SeriesPart);
        QCOMPARE(w.doc.Header.Titel, u"Bäume"_s);
        QCOMPARE(w.partNumbers, (QList<QPair<int, int>>{{1, 2}}));

        // Two right drops end the first part; the end message is shown and the second part loaded
        // before drop returns.
        w.drop(u"Eiche"_s, u"Eiche"_s);
        w.drop(u"Buche"_s, u"Buche"_s);
        QCOMPARE(w.messages.texts(), QStringList{u"Teilübung Nr. 1 von 2 ist beendet."_s + kNaechste});
        QCOMPARE(w.doc.Header.Titel, u"Blumen"_s);
        QCOMPARE(w.run.kind, lw::RunKind::SeriesPart);
        QCOMPARE(w.partNumbers.constLast(), (QPair<int, int>{2, 2}));
        QVERIFY(w.summaries.isEmpty());

        // Two wrong drops, then two right ones: 2 failed and 2 right attempts make this part 50 %.
        w.drop(u"Rose"_s, u"Tulpe"_s);
        w.drop(u"Tulpe"_s, u"Rose"_s);
        w.drop(u"Rose"_s, u"Rose"_s);
        w.drop(u"Tulpe"_s, u"Tulpe"_s);
        QCOMPARE(w.messages.texts().constLast(), u"Teilübung Nr. 2 von 2 ist beendet."_s);
        QCOMPARE(w.summaries.size(), 1);
        const lw::SeriesSummary& s = w.summaries.constFirst();
        // (1 × 1.0 + 3 × 0.5) / (1 + 3) = 2.5 / 4 = 0.625, shown as 62.5 % and graded 3.
        QCOMPARE(s.performance, 0.625);
        QCOMPARE(s.performanceText, u"62.5 %"_s);
        QCOMPARE(s.verbal, u"befriedigend"_s);
        QCOMPARE(s.scaleLabel, u"Note:"_s);
        QCOMPARE(s.grade, u"3"_s);
        QCOMPARE(w.state.Gesamtnote, 3);
        // After the last part the run falls back to an individual run with no exercise view, and
        // endRun was called once.
        QVERIFY(!w.runner.running());
        QCOMPARE(w.run.kind, lw::RunKind::Individual);
        QVERIFY(!w.run.exerciseView);
        QCOMPARE(w.endRuns, 1);
        QCOMPARE(w.closed, 0); // only a package's document is closed
        // The last part number sent is 0 once the series has ended.
        QCOMPARE(w.partNumbers.constLast().first, 0);

        // Each part's protocol carries its number and weight.
        QCOMPARE(w.partProtocols.size(), 2);
        QVERIFY(w.partProtocols[0].startsWith(u"<tit>Übungsprotokoll zu Teilübung Nr. 1\r\n"_s));
        QVERIFY(w.partProtocols[0].contains(u"Gesamtleistung:\t100.0 %\r\nBewertung:\tsehr gut\r\n"
                                            u"Note:\t1\r\nGewichtung:\t1\r\n"_s));
        // Only the second part had failed attempts.
        QVERIFY(w.partProtocols[1].contains(u"Fehlversuche:\t2\r\n"_s));
        QVERIFY(w.partProtocols[1].contains(u"Gesamtleistung:\t50.0 %\r\nBewertung:\tausreichend\r\n"
                                            u"Note:\t4\r\nGewichtung:\t3\r\n"_s));
        QVERIFY(w.partProtocols[1].contains(u"Übungsart:\tTeilübung einer Übungsserie\r\n"_s));

        // Heading, title, information, the pupil's name or "(kein Name)", the weighted result,
        // then each part's protocol with a blank line pair between them and one CRLF at the end;
        // the same text is kept in state.Gesamtprotokoll.
        const QString expected = u"<tit>Gesamtprotokoll der Übungsserie\r\n\r\n"
                                 u"<tit>Probe\r\n\r\n"
                                 u"Klasse\t7b\r\n\r\n"
                                 u"Teilnehmername:\t(kein Name)\r\n\r\n\r\n"
                                 u"<tit>Gesamtergebnis\r\n"
                                 u"Gesamtleistung:\t62.5 %\r\n"
                                 u"Bewertung:\tbefriedigend\r\n"
                                 u"Note:\t3\r\n"
                                 u"\r\n\r\n"_s +
                                 w.partProtocols[0] + u"\r\n\r\n"_s + w.partProtocols[1] + u"\r\n"_s;
        QCOMPARE(w.overall, expected);
        QCOMPARE(w.state.Gesamtprotokoll, expected);

        // Skipped last, so every check above still runs where no word processor is installed.
        if (!lwtest::HaveWordProcessor())
            QSKIP("soffice (package libreoffice-writer-nogui) is not installed; scripts/test "
                  "installs it");
        QTemporaryDir dir;
        const QString rtf = dir.filePath(u"gesamt.rtf"_s);
        // Saved as RTF and read back by the word processor as plain text, the protocol must match
        // the text the helper derives from the same markup.
        QVERIFY(lw::SaveProtocolAsRtf(rtf, w.overall));
        QString error;
        const QString read = lwtest::RtfAsPlainText(rtf, dir.path(), &error);
        QVERIFY2(!read.isEmpty(), qPrintable(error));
        QCOMPARE(read, lwtest::ProtocolAsWordProcessorText(w.overall));
    }

    // A part with nothing to ask ends at once with L = 0 and still weighs in.
    void partWithoutQueriesCounts()
    {
        // The first document has no labels, so its part ends inside StartSeries and scores 0 %.
        Folder folder;
        folder.put(u"a.lwd"_s, lwtest::DocumentBytes(u"Leer"_s, {}));
        folder.put(u"b.lwd"_s, lwtest::DocumentBytes(u"Eins"_s, {u"Eiche"_s}));
        SeriesWindow w;
        w.state.Items = folder.items();
        // Already past the first part: its end message is shown and the second document loaded.
        QVERIFY(w.runner.StartSeries(false));
        QCOMPARE(w.messages.texts(), QStringList{u"Teilübung Nr. 1 von 2 ist beendet."_s + kNaechste});
        QCOMPARE(w.doc.Header.Titel, u"Eins"_s);
        QVERIFY(w.partProtocols[0].contains(u"Richtig zugeordnet:\t0\r\nFehlversuche:\t0\r\n"_s));
        QVERIFY(w.partProtocols[0].contains(u"Gesamtleistung:\t0.0 %\r\n"_s));
        w.drop(u"Eiche"_s, u"Eiche"_s);
        QCOMPARE(w.summaries.size(), 1);
        // (1 × 0 + 1 × 1.0) / 2 = 0.5: the empty part still counts with its weight.
        QCOMPARE(w.summaries[0].performanceText, u"50.0 %"_s);
        QCOMPARE(w.summaries[0].grade, u"4"_s);
    }

    // In the mode without feedback the figures hide during each part; the result is
    // reckoned as usual.
    void noFeedbackModeHidesFigures()
    {
        Folder folder;
        folder.put(u"a.lwd"_s, lwtest::DocumentBytes(u"A"_s, {u"Eiche"_s, u"Buche"_s}));
        SeriesWindow w;
        w.state.Items = folder.items();
        // Mode 2 of the series sets both ZuordnungRichtig and ZuordnungFalsch of the part to 2.
        w.state.Modus = 2;
        QVERIFY(w.runner.StartSeries(false));
        QCOMPARE(w.run.options.ZuordnungRichtig, 2);
        QCOMPARE(w.run.options.ZuordnungFalsch, 2);
        // "?" before any answer, and still after a right one.
        QCOMPARE(w.statusRight(), u"?"_s);
        w.drop(u"Eiche"_s, u"Eiche"_s);
        QCOMPARE(w.statusRight(), u"?"_s);
        w.drop(u"Buche"_s, u"Buche"_s);
        QCOMPARE(w.summaries.size(), 1);
        // Two right drops still give 100 %.
        QCOMPARE(w.summaries[0].performanceText, u"100.0 %"_s);
    }

    // Each part runs with its item's query mode and time, whatever the dialog holds.
    void partsTakeTheirItemsOptions()
    {
        Folder folder;
        folder.put(u"a.lwd"_s, lwtest::DocumentBytes(u"A"_s, {u"Eiche"_s}));
        folder.put(u"b.lwd"_s, lwtest::DocumentBytes(u"B"_s, {u"Rose"_s}));
        SeriesWindow w;
        // None of the dialog's values here may reach either part.
        w.options.AbfrageModus = 2;
        w.options.Zeitlimit = 2;
        w.options.Zuordnungsziele = 0;
        w.state.Items = folder.items();
        // Item 0 has 3 minutes and mode 0: the part gets Zeitlimit 1 with 3 × 60 = 180 seconds,
        // the clock shows "03:00", and Zuordnungsziele is 1 although the dialog held 0.
        w.state.Items[0].Minuten = 3;
        w.state.Items[0].AbfrageModus = 0;
        // Item 1 keeps its minutes as read and runs with Zeitlimit 0 and its own mode 1.
        w.state.Items[1].AbfrageModus = 1;
        QVERIFY(w.runner.StartSeries(false));
        QCOMPARE(w.run.options.AbfrageModus, 0);
        QCOMPARE(w.run.options.Zeitlimit, 1);
        QCOMPARE(w.run.options.ZeitLimitSekunden, 180);
        QCOMPARE(w.run.options.Zuordnungsziele, 1);
        QCOMPARE(w.run.clockText, u"03:00"_s);
        w.drop(u"Eiche"_s, u"Eiche"_s);
        QCOMPARE(w.doc.Header.Titel, u"B"_s);
        QCOMPARE(w.run.options.AbfrageModus, 1);
        QCOMPARE(w.run.options.Zeitlimit, 0);
    }

    // A package: read, confirmed, the name asked although the option is off, run, and
    // its document closed at the end.
    void packageRun()
    {
        // The records name paths elsewhere; the documents themselves travel as bytes inside the
        // package.
        const QByteArray a = lwtest::DocumentBytes(u"Bäume"_s, {u"Eiche"_s});
        const QByteArray b = lwtest::DocumentBytes(u"Blumen"_s, {u"Rose"_s});
        QTemporaryDir dir;
        const QString path = lwtest::writeFile(
            dir.filePath(u"serie.lwusp"_s),
            lwtest::PackageBytes("01.01", 1, u"Probe"_s, u"Klasse<tab>7b"_s,
                                 {{u"/anderswo/a.lwd"_s, u"Bäume"_s, u"a.lwd"_s, 2, 0, 0},
                                  {u"/anderswo/b.lwd"_s, u"Blumen"_s, u"b.lwd"_s, 2, 0, 0}},
                                 {a, b}));
        SeriesWindow w;
        w.typedName = u"Anna"_s;
        // Yes answers the start confirmation.
        w.messages.answers = {Answer::Yes};
        QVERIFY(w.runner.RunPackage(path));
        // The confirmation shows the title and the information, with <tab> shown as a space.
        QCOMPARE(w.messages.texts(),
                 QStringList{u"Die Übungs-Serie wird jetzt gestartet. Fortfahren?\r\n\r\n"
                             u"Probe\r\n\r\nKlasse 7b"_s});
        QCOMPARE(w.namesAsked, 1);
        QCOMPARE(w.run.pupilName, u"Anna"_s);
        // The part comes from the package, not from the path its record names.
        QCOMPARE(w.doc.Header.Titel, u"Bäume"_s);
        // The part's file name is the package's path, not the file name its record holds.
        QCOMPARE(w.doc.Header.Dateiname, path);
        QCOMPARE(w.run.options.ZuordnungFalsch, 1);
        w.drop(u"Eiche"_s, u"Eiche"_s);
        QCOMPARE(w.doc.Header.Titel, u"Blumen"_s);
        QCOMPARE(w.namesAsked, 1); // once for the whole series
        w.drop(u"Rose"_s, u"Rose"_s);
        QCOMPARE(w.summaries.size(), 1);
        // Closing the package's document sets a package run apart from a folder series.
        QCOMPARE(w.closed, 1);
        QVERIFY(w.overall.contains(u"Teilnehmername:\tAnna\r\n"_s));
    }

    void packageNotStarted_data()
    {
        // Three ways a package fails to start: a broken leading marker, a package cut short, and
        // No to the confirmation.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QString>("firstMessage");
        const QByteArray good = lwtest::PackageBytes(
            "01.01", 0, u"Probe"_s, QString(), {{u"p"_s, u"t"_s, u"f"_s, 1, 0, 0}},
            {lwtest::DocumentBytes(u"A"_s, {u"Eiche"_s})});
        // Only the marker changes; the rest of the package stays as written.
        QTest::newRow("wrong magic") << QByteArray(good).replace("LWSUP-", "LWSUX-")
                                     << QList<Answer>{Answer::Yes} << u"Ungültiges Dateiformat."_s;
        // The last three bytes are missing.
        QTest::newRow("truncated") << good.left(good.size() - 3) << QList<Answer>{Answer::Yes}
                                   << u"Ungültiges Dateiformat."_s;
        // With no information, the confirmation ends after the title and its blank line.
        QTest::newRow("answered No")
            << good << QList<Answer>{Answer::No}
            << u"Die Übungs-Serie wird jetzt gestartet. Fortfahren?\r\n\r\nProbe\r\n\r\n"_s;
    }
    void packageNotStarted()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<Answer>, answers);
        QFETCH(QString, firstMessage);
        QTemporaryDir dir;
        const QString path = lwtest::writeFile(dir.filePath(u"serie.lwusp"_s), bytes);
        SeriesWindow w;
        w.messages.answers = answers;
        // In each row RunPackage fails with exactly one message, before any name, part number or
        // document.
        QVERIFY(!w.runner.RunPackage(path));
        QCOMPARE(w.messages.texts(), QStringList{firstMessage});
        QVERIFY(!w.runner.running());
        QVERIFY(!w.run.exerciseView);
        QCOMPARE(w.namesAsked, 0);
        QVERIFY(w.partNumbers.isEmpty());
        QVERIFY(w.doc.Header.Titel.isEmpty());
    }

    // Aborting a part ends the whole series, without a summary.
    void abortEndsTheSeries()
    {
        Folder folder;
        // Two cards in the first part, so one drop leaves it running.
        folder.put(u"a.lwd"_s, lwtest::DocumentBytes(u"A"_s, {u"Eiche"_s, u"Buche"_s}));
        folder.put(u"b.lwd"_s, lwtest::DocumentBytes(u"B"_s, {u"Rose"_s}));
        SeriesWindow w;
        w.state.Items = folder.items();
        QVERIFY(w.runner.StartSeries(false));
        w.drop(u"Eiche"_s, u"Eiche"_s);
        // Yes confirms the abort question.
        w.messages.answers = {Answer::Yes};
        QVERIFY(w.control.AbortExercise());
        QVERIFY(!w.runner.running());
        QVERIFY(w.summaries.isEmpty());
        QVERIFY(w.overall.isEmpty());
        // Aborting also sends part number 0, but no summary and no overall protocol.
        QCOMPARE(w.partNumbers.constLast().first, 0);
        QCOMPARE(w.run.kind, lw::RunKind::Individual);
        // An exercise started afterwards is an exercise of its own.
        QVERIFY(w.control.StartExercise(false, 0, lw::RunKind::Individual));
        QCOMPARE(w.doc.Header.Titel, u"A"_s);
    }

    // A part whose document cannot be read does not start, and the series stops.
    void unreadablePartStopsTheSeries()
    {
        const QByteArray a = lwtest::DocumentBytes(u"A"_s, {u"Eiche"_s});
        const QByteArray b = lwtest::DocumentBytes(u"B"_s, {u"Rose"_s});
        QTemporaryDir dir;
        const QString path = lwtest::writeFile(
            dir.filePath(u"serie.lwusp"_s),
            lwtest::PackageBytes("01.01", 0, u"T"_s, QString(),
                                 {{u"a"_s, u"A"_s, u"a.lwd"_s, 1, 0, 0},
                                  {u"b"_s, u"B"_s, u"b.lwd"_s, 1, 0, 0},
                                  {u"c"_s, u"C"_s, u"c.lwd"_s, 1, 0, 0}},
                                 {a, "kaputt", b}));
        SeriesWindow w;
        w.messages.answers = {Answer::Yes};
        QVERIFY(w.runner.RunPackage(path));
        // Drops the start confirmation, so the part-end message comes first.
        w.messages.clear();
        w.drop(u"Eiche"_s, u"Eiche"_s);
        QCOMPARE(w.messages.texts().constFirst(),
                 u"Teilübung Nr. 1 von 3 ist beendet."_s + kNaechste);
        // The error names the package's path, since the part was read from it.
        QCOMPARE(w.messages.errors().constLast(), lw::FileUnreadableMessage(path));
        QVERIFY(!w.runner.running());
        QVERIFY(!w.run.exerciseView);
        QVERIFY(w.summaries.isEmpty());
        QCOMPARE(w.partNumbers.constLast().first, 0);
    }
};

// No widgets are involved, so an application without a GUI suffices.
QTEST_GUILESS_MAIN(TestSeriesRun)
#include "tst_seriesrun.moc"
