// The single-question layout: question lines become the objects shown and asked, and a
// document read from its file can be run as an exercise.
#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "document/documentwriter.h"
#include "editors/layouts.h"
#include "editors/singlequestionlayout.h"
#include "exercise/exercisecontrol.h"
#include "exercise/exercisehost.h"
#include "mainwindow/queryfields.h"
#include "page/pagecomposer.h"
#include "page/viewstate.h"
#include "platform/random.h"
#include "platform/shell.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// One made object, cut down to the three things the tests compare: its type number, its text and
// its question number.
struct Made {
    qint32 typ;
    QString text;
    qint32 frage;
};

// Collects every object whose type is at least fromTyp, in list order. The tests pass 10, so the
// counts below take in the layout's buttons and question objects but not the label added with
// kTypFixeBeschriftung.
QList<Made> Objects(const lw::Document& doc, qint32 fromTyp)
{
    QList<Made> out;
    for (const lw::ObjDataTyp& o : doc.Objektliste)
        if (o.Typ >= fromTyp)
            out.append({o.Typ, o.Text, o.FrageNummer});
    return out;
}

// Builds a new single-question document with the given text as its question lines and all four
// margins at 0.1. It has no objects until SingleQuestionLayout runs on it.
lw::Document QuestionDocument(const QString& lines)
{
    lw::Document doc;
    doc.NewDocument();
    doc.Header.DokTyp = lw::kDokTypEinzelfragen;
    doc.Header.EinrueckRand = {0.1, 0.1, 0.1, 0.1};
    doc.Header.Fragentext = lines;
    return doc;
}

// A three-question file as the editor's OK makes it, written and read back.
lw::Document ReadBack(const QString& lines, const QString& path,
                      lwtest::RecordingMessages& messages)
{
    {
        // The inner block ends this document's life before the file is read, so the returned
        // document comes from the file alone.
        lw::Document doc;
        doc.NewDocument();
        doc.SetBasisbild(QImage(870, 600, QImage::Format_RGB32));
        lw::SingleQuestionEdit edit;
        edit.text = lines;
        // Takes the default margins of the single-question type, so the layout places objects as
        // it would for a new document.
        edit.margins = lw::DefaultMargins(lw::kDokTypEinzelfragen);
        lw::DocumentHost host(lw::RunDocumentLayout);
        // The commit makes the layout's objects from the lines, through a host that runs the
        // document layout.
        lw::CommitSingleQuestionEdit(doc, edit, host);
        // If the write or the read fails, the helper returns a default-constructed Document
        // instead of the read one.
        if (!lw::WriteDocument(doc, path, messages))
            return {};
    }
    lw::Document doc;
    lw::DocumentHost host(lw::RunDocumentLayout);
    if (!lw::ReadDocument(doc, path, false, 0, messages, host))
        return {};
    return doc;
}

// Treats a left frame edge of -1 as an object that the last redraw did not draw.
bool Drawn(const lw::ObjDataTyp& o)
{
    return o.Rahmen.Links != -1.0;
}

// Centre of the object's frame, in frame coordinates. It is the point the tests click with
// QueryFieldClicks.
QPointF CentreOf(const lw::ObjDataTyp& o)
{
    return {(o.Rahmen.Links + o.Rahmen.Rechts) / 2, (o.Rahmen.Oben + o.Rahmen.Unten) / 2};
}

// Index in Objektliste of the first answer object of question frage, or -1 if there is none.
int AnswerOf(const lw::Document& doc, int frage)
{
    for (int i = 0; i < doc.Objektliste.size(); ++i)
        if (doc.Objektliste[i].Typ == lw::kTypFrageAntwort &&
            doc.Objektliste[i].FrageNummer == frage)
            return i;
    return -1;
}

// A shell whose open does nothing and returns false.
class NoShell final : public lw::Shell {
public:
    bool open(const QString&) override { return false; }
};

// Click host that asks for no link password, offers no link folders and does nothing on info
// points, document links or partial redraws.
class ClickHost final : public lw::QueryFieldHost {
public:
    std::optional<QString> askLinkPassword() override { return std::nullopt; }
    void showInfoPoint(const lw::ObjDataTyp&) override {}
    void openDocumentLink(const QString&) override {}
    lw::LinkFolders linkFolders() const override { return {}; }
    void partialRedraw() override {}
};

} // namespace

class TestSingleQuestionLayout : public QObject {
    Q_OBJECT

private slots:
    // Each row gives one line and the question and answer expected from it. Only the first //
    // splits, both sides are trimmed, and a line without // gets "---" as its answer.
    void linesBecomeQuestionsAndAnswers_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::newRow("question // answer") << u"Hauptstadt von Frankreich? // Paris"_s
                                            << u"Hauptstadt von Frankreich?"_s << u"Paris"_s;
        QTest::newRow("no answer given")
            << u"Wie spät ist es?"_s << u"Wie spät ist es?"_s << u"---"_s;
        QTest::newRow("only the first // splits") << u"a // b // c"_s << u"a"_s << u"b // c"_s;
        QTest::newRow("blanks trimmed") << u"  Frage  //Antwort  "_s << u"Frage"_s << u"Antwort"_s;
    }
    void linesBecomeQuestionsAndAnswers()
    {
        QFETCH(QString, line);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        lw::Document doc = QuestionDocument(line);
        // The layout returns how many questions it laid out.
        QCOMPARE(lw::SingleQuestionLayout(doc, true), 1);
        const QList<Made> made = Objects(doc, 10);
        QCOMPARE(made.size(), 9); // five buttons, four objects of the question
        // The five buttons come first and the question's block starts at index 5. Index 6 is the
        // question text, with type 11, and index 8 is the answer, with type 10.
        QCOMPARE(made[6].typ, 11);
        QCOMPARE(made[6].text, question);
        QCOMPARE(made[8].typ, 10);
        QCOMPARE(made[8].text, answer);
        // The answer is the last object in the list, and it starts covered.
        QCOMPARE(doc.Objektliste.last().Zustand, lw::kZustandVerdeckt);
    }

    void blankLinesDoNotCountAndTheLayoutReplacesItsObjects()
    {
        // CRLF text with one line of spaces and one empty line. Only the two lines with text
        // become questions, numbered 1 and 2.
        lw::Document doc = QuestionDocument(u"Eins // 1\r\n   \r\n\r\nZwei // 2\r\n"_s);
        // Added before the layout, which must leave it at the front of the list.
        doc.AddObject(lw::kTypFixeBeschriftung, 1, u"bleibt"_s, 0, 0.5, 0.5, 0.5, 0.5, -1);
        QCOMPARE(lw::SingleQuestionLayout(doc, true), 2);
        // A second run replaces the first run's objects instead of appending to them, so the count
        // stays at five buttons plus four per question.
        QCOMPARE(lw::SingleQuestionLayout(doc, true), 2); // again: nothing doubles
        QCOMPARE(doc.Header.AnzFrageNummern, 2);
        const QList<Made> made = Objects(doc, 10);
        QCOMPARE(made.size(), 5 + 2 * 4);
        // Each question's block of four opens with its counter: indices 5 and 9 when there are two
        // questions.
        QCOMPARE(made[5].text, u"Frage Nr. 1 von 2"_s);
        QCOMPARE(made[9].text, u"Frage Nr. 2 von 2"_s);
        QCOMPARE(made[9].frage, 2);
        // Question 2's answer sits at 9 + 3 = 12, the same place in its block as index 8 in the
        // first block.
        QCOMPARE(made[12].text, u"2"_s);
        QCOMPARE(doc.Objektliste.first().Text, u"bleibt"_s);
        // The navigation buttons in their order along the bottom margin.
        QList<qint32> buttons;
        for (int i = 0; i < 5; ++i)
            buttons.append(made[i].typ);
        QCOMPARE(buttons, (QList<qint32>{14, 12, 13, 15, 16}));
        // Objektliste[1] is the first button, because index 0 holds the kept label. It sits 0.03
        // above the 0.1 bottom margin: 1.0 - 0.1 - 0.03 = 0.87.
        QCOMPARE(doc.Objektliste[1].Ky, 1.0 - 0.1 - 0.03);
        // Objektliste[5] is made[4], the fifth button (type 16). It sits at Kx 0.1 + 0.24 = 0.34.
        QCOMPARE(doc.Objektliste[5].Kx, 0.1 + 0.24);

        // A file with absurdly many lines makes a bounded number of objects.
        doc.Header.Fragentext = u"?\r\n"_s.repeated(lw::kMaxQuestions + 500);
        // The count is capped at kMaxQuestions, so the 500 extra lines make no objects.
        QCOMPARE(lw::SingleQuestionLayout(doc, true), lw::kMaxQuestions);
        QCOMPARE(Objects(doc, 10).size(), 5 + 4 * lw::kMaxQuestions);

        // With no lines, the layout returns 0 and removes everything it made before, buttons
        // included.
        doc.Header.Fragentext.clear();
        QCOMPARE(lw::SingleQuestionLayout(doc, true), 0);
        QCOMPARE(Objects(doc, 10).size(), 0);
    }

    void okMakesTheLayoutsObjects()
    {
        lw::Document doc = QuestionDocument(QString());
        // The document starts as a cloze document with cloze text and a cloze cell. This shows
        // that the commit's switch to single questions drops both.
        doc.Header.DokTyp = lw::kDokTypLueckentext;
        doc.Header.Lueckentext = u"Die <<Sonne>> scheint."_s;
        doc.AddObject(lw::kTypFixeBeschriftung, 1, u"bleibt"_s, 0, 0.5, 0.5, 0.5, 0.5, -1);
        doc.AddObject(lw::kTypZelleAbfrageText, 1, u"geht"_s, 0, 0.5, 0.5, 0.5, 0.5, -1);
        lw::SingleQuestionEdit edit;
        // Three question lines around two blank ones. The first line has two // marks, so its
        // answer keeps the second one, and "Ohne Antwort" has none.
        edit.text = u"Hauptstadt? // Paris // Frankreich\r\n\r\n  \r\nOhne Antwort\r\nZwei // 2"_s;
        edit.textCol = 0x112233;
        edit.fragBtnHtgdCol = 0x445566;
        edit.fragBtnTextCol = 0x778899;
        edit.margins = {0.1, 0.2, 0.05, 0.15};
        lw::DocumentHost host(lw::RunDocumentLayout);
        lw::CommitSingleQuestionEdit(doc, edit, host);

        const lw::HeaderDataTyp& h = doc.Header;
        QCOMPARE(h.DokTyp, lw::kDokTypEinzelfragen);
        QVERIFY(h.Geaendert);
        QVERIFY(h.Lueckentext.isEmpty());
        QCOMPARE(h.Fragentext, edit.text);
        // Three questions, not five lines: the blank and space-only lines take no number.
        QCOMPARE(h.AnzFrageNummern, 3);
        QCOMPARE((QList<lw::Colour>{h.TextCol, h.FragBtnHtgdCol, h.FragBtnTextCol}),
                 (QList<lw::Colour>{0x112233, 0x445566, 0x778899}));
        QCOMPARE(h.EinrueckRand, edit.margins);
        // The author's label stays, the cloze cell goes; blank lines take no number.
        QCOMPARE(doc.Objektliste.first().Text, u"bleibt"_s);
        const QList<Made> made = Objects(doc, 10);
        // 5 buttons + 3 × 4 question objects = 17.
        QCOMPARE(made.size(), 5 + 3 * 4);
        QCOMPARE(made[6].text, u"Hauptstadt?"_s);
        QCOMPARE(made[8].text, u"Paris // Frankreich"_s);
        // made[12] is the answer in question 2's block (9 + 3). "Ohne Antwort" has no //, so the
        // answer shows "---".
        QCOMPARE(made[12].text, u"---"_s);
        QCOMPARE(made[13].text, u"Frage Nr. 3 von 3"_s);
        QCOMPARE(made[16].text, u"2"_s);
        // "Zwei // 2" is the third counted line, so it is question 3 even though its own text says
        // two.
        QCOMPARE(made[16].frage, 3);
        // Places by the margins: the answer beside "Antwort:".
        const double d = (1.0 - 0.2 - 0.15) / 0.64;
        // Horizontally the answer is 0.125 right of the first margin value: 0.1 + 0.125 = 0.225.
        QCOMPARE(doc.Objektliste.last().Kx, 0.1 + 0.125);
        // Vertically the answer sits at 0.2 + 0.435 × 1.0156 ≈ 0.2 + 0.4418 = 0.6418.
        QCOMPARE(doc.Objektliste.last().Ky, 0.2 + 0.435 * d);
    }

    // Lines holding only blanks are not counted. An empty text reads "0 Fragen", and only a count
    // of one takes the singular "Frage".
    void theCounterCountsQuestionLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << QString() << u"0 Fragen"_s;
        QTest::newRow("one") << u"Eins // 1\n   \n"_s << u"1 Frage"_s;
        QTest::newRow("two") << u"Eins // 1\n\nZwei"_s << u"2 Fragen"_s;
    }
    void theCounterCountsQuestionLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(lw::QuestionCountText(lw::CountQuestionLines(text)), shown);
    }

    void readingKeepsTheStoredObjects()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"fragen.lwd"_s);
        lwtest::RecordingMessages messages;
        {
            lw::Document doc = QuestionDocument(u"Erste Frage // A\r\nZweite Frage // B"_s);
            doc.SetBasisbild(QImage(870, 600, QImage::Format_RGB32));
            // The layout runs once before writing, so the file stores the objects together with
            // the lines.
            QCOMPARE(lw::SingleQuestionLayout(doc, true), 2);
            // The author moved the first question and wrote the second answer anew.
            for (lw::ObjDataTyp& o : doc.Objektliste) {
                if (o.Typ == lw::kTypFrageText && o.FrageNummer == 1)
                    o.Kx = o.Sx = 0.4;
                if (o.Typ == lw::kTypFrageAntwort && o.FrageNummer == 2)
                    o.Text = u"Berlin"_s;
            }
            QVERIFY(lw::WriteDocument(doc, path, messages));
        }
        lw::Document doc;
        lw::DocumentHost host(lw::RunDocumentLayout);
        QVERIFY(lw::ReadDocument(doc, path, false, 0, messages, host));
        QCOMPARE(doc.Header.AnzFrageNummern, 2);
        // Index 6 is question 1's text, after five buttons and its counter at 5, and it is still
        // at the moved 0.4.
        QCOMPARE(doc.Objektliste[6].Kx, 0.4);
        QCOMPARE(doc.Objektliste[AnswerOf(doc, 2)].Text, u"Berlin"_s);
        // Reading added no objects: still five buttons plus four per question.
        QCOMPARE(Objects(doc, 10).size(), 5 + 2 * 4);
        // The stored answer is still covered after the read.
        QCOMPARE(doc.Objektliste[AnswerOf(doc, 1)].Zustand, lw::kZustandVerdeckt);

        lw::ExerciseRun run;
        lw::ExerciseHost exerciseHost;
        // The fixed seed makes the pick repeat from run to run. The test accepts either question
        // as the first one asked.
        lw::SeededRandom random(1);
        lwtest::FakeClock clock;
        lw::ExerciseControl control(doc, run, exerciseHost, messages, random, clock);
        QVERIFY(control.StartExercise(false, 0, lw::RunKind::Individual));
        QCOMPARE(run.askedCount, 2);
        QVERIFY(run.currentQuestion == 1 || run.currentQuestion == 2);
    }

    void questionLinesWithoutStoredObjectsReadWithNone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"fragen.lwd"_s);
        lwtest::RecordingMessages messages;
        {
            lw::Document doc = QuestionDocument(u"Erste Frage // A"_s);
            // The question count is set by hand, but no layout runs. The file therefore holds
            // lines and no objects.
            doc.Header.AnzFrageNummern = 1;
            doc.SetBasisbild(QImage(870, 600, QImage::Format_RGB32));
            QVERIFY(lw::WriteDocument(doc, path, messages));
        }
        lw::Document doc;
        lw::DocumentHost host(lw::RunDocumentLayout);
        QVERIFY(lw::ReadDocument(doc, path, false, 0, messages, host));
        // Reading does not lay the stored lines out into objects.
        QVERIFY(doc.Objektliste.isEmpty());
        QCOMPARE(doc.Header.Fragentext, u"Erste Frage // A"_s);

        lw::ExerciseRun run;
        lw::ExerciseHost exerciseHost;
        lw::SeededRandom random(1);
        lwtest::FakeClock clock;
        lw::ExerciseControl control(doc, run, exerciseHost, messages, random, clock);
        // With no objects the exercise refuses to start and reports it through the messages.
        QVERIFY(!control.StartExercise(false, 0, lw::RunKind::Individual));
        QCOMPARE(messages.texts().last(), u"Dieses Dokument enthält keine Abfrageobjekte."_s);
    }

    // Steps through a three-question file: each page draws, uncovers and answers a
    // click for its own question only, and the exercise numbers each answer within its
    // question.
    void onlyTheCurrentQuestionIsShownClickedAndNumbered()
    {
        QTemporaryDir dir;
        lwtest::RecordingMessages messages;
        lw::Document doc = ReadBack(u"Eins? // A\r\nZwei? // B\r\nDrei? // C"_s,
                                    dir.filePath(u"drei.lwd"_s), messages);
        QCOMPARE(doc.Header.AnzFrageNummern, 3);
        lw::ViewState view;
        // The view starts on question 1. Each ">" click in the loop moves it one question on.
        view.currentQuestion = 1;
        lw::PageComposer composer(lw::RunDocumentLayout);
        NoShell shell;
        ClickHost clickHost;
        lw::SeededRandom random(3);
        // The click handler gets the do-nothing shell and host, so a click changes only the
        // document and the view.
        lw::QueryFieldClicks clicks(messages, shell, random, clickHost);
        const QSize area(1000, 700);

        for (int frage = 1; frage <= 3; ++frage) {
            composer.Redraw(doc, view, area);
            for (const lw::ObjDataTyp& o : std::as_const(doc.Objektliste)) {
                // Objects numbered below 1 are drawn on every page. All the others are drawn only
                // on their own question's page.
                const bool own = o.FrageNummer == frage || o.FrageNummer < 1;
                QVERIFY2(Drawn(o) == own, qPrintable(o.Text));
            }
            // A click on the answer's place uncovers this question's answer alone.
            const int answer = AnswerOf(doc, frage);
            // Clicking the centre of this question's covered answer toggles it uncovered.
            QCOMPARE(clicks.Click(doc, view, CentreOf(doc.Objektliste[answer])),
                     lw::ClickEffect::Toggled);
            // Answers of earlier pages are still uncovered, because line-by-line state is restored
            // below; answers of later pages are still covered.
            for (int other = 1; other <= 3; ++other)
                QCOMPARE(doc.Objektliste[AnswerOf(doc, other)].Zustand,
                         other <= frage ? lw::kZustandAufgedeckt : lw::kZustandVerdeckt);
            // "Lösung" uncovers everything, and still this question alone is drawn.
            lw::UncoverAll(doc);
            // Even with every answer uncovered, the redraw draws only the current question's
            // answer.
            composer.Redraw(doc, view, area);
            for (int other = 1; other <= 3; ++other)
                QCOMPARE(Drawn(doc.Objektliste[AnswerOf(doc, other)]), other == frage);
            // CoverAll undoes the "Lösung". The clicked answers, up to this question, are then
            // uncovered again so the next page's check sees the same state as after the clicks.
            lw::CoverAll(doc);
            for (int other = 1; other < frage + 1; ++other)
                doc.Objektliste[AnswerOf(doc, other)].Zustand = lw::kZustandAufgedeckt;
            // ">" to the next question.
            for (const lw::ObjDataTyp& o : std::as_const(doc.Objektliste))
                if (o.Typ == lw::kTypFrageVor && frage < 3)
                    QCOMPARE(clicks.Click(doc, view, CentreOf(o)), lw::ClickEffect::QuestionStep);
        }
        // Two ">" clicks took the view from question 1 to 3. On the third page the frage < 3 test
        // skips the click.
        QCOMPARE(view.currentQuestion, 3);

        lw::ExerciseRun run;
        lw::ExerciseHost exerciseHost;
        lwtest::FakeClock clock;
        // Reuses the seeded random that the clicks already drew from.
        lw::ExerciseControl control(doc, run, exerciseHost, messages, random, clock);
        QVERIFY(control.StartExercise(false, 0, lw::RunKind::Individual));
        for (int frage = 1; frage <= 3; ++frage) {
            const lw::ObjDataTyp& answer = doc.Objektliste[AnswerOf(doc, frage)];
            // Starting the exercise sets every answer to Open, whatever it showed before, and
            // numbers each one 1 as the first answer of its question.
            QCOMPARE(answer.Zustand, lw::ExerciseState::Open);
            QCOMPARE(answer.Nummer, 1);
        }
        // During a run the composer draws only the answer of the run's current question.
        view.exerciseRuns = true;
        view.currentQuestion = run.currentQuestion;
        composer.Redraw(doc, view, area);
        for (int frage = 1; frage <= 3; ++frage)
            QCOMPARE(Drawn(doc.Objektliste[AnswerOf(doc, frage)]), frage == run.currentQuestion);
    }
};

QTEST_MAIN(TestSingleQuestionLayout)
#include "tst_singlequestionlayout.moc"
