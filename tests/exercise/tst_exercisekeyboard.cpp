// Every kind of run played with the keyboard alone: cards chosen and put on positions or
// in baskets, ticks and "Weiter", connected elements, typed answers handed in with Enter;
// a card put by keys is judged exactly as one dropped with the mouse.
#include "exercise/ui/tuebfertigform.h"
#include "exercise/ui/typedanswerfields.h"
#include "exercisewindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using Window = lwtest::ExerciseWindow;

namespace {

const QString kAhornRight =
    u"RICHTIG - Text-/Bildkärtchen \"Ahorn\" wird der richtigen Position zugeordnet"_s;
const QString kAhornOnEiche =
    u"FALSCH - Text-/Bildkärtchen \"Ahorn\" wird der Position von \"Eiche\" zugeordnet"_s;

// The keyboard is on some card or none; which one does not matter.
constexpr int kAnyCard = -2;

// A key as the pupil types it: to whatever has the keyboard focus.
void Type(Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus, "nothing has the keyboard");
    QTest::keyClick(focus, key);
}

// Steps with Right until the keyboard frames `target`; false when it never comes.
bool WalkTo(Window& w, int target)
{
    for (int step = 0; step < 10 && w.panel()->framedTarget() != target; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    return w.panel()->framedTarget() == target;
}

// Steps with Tab until the keyboard is on `card`.
bool TabTo(Window& w, int card)
{
    for (int step = 0; step < 10 && w.panel()->focusedCard() != card; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return w.panel()->focusedCard() == card;
}

// A window with its keyboard focus where the pupil would find it.
bool StartWithKeyboard(Window& w)
{
    w.form->state().settings().Sound = false;
    w.useFakeClock();
    w.form->activateWindow();
    return QTest::qWaitForWindowActive(w.form.get()) && w.start();
}

} // namespace

class TestExerciseKeyboard : public QObject {
    Q_OBJECT

private slots:
    void wholeFreeAssignmentWithKeys()
    {
        Window w;
        w.form->state().settings().UebOpt.AbfrageModus = 0; // " Freie Zuordnung "
        w.form->state().settings().UebErgebAnzeigen = true;
        QVERIFY(StartWithKeyboard(w));
        QCOMPARE(QApplication::focusWidget(), w.panel());
        QString shownRight;
        lwtest::WhenModal<lw::TUebFertigForm> result([&](lw::TUebFertigForm& window) {
            shownRight = window.findChild<QLabel*>(u"RichtigLab"_s)->text();
            window.learningViewButton()->click();
        });

        // "Ahorn" first, tried on "Eiche" before its own place.
        QVERIFY(TabTo(w, w.cardWithText(u"Ahorn"_s)));
        Type(Qt::Key_Return);
        QVERIFY(WalkTo(w, w.targetWithText(u"Eiche"_s)));
        Type(Qt::Key_Return);
        QCOMPARE(w.verdicts(), QStringList{kAhornOnEiche});
        // The card came back with the keyboard still on it: chosen again, put right.
        QCOMPARE(w.panel()->focusedCard(), w.cardWithText(u"Ahorn"_s));
        Type(Qt::Key_Space);
        QVERIFY(WalkTo(w, w.targetWithText(u"Ahorn"_s)));
        Type(Qt::Key_Space);
        QCOMPARE(w.verdicts().size(), 2);
        // Each put card hands the keyboard to the next one; the last ends the run.
        for (int round = 0; round < 2; ++round) {
            const int card = w.panel()->focusedCard();
            QVERIFY(card >= 0 && w.run().cards[card].visible);
            Type(Qt::Key_Return);
            QVERIFY(WalkTo(w, w.targetWithText(w.object(w.run().cards[card].object).Text)));
            Type(Qt::Key_Return);
        }
        QCOMPARE(result.seen, 1);
        QCOMPARE(shownRight, u"3  von  3"_s);
        QCOMPARE(w.verdicts().size(), 4);
        QCOMPARE(w.verdicts().filter(u"RICHTIG - "_s).size(), 3);
        QCOMPARE(w.run().rightCount, 3.0);
        QCOMPARE(w.run().wrongCount, 1.0);
        QCOMPARE(w.form->state().viewMode(), lw::ViewMode::Lernansicht);
    }

    void keys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("focused"); // cards in stack order, the top one 0; or kAnyCard
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("framed"); // the framed position's label
        QTest::addColumn<int>("judged");
        const int tab = Qt::Key_Tab, enter = Qt::Key_Return, space = Qt::Key_Space;
        const int right = Qt::Key_Right, left = Qt::Key_Left, esc = Qt::Key_Escape;
        QTest::newRow("Enter chooses and frames the first place")
            << QList<int>{tab, enter} << 0 << true << u"Ahorn"_s << 0;
        QTest::newRow("Space chooses too")
            << QList<int>{tab, space} << 0 << true << u"Ahorn"_s << 0;
        QTest::newRow("arrows walk the places in reading order")
            << QList<int>{tab, enter, right, Qt::Key_Down} << 0 << true << u"Eiche"_s << 0;
        QTest::newRow("round the end")
            << QList<int>{tab, enter, right, right, right} << 0 << true << u"Ahorn"_s << 0;
        QTest::newRow("back from the first to the last")
            << QList<int>{tab, enter, left} << 0 << true << u"Eiche"_s << 0;
        QTest::newRow("Tab walks the places as well")
            << QList<int>{tab, enter, tab} << 0 << true << u"Birke"_s << 0;
        QTest::newRow("Escape lets the card go")
            << QList<int>{tab, enter, right, esc} << 0 << false << QString() << 0;
        QTest::newRow("then the keys walk the cards again")
            << QList<int>{tab, enter, esc, Qt::Key_Down} << 1 << false << QString() << 0;
        QTest::newRow("Enter puts the card on the framed place")
            << QList<int>{tab, enter, right, enter} << kAnyCard << false << QString() << 1;
    }
    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, focused);
        QFETCH(bool, chosen);
        QFETCH(QString, framed);
        QFETCH(int, judged);
        Window w;
        QVERIFY(StartWithKeyboard(w));
        for (int key : keys)
            Type(static_cast<Qt::Key>(key));
        if (focused != kAnyCard)
            QCOMPARE(w.panel()->focusedCard(), focused);
        QCOMPARE(w.panel()->chosenCard() >= 0, chosen);
        const int target = framed.isEmpty() ? -1 : w.targetWithText(framed);
        QCOMPARE(w.panel()->framedTarget(), target);
        QCOMPARE(w.run().currentTarget, target);
        QCOMPARE(w.verdicts().size(), judged);
        if (target >= 0) {
            // The frame is on screen: dark pixels just left of the position's box.
            const QImage shown = w.panel()->grab().toImage();
            const QPoint centre = w.centreOnPanel(target);
            const lw::RandTyp& box = w.object(target).Rahmen;
            const int frameX = centre.x() - qRound((box.Rechts - box.Links) / 2 / w.pixel()) - 3;
            int dark = 0;
            for (int x = frameX - 2; x <= frameX + 2; ++x)
                dark += shown.pixelColor(x, centre.y()).lightness() < 60 ? 1 : 0;
            QVERIFY(dark > 0);
        }
    }

    void keyPutIsJudgedAsADrop_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("verdict");
        for (const QString& way : {u"drag"_s, u"click"_s, u"keys"_s}) {
            QTest::addRow("%s, right", qPrintable(way)) << way << u"Ahorn"_s << kAhornRight;
            QTest::addRow("%s, wrong", qPrintable(way)) << way << u"Eiche"_s << kAhornOnEiche;
        }
    }
    void keyPutIsJudgedAsADrop()
    {
        QFETCH(QString, way);
        QFETCH(QString, target);
        QFETCH(QString, verdict);
        Window w;
        QVERIFY(StartWithKeyboard(w));
        const int card = w.cardWithText(u"Ahorn"_s);
        const int place = w.targetWithText(target);
        const QRect start = w.run().cards[card].rect;
        if (way == u"drag"_s) {
            w.dragCard(card, place);
        } else if (way == u"click"_s) {
            QTest::mouseClick(w.panel(), Qt::LeftButton, {}, start.center());
            QTest::mouseClick(w.panel(), Qt::LeftButton, {}, w.centreOnPanel(place));
        } else {
            QVERIFY(TabTo(w, card));
            Type(Qt::Key_Return);
            QVERIFY(WalkTo(w, place));
            Type(Qt::Key_Return);
        }
        // One line, one count, and the same marks, whichever way the card came.
        QCOMPARE(w.verdicts(), QStringList{verdict});
        const bool right = target == u"Ahorn"_s;
        QCOMPARE(w.run().rightCount, right ? 1.0 : 0.0);
        QCOMPARE(w.run().wrongCount, right ? 0.0 : 1.0);
        QCOMPARE(w.object(place).Zustand,
                 right ? lw::ExerciseState::Neutral : lw::ExerciseState::Open);
        QCOMPARE(w.object(place).ZielFehler, right ? 0 : 1);
        QCOMPARE(w.object(w.run().cards[card].object).KartenFehler, right ? 0 : 1);
        QCOMPARE(w.run().cards[card].visible, !right);
        if (!right)
            QCOMPARE(w.run().cards[card].rect, start);
        QCOMPARE(w.run().currentTarget, -1);
        QCOMPARE(w.panel()->framedTarget(), -1);
    }

    void typedAnswersHandedInWithEnter()
    {
        Window w;
        w.form->state().settings().UebOpt.AbfrageModus = 3; // "Texteingabe"
        w.form->state().settings().UebErgebAnzeigen = true;
        QVERIFY(StartWithKeyboard(w));
        const auto field = [&w](const QString& text) {
            for (int entry = 0; entry < w.run().queries.size(); ++entry)
                if (w.object(w.run().queries[entry].target).Text == text)
                    return w.form->exercise()->typedFields()->field(entry);
            return static_cast<QLineEdit*>(nullptr);
        };
        lwtest::WhenModal<lw::TUebFertigForm> result(
            [](lw::TUebFertigForm& window) { window.learningViewButton()->click(); });
        // The first field in reading order has the keyboard; Enter goes on to the next.
        QCOMPARE(QApplication::focusWidget(), field(u"Ahorn"_s));
        QTest::keyClicks(QApplication::focusWidget(), u"Ahorn"_s);
        Type(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), field(u"Birke"_s));
        QTest::keyClicks(QApplication::focusWidget(), u"birke"_s);
        // Tab and Shift+Tab go round the fields and the button.
        Type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field(u"Eiche"_s));
        Type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.form->exercise()->typedFields()->okButton());
        Type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field(u"Ahorn"_s));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        Type(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), field(u"Eiche"_s));
        QTest::keyClicks(QApplication::focusWidget(), u"Eiche"_s);
        QCOMPARE(w.verdicts().size(), 0);
        // Enter in the last field hands the answers in, as "OK" does.
        Type(Qt::Key_Return);
        QTRY_COMPARE(result.seen, 1);
        QCOMPARE(w.verdicts(),
                 (QStringList{u"RICHTIG - Texteingabe \"Ahorn\" wurde richtig eingegeben"_s,
                              u"FALSCH - Texteingabe \"birke\" statt \"Birke\" eingegeben"_s,
                              u"RICHTIG - Texteingabe \"Eiche\" wurde richtig eingegeben"_s}));
        QCOMPARE(w.run().rightCount, 2.0);
        QCOMPARE(w.run().wrongCount, 1.0);
    }

    void ticksAndWeiterWithKeys()
    {
        Window w;
        const QList<int> boxes = w.makeMultipleChoice({u"+-"_s, u"--"_s, u"+-"_s});
        QVERIFY(StartWithKeyboard(w));
        // Right walks the boxes and "Weiter"; Space ticks, and ticks off again.
        Type(Qt::Key_Right);
        QCOMPARE(w.panel()->framedTarget(), boxes[0]);
        Type(Qt::Key_Space);
        Type(Qt::Key_Right);
        Type(Qt::Key_Space);
        Type(Qt::Key_Space);
        Type(Qt::Key_Right);
        Type(Qt::Key_Space);
        QCOMPARE(w.object(boxes[0]).Text, u"++"_s);
        QCOMPARE(w.object(boxes[1]).Text, u"--"_s);
        QCOMPARE(w.object(boxes[2]).Text, u"++"_s);
        Type(Qt::Key_Right);
        QCOMPARE(w.object(w.panel()->framedTarget()).Typ, lw::kTypWeiterButton);
        QCOMPARE(w.verdicts().size(), 0);
        Type(Qt::Key_Return);
        QCOMPARE(w.verdicts(),
                 QStringList{u"RICHTIG - Gewählte Antwort(en): \"Antwort 0\", \"Antwort 2\""_s});
        QCOMPARE(w.run().rightCount, 1.0);
    }

    void elementsConnectedWithKeys()
    {
        Window w;
        lw::Document& doc = w.form->state().document();
        doc.ClearObjects();
        doc.Header.DokTyp = lw::kDokTypUeberKreuz;
        // Two rows, the sides created alternately: Hund - dog, Katze - cat.
        const auto element = [&doc](const QString& text, double kx, double ky, qint32 frage,
                                    const QString& key) {
            const int i = doc.AddObject(lw::kTypKreuzText, 1, text, 12, kx, ky, kx, ky, frage);
            doc.Objektliste[i].BildKenn = key;
            return i;
        };
        // The start exchanges the rows of the right elements: dog and cat come to stand
        // beside Hund and Katze.
        const int hund = element(u"Hund"_s, 0.1, 0.2, -1, u"1"_s);
        const int dog = element(u"dog"_s, 0.7, 0.6, 1, u"1"_s);
        const int katze = element(u"Katze"_s, 0.1, 0.6, -1, u"2"_s);
        const int cat = element(u"cat"_s, 0.7, 0.2, 2, u"2"_s);
        doc.Objektliste[hund].Partner = dog;
        doc.Objektliste[dog].Partner = hund;
        doc.Objektliste[katze].Partner = cat;
        doc.Objektliste[cat].Partner = katze;
        QVERIFY(StartWithKeyboard(w));
        QCOMPARE(doc.Objektliste[dog].Ky, 0.2);
        // The elements in reading order: Hund, dog, Katze, cat.
        Type(Qt::Key_Right);
        QCOMPARE(w.panel()->framedTarget(), hund);
        Type(Qt::Key_Return);
        QCOMPARE(w.run().selectedElement, hund);
        Type(Qt::Key_Right);
        Type(Qt::Key_Right);
        QCOMPARE(w.panel()->framedTarget(), katze);
        Type(Qt::Key_Return); // same side: the selection moves
        QCOMPARE(w.run().selectedElement, katze);
        Type(Qt::Key_Left);
        Type(Qt::Key_Left);
        QCOMPARE(w.panel()->framedTarget(), hund);
        Type(Qt::Key_Return);
        Type(Qt::Key_Right);
        Type(Qt::Key_Space);
        QCOMPARE(w.verdicts(), QStringList{u"RICHTIG - \"Hund\" wird mit \"dog\" verbunden"_s});
        // Connected elements drop out of the walk.
        Type(Qt::Key_Right);
        QCOMPARE(w.panel()->framedTarget(), katze);
        Type(Qt::Key_Return);
        Type(Qt::Key_Right);
        QCOMPARE(w.panel()->framedTarget(), cat);
        Type(Qt::Key_Return);
        QCOMPARE(w.verdicts().size(), 2);
        QCOMPARE(w.run().rightCount, 2.0);
        QCOMPARE(w.run().openCount, 0);
    }

    void cardsIntoBasketsWithKeys()
    {
        Window w;
        lw::Document& doc = w.form->state().document();
        doc.ClearObjects();
        doc.Header.DokTyp = lw::kDokTypCluster;
        doc.Header.LueckenTabelleSpalten = 2;
        // "Hund" belongs in the first basket, "Rose" in the second.
        for (const auto& [text, column] : {std::pair{u"Hund"_s, 0}, std::pair{u"Rose"_s, 1}}) {
            const int i = doc.AddObject(lw::kTypKorbText, 1, text, 12, 0.2 + 0.5 * column, 0.5,
                                        0.2 + 0.5 * column, 0.5, -1);
            doc.Objektliste[i].KorbSpalte = column;
        }
        QVERIFY(StartWithKeyboard(w));
        QVERIFY(TabTo(w, w.cardWithText(u"Hund"_s)));
        Type(Qt::Key_Return);
        QCOMPARE(w.panel()->framedBasket(), 0);
        Type(Qt::Key_Right);
        QCOMPARE(w.panel()->framedBasket(), 1);
        Type(Qt::Key_Return);
        QCOMPARE(w.verdicts(),
                 QStringList{u"FALSCH - Text-/Bildkärtchen \"Hund\" wird dem falschen Korb "
                             u"zugeordnet"_s});
        Type(Qt::Key_Return);
        QCOMPARE(w.panel()->framedBasket(), 0);
        Type(Qt::Key_Return);
        QCOMPARE(w.verdicts().last(),
                 u"RICHTIG - Text-/Bildkärtchen \"Hund\" wird dem richtigen Korb zugeordnet"_s);
        QCOMPARE(w.panel()->framedBasket(), -1);
    }
};

QTEST_MAIN(TestExerciseKeyboard)
#include "tst_exercisekeyboard.moc"
