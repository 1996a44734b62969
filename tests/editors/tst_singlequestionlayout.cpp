// The single-question layout: question lines become the objects shown and asked, and a
// document read from its file can be run as an exercise.
#include "document/document.h"
#include "editors/layouts.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "document/documentwriter.h"
#include "editors/singlequestionlayout.h"
#include "exercise/exercisecontrol.h"
#include "exercise/exercisehost.h"
#include "platform/random.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

struct Made {
    qint32 typ;
    QString text;
    qint32 frage;
};

QList<Made> Objects(const lw::Document& doc, qint32 fromTyp)
{
    QList<Made> out;
    for (const lw::ObjDataTyp& o : doc.Objektliste)
        if (o.Typ >= fromTyp)
            out.append({o.Typ, o.Text, o.FrageNummer});
    return out;
}

lw::Document QuestionDocument(const QString& lines)
{
    lw::Document doc;
    doc.NewDocument();
    doc.Header.DokTyp = lw::kDokTypEinzelfragen;
    doc.Header.EinrueckRand = {0.1, 0.1, 0.1, 0.1};
    doc.Header.Fragentext = lines;
    return doc;
}

} // namespace

class TestSingleQuestionLayout : public QObject {
    Q_OBJECT

private slots:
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
        QCOMPARE(lw::SingleQuestionLayout(doc, true), 1);
        const QList<Made> made = Objects(doc, 10);
        QCOMPARE(made.size(), 9); // five buttons, four objects of the question
        QCOMPARE(made[6].typ, 11);
        QCOMPARE(made[6].text, question);
        QCOMPARE(made[8].typ, 10);
        QCOMPARE(made[8].text, answer);
        QCOMPARE(doc.Objektliste.last().Zustand, lw::kZustandVerdeckt);
    }

    void blankLinesDoNotCountAndTheLayoutReplacesItsObjects()
    {
        lw::Document doc = QuestionDocument(u"Eins // 1\r\n   \r\n\r\nZwei // 2\r\n"_s);
        doc.AddObject(lw::kTypFixeBeschriftung, 1, u"bleibt"_s, 0, 0.5, 0.5, 0.5, 0.5, -1);
        QCOMPARE(lw::SingleQuestionLayout(doc, true), 2);
        QCOMPARE(lw::SingleQuestionLayout(doc, true), 2); // again: nothing doubles
        QCOMPARE(doc.Header.AnzFrageNummern, 2);
        const QList<Made> made = Objects(doc, 10);
        QCOMPARE(made.size(), 5 + 2 * 4);
        QCOMPARE(made[5].text, u"Frage Nr. 1 von 2"_s);
        QCOMPARE(made[9].text, u"Frage Nr. 2 von 2"_s);
        QCOMPARE(made[9].frage, 2);
        QCOMPARE(made[12].text, u"2"_s);
        QCOMPARE(doc.Objektliste.first().Text, u"bleibt"_s);
        // The navigation buttons in their order along the bottom margin.
        QList<qint32> buttons;
        for (int i = 0; i < 5; ++i)
            buttons.append(made[i].typ);
        QCOMPARE(buttons, (QList<qint32>{14, 12, 13, 15, 16}));
        QCOMPARE(doc.Objektliste[1].Ky, 1.0 - 0.1 - 0.03);
        QCOMPARE(doc.Objektliste[5].Kx, 0.1 + 0.24);

        // A file with absurdly many lines makes a bounded number of objects.
        doc.Header.Fragentext = u"?\r\n"_s.repeated(lw::kMaxQuestions + 500);
        QCOMPARE(lw::SingleQuestionLayout(doc, true), lw::kMaxQuestions);
        QCOMPARE(Objects(doc, 10).size(), 5 + 4 * lw::kMaxQuestions);

        doc.Header.Fragentext.clear();
        QCOMPARE(lw::SingleQuestionLayout(doc, true), 0);
        QCOMPARE(Objects(doc, 10).size(), 0);
    }

    void aDocumentReadFromItsFileCanBeRun()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"fragen.lwd"_s);
        lwtest::RecordingMessages messages;
        {
            lw::Document doc = QuestionDocument(u"Erste Frage // A\r\nZweite Frage // B"_s);
            doc.SetBasisbild(QImage(870, 600, QImage::Format_RGB32));
            QVERIFY(lw::WriteDocument(doc, path, messages));
        }
        lw::Document doc;
        lw::DocumentHost host(lw::RunDocumentLayout);
        QVERIFY(lw::ReadDocument(doc, path, false, 0, messages, host));
        QCOMPARE(doc.Header.AnzFrageNummern, 2);

        lw::ExerciseRun run;
        lw::ExerciseHost exerciseHost;
        lw::SeededRandom random(1);
        lwtest::FakeClock clock;
        lw::ExerciseControl control(doc, run, exerciseHost, messages, random, clock);
        QVERIFY(control.StartExercise(false, 0, lw::RunKind::Individual));
        QCOMPARE(run.askedCount, 2);
        QVERIFY(run.currentQuestion == 1 || run.currentQuestion == 2);
    }
};

QTEST_MAIN(TestSingleQuestionLayout)
#include "tst_singlequestionlayout.moc"
