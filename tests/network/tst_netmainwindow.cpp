// The network exercise in the real main window: a pupil joins through the start dialog,
// answers by dragging cards, and the answers arrive in the teacher's table; a repetition
// joins again (or is refused once the teacher closed the admission); closing the program
// mid-run reports the abort. The control display prints its table, and the
// communication settings choose their folder through the folder dialog.
#include "netfixture.h"

#include "../exercise/exercisewindow.h"
#include "common/modalscript.h"
#include "common/ui/tbitbtn2.h"
#include "mainwindow/programsettings.h"
#include "network/netfolder.h"
#include "network/participanttable.h"
#include "network/netztexts.h"
#include "network/networkinitiator.h"
#include "network/ui/networkcontroller.h"
#include "network/ui/tkommverzform.h"
#include "network/ui/tmasterprotform.h"
#include "network/ui/tnetzuebungtnstartform.h"
#include "support/runprogram.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// The teacher's side in this process.
struct Teacher : netfixture::OfferedExercise {
    Teacher()
        : OfferedExercise(u"KLASSE_7"_s)
    {}
    bool offer() { return OfferedExercise::offer({u"Dach"_s, u"Tür"_s, u"Fenster"_s}); }
    // Reads the message files waiting, as the initiator's timer does.
    void poll() { initiator.MasterNetzKomTimerTimer(); }
    const lw::ParticipantTable& table() const { return initiator.table(); }
};

// A pupil's main window pointed at the teacher's folder and channel.
struct Pupil : lwtest::ExerciseWindow {
    explicit Pupil(const Teacher& teacher)
    {
        lw::ProgramSettings& s = form->state().settings();
        s.NetzKomOrdner = teacher.settings.folder;
        s.NetzKomKanal = teacher.settings.channel;
        s.NetzKomVerfahren = 0;
        s.Sound = false;
        form->state().document().Header.Geaendert = false;
        useFakeClock();
    }
    lw::NetworkController& network() { return *form->network(); }

    // Joins through the start dialog under this name, once the dialog saw the offer.
    bool join(const QString& name)
    {
        lwtest::ModalScript<lw::TNetzUebungTnStartForm> dialog(
            {[name](lw::TNetzUebungTnStartForm& d) {
                if (!QTest::qWaitFor([&d] { return d.joinButton()->isEnabled(); }, 3000)) {
                    d.reject();
                    return;
                }
                d.nameEdit()->setText(name);
                d.joinButton()->click();
            }});
        const bool joined = network().Netzwerkuebung1Click();
        return joined && dialog.played == 1 && run().running()
               && run().kind == lw::RunKind::NetworkParticipant;
    }
    // Drags the card with this text onto the position labelled target.
    void answer(const QString& card, const QString& target)
    {
        form->Redraw();
        dragCard(cardWithText(card), targetWithText(target));
    }
};

// The teacher's exercise with one pupil who joined and placed "Dach" right; the teacher
// has read what came.
struct OneRightAnswer {
    explicit OneRightAnswer(const QString& name)
    {
        joined = teacher.offer() && pupil.join(name);
        if (!joined)
            return;
        pupil.answer(u"Dach"_s, u"Dach"_s);
        teacher.poll();
    }
    Teacher teacher;
    Pupil pupil{teacher};
    bool joined = false;
};

// The row of the participant with this name, 0 when there is none.
int RowOf(const lw::ParticipantTable& table, const QString& name)
{
    for (int row = 1; row <= table.participantCount(); ++row)
        if (table.cell(row, 2) == name)
            return row;
    return 0;
}

} // namespace

class TstNetMainWindow : public QObject {
    Q_OBJECT

private slots:
    void answersArriveInTheTeachersTable()
    {
        Teacher teacher;
        QVERIFY(teacher.offer());
        Pupil pupil(teacher);
        QVERIFY(pupil.join(u"Ana"_s));
        // The offered document replaced the pupil's own.
        QCOMPARE(pupil.form->state().document().Objektliste.size(), 3);
        teacher.poll();
        QCOMPARE(teacher.table().participantCount(), 1);
        const int row = RowOf(teacher.table(), u"Ana"_s);
        QCOMPARE(row, 1);

        pupil.answer(u"Dach"_s, u"Dach"_s);      // right
        pupil.answer(u"Tür"_s, u"Fenster"_s);    // wrong
        QCOMPARE(pupil.run().rightCount, 1);
        QVERIFY(pupil.run().wrongCount >= 1);
        teacher.poll();
        QCOMPARE(teacher.table().cell(row, 13), u"ok"_s); // "Dach" is the first position
        QCOMPARE(teacher.table().cell(row, 7), QString::number(pupil.run().rightCount));
        QCOMPARE(teacher.table().cell(row, 8), QString::number(pupil.run().wrongCount));
        QVERIFY(teacher.messages.entries.isEmpty());
        QVERIFY(pupil.messages.errors().isEmpty());
    }

    void aRepetitionJoinsAgain_data()
    {
        QTest::addColumn<bool>("admitting");
        QTest::newRow("admission open") << true;
        QTest::newRow("admission closed") << false;
    }

    void aRepetitionJoinsAgain()
    {
        QFETCH(bool, admitting);
        Teacher teacher;
        QVERIFY(teacher.offer());
        Pupil pupil(teacher);
        pupil.form->state().settings().UebErgebAnzeigen = true;
        QVERIFY(pupil.join(u"Ben"_s));
        teacher.poll();
        QVERIFY(teacher.initiator.SetAdmission(admitting));

        // The result window comes when the last card is placed; the pupil repeats.
        lwtest::WhenModal<lw::TUebFertigForm> result(
            [](lw::TUebFertigForm& window) { window.repeatButton()->click(); });
        for (const QString& text : {u"Dach"_s, u"Tür"_s, u"Fenster"_s})
            pupil.answer(text, text);
        QVERIFY(QTest::qWaitFor([&result] { return result.seen == 1; }, 5000));
        teacher.poll();

        const lw::ParticipantTable& table = teacher.table();
        QCOMPARE(table.cell(1, 3), u"fertig"_s);
        if (admitting) {
            // The same pupil twice: a second row, and the run goes on.
            QCOMPARE(table.participantCount(), 2);
            QCOMPARE(table.cell(2, 2), u"Ben"_s);
            QVERIFY(pupil.run().running());
            QCOMPARE(pupil.run().kind, lw::RunKind::NetworkParticipant);
            QVERIFY(pupil.network().participationRunning());
        } else {
            QCOMPARE(table.participantCount(), 1);
            QVERIFY(!pupil.run().running());
            QVERIFY(!pupil.network().participationRunning());
            QVERIFY2(pupil.messages.texts().contains(lw::netz::kRejoinRefused),
                     qPrintable(pupil.messages.texts().join(u'|')));
        }
    }

    void closingMidRunReportsTheAbort()
    {
        OneRightAnswer ex(u"Cem"_s);
        QVERIFY(ex.joined);
        Teacher& teacher = ex.teacher;
        Pupil& pupil = ex.pupil;
        QCOMPARE(teacher.table().cell(1, 13), u"ok"_s);

        // The pupil confirms ending the running exercise.
        pupil.messages.answers = {lw::Messages::Answer::Yes};
        QVERIFY(pupil.form->close());
        QVERIFY(!pupil.messages.texts().isEmpty());
        teacher.poll();
        QCOMPARE(teacher.table().cell(1, 3), u"abgebr."_s);
        QVERIFY(!pupil.network().participationRunning());
    }

    void theControlDisplayPrintsItsTable()
    {
        OneRightAnswer ex(u"Dora"_s);
        QVERIFY(ex.joined);
        Teacher& teacher = ex.teacher;

        lw::TMasterProtForm display(teacher.initiator, teacher.messages);
        display.show();
        const QString pdf = teacher.dir.filePath(u"tabelle.pdf"_s);
        lwtest::ModalScript<QPrintDialog> print({[&pdf](QPrintDialog& dialog) {
            dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog.printer()->setOutputFileName(pdf);
            // done() keeps the printer as set here; accept() would take the dialog's
            // own (empty) choices over.
            dialog.done(QDialog::Accepted);
        }});
        display.findChild<lw::TBitBtn2*>(u"DruckenBtn"_s)->click();
        QCOMPARE(print.played, 1);
        QVERIFY(QFileInfo(pdf).size() > 0);
        const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (package poppler-utils) is not installed");
        const lwtest::Run text = lwtest::runProgram(pdftotext, {pdf, u"-"_s}, 60000);
        QCOMPARE(text.exitCode, 0);
        for (const char* word : {"Name", "Status", "Dora", "Pos. 1", "ok"})
            QVERIFY2(text.out.contains(word), qPrintable(QString::fromUtf8(text.out)));
    }

    void theSettingsChooseTheirFolder()
    {
        QTemporaryDir chosen;
        QVERIFY(QDir().mkpath(chosen.filePath(u"kom"_s)));
        const QString folder = chosen.filePath(u"kom"_s);
        lwtest::RecordingMessages messages;
        lw::TKommVerzForm dialog(messages);
        lwtest::ModalScript<QFileDialog> browse(
            {[&folder](QFileDialog& d) { lwtest::ChooseFile(d, folder); }});
        dialog.show();
        dialog.findChild<lw::TBitBtn2*>(u"DurchsuchenBtn"_s)->click();
        QCOMPARE(browse.played, 1);
        QCOMPARE(QDir::fromNativeSeparators(dialog.folderEdit()->text()).chopped(
                     dialog.folderEdit()->text().endsWith(u'/') ? 1 : 0),
                 folder);
        QVERIFY(messages.entries.isEmpty());
    }
};

QTEST_MAIN(TstNetMainWindow)
#include "tst_netmainwindow.moc"
