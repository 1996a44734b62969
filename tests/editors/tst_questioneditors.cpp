// The single-question and multiple-choice editors: their controls on their own, and
// both question types in the real main window from the menu to the exercise's result.
#include "../common/modalscript.h"
#include "../exercise/exercisewindow.h"
#include "authoringwindow.h"
#include "document/document.h"
#include "document/picturepassword.h"
#include "editors/multiplechoice.h"
#include "editors/ui/questioncommands.h"
#include "editors/ui/tfrageneditform.h"
#include "editors/ui/tmultiplechoiceeditform.h"
#include "exercise/ui/tuebfertigform.h"
#include "page/answerboxes.h"
#include "platform/ui/cp1252fields.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using Window = lwtest::AuthoringWindow;

// Answers every password prompt with no password, so no password dialog can block the editor
// tests.
class NoPasswords final : public lw::PasswordEntry {
public:
    std::optional<QString> askPassword(const QString&) override { return std::nullopt; }
};

// Returns the indices of objects of type typ. With frage at -2 every question number matches;
// otherwise only objects with that FrageNummer match.
QList<int> Kind(const lw::Document& doc, qint32 typ, int frage = -2)
{
    QList<int> found;
    for (int i = 0; i < doc.Objektliste.size(); ++i)
        if (doc.Objektliste[i].Typ == typ &&
            (frage == -2 || doc.Objektliste[i].FrageNummer == frage))
            found.append(i);
    return found;
}

// An object counts as drawn when its frame's left edge is not the -1.0 marker.
bool Drawn(const lw::ObjDataTyp& o)
{
    return o.Rahmen.Links != -1.0;
}

QStringList Entries(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// A single-colour 30×20 picture, so that pixel(0,0) tells which picture ended up in which slot.
QImage Coloured(QRgb colour)
{
    QImage picture(30, 20, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

// The protocol lines of the run, without their time stamps.
QStringList ProtocolLines(const lw::ExerciseRun& run)
{
    // Strips a leading run of digits, colons and dots followed by " - ", so "10:15:30 - Rom"
    // becomes "Rom". Static, so it is compiled once.
    static const QRegularExpression stamp(u"^[0-9:.]+ - "_s);
    QStringList lines;
    for (QString line : run.protocolDetail.split(u"\r\n"_s))
        lines << line.remove(stamp);
    return lines;
}

// Turns off the sound, the name entry and the dialog before each exercise, but keeps the result
// display on, so the result window appears and the tests can close it.
void ShowWithoutDialogs(Window& w)
{
    w.state().settings().Sound = false;
    w.state().settings().UebNameEingabe = false;
    w.state().settings().UebErgebAnzeigen = true;
    w.form->exercise()->optionMemory().DialogVorJederUebung = false;
}

} // namespace

class TestQuestionEditors : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void singleQuestionsCountAndDiscard()
    {
        lwtest::RecordingMessages messages;
        lw::TFragenEditForm form(messages);
        lw::Document doc;
        doc.Header.DokTyp = lw::kDokTypEinzelfragen;
        form.Load(doc);
        QCOMPARE(form.windowTitle(), u"Einzelfragen bearbeiten"_s);
        // Counts only non-blank lines: "Eins? // A" gives 1 (singular "Frage"). The appended blank
        // and whitespace-only lines add nothing, so "Zwei? // B" makes 2.
        QCOMPARE(form.countLabel()->text(), u"0 Fragen"_s);
        form.memo1()->setPlainText(u"Eins? // A"_s);
        QCOMPARE(form.countLabel()->text(), u"1 Frage"_s);
        form.memo1()->appendPlainText(u"\n   \nZwei? // B"_s);
        QCOMPARE(form.countLabel()->text(), u"2 Fragen"_s);
        form.ClearAll();
        QCOMPARE(form.countLabel()->text(), u"0 Fragen"_s);

        // Any close but OK asks first; No keeps the dialog open, Yes closes it.
        form.show();
        // Answers are used up in order: the first reject gets No and keeps the dialog open, and
        // the second gets Yes and closes it. The same question is asked both times.
        messages.answers = {lw::Messages::Answer::No, lw::Messages::Answer::Yes};
        form.reject();
        QVERIFY(form.isVisible());
        form.reject();
        QVERIFY(!form.isVisible());
        QCOMPARE(messages.texts(),
                 QStringList(2, u"Alle Änderungen werden verworfen. Möchten Sie tatsächlich "
                                "verwerfen?"_s));
    }

    void choiceQuestionsAreManaged()
    {
        lwtest::RecordingMessages messages;
        NoPasswords passwords;
        lw::TMultipleChoiceEditForm form(messages, passwords);
        lw::Document doc;
        doc.Header.DokTyp = lw::kDokTypMultipleChoice;
        form.Load(doc);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // An empty document starts with one question.
        QCOMPARE(Entries(form.frageList()), QStringList{u"Frage 1"_s});
        form.frageMemo()->setPlainText(u"Erste"_s);
        // Leaving the answers puts a sign before a bare answer.
        form.antwortMemo()->setFocus();
        form.antwortMemo()->setPlainText(u"Paris\n- Rom"_s);
        form.frageMemo()->setFocus();
        QTRY_COMPARE(form.antwortMemo()->toPlainText(), u"+ Paris\n- Rom"_s);
        QCOMPARE(form.questions()[0].Antworten, u"+ Paris\r\n- Rom"_s);

        // After the new question and the copy, the order is Erste, Zweite, KOPIE, and the copy is
        // selected.
        form.NeuBtnClick();
        form.frageMemo()->setPlainText(u"Zweite"_s);
        form.KopierenBtnClick();
        QCOMPARE(Entries(form.frageList()),
                 (QStringList{u"Frage 1"_s, u"Frage 2"_s, u"Frage 3"_s}));
        QCOMPARE(form.currentQuestion(), 2);
        QCOMPARE(form.questions()[2].Fragetext, u"KOPIE von Zweite"_s);
        QCOMPARE(form.frageMemo()->toPlainText(), u"KOPIE von Zweite"_s);

        // Moving the copy up gives Erste, KOPIE, Zweite. Moving question 0 down then gives KOPIE,
        // Erste, Zweite, with the selection following Erste to index 1.
        form.NachObenBtnClick();
        QCOMPARE(form.currentQuestion(), 1);
        QCOMPARE(form.questions()[1].Fragetext, u"KOPIE von Zweite"_s);
        form.SelectQuestion(0);
        form.NachUntenBtnClick();
        QCOMPARE(form.questions()[1].Fragetext, u"Erste"_s);
        QCOMPARE(form.frageMemo()->toPlainText(), u"Erste"_s);

        // The first delete is answered No and keeps all three questions. The second deletes
        // question Nr. 2 (Erste, 1-based in the message), leaving Zweite selected at index 1.
        messages.answers = {lw::Messages::Answer::No, lw::Messages::Answer::Yes};
        form.LoeschenBtnClick();
        QCOMPARE(form.questions().size(), 3);
        form.LoeschenBtnClick();
        QCOMPARE(messages.texts().last(), u"Die aktuelle Frage Nr. 2 löschen?"_s);
        QCOMPARE(Entries(form.frageList()), (QStringList{u"Frage 1"_s, u"Frage 2"_s}));
        QCOMPARE(form.currentQuestion(), 1);
        QCOMPARE(form.frageMemo()->toPlainText(), u"Zweite"_s);

        // Deleting everything, and then the only question, leaves one new question.
        messages.answers = {lw::Messages::Answer::Yes, lw::Messages::Answer::Yes};
        // Deleting everything leaves one new question; deleting that only question empties it
        // rather than removing it.
        form.AllesLoeschenBtnClick();
        QCOMPARE(messages.texts().last(), u"Alle Fragen löschen?"_s);
        QCOMPARE(Entries(form.frageList()), QStringList{u"Frage 1"_s});
        form.frageMemo()->setPlainText(u"Einzige"_s);
        form.LoeschenBtnClick();
        QCOMPARE(form.questions().size(), 1);
        QVERIFY(form.questions()[0].Fragetext.isEmpty());
        QVERIFY(form.frageMemo()->toPlainText().isEmpty());
    }

    void pictureAnswersAreManaged()
    {
        lwtest::RecordingMessages messages;
        NoPasswords passwords;
        lw::TMultipleChoiceEditForm form(messages, passwords);
        lw::Document doc;
        form.Load(doc);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Switching to picture answers sets AntwortArt on the current question.
        form.pictureAnswers()->click();
        QCOMPARE(form.questions()[0].AntwortArt, lw::kAntwortArtBild);
        // A new question brings one picture answer, applicable, with the placeholder.
        QCOMPARE(Entries(form.bildAntwList()), QStringList{u"+ Bild 1"_s});
        QCOMPARE(form.questions()[0].BildAntw[0], lw::PictureAnswerPlaceholder());
        form.SetPictureAnswer(Coloured(qRgb(255, 0, 0)));
        // The first answer plus 11 new ones reach the limit of 12, each a different green (20·i),
        // with no message so far.
        for (int i = 1; i < 12; ++i) {
            form.NeuBildAntwBtnClick();
            form.SetPictureAnswer(Coloured(qRgb(0, 20 * i, 0)));
        }
        QVERIFY(messages.texts().isEmpty());
        // A thirteenth answer is refused with a message, and the list stays at 12.
        form.NeuBildAntwBtnClick();
        QCOMPARE(messages.texts(),
                 QStringList{u"Es sind maximal 12 Antwortbilder pro Frage möglich."_s});
        QCOMPARE(form.bildAntwList()->count(), 12);

        // The second answer does not apply, and the keyboard gets there too.
        form.bildAntwList()->setCurrentRow(1);
        form.bildAntwList()->setFocus();
        QTest::keyClick(&form, Qt::Key_I, Qt::AltModifier);
        QTRY_COMPARE(form.questions()[0].BildAntwZutreffend[1], false);
        QCOMPARE(form.bildAntwList()->item(1)->text(), u"- Bild 2"_s);

        // Deleting the first moves the later ones up.
        form.bildAntwList()->setCurrentRow(0);
        messages.answers = {lw::Messages::Answer::Yes};
        // After deleting slot 0, each later slot moves up one. The former slot 1 (green 20, not
        // applicable) is first, green 220 is in slot 10, slot 11 is empty, and the count is 11.
        form.LoeschenBildAntwBtnClick();
        QCOMPARE(messages.texts().last(), u"Die aktuelle Bild-Antwort Nr. 1 löschen?"_s);
        const lw::TMultipleChoiceObj& q = form.questions()[0];
        QCOMPARE(q.BildAntwAnz, 11);
        QCOMPARE(q.BildAntw[0].pixel(0, 0), qRgb(0, 20, 0));
        QCOMPARE(q.BildAntwZutreffend[0], false);
        QCOMPARE(q.BildAntw[10].pixel(0, 0), qRgb(0, 220, 0));
        QVERIFY(q.BildAntw[11].isNull());
        QCOMPARE(Entries(form.bildAntwList()).first(), u"- Bild 1"_s);
        // Moving down carries the non-applicable answer to slot 1, and the selection follows it.
        form.NachUntenBildAntwBtnClick();
        QCOMPARE(form.questions()[0].BildAntwZutreffend[1], false);
        QCOMPARE(form.bildAntwList()->currentRow(), 1);

        // Without a picture answer chosen, the commands say what to do.
        form.bildAntwList()->setCurrentRow(-1);
        form.NachObenBildAntwBtnClick();
        QCOMPARE(messages.texts().last(),
                 u"Bitte zunächst die gewünschte Antwortbild-Nummer in der Liste markieren oder "
                 "mittels \"Neue Antwort\" neu erstellen."_s);
    }

    void singleQuestionsFromTheMenuToTheResult()
    {
        Window w;
        ShowWithoutDialogs(w);
        // Plays when the menu command runs the editor. The blank line between questions is
        // ignored, so the text yields three questions.
        lwtest::ModalScript<lw::TFragenEditForm> editor({[](lw::TFragenEditForm& f) {
            f.memo1()->setPlainText(u"Hauptstadt von Frankreich? // Paris\n\nHauptstadt von "
                                    "Italien? // Rom\nHauptstadt von Spanien? // Madrid"_s);
            QCOMPARE(f.countLabel()->text(), u"3 Fragen"_s);
            f.accept();
        }});
        w.trigger(u"NeuEinzelfragen1"_s);
        QCOMPARE(editor.played, 1);
        QCOMPARE(w.doc().Header.DokTyp, lw::kDokTypEinzelfragen);
        QCOMPARE(Kind(w.doc(), lw::kTypFrageAntwort).size(), 3);
        // Gives the document a plain white base picture before the save-and-open round trip.
        QImage base(870, 609, QImage::Format_RGB32);
        base.fill(Qt::white);
        w.doc().SetBasisbild(base);
        const QString path = w.inst.path(u"fragen.lwd"_s);
        QVERIFY(w.state().SaveAs(path));
        QVERIFY(w.state().OpenDocument(path));
        QCOMPARE(Kind(w.doc(), lw::kTypFrageAntwort).size(), 3);
        // For each current question, only that question's text objects are drawn.
        for (int frage = 1; frage <= 3; ++frage) {
            w.state().view().currentQuestion = frage;
            w.form->Redraw();
            for (int i : Kind(w.doc(), lw::kTypFrageText))
                QCOMPARE(Drawn(w.doc().Objektliste[i]),
                         w.doc().Objektliste[i].FrageNummer == frage);
        }

        // Closes the result window when it appears; seen counts how many times it appeared.
        lwtest::WhenModal<lw::TUebFertigForm> result(
            [](lw::TUebFertigForm& window) { window.reject(); });
        w.trigger(u"UebungStart1"_s);
        lw::ExerciseRun& run = w.form->exercise()->run();
        QVERIFY(run.running());
        auto* panel = w.form->exercise()->panel();
        // Each step clicks the centre of the visible card whose object is the current query's
        // target. The loop stops after three steps or when the run ends.
        for (int step = 0; step < 3 && run.running(); ++step) {
            const int asked = run.queries[run.currentQuery].target;
            int card = -1;
            for (int c = 0; c < run.cards.size(); ++c)
                if (run.cards[c].visible && run.cards[c].object == asked)
                    card = c;
            QVERIFY(card >= 0);
            QTest::mouseClick(panel, Qt::LeftButton, {}, run.cards[card].rect.center());
        }
        QTRY_COMPARE(result.seen, 1);
        // Three correct clicks give a right count of 3.
        QCOMPARE(run.rightCount, 3.0);
        const QStringList lines = ProtocolLines(run);
        QVERIFY(lines.contains(u"RICHTIG - Gewählte Antwort: \"Paris\""_s));
        QVERIFY(lines.contains(u"Hauptstadt von Italien?"_s));
    }

    void choiceQuestionsFromTheMenuToTheResult()
    {
        Window w;
        ShowWithoutDialogs(w);
        lwtest::ModalScript<lw::TMultipleChoiceEditForm> editor(
            {[](lw::TMultipleChoiceEditForm& f) {
                f.frageMemo()->setPlainText(u"Welche Städte liegen in Frankreich?"_s);
                // "Paris" has no sign here; reading back below shows it stored as "+ Paris".
                f.antwortMemo()->setPlainText(u"Paris\n- Rom\n+ Lyon"_s);
                f.NeuBtnClick();
                f.frageMemo()->setPlainText(u"Welche Farbe ist rot?"_s);
                // The second question uses picture answers: red applicable, blue not applicable.
                f.pictureAnswers()->click();
                f.SetPictureAnswer(Coloured(qRgb(255, 0, 0)));
                f.NeuBildAntwBtnClick();
                f.SetPictureAnswer(Coloured(qRgb(0, 0, 255)));
                f.SetPictureAnswerApplicable(false);
                f.accept();
            }});
        w.trigger(u"MultipleChoiceFragen1"_s);
        QCOMPARE(editor.played, 1);
        QCOMPARE(w.doc().Header.DokTyp, lw::kDokTypMultipleChoice);
        QCOMPARE(w.doc().Header.AnzFrageNummern, 2);
        QImage base(870, 609, QImage::Format_RGB32);
        base.fill(Qt::white);
        w.doc().SetBasisbild(base);
        const QString path = w.inst.path(u"auswahl.lwd"_s);
        QVERIFY(w.state().SaveAs(path));
        QVERIFY(w.state().OpenDocument(path));
        // QuestionsOf rebuilds the questions from the document's objects read from the file.
        const QList<lw::TMultipleChoiceObj> read = lw::QuestionsOf(w.doc());
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0].Antworten, u"+ Paris\r\n- Rom\r\n+ Lyon"_s);
        QCOMPARE(read[1].BildAntwZutreffend[1], false);
        // For each current question, only that question's answer boxes are drawn.
        for (int frage = 1; frage <= 2; ++frage) {
            w.state().view().currentQuestion = frage;
            w.form->Redraw();
            for (int i : Kind(w.doc(), lw::kTypMCAntwortBox))
                QCOMPARE(Drawn(w.doc().Objektliste[i]),
                         w.doc().Objektliste[i].FrageNummer == frage);
        }
        // F2 opens the editor again, on the questions read.
        lwtest::ModalScript<lw::TMultipleChoiceEditForm> again({[](lw::TMultipleChoiceEditForm& f) {
            QCOMPARE(f.frageList()->count(), 2);
            QCOMPARE(f.frageMemo()->toPlainText(), u"Welche Städte liegen in Frankreich?"_s);
            f.accept();
        }});
        w.trigger(u"InhalteBearbeiten1"_s);
        QCOMPARE(again.played, 1);

        // Shuffled answers; every applicable box ticked, then "OK".
        w.state().settings().UebOptFragen.Zuordnungstexte = 1;
        lwtest::WhenModal<lw::TUebFertigForm> result(
            [](lw::TUebFertigForm& window) { window.reject(); });
        // Key clicks go to the panel, so the main form must be active first.
        w.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        w.trigger(u"UebungStart1"_s);
        lw::ExerciseRun& run = w.form->exercise()->run();
        QVERIFY(run.running());
        auto* panel = w.form->exercise()->panel();
        // Right moves the frame to the next target. The code treats a box's text as starting with
        // '+' when the answer applies and ending with '-' while unticked, so it ticks exactly
        // those. Return presses Weiter once no box of the current question still reads "+-". The
        // loop is bounded at 40 steps.
        for (int step = 0; step < 40 && run.running(); ++step) {
            QTest::keyClick(panel, Qt::Key_Right);
            const int framed = panel->framedTarget();
            QVERIFY(framed >= 0);
            const lw::ObjDataTyp& o = w.doc().Objektliste[framed];
            if (o.Typ == lw::kTypMCAntwortBox && o.Text.startsWith(u'+') && o.Text.endsWith(u'-'))
                QTest::keyClick(panel, Qt::Key_Space);
            else if (o.Typ == lw::kTypWeiterButton &&
                     std::none_of(w.doc().Objektliste.cbegin(), w.doc().Objektliste.cend(),
                                  [&run](const lw::ObjDataTyp& b) {
                                      return b.Typ == lw::kTypMCAntwortBox &&
                                             b.FrageNummer == run.currentQuestion &&
                                             b.Text == u"+-"_s;
                                  }))
                QTest::keyClick(panel, Qt::Key_Return);
        }
        QTRY_COMPARE(result.seen, 1);
        // One right per question: two applicable texts in the first, one applicable picture in the
        // second.
        QCOMPARE(run.rightCount, 2.0);
        const QStringList lines = ProtocolLines(run);
        // The question line is accepted with or without a trailing space.
        QVERIFY(lines.contains(u"Welche Farbe ist rot? "_s) ||
                lines.contains(u"Welche Farbe ist rot?"_s));
        QVERIFY(lines.contains(u"Häkchen - richtig: 2 - falsch: 0 - fehlend: 0"_s));
        QVERIFY(lines.contains(u"Häkchen - richtig: 1 - falsch: 0 - fehlend: 0"_s));
        // Back in the learning view, the answers stand in Document order again.
        QTRY_VERIFY(!run.exerciseView);
        for (int i : Kind(w.doc(), lw::kTypMCAntwortBox)) {
            const lw::ObjDataTyp& box = w.doc().Objektliste[i];
            QCOMPARE(box.Ky, box.Sy);
            QCOMPARE(box.Text.size(), 1);
        }
    }
};

QTEST_MAIN(TestQuestionEditors)
#include "tst_questioneditors.moc"
