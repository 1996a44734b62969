// What a click in the learning view does: query fields open and close, covering and
// uncovering all, which objects a click can hit, guarded info points and links, links
// to documents and files, and the question buttons.
#include "document/document.h"
#include "mainwindow/queryfields.h"
#include "mainwindow/queryfieldtexts.h"
#include "page/viewstate.h"
#include "recordingshell.h"
#include "scriptedrandom.h"
#include "support/recordingmessages.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// An object whose last drawn box is the given rectangle of the page (fractions).
lw::ObjDataTyp drawn(int typ, QRectF box, const QString& text = {})
{
    // Layer 1 and the given text; other fields keep their defaults.
    lw::ObjDataTyp o;
    o.Typ = typ;
    o.Ebene = 1;
    o.Text = text;
    // The box is stored as left, top, right and bottom, not width and height, so kBox becomes
    // {0.4, 0.4, 0.6, 0.6}.
    o.Rahmen = {box.left(), box.top(), box.right(), box.bottom()};
    return o;
}

// A box in the middle of the page with its centre at kInBox.
const QRectF kBox(0.4, 0.4, 0.2, 0.2);
const QPointF kInBox(0.5, 0.5);

// Records each call to the main window as a short text, in order, and answers password questions
// from a script.
class FakeHost final : public lw::QueryFieldHost {
public:
    // Scripted answers of the password dialog; nullopt is "Abbrechen".
    QList<std::optional<QString>> passwords;
    int passwordQuestions = 0;
    QStringList calls;

    std::optional<QString> askLinkPassword() override
    {
        ++passwordQuestions;
        // Once the script is used up, every further question counts as cancelled.
        return passwords.isEmpty() ? std::nullopt : passwords.takeFirst();
    }
    void showInfoPoint(const lw::ObjDataTyp& point) override
    {
        calls.append(u"info "_s + point.Text);
    }
    void openDocumentLink(const QString& text) override { calls.append(u"document "_s + text); }
    // No link folders are offered to the clicks.
    lw::LinkFolders linkFolders() const override { return {}; }
    void partialRedraw() override { calls.append(u"redraw"_s); }
};

// The fakes are declared before clicks, and members are initialised in declaration order, so they
// exist when clicks is built with references to them.
struct Clicker {
    lwtest::RecordingMessages messages;
    lwtest::RecordingShell shell;
    lwtest::ScriptedRandom random;
    FakeHost host;
    lw::QueryFieldClicks clicks{messages, shell, random, host};
    lw::Document doc;
    lw::ViewState view;

    // By default the click lands in the centre of kBox.
    lw::ClickEffect click(QPointF at = kInBox) { return clicks.Click(doc, view, at); }
};

} // namespace

class TestQueryFields : public QObject {
    Q_OBJECT

private slots:
    void toggleOpensCoveredAndCoversAnythingElse_data();
    void toggleOpensCoveredAndCoversAnythingElse();
    void clicksToggleAndSolutionCanBeCoveredAgain();
    void coverAndUncoverAllActOnEveryObject();
    void clickableKinds_data();
    void clickableKinds();
    void clickPassesThroughWhatItCannotHit();
    void noClicksWhileEditingOrInAnExercise();
    void infoPointAsksForItsPasswordEveryTime();
    void guardedLinkOpensOnlyWithItsPassword();
    void linksGoToDocumentsOrTheShell_data();
    void linksGoToDocumentsOrTheShell();
    void questionButtons_data();
    void questionButtons();
    void questionButtonsNeedQuestions();
};

void TestQueryFields::toggleOpensCoveredAndCoversAnythingElse_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // A covered field (-1) opens to 0; any other state, including -2 and -5, goes back to covered
    // (-1).
    QTest::newRow("covered") << -1 << 0;
    QTest::newRow("uncovered") << 0 << -1;
    QTest::newRow("solved in an exercise") << -2 << -1;
    QTest::newRow("open target") << -5 << -1;
}

void TestQueryFields::toggleOpensCoveredAndCoversAnythingElse()
{
    QFETCH(int, before);
    QFETCH(int, after);
    lw::ObjDataTyp o;
    o.Zustand = before;
    lw::ToggleField(o);
    QCOMPARE(o.Zustand, after);
}

void TestQueryFields::clicksToggleAndSolutionCanBeCoveredAgain()
{
    Clicker c;
    c.doc.Objektliste.append(drawn(0, kBox, u"Herz"_s));
    c.doc.Objektliste.append(drawn(6, QRectF(0.0, 0.0, 0.1, 0.1)));

    // The first click opens only the object under the click; the other object, in its own box,
    // stays covered.
    QCOMPARE(c.click(), lw::ClickEffect::Toggled);
    QCOMPARE(c.doc.Objektliste.at(0).Zustand, lw::kZustandAufgedeckt);
    QCOMPARE(c.doc.Objektliste.at(1).Zustand, lw::kZustandVerdeckt);
    QCOMPARE(c.click(), lw::ClickEffect::Toggled);
    QCOMPARE(c.doc.Objektliste.at(0).Zustand, lw::kZustandVerdeckt);
    // Each toggle asks for exactly one partial redraw.
    QCOMPARE(c.host.calls, (QStringList{u"redraw"_s, u"redraw"_s}));

    // UncoverAll also opens the object that was never clicked, and the next click covers the first
    // object again.
    lw::UncoverAll(c.doc);
    QCOMPARE(c.click(), lw::ClickEffect::Toggled);
    QCOMPARE(c.doc.Objektliste.at(0).Zustand, lw::kZustandVerdeckt);
    QCOMPARE(c.doc.Objektliste.at(1).Zustand, lw::kZustandAufgedeckt);

    // Beside every box nothing happens.
    c.host.calls.clear();
    // (0.9, 0.9) lies outside both boxes.
    QCOMPARE(c.click({0.9, 0.9}), lw::ClickEffect::Nothing);
    QVERIFY(c.host.calls.isEmpty());
}

void TestQueryFields::coverAndUncoverAllActOnEveryObject()
{
    lw::Document doc;
    // Includes kinds that cannot be clicked, since covering and uncovering all do not depend on
    // the kind.
    for (const int typ : {0, 1, 2, 7, 24, 20})
        doc.Objektliste.append(drawn(typ, kBox));
    // The solved state -2 is overwritten too.
    doc.Objektliste[1].Zustand = -2;
    lw::UncoverAll(doc);
    for (const lw::ObjDataTyp& o : doc.Objektliste)
        QCOMPARE(o.Zustand, lw::kZustandAufgedeckt);
    lw::CoverAll(doc);
    for (const lw::ObjDataTyp& o : doc.Objektliste)
        QCOMPARE(o.Zustand, lw::kZustandVerdeckt);
}

void TestQueryFields::clickableKinds_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("frage");
    QTest::addColumn<bool>("aktiv");
    QTest::addColumn<bool>("clickable");

    // Kinds that can be clicked when they belong to no question (-1) and are active.
    const QList<int> yes{0, 2, 3, 4, 5, 6, 8, 12, 13, 14, 15, 16, 32, 33, 34, 41, 43, 51, 53, 60};
    for (const int typ : yes)
        QTest::addRow("kind %d", typ) << typ << -1 << true << true;
    // Kinds that a click never hits, even when active.
    for (const int typ : {1, 7, 11, 17, 20, 21, 22, 23, 25, 31, 40, 42, 50, 52, 90})
        QTest::addRow("kind %d", typ) << typ << -1 << true << false;
    // Kinds 51 and 53 also need Aktiv.
    QTest::newRow("inactive 51") << 51 << -1 << false << false;
    QTest::newRow("inactive 53") << 53 << -1 << false << false;
    // These kinds can be hit only when their FrageNummer equals the question shown, which is 2
    // here.
    for (const int typ : {10, 24, 28, 29}) {
        QTest::addRow("kind %d of the question shown", typ) << typ << 2 << true << true;
        QTest::addRow("kind %d of another question", typ) << typ << 3 << true << false;
    }
}

void TestQueryFields::clickableKinds()
{
    QFETCH(int, typ);
    QFETCH(int, frage);
    QFETCH(bool, aktiv);
    QFETCH(bool, clickable);
    lw::ObjDataTyp o;
    o.Typ = typ;
    o.FrageNummer = frage;
    o.Aktiv = aktiv;
    lw::ViewState view;
    view.currentQuestion = 2;
    QCOMPARE(lw::IsClickable(o, view), clickable);
}

void TestQueryFields::clickPassesThroughWhatItCannotHit()
{
    Clicker c;
    // With question 1 shown, neither the answer of question 2 nor the static label on top can be
    // hit, so the click goes through both to the bottom object.
    c.view.currentQuestion = 1;
    // From bottom to top: a query label, an answer of question 2 still carrying the box
    // it was drawn in, and a static label. The click reaches the query label.
    c.doc.Objektliste.append(drawn(0, kBox));
    lw::ObjDataTyp answer = drawn(10, kBox);
    answer.FrageNummer = 2;
    c.doc.Objektliste.append(answer);
    c.doc.Objektliste.append(drawn(1, kBox));

    // Only the bottom object opens; the two above it stay covered.
    QCOMPARE(c.click(), lw::ClickEffect::Toggled);
    QCOMPARE(c.doc.Objektliste.at(0).Zustand, lw::kZustandAufgedeckt);
    QCOMPARE(c.doc.Objektliste.at(1).Zustand, lw::kZustandVerdeckt);
    QCOMPARE(c.doc.Objektliste.at(2).Zustand, lw::kZustandVerdeckt);
}

void TestQueryFields::noClicksWhileEditingOrInAnExercise()
{
    Clicker c;
    c.doc.Objektliste.append(drawn(0, kBox));
    // While the object editor is open or an exercise runs, a click neither changes state nor asks
    // for a redraw.
    c.view.objectEditorOpen = true;
    QCOMPARE(c.click(), lw::ClickEffect::Nothing);
    c.view.objectEditorOpen = false;
    c.view.exerciseRuns = true;
    QCOMPARE(c.click(), lw::ClickEffect::Nothing);
    QCOMPARE(c.doc.Objektliste.at(0).Zustand, lw::kZustandVerdeckt);
    QVERIFY(c.host.calls.isEmpty());
}

void TestQueryFields::infoPointAsksForItsPasswordEveryTime()
{
    Clicker c;
    lw::ObjDataTyp point = drawn(2, kBox, u"Die Zelle"_s);
    // BildKenn acts as the info point's password.
    point.BildKenn = u"Geheim"_s;
    c.doc.Objektliste.append(point);
    // Scripted answers: cancel, a wrong case, then the right password twice.
    c.host.passwords = {std::nullopt, u"geheim"_s, u"Geheim"_s, u"Geheim"_s};

    // Cancelling shows no message.
    QCOMPARE(c.click(), lw::ClickEffect::Refused); // cancelled
    QVERIFY(c.messages.entries.isEmpty());
    // The password is compared with case, so "geheim" is refused with an error.
    QCOMPARE(c.click(), lw::ClickEffect::Refused); // case counts
    QCOMPARE(c.messages.errors(), QStringList{u"Das Passwort ist falsch."_s});
    QVERIFY(c.host.calls.isEmpty());

    QCOMPARE(c.click(), lw::ClickEffect::InfoPoint);
    QCOMPARE(c.click(), lw::ClickEffect::InfoPoint);
    // Four questions for four clicks: a correct answer is not remembered for the next click.
    QCOMPARE(c.host.passwordQuestions, 4);
    QCOMPARE(c.host.calls, (QStringList{u"info Die Zelle"_s, u"info Die Zelle"_s}));

    // Without a password the text shows at once.
    c.doc.Objektliste[0].BildKenn.clear();
    // An empty BildKenn means no password, so no question is asked.
    QCOMPARE(c.click(), lw::ClickEffect::InfoPoint);
    QCOMPARE(c.host.passwordQuestions, 4);
}

void TestQueryFields::guardedLinkOpensOnlyWithItsPassword()
{
    Clicker c;
    lw::ObjDataTyp link = drawn(4, kBox, u"https://example.org/"_s);
    link.BildKenn = u"pw"_s;
    c.doc.Objektliste.append(link);
    c.host.passwords = {u"falsch"_s, u"pw"_s};

    QCOMPARE(c.click(), lw::ClickEffect::Refused);
    QVERIFY(c.shell.opened.isEmpty());
    // A wrong password gives the same error text as for the info point, and the shell opens
    // nothing.
    QCOMPARE(c.messages.errors(), QStringList{lw::texts::kPasswortFalsch});
    QCOMPARE(c.click(), lw::ClickEffect::Link);
    QCOMPARE(c.shell.opened, QStringList{u"https://example.org/"_s});

    // A target the shell refuses is reported with the target and changes nothing.
    c.messages.clear();
    c.doc.Objektliste[0].BildKenn.clear();
    // The shell's refusal is reported with LinkNichtOeffenbar and the target, and the click counts
    // as Refused.
    c.shell.result = false;
    QCOMPARE(c.click(), lw::ClickEffect::Refused);
    QCOMPARE(c.messages.errors(),
             QStringList{lw::texts::LinkNichtOeffenbar(u"https://example.org/"_s)});
}

void TestQueryFields::linksGoToDocumentsOrTheShell_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call"); // "document <text>" to the main window, else the shell

    // Kinds 4 and 29 always go to the shell, even when the text names an .lwd file.
    QTest::newRow("external link") << 4 << u"blatt.lwd"_s << QString();
    QTest::newRow("question link point") << 29 << u"https://example.org"_s << QString();
    // Kind 5 always goes to the main window, even for a folder.
    QTest::newRow("document link") << 5 << u"zelle.lwd"_s << u"document zelle.lwd"_s;
    QTest::newRow("document link to a folder") << 5 << u"Biologie\\"_s << u"document Biologie\\"_s;
    // Kinds 8 and 33 go to the main window only for an .lwd text, matched without regard to case;
    // other files go to the shell.
    QTest::newRow("picture link to a document") << 8 << u"Zelle.LWD"_s << u"document Zelle.LWD"_s;
    QTest::newRow("picture link to a file") << 8 << u"zelle.pdf"_s << QString();
    QTest::newRow("cell picture link to a document") << 33 << u"a.lwd"_s << u"document a.lwd"_s;
    QTest::newRow("cell picture link to a file") << 33 << u"a.png"_s << QString();
}

void TestQueryFields::linksGoToDocumentsOrTheShell()
{
    QFETCH(int, typ);
    QFETCH(QString, text);
    QFETCH(QString, call);
    Clicker c;
    c.doc.Objektliste.append(drawn(typ, kBox, text));
    // A cell picture keeps its picture identifier here, which is no password.
    c.doc.Objektliste[0].BildKenn = typ == 33 ? u"Bild7"_s : QString();

    const lw::ClickEffect effect = c.click();

    if (call.isEmpty()) {
        QCOMPARE(effect, lw::ClickEffect::Link);
        QCOMPARE(c.shell.opened, QStringList{text});
        QVERIFY(c.host.calls.isEmpty());
    } else {
        QCOMPARE(effect, lw::ClickEffect::DocumentLink);
        QCOMPARE(c.host.calls, QStringList{call});
        QVERIFY(c.shell.opened.isEmpty());
    }
    // None of these links asks for a password, including kind 33, whose BildKenn is not empty.
    QCOMPARE(c.host.passwordQuestions, 0);
}

void TestQueryFields::questionButtons_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("shown");

    // Kind 12 steps back, 13 forward, 14 jumps to the first question and 15 to the last, never
    // leaving 1 to count.
    QTest::newRow("back") << 12 << 3 << 5 << QList<int>{} << 2;
    QTest::newRow("back stops at 1") << 12 << 1 << 5 << QList<int>{} << 1;
    QTest::newRow("next") << 13 << 3 << 5 << QList<int>{} << 4;
    QTest::newRow("next stops at the last") << 13 << 5 << 5 << QList<int>{} << 5;
    QTest::newRow("first") << 14 << 4 << 5 << QList<int>{} << 1;
    QTest::newRow("last") << 15 << 2 << 5 << QList<int>{} << 5;
    // Drawn 0..4 for questions 1..5: question 3 is the current one and is drawn again.
    QTest::newRow("random other") << 16 << 3 << 5 << QList<int>{2, 2, 4} << 5;
    // With a single question nothing is drawn and question 1 stays shown.
    QTest::newRow("random with one question") << 16 << 1 << 1 << QList<int>{} << 1;
}

void TestQueryFields::questionButtons()
{
    QFETCH(int, typ);
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(QList<int>, draws);
    QFETCH(int, shown);
    Clicker c;
    c.random.draws = draws;
    c.doc.Header.AnzFrageNummern = count;
    c.view.currentQuestion = current;
    c.doc.Objektliste.append(drawn(typ, kBox));

    QCOMPARE(c.click(), lw::ClickEffect::QuestionStep);
    QCOMPARE(c.view.currentQuestion, shown);
    // With draws {2, 2, 4} and question 3 shown, draw 2 is question 3 twice and is drawn again,
    // then 4 gives question 5. The empty list shows that no extra draw was made.
    QVERIFY(c.random.draws.isEmpty());
    QCOMPARE(c.host.calls, QStringList{u"redraw"_s});
}

void TestQueryFields::questionButtonsNeedQuestions()
{
    Clicker c;
    // -1 means no question is shown, and the next button then does nothing.
    c.view.currentQuestion = -1;
    c.doc.Objektliste.append(drawn(13, kBox));
    QCOMPARE(c.click(), lw::ClickEffect::Nothing);
    QCOMPARE(c.view.currentQuestion, -1);
    QVERIFY(c.host.calls.isEmpty());
}

QTEST_APPLESS_MAIN(TestQueryFields)
#include "tst_queryfields.moc"
