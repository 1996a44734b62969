// The exercise on screen: started from the main window, cards dragged or put with the
// keyboard, the clock label, and leaving the run.
#include "common/ui/thoverpanel.h"
#include "common/ui/tinfoboxform.h"
#include "exercise/cardlayout.h"
#include "exercise/highscores.h"
#include "exercise/ui/tuebfertigform.h"
#include "exercise/ui/tuebprotokollform.h"
#include "exercisewindow.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using lwtest::ComparePoints;
using Answer = lw::Messages::Answer;
using Window = lwtest::ExerciseWindow;

// Each test builds a fresh Window and starts the exercise itself, so no run, setting or queued
// answer carries over from one test to the next.
class TestExercisePanel : public QObject {
    Q_OBJECT

private slots:
    void startShowsTheExercise()
    {
        Window w;
        // start() must succeed before run() and panel() are read; an empty message list means
        // nothing was asked on the way.
        QVERIFY(w.start());
        QVERIFY(w.messages.entries.isEmpty());
        QCOMPARE(w.form->state().viewMode(), lw::ViewMode::Uebung);
        QVERIFY(w.form->state().view().exerciseRuns);
        QVERIFY(w.form->action(u"Lernkarte1"_s)->isEnabled());
        // Three cards are dealt for the window's document.
        QCOMPARE(w.run().cards.size(), 3);
        // Every target was drawn, so a card can be put on it.
        for (const auto& q : w.run().queries)
            QVERIFY(w.object(q.target).Rahmen.Rechts > w.object(q.target).Rahmen.Links);
        // The cards stand inside the panel, in its right-hand column.
        for (const auto& c : w.run().cards) {
            QVERIFY(c.visible);
            QVERIFY(w.panel()->rect().contains(c.rect));
            // Lying right of the panel's middle puts each card in the right-hand half.
            QVERIFY(c.rect.left() > w.panel()->width() / 2);
        }
    }

    void dragFramesTheTargetAndDropsAtTheCardsLeftEdge()
    {
        Window w;
        QVERIFY(w.start());
        QSignalSpy dropped(w.panel(), &lw::ExercisePanel::cardDropped);
        const int target = w.run().queries[1].target;
        const QRect card = w.run().cards[0].rect;
        const QPoint grab = card.center();
        // Halfway down the card's left edge; the drop is judged at this point, not at the mouse.
        const QPoint leftMid(card.left(), card.top() + card.height() / 2);
        const QPoint goal = w.centreOnPanel(target);
        // The held card keeps its offset to the mouse, so moving the mouse by release - grab =
        // goal - leftMid brings the card's left middle exactly onto the target's centre.
        const QPoint release = goal + (grab - leftMid);

        QTest::mousePress(w.panel(), Qt::LeftButton, {}, grab);
        // Four moves in quarter steps; the fourth reaches release itself.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(w.panel(), grab + (release - grab) * step / 4);
        // While the card is held over the position, that position is framed.
        QCOMPARE(w.panel()->framedTarget(), target);
        QCOMPARE(w.run().currentTarget, target);
        // The card followed the mouse by the same offset, release - grab.
        QCOMPARE(w.run().cards[0].rect.topLeft(), card.topLeft() + (release - grab));
        // dragStart keeps where the card stood before it was taken.
        QCOMPARE(w.panel()->dragStart(), card.topLeft());
        QCOMPARE(dropped.count(), 0);
        // The frame is on screen: dark pixels just left of the position's box.
        const QImage shown = w.panel()->grab().toImage();
        const lw::RandTyp& box = w.object(target).Rahmen;
        // Half the box width, turned from page units into pixels by dividing by w.pixel(), leads
        // from the centre to the box's left edge; the frame is looked for 3 pixels further left.
        const int frameX = goal.x() - qRound((box.Rechts - box.Links) / 2 / w.pixel()) - 3;
        int dark = 0;
        // Five columns around frameX allow for rounding; a single pixel with lightness below 60 is
        // enough.
        for (int x = frameX - 2; x <= frameX + 2; ++x)
            dark += shown.pixelColor(x, goal.y()).lightness() < 60 ? 1 : 0;
        QVERIFY(dark > 0);
        QTest::mouseRelease(w.panel(), Qt::LeftButton, {}, release);

        QCOMPARE(dropped.count(), 1);
        // The signal carries the card index first and the drop point on the page second; the point
        // may be off by 1.5 pixels, expressed in page units.
        QCOMPARE(dropped[0][0].toInt(), 0);
        ComparePoints(dropped[0][1].toPointF(), w.centreOnPage(target), 1.5 * w.pixel());
    }

    void aHeldCardStaysInsideThePanel()
    {
        Window w;
        QVERIFY(w.start());
        QSignalSpy dropped(w.panel(), &lw::ExercisePanel::cardDropped);
        const QRect card = w.run().cards[2].rect;
        const QPoint grab = card.center();
        // Far beyond the top left corner, then part of the way back: the card sticks to
        // the corner until the mouse is back where it held the card.
        QTest::mousePress(w.panel(), Qt::LeftButton, {}, grab);
        // With the mouse at grab - card.topLeft() the card's top left would be (0, 0); moving 300
        // and 200 further out would put it at (-300, -200), which the panel clamps to its corner.
        QTest::mouseMove(w.panel(), grab - card.topLeft() - QPoint(300, 200));
        QCOMPARE(w.run().cards[2].rect.topLeft(), QPoint(0, 0));
        // At (-100, -50) the card would still be outside, so it stays clamped.
        QTest::mouseMove(w.panel(), grab - card.topLeft() - QPoint(100, 50));
        QCOMPARE(w.run().cards[2].rect.topLeft(), QPoint(0, 0));
        // Back inside, the top left follows the mouse exactly to (40, 30), so the grab offset was
        // kept through the clamping.
        QTest::mouseMove(w.panel(), grab - card.topLeft() + QPoint(40, 30));
        QCOMPARE(w.run().cards[2].rect.topLeft(), QPoint(40, 30));
        // Clamping moves the card but never shrinks it.
        QCOMPARE(w.run().cards[2].rect.size(), card.size());
        QTest::mouseRelease(w.panel(), Qt::LeftButton, {}, grab - card.topLeft() + QPoint(40, 30));
        // Releasing emits one drop for the held card, here card 2.
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(dropped[0][0].toInt(), 2);
    }

    void keyboardChoiceThenClickOnTheTarget_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("card");
        // The first Tab focuses card 0 and the second card 1; Return chooses it.
        QTest::newRow("Tab twice, Enter")
            << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << 1;
        // With three cards, Down focuses 0, Up wraps round to 2 and Up again reaches 1; Enter
        // chooses it.
        QTest::newRow("arrows wrap round the stack")
            << QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Enter} << 1;
        QTest::newRow("Up starts at the bottom") << QList<int>{Qt::Key_Up, Qt::Key_Return} << 2;
        // Right with no focus lands on card 0, and Space chooses as Return does.
        QTest::newRow("Space") << QList<int>{Qt::Key_Right, Qt::Key_Space} << 0;
    }
    void keyboardChoiceThenClickOnTheTarget()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, card);
        Window w;
        QVERIFY(w.start());
        QSignalSpy dropped(w.panel(), &lw::ExercisePanel::cardDropped);
        w.panel()->setFocus();
        const QRect before = w.run().cards[card].rect;
        for (int key : keys)
            QTest::keyClick(w.panel(), static_cast<Qt::Key>(key));
        // Choosing by keyboard both focuses the card and marks it chosen, but drops nothing yet.
        QCOMPARE(w.panel()->focusedCard(), card);
        QCOMPARE(w.panel()->chosenCard(), card);
        QCOMPARE(dropped.count(), 0);
        // The chosen card is framed on screen.
        const QImage shown = w.panel()->grab().toImage();
        // The frame lies two pixels left of the card's rectangle, in its middle row, drawn in (0,
        // 90, 200).
        QCOMPARE(shown.pixelColor(before.left() - 2, before.center().y()), QColor(0, 90, 200));

        const int target = w.run().queries[2].target;
        // With a card chosen, a click on a target drops that card there, just as a drag would.
        QTest::mouseClick(w.panel(), Qt::LeftButton, {}, w.centreOnPanel(target));
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(dropped[0][0].toInt(), card);
        ComparePoints(dropped[0][1].toPointF(), w.centreOnPage(target), 1.5 * w.pixel());
        // The answer was checked at once: counted right or wrong, the target let go.
        QCOMPARE(w.run().rightCount + w.run().wrongCount, 1.0);
        // The drop clears both the current target and the choice, so the next click chooses
        // afresh.
        QCOMPARE(w.run().currentTarget, -1);
        QCOMPARE(w.panel()->chosenCard(), -1);
        // A put card does not travel; whoever checks it decides where it goes.
        QCOMPARE(w.run().cards[card].rect, before);
    }

    void droppedCardsAreChecked()
    {
        Window w;
        QVERIFY(w.start());
        // Card 0 is "Ahorn" (cards are sorted or shuffled; find it by its text).
        int card = -1;
        // The search keeps the test valid in any dealing order; if several cards read "Ahorn", the
        // last one wins.
        for (int c = 0; c < w.run().cards.size(); ++c) {
            if (w.object(w.run().cards[c].object).Text == u"Ahorn"_s)
                card = c;
        }
        QVERIFY(card >= 0);
        const int right = 0; // the "Ahorn" position
        const int wrong = 2; // the "Eiche" position
        QCOMPARE(w.object(right).Zustand, lw::ExerciseState::Open);

        // Wrong first: the position stays open and the run counts the mistake.
        const auto choose = [&w, card] {
            QTest::mouseClick(w.panel(), Qt::LeftButton, {}, w.run().cards[card].rect.center());
            return w.panel()->chosenCard() == card;
        };
        // Each placement needs the card chosen again because a drop clears the choice; choose
        // reads the card's rect afresh on every call.
        QVERIFY(choose());
        QTest::mouseClick(w.panel(), Qt::LeftButton, {}, w.centreOnPanel(wrong));
        QCOMPARE(w.run().wrongCount, 1.0);
        // A wrong answer leaves its position open, so it can be tried again.
        QCOMPARE(w.object(wrong).Zustand, lw::ExerciseState::Open);

        // Then right: the position is solved and shows its label again.
        QVERIFY(choose());
        QTest::mouseClick(w.panel(), Qt::LeftButton, {}, w.centreOnPanel(right));
        QCOMPARE(w.run().rightCount, 1.0);
        // Neutral is the state of a solved position.
        QCOMPARE(w.object(right).Zustand, lw::ExerciseState::Neutral);
    }

    void clickChoosesACardWithoutDroppingIt()
    {
        Window w;
        QVERIFY(w.start());
        QSignalSpy dropped(w.panel(), &lw::ExercisePanel::cardDropped);
        // Press and release with no movement only choose the card and emit nothing.
        QTest::mouseClick(w.panel(), Qt::LeftButton, {}, w.run().cards[1].rect.center());
        QCOMPARE(dropped.count(), 0);
        QCOMPARE(w.panel()->chosenCard(), 1);
        // A click on empty page puts it there, with no target under it.
        QTest::mouseClick(w.panel(), Qt::LeftButton, {}, QPoint(w.panel()->width() / 2, 2));
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(dropped[0][0].toInt(), 1);
        QCOMPARE(w.run().currentTarget, -1);
        // Nothing chosen any more: a further click on the page does nothing.
        QTest::mouseClick(w.panel(), Qt::LeftButton, {}, QPoint(w.panel()->width() / 2, 2));
        // The first page click used up the choice, so the same click now emits nothing.
        QCOMPARE(dropped.count(), 1);
    }

    void cardTakesAndLosesTheEvaluationColour()
    {
        Window w;
        QVERIFY(w.start());
        const QRect card = w.run().cards[1].rect;
        const QPoint inside = card.topLeft() + QPoint(4, 4);
        // Samples four pixels inside the card's top left, clear of its border.
        const auto shown = [&] { return w.panel()->grab().toImage().pixelColor(inside); };
        // (255, 243, 144) is the card colour with no evaluation.
        QCOMPARE(shown(), QColor(255, 243, 144));
        w.panel()->setCardColour(1, QColor(255, 150, 143));
        QCOMPARE(shown(), QColor(255, 150, 143));
        // Only card 1 changed; card 0 keeps the plain colour.
        QCOMPARE(
            w.panel()->grab().toImage().pixelColor(w.run().cards[0].rect.topLeft() + QPoint(4, 4)),
            QColor(255, 243, 144));
        // An invalid QColor removes the evaluation colour and brings back the plain one.
        w.panel()->setCardColour(1, QColor());
        QCOMPARE(shown(), QColor(255, 243, 144));
    }

    void clockLabelFollowsTheTimer()
    {
        Window w;
        QVERIFY(w.start());
        QTimer* timer = w.form->exercise()->clockTimer();
        QVERIFY(timer->isActive());
        // The label is refreshed every 100 ms, so it should read 00:01 after about a second; the
        // three-second timeout leaves room for a slow machine.
        QCOMPARE(timer->interval(), 100);
        QLabel* label = w.form->findChild<QLabel*>(u"UebZeitLab"_s);
        QVERIFY(label);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), u"00:00"_s);
        QTRY_COMPARE_WITH_TIMEOUT(label->text(), u"00:01"_s, 3000);
    }

    void typedAnswersAreHandedInWithOk()
    {
        Window w;
        // Options are taken when the run starts, so the settings must change before start; mode 3
        // asks for typed answers, which is why no cards are dealt.
        w.form->state().settings().UebOpt.AbfrageModus = 3;
        w.form->state().settings().UebOpt.AnzZeichenVorgeben = true;
        QVERIFY(w.start());
        QVERIFY(w.run().cards.isEmpty());
        QList<QLineEdit*> fields;
        for (int entry = 0; entry < w.run().queries.size(); ++entry) {
            auto* field = w.panel()->findChild<QLineEdit*>(u"UebElemPan%1"_s.arg(entry));
            QVERIFY(field);
            QVERIFY(field->isVisible());
            // Each field shows how many characters are wanted, in grey, centred on its text.
            const lw::ObjDataTyp& asked = w.object(w.run().queries[entry].target);
            // The hint gives the wanted character count in angle brackets, here five for every
            // entry.
            QCOMPARE(field->text(), u"<5>"_s);
            QCOMPARE(field->palette().color(QPalette::Text), QColor(128, 128, 128));
            // The target's page point, Kx and Ky, becomes picture pixels, is moved by the image
            // origin and back by the window offset, and is then mapped into panel coordinates; the
            // field's centre may miss it by two pixels.
            const QPointF centre = w.form->state().composer().ToPixels({asked.Kx, asked.Ky});
            const QPoint onPanel = w.panel()->mapFrom(
                w.form->learningView(), w.form->learningView()->imageRect().topLeft() +
                                            centre.toPoint() -
                                            w.form->state().composer().windowOffset());
            QVERIFY(std::abs(field->geometry().center().x() - onPanel.x()) <= 2);
            QVERIFY(std::abs(field->geometry().center().y() - onPanel.y()) <= 2);
            fields.append(field);
        }
        // Clicking into a field takes the hint away; the first answer is right, the
        // second differs in case only, the third is left as it was.
        QTest::mouseClick(fields[0], Qt::LeftButton);
        QCOMPARE(fields[0]->text(), QString());
        // After the click the field is empty and shows typed text in blue.
        QCOMPARE(fields[0]->palette().color(QPalette::Text), QColor(Qt::blue));
        QTest::keyClicks(fields[0], w.object(w.run().queries[0].target).Text);
        QTest::mouseClick(fields[1], Qt::LeftButton);
        // Only the case differs, and that still counts as wrong.
        QTest::keyClicks(fields[1], w.object(w.run().queries[1].target).Text.toLower());
        auto* ok = w.panel()->findChild<QPushButton*>(u"UebOkBtn"_s);
        QVERIFY(ok);
        QCOMPARE(ok->text(), u"OK"_s);
        // One pixel inside the lower right corner of the picture area.
        QCOMPARE(ok->geometry().right(), w.panel()->width() - 2);
        QCOMPARE(ok->geometry().bottom(), w.panel()->height() - 2);
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(w.run().rightCount, 1.0);
        // Two are wrong: the answer that differs in case and the untouched third field.
        QCOMPARE(w.run().wrongCount, 2.0);
        QCOMPARE(fields[0]->palette().color(QPalette::Base), QColor(155, 255, 143));
        QCOMPARE(fields[1]->palette().color(QPalette::Base), QColor(255, 150, 143));
        // One OK hands in every field, so nothing stays open and every position becomes neutral.
        QCOMPARE(w.run().openCount, 0);
        for (const auto& q : w.run().queries)
            QCOMPARE(w.object(q.target).Zustand, lw::ExerciseState::Neutral);
    }

    void singleQuestionAnswersAreClicked()
    {
        Window w;
        lw::Document& doc = w.form->state().document();
        // The document is replaced by two questions; a question and its answer share the last
        // argument, 1 or 2.
        doc.ClearObjects();
        doc.Header.DokTyp = lw::kDokTypEinzelfragen;
        doc.AddObject(lw::kTypFrageText, 1, u"Hauptstadt von Frankreich?"_s, 12, 0.1, 0.1, 0.1, 0.1, 1);
        const int paris = doc.AddObject(lw::kTypFrageAntwort, 1, u"Paris"_s, 12, 0.1, 0.3, 0.1, 0.3, 1);
        doc.AddObject(lw::kTypFrageText, 1, u"Hauptstadt von Italien?"_s, 12, 0.1, 0.1, 0.1, 0.1, 2);
        const int rom = doc.AddObject(lw::kTypFrageAntwort, 1, u"Rom"_s, 12, 0.1, 0.3, 0.1, 0.3, 2);
        QVERIFY(w.start());
        // Which question comes first is not fixed, so either answer may be the one asked.
        const int asked = w.run().queries[w.run().currentQuery].target;
        QVERIFY(asked == paris || asked == rom);
        int rightCard = -1;
        // The right card is the visible card that shows the asked answer's object.
        for (int c = 0; c < w.run().cards.size(); ++c)
            if (w.run().cards[c].visible && w.run().cards[c].object == asked)
                rightCard = c;
        QVERIFY(rightCard >= 0);
        // The answers take the slots below the question, on the page as drawn.
        const lw::PageComposer& composer = w.form->state().composer();
        QSet<QPoint> answerSlots;
        // Each slot's top left is taken from page pixels through the window offset and the image
        // origin into panel coordinates; every visible card must start on one.
        for (const QRect& slot : lw::QuestionSlots(composer.pageSize(), doc.Header.EinrueckRand))
            answerSlots.insert(w.panel()->mapFrom(
                w.form->learningView(), slot.topLeft() - composer.windowOffset() +
                                            w.form->learningView()->imageRect().topLeft()));
        for (const auto& card : w.run().cards)
            if (card.visible)
                QVERIFY(answerSlots.contains(card.rect.topLeft()));
        // Pressing and releasing an answer judges it at once; nothing is dragged.
        const QRect before = w.run().cards[rightCard].rect;
        QTest::mousePress(w.panel(), Qt::LeftButton, {}, before.center());
        QTest::mouseMove(w.panel(), before.center() + QPoint(30, 30));
        // A question run does not drag: moving with the button held leaves the card in place.
        QCOMPARE(w.run().cards[rightCard].rect, before);
        QTest::mouseRelease(w.panel(), Qt::LeftButton, {}, before.center() + QPoint(30, 30));
        QCOMPARE(w.run().rightCount, 1.0);
        QCOMPARE(w.object(asked).Zustand, lw::ExerciseState::Neutral);
        // The other question follows; Enter on the focused answer judges it too.
        QVERIFY(w.run().queries[w.run().currentQuery].target != asked);
        w.panel()->setFocus();
        // Tab focuses some answer, and whichever it is, Return judges it, so right plus wrong
        // reaches 2.
        QTest::keyClick(w.panel(), Qt::Key_Tab);
        QVERIFY(w.panel()->focusedCard() >= 0);
        QTest::keyClick(w.panel(), Qt::Key_Return);
        QCOMPARE(w.run().rightCount + w.run().wrongCount, 2.0);
    }

    void cardsFollowTheWindowSize()
    {
        Window w;
        QVERIFY(w.start());
        w.form->resize(1300, 850);
        // The new size may take effect later, so QTRY waits until the panel has grown and matches
        // the geometry the run keeps.
        QTRY_VERIFY(w.panel()->width() > 1000);
        QTRY_COMPARE(w.panel()->geometry(), w.run().panel);
        for (const auto& c : w.run().cards) {
            QVERIFY(w.panel()->rect().contains(c.rect));
            // The cards stay flush with the panel's right edge, because a right() of width - 1 is
            // the last column.
            QCOMPARE(c.rect.right(), w.panel()->width() - 1);
        }
    }

    void pointsMarkedForTheExerciseStayUsable()
    {
        Window w;
        lw::Document& doc = w.form->state().document();
        // Both info points carry -1 as their last argument; only the second is marked as usable in
        // the exercise.
        const int hidden =
            doc.AddObject(lw::kTypInfopunkt, 1, u"Geheim"_s, 12, 0.6, 0.2, 0.6, 0.2, -1);
        const int usable =
            doc.AddObject(lw::kTypInfopunkt, 1, u"Hilfe"_s, 12, 0.6, 0.6, 0.6, 0.6, -1);
        doc.Objektliste[usable].PunktInUebung = 1;
        QVERIFY(w.start());
        QTest::mouseClick(w.panel(), Qt::LeftButton, {}, w.centreOnPanel(hidden));
        auto* info = w.form->findChild<lw::TInfoboxForm*>();
        // Clicking the unmarked point shows no info box, whether none was created or it stays
        // hidden.
        QVERIFY(!info || !info->isVisible());
        QTest::mouseClick(w.panel(), Qt::LeftButton, {}, w.centreOnPanel(usable));
        info = w.form->findChild<lw::TInfoboxForm*>();
        QVERIFY(info);
        QVERIFY(info->isVisible());
        QCOMPARE(info->plainLines(), QStringList{u"Hilfe"_s});
        // Opening an info box does not interrupt the run.
        QVERIFY(w.run().running());
    }

    void optionsCannotChangeDuringARun()
    {
        Window w;
        QVERIFY(w.start());
        // The options action is refused during a run: one message is shown and the run goes on.
        w.form->action(u"UebOpt1"_s)->trigger();
        QCOMPARE(w.messages.texts(),
                 QStringList{
                     u"Die Übungseinstellungen können nicht während der Übung geändert werden."_s});
        QVERIFY(w.run().running());
    }

    void leavingTheDocumentEndsTheRun()
    {
        // What every command that replaces the document asks first (a topic from the
        // menu, a document link, the previous document).
        Window w;
        QVERIFY(w.start());
        w.messages.answers = {Answer::Yes, Answer::No};
        // ConfirmLeaveDocument returns true once Yes is given, which lets the caller replace the
        // document; only the first message is checked, and by then the run has ended completely.
        QVERIFY(w.form->state().ConfirmLeaveDocument());
        QCOMPARE(w.messages.texts().first(),
                 u"Die aktuelle Übung ist noch nicht beendet.\r\nÜbung wirklich abbrechen?"_s);
        QVERIFY(!w.run().exerciseView);
        QVERIFY(!w.panel()->isVisible());
        QVERIFY(!w.form->exercise()->clockTimer()->isActive());
        QVERIFY(w.run().cards.isEmpty());
    }

    void finishedRunEndsWithResultProtocolAndHighScore()
    {
        Window w;
        lw::ProgramSettings& settings = w.form->state().settings();
        settings.UebErgebAnzeigen = true;
        settings.AutoProtSpeichern = true;
        settings.ErgebBestListEintragen = true;
        settings.ProtOrdner = w.dir.filePath(u"protokolle/"_s);
        settings.BestListOrdner = w.dir.filePath(u"bestenlisten/"_s);
        QVERIFY(QDir().mkpath(settings.ProtOrdner));
        // The high-score file is named after this document file, so baeume.lwd leads to the
        // baeume.hsc read below.
        w.form->state().document().Header.Dateiname = w.dir.filePath(u"baeume.lwd"_s);
        w.form->state().document().Header.Titel = u"Bäume"_s;
        QVERIFY(w.start());

        // Each card is put on its own position; the last one ends the run.
        QString title, note, right;
        bool entryOffered = true;
        // The result window is modal: it is read and closed once it is up.
        const lwtest::WhenModal<lw::TUebFertigForm> watcher([&](lw::TUebFertigForm& result) {
            title = result.windowTitle();
            note = result.noteLabel()->text();
            entryOffered = result.entryButton()->isVisible();
            right = result.findChild<QLabel*>(u"RichtigLab"_s)->text();
            result.learningViewButton()->click();
        });
        // There are three rounds, one per card; each takes the last visible card and puts it on
        // its own object, so every answer is right.
        for (int round = 0; round < 3; ++round) {
            int card = -1;
            for (int c = 0; c < w.run().cards.size(); ++c)
                if (w.run().cards[c].visible)
                    card = c;
            QVERIFY(card >= 0);
            const int target = w.run().cards[card].object;
            QTest::mouseClick(w.panel(), Qt::LeftButton, {}, w.run().cards[card].rect.center());
            QTest::mouseClick(w.panel(), Qt::LeftButton, {}, w.centreOnPanel(target));
        }
        QCOMPARE(title, u"Übung beendet"_s);
        // There are two spaces on each side of "von".
        QCOMPARE(right, u"3  von  3"_s);
        QCOMPARE(note, u"Das Ergebnis wurde in die Bestenliste eingetragen."_s);
        // The entry was made automatically, so the button for entering it by hand is hidden.
        QVERIFY(!entryOffered);
        // "Zur Lernansicht" closes the run.
        QCOMPARE(w.form->state().viewMode(), lw::ViewMode::Lernansicht);
        QVERIFY(!w.panel()->isVisible());

        // The protocol was kept, shown on request, and saved on its own.
        QVERIFY(w.form->exercise()->protocolWindow());
        const QString protocol = w.form->exercise()->protocolWindow()->markup();
        QVERIFY(protocol.startsWith(u"<tit>Übungsprotokoll\r\n"_s));
        QVERIFY(protocol.contains(u"Titel:\tBäume\r\n"_s));
        QVERIFY(protocol.contains(u"Richtig zugeordnet:\t3\r\n"_s));
        QVERIFY(protocol.contains(u"Bewertung:\tsehr gut\r\n"_s));
        QVERIFY(protocol.contains(u"<tit>Detaillierter Ablauf\r\n"_s));
        // There is one RICHTIG line for each placement.
        QCOMPARE(protocol.count(u"RICHTIG - "_s), 3);
        const QStringList saved = QDir(settings.ProtOrdner).entryList({u"*.rtf"_s}, QDir::Files);
        QCOMPARE(saved.size(), 1);

        // One entry in the document's high-score list, with the run's performance.
        lwtest::FakeClock clock(0);
        // The list is read back from the document's own file; with 3 right out of 3 the
        // performance is 1.0, and since no name was entered the placeholder stands.
        const auto list =
            lw::LoadHighScores(settings.BestListOrdner + u"baeume.hsc"_s, false, w.messages, clock);
        QVERIFY(list);
        QCOMPARE(list->size(), 1);
        QCOMPARE(list->first().performance, 1.0);
        QCOMPARE(list->first().name, u"(kein Name)"_s);
    }

    void repeatingOnlyTheFailedQueriesFromTheResultWindow()
    {
        Window w;
        w.form->state().settings().UebErgebAnzeigen = true;
        w.form->state().settings().UebOpt.AbfrageModus = 3;
        QVERIFY(w.start());
        // Returns null when the panel has no field with that index, which the end of the test
        // relies on.
        const auto field = [&w](int entry) {
            return w.panel()->findChild<QLineEdit*>(u"UebElemPan%1"_s.arg(entry));
        };
        // Two typed right, one wrong: only that one is asked again.
        for (int entry = 0; entry < 3; ++entry)
            field(entry)->setText(entry == 1 ? u"falsch"_s
                                             : w.object(w.run().queries[entry].target).Text);
        // Entries 0 and 2 hold their right texts and entry 1 holds "falsch"; the failed text is
        // kept before the queries are rebuilt.
        const QString failed = w.object(w.run().queries[1].target).Text;
        bool offered = false;
        const lwtest::WhenModal<lw::TUebFertigForm> watcher([&](lw::TUebFertigForm& result) {
            offered = result.failedOnlyButton()->isEnabled();
            // Picking the failed-only option before repeating makes the new run ask only what was
            // answered wrongly.
            result.failedOnlyButton()->click();
            result.repeatButton()->click();
        });
        QTest::mouseClick(w.panel()->findChild<QPushButton*>(u"UebOkBtn"_s), Qt::LeftButton);
        QVERIFY(offered);
        // The repetition runs at once, with the one failed query.
        QVERIFY(w.run().running());
        // askedCount and the query list shrink to the one failed query, while totalCount stays at
        // 3.
        QCOMPARE(w.run().askedCount, 1);
        QCOMPARE(w.run().totalCount, 3);
        QCOMPARE(w.run().queries.size(), 1);
        QCOMPARE(w.object(w.run().queries[0].target).Text, failed);
        QVERIFY(field(0) && field(0)->isVisible());
        // The fields are rebuilt for the new query list, so index 1 no longer exists, and the
        // counts start again from 0.
        QVERIFY(!field(1));
        QCOMPARE(w.run().rightCount, 0.0);
    }

    void abortAsksAndReturnsToTheLearningView_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("stays");
        QTest::newRow("No keeps the run") << Answer::No << true;
        QTest::newRow("Yes ends it") << Answer::Yes << false;
    }
    void abortAsksAndReturnsToTheLearningView()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, stays);
        Window w;
        QVERIFY(w.start());
        w.messages.answers = {answer};
        // Lernkarte1 is the way back to the learning view; during a run it asks first.
        w.form->action(u"Lernkarte1"_s)->trigger();
        QCOMPARE(w.messages.texts(),
                 QStringList{u"Die aktuelle Übung ist noch nicht beendet.\r\nÜbung wirklich "
                             u"abbrechen?"_s});
        // No keeps everything about the run and Yes ends it; the view mode, panel, clock,
        // unfinished flag and action all follow stays.
        QCOMPARE(w.form->state().viewMode(),
                 stays ? lw::ViewMode::Uebung : lw::ViewMode::Lernansicht);
        QCOMPARE(w.panel()->isVisible(), stays);
        QCOMPARE(w.form->exercise()->clockTimer()->isActive(), stays);
        QCOMPARE(w.form->state().exerciseUnfinished, stays);
        QCOMPARE(w.form->action(u"Lernkarte1"_s)->isEnabled(), stays);
        // The way back reads what it does; the mode's button looks pressed.
        auto* back = w.form->findChild<lw::THoverPanel*>(u"LernKartBtn"_s);
        auto* exercise = w.form->findChild<lw::THoverPanel*>(u"UebungenBtn"_s);
        // The back button's caption says what it does: it aborts while a run is going and leads to
        // the learning view once the run is over.
        QCOMPARE(back->Caption(), stays ? u"Übung abbrechen"_s : u"Lernansicht"_s);
        QCOMPARE(exercise->Checked(), stays);
        QCOMPARE(back->Checked(), !stays);
        // The grade scale can be changed only outside a run.
        QCOMPARE(w.form->action(u"Notenskala1"_s)->isEnabled(), !stays);
        if (!stays) {
            // Ending the run resets every object to neutral.
            for (const auto& o : w.form->state().document().Objektliste)
                QCOMPARE(o.Zustand, lw::ExerciseState::Neutral);
        }
    }
};

QTEST_MAIN(TestExercisePanel)
#include "tst_exercisepanel.moc"
