// Cluster exercise, cross-assignment and crossword in the real main window: begun from
// the menu, written in their editors, saved, opened again and played in an individual
// exercise to the result window — cards into baskets, elements connected by clicks,
// letters typed into the crossword.
#include "authoringwindow.h"
#include "../common/modalscript.h"
#include "../exercise/exercisewindow.h"
#include "document/document.h"
#include "editors/ui/cellgrideditor.h"
#include "editors/ui/tablecommands.h"
#include "editors/ui/tkorbeditform.h"
#include "editors/ui/tkreuzeditform.h"
#include "editors/ui/tkreuzverbindungeditform.h"
#include "exercise/baskets.h"
#include "exercise/ui/exercisepanel.h"
#include "exercise/ui/tuebfertigform.h"
#include "exercise/ui/typedanswerfields.h"
#include "exercise/ui/widgetexercisehost.h"
#include "mainwindow/ui/learningview.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using Window = lwtest::AuthoringWindow;

// Number of objects of the given type.
int Count(const lw::Document& doc, qint32 typ)
{
    int n = 0;
    for (const lw::ObjDataTyp& o : doc.Objektliste)
        n += o.Typ == typ;
    return n;
}

// Selects the entry with this text and emits activated by hand, because setCurrentIndex alone does
// not emit it.
void ChooseCount(QComboBox* box, const QString& count)
{
    box->setCurrentIndex(box->findText(count));
    emit box->activated(box->currentIndex());
}

// Saves the authored document with a white base picture and opens it again.
void SaveAndOpen(Window& w, const QString& name)
{
    QImage base(870, 609, QImage::Format_RGB32);
    base.fill(Qt::white);
    w.doc().SetBasisbild(base);
    const QString path = w.inst.path(name);
    // QVERIFY in this void helper returns only from the helper, so a failure here also stops the
    // test's later steps from meaning much.
    QVERIFY(w.form->state().SaveAs(path));
    QVERIFY(w.form->state().OpenDocument(path));
}

// Starts an individual exercise without the option and name dialogs.
bool Start(Window& w)
{
    // The name prompt, sound and pre-run option dialog are turned off, and the result window is
    // turned on, because each test waits for TUebFertigForm.
    w.form->state().settings().UebNameEingabe = false;
    w.form->state().settings().UebErgebAnzeigen = true;
    w.form->state().settings().Sound = false;
    w.form->exercise()->optionMemory().DialogVorJederUebung = false;
    // Key input needs the window to be active. Start reports false if the window never becomes
    // active.
    w.form->activateWindow();
    if (!QTest::qWaitForWindowActive(w.form.get()))
        return false;
    // This menu action starts the individual exercise. Start is true only while a run is going.
    w.form->action(u"UebungStart1"_s)->trigger();
    return w.form->exercise()->run().running();
}

// Maps an object's frame centre onto the exercise panel. The composer converts it to pixels, the
// view's image corner is added and the window offset taken off, and the result is mapped from the
// learning view into the panel.
QPoint CentreOnPanel(Window& w, int object)
{
    const lw::RandTyp& b = w.doc().Objektliste[object].Rahmen;
    lw::PageComposer& composer = w.form->state().composer();
    lw::LearningView* view = w.form->learningView();
    const QPoint inView = view->imageRect().topLeft() +
                          composer.ToPixels({(b.Links + b.Rechts) / 2, (b.Oben + b.Unten) / 2}) -
                          composer.windowOffset();
    return w.form->exercise()->panel()->mapFrom(view, inView);
}

// The centre of a basket of the page, as a pixel of the exercise panel.
QPoint BasketCentreOnPanel(Window& w, int column)
{
    lw::PageComposer& composer = w.form->state().composer();
    // The basket's area is taken from the header and the page size, in page pixels before the same
    // offset and mapping as CentreOnPanel.
    const QRectF area = lw::BasketArea(w.doc().Header, composer.pageSize(), column);
    lw::LearningView* view = w.form->learningView();
    const QPoint inView =
        view->imageRect().topLeft() + area.center().toPoint() - composer.windowOffset();
    return w.form->exercise()->panel()->mapFrom(view, inView);
}

} // namespace

class TestTableTypesEndToEnd : public QObject {
    Q_OBJECT

private slots:
    // Closing an editor or the result window must not quit the application between test functions.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void clusterCardsGoIntoTheirBaskets_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("Tasten") << false;
        QTest::newRow("Maus") << true;
    }
    void clusterCardsGoIntoTheirBaskets()
    {
        QFETCH(bool, byMouse);
        Window w;
        // The script acts on the modal cluster editor, and played counts how often it ran.
        lwtest::ModalScript<lw::TKorbEditForm> editor({[](lw::TKorbEditForm& f) {
            QCOMPARE(f.windowTitle(), u"Cluster-Übung bearbeiten"_s);
            // A new cluster's cells are query texts, checked here at row 3.
            QCOMPARE(f.grid().kind(3, 1), lw::kZelleFrageText);
            // One row, so the table has exactly two cards, "Hund" and "Rose".
            ChooseCount(f.zeilen(), u"1"_s);
            f.grid().setText(0, 0, u"Hund"_s);
            f.grid().setText(0, 1, u"Rose"_s);
            f.accept();
        }});
        w.trigger(u"InKoerbeeinsortieren1"_s);
        QCOMPARE(editor.played, 1);
        QCOMPARE(w.doc().Header.DokTyp, lw::kDokTypCluster);
        QCOMPARE(Count(w.doc(), lw::kTypKorbText), 2);
        SaveAndOpen(w, u"korb.lwd"_s);
        QCOMPARE(Count(w.doc(), lw::kTypKorbText), 2);

        QVERIFY(Start(w));
        lw::ExercisePanel* panel = w.form->exercise()->panel();
        lw::ExerciseRun& run = w.form->exercise()->run();
        // The result window is answered with its learning-view button, and seen counts how often
        // it appeared.
        lwtest::WhenModal<lw::TUebFertigForm> result(
            [](lw::TUebFertigForm& window) { window.learningViewButton()->click(); });
        if (byMouse) {
            // Each card dragged with the mouse until its left edge lies in its basket.
            for (const auto& [text, basket] : {std::pair{u"Hund"_s, 0}, {u"Rose"_s, 1}}) {
                // Finds the run card that shows this text, since the run's card order need not
                // follow the object list.
                int card = -1;
                for (int c = 0; c < run.cards.size(); ++c)
                    if (w.doc().Objektliste[run.cards[c].object].Text == text)
                        card = c;
                QVERIFY(card >= 0);
                const QRect start = run.cards[card].rect;
                const QPoint grab = start.center();
                // The release keeps the grab's horizontal offset from the card's left edge, so the
                // left edge ends at the basket's centre.
                const QPoint release =
                    BasketCentreOnPanel(w, basket) + (grab - QPoint(start.left(), grab.y()));
                QTest::mousePress(panel, Qt::LeftButton, {}, grab);
                // Four moves in equal steps between the press and the release.
                for (int step = 1; step <= 4; ++step)
                    QTest::mouseMove(panel, grab + (release - grab) * step / 4);
                QTest::mouseRelease(panel, Qt::LeftButton, {}, release);
            }
        } else {
            // Each card by keys into its basket: "Hund" the first, "Rose" the second.
            const auto tabTo = [&](const QString& text) {
                // Presses Tab at most six times until the focused card shows the text, and returns
                // false if it never does.
                for (int step = 0; step < 6; ++step) {
                    const int card = panel->focusedCard();
                    if (card >= 0 && w.doc().Objektliste[run.cards[card].object].Text == text)
                        return true;
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                }
                return false;
            };
            panel->setFocus();
            QVERIFY(tabTo(u"Hund"_s));
            // Return takes the card and frames basket 0. A second Return drops it there, which
            // counts one right.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(panel->framedBasket(), 0);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(run.rightCount, 1.0);
            QVERIFY(tabTo(u"Rose"_s));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Right moves the frame from basket 0 to basket 1 before the drop.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QCOMPARE(panel->framedBasket(), 1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        // After the last card the run ends, and QTRY waits for the result window to appear.
        QTRY_COMPARE(result.seen, 1);
        QCOMPARE(run.rightCount, 2.0);
        QCOMPARE(run.wrongCount, 0.0);
    }

    void crossAssignmentPairsAreConnectedByClicks()
    {
        Window w;
        lwtest::ModalScript<lw::TKreuzverbindungEditForm> editor(
            {[](lw::TKreuzverbindungEditForm& f) {
                QCOMPARE(f.windowTitle(), u"Über-Kreuz-Zuordnung bearbeiten"_s);
                ChooseCount(f.zeilen(), u"2"_s);
                f.grid().setText(0, 0, u"Hund"_s);
                f.grid().setText(0, 1, u"dog"_s);
                f.grid().setText(1, 0, u"Katze"_s);
                f.grid().setText(1, 1, u"cat"_s);
                // A static kind turns the whole row static, and back.
                f.grid().selector(1, 0)->setCurrentIndex(lw::kZelleStatText);
                // setCurrentIndex does not emit activated, so the signal is emitted by hand for
                // the row rule to run.
                emit f.grid().selector(1, 0)->activated(lw::kZelleStatText);
                QCOMPARE(f.grid().kind(1, 1), lw::kZelleStatText);
                f.grid().selector(1, 1)->setCurrentIndex(lw::kZelleFrageText);
                emit f.grid().selector(1, 1)->activated(lw::kZelleFrageText);
                QCOMPARE(f.grid().kind(1, 0), lw::kZelleFrageText);
                f.accept();
            }});
        w.trigger(u"Kreuzverbindung1"_s);
        QCOMPARE(editor.played, 1);
        QCOMPARE(w.doc().Header.ABAufgabe,
                 u"Aufgabe: Verbinde die einander zugehörigen Elemente!"_s);
        // Two rows of two elements make four elements.
        QCOMPARE(Count(w.doc(), lw::kTypKreuzText), 4);
        SaveAndOpen(w, u"kreuz.lwd"_s);
        QCOMPARE(Count(w.doc(), lw::kTypKreuzText), 4);

        QVERIFY(Start(w));
        lw::ExerciseRun& run = w.form->exercise()->run();
        // The right elements changed rows.
        QVERIFY(w.doc().Objektliste[1].Ky != w.doc().Objektliste[1].Sy);
        lwtest::WhenModal<lw::TUebFertigForm> result(
            [](lw::TUebFertigForm& window) { window.learningViewButton()->click(); });
        lw::ExercisePanel* panel = w.form->exercise()->panel();
        // Objects 0 and 2 are the left elements, and 1 and 3 are their partners. A click selects
        // the left element, and a click on the partner connects the pair.
        for (const auto& [left, right] : {std::pair{0, 1}, std::pair{2, 3}}) {
            QTest::mouseClick(panel, Qt::LeftButton, {}, CentreOnPanel(w, left));
            QCOMPARE(run.selectedElement, left);
            QTest::mouseClick(panel, Qt::LeftButton, {}, CentreOnPanel(w, right));
        }
        QTRY_COMPARE(result.seen, 1);
        QCOMPARE(run.rightCount, 2.0);
        QCOMPARE(run.wrongCount, 0.0);
    }

    void crosswordLettersAreTyped()
    {
        Window w;
        lwtest::ModalScript<lw::TKreuzEditForm> editor({[](lw::TKreuzEditForm& f) {
            QCOMPARE(f.windowTitle(), u"Kreuzworträtsel bearbeiten"_s);
            QTableWidget* grid = f.gitterGrid();
            // The word typed cell by cell, Right moving on while a cell is edited.
            grid->setFocus();
            grid->setCurrentCell(0, 0);
            for (const QString& cell : {u"#W1"_s, u"J"_s, u"A"_s}) {
                // F2 opens the cell's editor, and Right in that editor ends the entry and moves to
                // the next column.
                QTest::keyClick(grid, Qt::Key_F2);
                QTest::keyClicks(QApplication::focusWidget(), cell);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            }
            QCOMPARE(grid->item(0, 1)->text(), u"J"_s);
            // The "#"-marked cell is shaded with this colour.
            QCOMPARE(grid->item(0, 0)->background().color(), QColor(0xFF, 0xC0, 0xC0));
            f.clueGrid(true)->item(0, 1)->setText(u"Zustimmung"_s);
            // With this clue display the tabs hold three pages and the separate clue window stays
            // hidden.
            f.SetClueDisplay(1);
            QCOMPARE(f.tabs()->count(), 3);
            QVERIFY(!f.clueWindow(true)->isVisible());
            f.accept();
        }});
        w.trigger(u"Kreuzwortraetsel1"_s);
        QCOMPARE(editor.played, 1);
        // The typed start cell was stored at column 0, row 0.
        QCOMPARE(w.doc().Header.Gitter[0][0], u"#W1"_s);
        QCOMPARE(Count(w.doc(), lw::kTypKreuzwortFeld), 2);
        SaveAndOpen(w, u"raetsel.lwd"_s);
        QCOMPARE(Count(w.doc(), lw::kTypKreuzwortFeld), 2);

        w.form->state().settings().UebOpt.AbfrageModus = 3; // "Texteingabe"
        QVERIFY(Start(w));
        lw::ExerciseRun& run = w.form->exercise()->run();
        lwtest::WhenModal<lw::TUebFertigForm> result(
            [](lw::TUebFertigForm& window) { window.learningViewButton()->click(); });
        // Each typed field gets the text of its query's target object, so every answer is right.
        for (int entry = 0; entry < run.queries.size(); ++entry) {
            QLineEdit* field = w.form->exercise()->typedFields()->field(entry);
            QVERIFY(field);
            QTest::keyClicks(field, w.doc().Objektliste[run.queries[entry].target].Text);
        }
        // Return in the last field ends the input, and the run counts both entries right.
        QTest::keyClick(w.form->exercise()->typedFields()->field(int(run.queries.size()) - 1),
                        Qt::Key_Return);
        QTRY_COMPARE(result.seen, 1);
        QCOMPARE(run.rightCount, 2.0);
    }
};

QTEST_MAIN(TestTableTypesEndToEnd)
#include "tst_tabletypesendtoend.moc"
