// How the covered query fields get their numbers: by position, alphabetically, shuffled
// or all question marks, multiple-choice answer boxes per question, and which objects
// become targets at all.
#include "document/document.h"
#include "mainwindow/numbering.h"
#include "scriptedrandom.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Builds an object of kind typ whose anchor (Sx, Sy) and text position (Kx, Ky) are the same
// point. frage stays -1 unless a test ties the object to a question number.
lw::ObjDataTyp field(int typ, QPointF pos, const QString& text = {}, int frage = -1)
{
    lw::ObjDataTyp o;
    o.Typ = typ;
    o.Kx = o.Sx = pos.x();
    o.Ky = o.Sy = pos.y();
    o.Text = text;
    o.FrageNummer = frage;
    return o;
}

// Reads Nummer in list order, so an expected list matches Objektliste index by index. Non-targets
// show as -1 and question marks as 0 in the tests below.
QList<int> numbersOf(const lw::Document& doc)
{
    QList<int> numbers;
    for (const lw::ObjDataTyp& o : doc.Objektliste)
        numbers.append(o.Nummer);
    return numbers;
}

// Maps the target list to object indices in target order. Any entry with a Karte other than -1
// turns the whole result empty, so the comparison fails; these tests expect only plain object
// targets.
QList<int> objectsOf(const lw::Zielliste& list)
{
    QList<int> objects;
    for (const lw::ZielEintrag& e : list) {
        objects.append(e.Objekt);
        if (e.Karte != -1)
            return {};
    }
    return objects;
}

} // namespace

class TestNumbering : public QObject {
    Q_OBJECT

private slots:
    void orderedFromTopToBottom_data();
    void orderedFromTopToBottom();
    void alphabeticalIgnoresCase();
    void shuffleSwapsEachPlaceWithAnyPlace();
    void seededShuffleRepeatsAndVaries();
    void questionMarksKeepListOrder();
    void multipleChoiceBoxesAreNumberedPerQuestion_data();
    void multipleChoiceBoxesAreNumberedPerQuestion();
    void singleQuestionAnswersGetNoNumber();
    void listedQuestionsAreUncoveredAndTakeAPlace();
    void numberingKeepsItsMode();
};

void TestNumbering::orderedFromTopToBottom_data()
{
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QList<QPointF>>("positions");
    QTest::addColumn<QList<int>>("numbers");

    // Numbers follow rising Ky. Object 1 (0.1) gets 1, object 2 (0.3) gets 2 and object 0 (0.5)
    // gets 3.
    QTest::newRow("by Ky") << QList<int>{0, 0, 0}
                           << QList<QPointF>{{0.1, 0.5}, {0.9, 0.1}, {0.5, 0.3}}
                           << QList<int>{3, 1, 2};
    // Objects 0 and 1 share Ky 0.2, so Kx decides: object 1 (0.3) gets 1, object 0 (0.7) gets 2,
    // and object 2 at Ky 0.6 gets 3.
    QTest::newRow("equal Ky: smaller Kx first")
        << QList<int>{0, 0, 0} << QList<QPointF>{{0.7, 0.2}, {0.3, 0.2}, {0.1, 0.6}}
        << QList<int>{2, 1, 3};
    // Object 2 at Ky 0.1 comes first. Objects 0 and 1 sit on the same point despite their
    // different kinds, so they keep list order and get 2 and 3.
    QTest::newRow("equal places keep list order")
        << QList<int>{0, 6, 0} << QList<QPointF>{{0.5, 0.4}, {0.5, 0.4}, {0.5, 0.1}}
        << QList<int>{2, 3, 1};
    // Static labels, points, pictures and cluster cards are no targets.
    QTest::newRow("only listed kinds")
        << QList<int>{1, 3, 2, 41, 32, 7, 34, 43, 53, 60}
        << QList<QPointF>{{0, 0.0}, {0, 0.6}, {0, 0.1}, {0, 0.2}, {0, 0.5},
                          {0, 0.3}, {0, 0.4}, {0, 0.7}, {0, 0.9}, {0, 0.8}}
        << QList<int>{-1, 3, -1, -1, 2, -1, 1, -1, 5, 4};
}

void TestNumbering::orderedFromTopToBottom()
{
    QFETCH(QList<int>, kinds);
    QFETCH(QList<QPointF>, positions);
    QFETCH(QList<int>, numbers);
    lw::Document doc;
    for (int i = 0; i < kinds.size(); ++i)
        doc.Objektliste.append(field(kinds[i], positions[i]));
    // No draws are scripted, and the final check shows that ordered numbering never asks for a
    // random number.
    lwtest::ScriptedRandom random;

    const lw::Zielliste list = lw::Renumber(doc, lw::kNummerGeordnet, random);

    QCOMPARE(numbersOf(doc), numbers);
    // The list holds the targets in the order of their numbers.
    QList<int> byNumber(list.size(), -1);
    // Inverts number to object index. For the "by Ky" row, numbers {3, 1, 2} give {1, 2, 0}.
    // Non-targets with -1 are skipped.
    for (int i = 0; i < numbers.size(); ++i) {
        if (numbers[i] >= 1)
            byNumber[numbers[i] - 1] = i;
    }
    QCOMPARE(objectsOf(list), byNumber);
    QVERIFY(random.ranges.isEmpty());
}

void TestNumbering::alphabeticalIgnoresCase()
{
    lw::Document doc;
    // With GeordnetArt set to 1, ordered mode sorts by Text instead of by position.
    doc.Header.Anordnung.GeordnetArt = 1;
    // Placed so that an order by position would differ everywhere.
    const QStringList texts{u"birne"_s, u"Apfel"_s, u"Zitrone"_s, u"apfel"_s, u"Äpfel"_s};
    for (int i = 0; i < texts.size(); ++i)
        doc.Objektliste.append(field(0, {0.1, 0.9 - 0.1 * i}, texts[i]));
    lwtest::ScriptedRandom random;

    // Traced: "Apfel" gets 1, its equal "apfel" gets 2, "Äpfel" gets 3, "birne" 4 and "Zitrone" 5,
    // which read in list order is {4, 1, 5, 2, 3}.
    lw::Renumber(doc, lw::kNummerGeordnet, random);

    // "Apfel" and "apfel" are equal and keep their list order; the umlaut sorts with
    // its letter, not behind "Z".
    QCOMPARE(numbersOf(doc), (QList<int>{4, 1, 5, 2, 3}));
}

void TestNumbering::shuffleSwapsEachPlaceWithAnyPlace()
{
    lw::Document doc;
    for (int i = 0; i < 4; ++i)
        doc.Objektliste.append(field(0, {0.1, 0.1 * (4 - i)}));
    // [0 1 2 3] -> swap 0,2 -> [2 1 0 3] -> swap 1,0 -> [1 2 0 3] -> swap 2,3 -> [1 2 3 0]
    // -> swap 3,3 -> [1 2 3 0]
    lwtest::ScriptedRandom random({2, 0, 3, 3});

    const lw::Zielliste list = lw::Renumber(doc, lw::kNummerZufaellig, random);

    QCOMPARE(objectsOf(list), (QList<int>{1, 2, 3, 0}));
    // Each object's number is its place in the shuffled list plus one. Object 0 is last of four
    // and gets 4; objects 1, 2 and 3 get 1, 2 and 3.
    QCOMPARE(numbersOf(doc), (QList<int>{4, 1, 2, 3}));
    // Every draw spans the whole list.
    QCOMPARE(random.ranges, (QList<int>{4, 4, 4, 4}));
}

void TestNumbering::seededShuffleRepeatsAndVaries()
{
    // Each call builds a fresh eight-object document, so equal seeds start from identical input
    // and any difference comes from the generator alone.
    const auto shuffled = [](quint32 seed) {
        lw::Document doc;
        for (int i = 0; i < 8; ++i)
            doc.Objektliste.append(field(0, {0.1, 0.1 * i}));
        lw::SeededRandom random(seed);
        lw::Renumber(doc, lw::kNummerZufaellig, random);
        return numbersOf(doc);
    };
    const QList<int> first = shuffled(7);
    QCOMPARE(shuffled(7), first);
    // Sorting must give 1 to 8: a shuffle permutes the numbers and never repeats or skips one.
    QList<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    QSet<QList<int>> orders;
    // Twenty seeds must give more than ten distinct orders, which allows some seeds to collide.
    for (quint32 seed = 1; seed <= 20; ++seed)
        orders.insert(shuffled(seed));
    QVERIFY2(orders.size() > 10, "different seeds should give different orders");
}

void TestNumbering::questionMarksKeepListOrder()
{
    lw::Document doc;
    doc.Objektliste.append(field(0, {0.5, 0.9}));
    doc.Objektliste.append(field(6, {0.5, 0.1}));
    doc.Objektliste.append(field(1, {0.5, 0.5}));
    doc.Objektliste.append(field(60, {0.5, 0.3}));
    lwtest::ScriptedRandom random;

    const lw::Zielliste list = lw::Renumber(doc, lw::kNummerFragezeichen, random);

    // Kinds 0, 6 and 60 become targets numbered 0, while kind 1 stays -1. Sorted by position the
    // targets would be 1, 3, 0, but the list keeps document order.
    QCOMPARE(numbersOf(doc), (QList<int>{0, 0, -1, 0}));
    QCOMPARE(objectsOf(list), (QList<int>{0, 1, 3}));
}

void TestNumbering::multipleChoiceBoxesAreNumberedPerQuestion_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("boxNumbers");
    QTest::addColumn<QList<int>>("ranges");

    // Ordered mode counts each question's boxes from 1 again, giving {1, 2, 3} and {1, 2}, and
    // draws nothing.
    QTest::newRow("ordered") << lw::kNummerGeordnet << QList<int>{} << QList<int>{1, 2, 3, 1, 2}
                             << QList<int>{};
    // Question 1: slot 1, then 1 (taken) and 0, then 0 (taken) and 2; question 2:
    // slot 1, then 1 (taken) and 0.
    QTest::newRow("shuffled") << lw::kNummerZufaellig << QList<int>{1, 1, 0, 0, 2, 1, 1, 0}
                              << QList<int>{2, 1, 3, 2, 1} << QList<int>{3, 3, 3, 3, 3, 2, 2, 2};
    // Question-mark mode gives every box 0 and draws nothing.
    QTest::newRow("question marks")
        << lw::kNummerFragezeichen << QList<int>{} << QList<int>{0, 0, 0, 0, 0} << QList<int>{};
}

void TestNumbering::multipleChoiceBoxesAreNumberedPerQuestion()
{
    QFETCH(int, modus);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, boxNumbers);
    QFETCH(QList<int>, ranges);
    lw::Document doc;
    // In a multiple-choice document only answer boxes tied to a question become targets.
    doc.Header.DokTyp = lw::kDokTypMultipleChoice;
    doc.Objektliste.append(field(20, {0.1, 0.1}, u"Frage 1"_s, 1));
    // Boxes lie from bottom to top: answer boxes keep list order, never a position order.
    for (int i = 0; i < 3; ++i)
        doc.Objektliste.append(field(24, {0.2, 0.5 - 0.1 * i}, {}, 1));
    doc.Objektliste.append(field(21, {0.1, 0.1}, u"Frage 2"_s, 2));
    for (int i = 0; i < 2; ++i)
        doc.Objektliste.append(field(24, {0.2, 0.5 - 0.1 * i}, {}, 2));
    // Kind 0 is a target in other documents, yet here it must stay unnumbered at index 7.
    doc.Objektliste.append(field(0, {0.1, 0.9}, u"kein Ziel"_s));
    // In the shuffled row, each draw's range is the box count of the current question: 3 for
    // question 1 and 2 for question 2. A drawn slot that is already taken costs another draw,
    // which is why question 1 uses five draws for three boxes.
    lwtest::ScriptedRandom random(draws);

    const lw::Zielliste list = lw::Renumber(doc, modus, random);

    // Objects 0 and 4 are the questions and 7 is the plain field, so only the five boxes remain,
    // grouped by question in list order.
    QCOMPARE(objectsOf(list), (QList<int>{1, 2, 3, 5, 6}));
    QList<int> numbers;
    for (const lw::ZielEintrag& e : list)
        numbers.append(doc.Objektliste.at(e.Objekt).Nummer);
    QCOMPARE(numbers, boxNumbers);
    QCOMPARE(random.ranges, ranges);
    // Both questions end uncovered with no number, whichever mode ran.
    for (const int q : {0, 4}) {
        QCOMPARE(doc.Objektliste.at(q).Zustand, lw::kZustandAufgedeckt);
        QCOMPARE(doc.Objektliste.at(q).Nummer, -1);
    }
    QCOMPARE(doc.Objektliste.at(7).Nummer, -1);
}

void TestNumbering::singleQuestionAnswersGetNoNumber()
{
    lw::Document doc;
    // In a single-question document, kind 10 answers are the targets and the kind 0 field is left
    // out.
    doc.Header.DokTyp = lw::kDokTypEinzelfragen;
    doc.Objektliste.append(field(0, {0.1, 0.1}));
    doc.Objektliste.append(field(10, {0.1, 0.5}, u"Antwort 1"_s, 1));
    doc.Objektliste.append(field(10, {0.1, 0.3}, u"Antwort 2"_s, 2));
    lwtest::ScriptedRandom random;

    const lw::Zielliste list = lw::Renumber(doc, lw::kNummerGeordnet, random);

    // The answers are ordered by Ky, object 2 at 0.3 before object 1 at 0.5, yet each shows Nummer
    // 0.
    QCOMPARE(objectsOf(list), (QList<int>{2, 1}));
    QCOMPARE(numbersOf(doc), (QList<int>{-1, 0, 0}));
}

void TestNumbering::listedQuestionsAreUncoveredAndTakeAPlace()
{
    lw::Document doc;
    doc.Objektliste.append(field(0, {0.1, 0.3}));
    doc.Objektliste.append(field(20, {0.1, 0.1}, u"Frage"_s, 1));
    doc.Objektliste.append(field(51, {0.1, 0.2}));
    doc.Objektliste.append(field(53, {0.1, 0.0}));
    // Object 3 would come first by Ky 0.0; switching it off removes it from the targets.
    doc.Objektliste[3].Aktiv = false;
    lwtest::ScriptedRandom random;

    const lw::Zielliste list = lw::Renumber(doc, lw::kNummerGeordnet, random);

    // The inactive cross-assignment element is left out; the question counts.
    QCOMPARE(objectsOf(list), (QList<int>{1, 2, 0}));
    // The question takes place 1 in the list but keeps Nummer -1. Object 2 and object 0 therefore
    // get 2 and 3, not 1 and 2.
    QCOMPARE(numbersOf(doc), (QList<int>{3, -1, 2, -1}));
    QCOMPARE(doc.Objektliste.at(1).Zustand, lw::kZustandAufgedeckt);
    // Only the question is uncovered; the ordinary field stays covered.
    QCOMPARE(doc.Objektliste.at(0).Zustand, lw::kZustandVerdeckt);
}

void TestNumbering::numberingKeepsItsMode()
{
    lw::Document doc;
    doc.Objektliste.append(field(0, {0.1, 0.3}));
    doc.Objektliste.append(field(0, {0.1, 0.1}));
    lwtest::ScriptedRandom random;
    // Numbering keeps the random source, a current mode that starts as ordered, and the target
    // list of its last run.
    lw::Numbering numbering(random);
    QCOMPARE(numbering.modus(), lw::kNummerGeordnet);

    // Passing a mode both numbers the document and replaces the stored mode.
    numbering.Renumber(doc, lw::kNummerFragezeichen);
    QCOMPARE(numbersOf(doc), (QList<int>{0, 0}));

    // A document read later is numbered in the mode last chosen.
    lw::Document next;
    next.Objektliste.append(field(6, {0.1, 0.1}));
    // Without a mode argument the stored question-mark mode is used, and zielliste then returns
    // this run's targets.
    numbering.Renumber(next);
    QCOMPARE(numbering.modus(), lw::kNummerFragezeichen);
    QCOMPARE(numbersOf(next), (QList<int>{0}));
    QCOMPARE(objectsOf(numbering.zielliste()), (QList<int>{0}));
}

QTEST_APPLESS_MAIN(TestNumbering)
#include "tst_numbering.moc"
