// The end of a scripted run: the complete protocol as text, and what a word processor
// reads from the protocol file.
#include "document/document.h"
#include "exercise/answercheck.h"
#include "exercise/answerview.h"
#include "exercise/exercisecontrol.h"
#include "exercise/exercisehost.h"
#include "exercise/protocol.h"
#include "exercise/protocolrender.h"
#include "exercise/runresult.h"
#include "platform/random.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"
#include "support/recordingsound.h"
#include "support/tempfiles.h"
#include "support/wordprocessor.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A window that keeps the protocol in the run, as the main window does.
struct ProtocolHost final : lw::ExerciseHost, lw::AnswerView {
    // A reference to the run held by ScriptedRun, so appended text lands in the run that is
    // checked.
    lw::ExerciseRun& run;
    lw::ExerciseOptions options;
    int finished = 0;
    explicit ProtocolHost(lw::ExerciseRun& r)
        : run(r)
    {}
    // Hands back the preset options for any id, without showing a dialog.
    std::optional<lw::ExerciseOptions> dialogOptions(qint32) override { return options; }
    void appendProtocol(const QString& text, bool timeStamp) override
    {
        // Everything the exercise reports goes to the detail buffer of the run, with or without a
        // time stamp as asked.
        lw::AppendProtocol(run, lw::ProtocolBuffer::Detail, text, timeStamp);
    }
    // Counts how often the exercise declared itself finished; the test expects one.
    void finishExercise() override { ++finished; }
};

// Member order matters: doc and run come before host, and all of them before control and check,
// which take them by reference. The generator is seeded and the clock is fake, so every run of the
// test gives the same protocol.
struct ScriptedRun {
    lw::Document doc;
    lw::ExerciseRun run;
    ProtocolHost host{run};
    lwtest::RecordingMessages messages;
    lwtest::RecordingSound sound;
    lw::SeededRandom random{3};
    lwtest::FakeClock clock{1000};
    lw::ExerciseControl control{doc, run, host, messages, random, clock};
    // host is passed twice, once as ExerciseHost and once as AnswerView.
    lw::AnswerCheck check{doc, run, host, control, host, messages, sound, clock, {{}, false, {}}};
    int haus = -1, baum = -1;

    ScriptedRun()
    {
        doc.Header.Titel = u"Bäume"_s;
        doc.Header.Dateiname = u"/schule/biologie/baeume.lwd"_s;
        // Two labelled objects; their indices are kept to name the card and the target of each
        // drop.
        haus = doc.AddObject(lw::kTypAbfrageBeschriftung, 1, u"Haus"_s, 12, 0.2, 0.2, 0.2, 0.2, -1);
        baum = doc.AddObject(lw::kTypAbfrageBeschriftung, 1, u"Baum"_s, 12, 0.5, 0.5, 0.5, 0.5, -1);
        // These option values show up in the protocol's settings section.
        host.options.ZuordnungRichtig = 1;
        host.options.Zuordnungstexte = 0;
        host.options.Zuordnungsziele = 0;
    }
    // The pupil works until the clock shows `atMs`, then lets go of a card.
    void dropAt(qint64 atMs, int cardObject, int target)
    {
        // Advances by the difference, so the clock then reads startTick + atMs; the drops are
        // given in rising order.
        clock.advance(run.startTick + atMs - clock.tickCount());
        // The run takes the new time into account before the answer is judged.
        control.TickClock();
        int card = 0;
        // Finds the card that shows cardObject; the object has to be among the cards.
        while (run.cards[card].object != cardObject)
            ++card;
        run.currentTarget = target;
        // The drop point is the card's own top-left corner; the target is the one set just before.
        check.EvaluateAnswer(card, run.cards[card].rect.topLeft());
    }
};

} // namespace

class TestRunResult : public QObject {
    Q_OBJECT

private slots:
    void protocolOfAScriptedRun()
    {
        ScriptedRun s;
        QVERIFY(s.control.StartExercise(false, 0, lw::RunKind::Individual));
        // Set after the start, so the protocol's header shows a known moment.
        s.run.startTime = QDateTime(QDate(2026, 3, 5), QTime(8, 4, 9));
        // Haus onto Baum is the single wrong try; 65,400 ms shows as 01:05 and 70,900 ms as 01:10,
        // so the seconds are cut off, not rounded.
        s.dropAt(12'000, s.haus, s.baum);
        s.dropAt(65'400, s.haus, s.haus);
        s.dropAt(70'900, s.baum, s.baum);
        // The exercise finishes on its own once both cards are placed.
        QCOMPARE(s.host.finished, 1);

        lw::RunEndInput input;
        input.dokTyp = 0;
        input.header.computerName = u"PC-07"_s;
        input.header.userName = u"lehrer"_s;
        input.header.documentTitle = s.doc.Header.Titel;
        input.header.documentFile = s.doc.Header.Dateiname;
        // 2 right out of 3 tries is 66.7 %, which lies between the 55 % and 70 % limits, giving
        // grade 3.
        lw::CloseRun(s.run, input);
        QCOMPARE(s.run.endState, lw::EndState::Finished);
        QCOMPARE(s.run.grade, 3);

        const QString expected =
            u"<tit>Übungsprotokoll\r\n"
            u"Datum/Uhrzeit (Beginn):\t"_s +
            lw::ShortDateLongTime(s.run.startTime) +
            u"\r\n"
            u"Teilnehmername:\t(kein Name)\r\n"
            u"Rechnername:\tPC-07\r\n"
            u"Rechnerbenutzer:\tlehrer\r\n"
            u"Übungsart:\tIndividual-Übung\r\n"
            u"\r\n"
            u"<tit>Übungseinstellungen\r\n"
            u"Titel:\tBäume\r\n"
            u"Datei:\tbaeume.lwd\r\n"
            u"Dokumententyp:\tFreie Text-Bild-/Bild-Text-Zuordnung\r\n"
            u"Übungsumfang:\t2 Abfragen (komplette Übung)\r\n"
            u"Abfragemodus:\tfreie Zuordnung in beliebiger Reihenfolge\r\n"
            u"Zeitlimit:\tnein, mit Uhr\r\n"
            u"Verhalten bei richtiger Zuordnung:\tgrünes Häkchen setzen\r\n"
            u"Verhalten bei Fehlversuch:\tbeliebig viele Zuordnungsversuche erlaubt\r\n"
            u"Zuordnungstexte:\talphabetisch geordnet\r\n"
            u"Zuordnungsziele (Positionen):\tgeordnet nummeriert\r\n"
            u"Notengrenzen bzgl. Gesamtleistung:\t85.0% / 70.0% / 55.0% / 40.0% / 25.0% / 0.0%\r\n"
            u"\r\n"
            u"<tit>Statistik-Zusammenfassung\r\n"
            u"Richtig zugeordnet:\t2\r\n"
            u"Fehlversuche:\t1\r\n"
            u"Erfolgsquote:\t66.7 %\r\n"
            u"Offene Positionen:\t0\r\n"
            u"Benötigte Zeit:\t01:10\r\n"
            u"Gesamtleistung:\t66.7 %\r\n"
            u"Bewertung:\tbefriedigend\r\n"
            u"Note:\t3\r\n"
            u"\r\n"
            u"<tit>Detaillierter Ablauf\r\n"
            u"00:00 - Übung wird gestartet\r\n"
            u"00:12 - FALSCH - Text-/Bildkärtchen \"Haus\" wird der Position von \"Baum\" "
            u"zugeordnet\r\n"
            u"01:05 - RICHTIG - Text-/Bildkärtchen \"Haus\" wird der richtigen Position "
            u"zugeordnet\r\n"
            u"01:10 - RICHTIG - Text-/Bildkärtchen \"Baum\" wird der richtigen Position "
            u"zugeordnet\r\n"_s;
        // The settings section shows only the file name of the document, not its folder.
        const QString protocol = lw::CompleteProtocol(s.run);
        QCOMPARE(protocol, expected);

        // Closing twice writes the summary once.
        lw::CloseRun(s.run, input);
        QCOMPARE(lw::CompleteProtocol(s.run), expected);

        if (!lwtest::HaveWordProcessor())
            QSKIP("soffice (package libreoffice-writer-nogui) is not installed; scripts/test "
                  "installs it");
        QTemporaryDir dir;
        const QString rtf = dir.filePath(u"protokoll.rtf"_s);
        // The RTF file is read back by the word processor as plain text and compared with the text
        // the protocol should give there.
        QVERIFY(lw::SaveProtocolAsRtf(rtf, protocol));
        QString error;
        const QString read = lwtest::RtfAsPlainText(rtf, dir.path(), &error);
        QVERIFY2(!read.isEmpty(), qPrintable(error));
        QCOMPARE(read, lwtest::ProtocolAsWordProcessorText(protocol));
    }
};

QTEST_GUILESS_MAIN(TestRunResult)
#include "tst_runresult.moc"
