// The sliding puzzle in the real main window: started from the exercise menu through its
// options dialog, played with the mouse on the tiles, solved, left, laid out anew, and
// refused where another run or the object editor is in the way.
#include "common/ui/tbitbtn2.h"
#include "exercise/puzzletexts.h"
#include "exercise/schiebepuzzle.h"
#include "exercise/ui/choicegroup.h"
#include "exercise/ui/puzzlestatuspanel.h"
#include "exercise/ui/puzzlewidgets.h"
#include "exercise/ui/slidingpuzzle.h"
#include "exercise/ui/tspuzzleoptform.h"
#include "exercisewindow.h"
#include "mainwindow/mainwindowtexts.h"
#include "platform/random.h"
#include "support/recordingsound.h"

#include <functional>
#include <QDir>
#include <QFile>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using lw::TSchiebepuzzle;
using lwtest::RecordingMessages;

namespace {

// Passes every message on to the recorder; a shown information first lets the test look
// at the screen as it is behind the message box.
struct WatchedMessages final : lw::Messages {
    RecordingMessages* target = nullptr;
    std::function<void()> onInformation;
    void error(const QString& text) override { target->error(text); }
    void warning(const QString& text) override { target->warning(text); }
    void information(const QString& text) override
    {
        if (onInformation)
            onInformation();
        target->information(text);
    }
    Answer ask(const QString& text, Buttons buttons) override { return target->ask(text, buttons); }
};

// What the puzzle plays with besides the window; made before the window, gone after it.
struct Recorders {
    lwtest::RecordingSound sound;
    lw::SeededRandom random{20};
    WatchedMessages watched;
};

struct PuzzleWindow : Recorders, lwtest::ExerciseWindow {
    PuzzleWindow()
    {
        // Forwarding needs the target set before the form can report anything, so it is wired
        // here, ahead of any action being triggered.
        watched.target = &messages;
        form->setMessages(&watched);
        // The puzzle takes the test clock, the seeded random and the recording sound, so its
        // times, shuffles and played files can be checked.
        puzzle()->setClock(&clock);
        puzzle()->setRandom(&random);
        puzzle()->setSound(&sound);
        // Sound and the status strip are switched on, and the correct-answer sound is named
        // "jubel"; without these, the solved test would see no sound and the start test would see
        // no status strip.
        lw::ProgramSettings& settings = form->state().settings();
        settings.Sound = true;
        settings.UebStatusInfo = true;
        settings.UebungsrueckmeldungRichtigTonDatei = u"jubel"_s;
        // An empty jubel.wav is written into the sound folder, so the file named in the settings
        // exists on disk; the solved test expects exactly this path among the played sounds.
        QDir().mkpath(form->state().folders().Sound);
        QFile wav(soundPath());
        wav.open(QIODevice::WriteOnly);
    }

    lw::SlidingPuzzle* puzzle() const { return form->puzzle(); }
    const TSchiebepuzzle& game() const { return *puzzle()->puzzle(); }
    QString soundPath() const { return form->state().folders().Sound + u"jubel.wav"_s; }
    lw::ViewMode mode() const { return form->state().viewMode(); }
    // Reads one label of the puzzle's status panel, found by the label's object name.
    QString status(const char* label) const
    {
        return puzzle()->statusPanel()->text(QString::fromLatin1(label));
    }

    // "&Schiebepuzzle" with n × n tiles; true when the dialog came and the puzzle runs.
    bool startPuzzle(int n, bool neighboursOnly)
    {
        // The callback runs once the options dialog opens modally. The size index is n minus
        // kPuzzleMinTeile, so n = 6 gives index 3, and the click choice is 0 for neighbours only
        // or 1 for any tile.
        lwtest::WhenModal<lw::TSPuzzleOptForm> dialog([&](lw::TSPuzzleOptForm& d) {
            d.teileGroup()->setValue(n - lw::kPuzzleMinTeile);
            d.anklickGroup()->setValue(neighboursOnly ? 0 : 1);
            d.startButton()->click();
        });
        form->action(u"Schiebepuzzle1"_s)->trigger();
        // Success needs the dialog shown exactly once and a running puzzle afterwards; a refused
        // start fails both.
        return dialog.seen == 1 && puzzle()->running();
    }

    // A mouse press alone, with no release, is what the tests count as a move.
    void press(int tile) const { QTest::mousePress(puzzle()->tile(tile), Qt::LeftButton); }

    // Cell by cell, column by column: the tile numbers.
    QList<int> arrangement() const
    {
        // The order is column-major, so the index is c * rows + r; on 3 × 3 the cell (1, 2) lands
        // at index 5.
        QList<int> cells;
        for (int c = 0; c < game().columns(); ++c)
            for (int r = 0; r < game().rows(); ++r)
                cells.append(game().tileAt(c, r));
        return cells;
    }
    // The tile at a cell whose distance to the gap is d, -1 when there is none.
    int tileAtDistance(int d) const
    {
        // Cells are scanned column by column, and the first match wins. At distance 2, a cell on
        // the gap's row or column is skipped, so only a diagonal neighbour counts; with the gap at
        // (1, 1), (0, 0) qualifies but (1, 3) does not.
        for (int c = 0; c < game().columns(); ++c)
            for (int r = 0; r < game().rows(); ++r)
                if ((QPoint(c, r) - game().gap()).manhattanLength() == d &&
                    (d != 2 || (c != game().gap().x() && r != game().gap().y())))
                    return game().tileAt(c, r);
        return -1;
    }
    // Every tile widget stands where the puzzle says, the hand on movable ones only.
    void checkTiles() const
    {
        for (int k = 0; k < game().tileCount(); ++k) {
            lw::PuzzleTile* tile = puzzle()->tile(k);
            QVERIFY(tile);
            QCOMPARE(tile->parentWidget(), panel());
            QCOMPARE(tile->objectName(), u"SPuzzlePan%1"_s.arg(k));
            QCOMPARE(tile->geometry(), game().tileRect(k));
            QCOMPARE(tile->isVisible(), k != game().gapTile());
            // WA_SetCursor makes sure the tile has its own cursor, not one inherited from the
            // panel.
            QCOMPARE(tile->testAttribute(Qt::WA_SetCursor) &&
                         tile->cursor().shape() == Qt::PointingHandCursor,
                     game().IsMovable(k));
        }
    }
};

} // namespace

class TestSlidingPuzzle : public QObject {
    Q_OBJECT

private slots:
    // Stops a window closed by one test from ending the application before the next test runs.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void startsFromTheMenu();
    void takesTheWholePageWhenZoomed();
    void clicksMoveOnlyMovableTiles();
    void undoingTheShuffleSolvesIt();
    void everyTileClickableSwapsAFarTile();
    void leaving_data();
    void leaving();
    void resizeKeepsTheTiles();
    void dialogKeepsItsChoice();
    void refusals_data();
    void refusals();
};

void TestSlidingPuzzle::startsFromTheMenu()
{
    PuzzleWindow w;
    // Time is advanced before the start, so a start tick taken from this clock is 5000, not zero.
    w.clock.advance(5000);
    QVERIFY(w.startPuzzle(3, true));
    QCOMPARE(w.mode(), lw::ViewMode::Schiebepuzzle);
    QVERIFY(w.panel()->isVisible());
    QVERIFY(w.puzzle()->board()->isVisible());
    QCOMPARE(w.game().columns(), 3);
    QVERIFY(w.game().neighboursOnly());
    QCOMPARE(w.game().startTick(), w.clock.tickCount());
    w.checkTiles();
    // The tiles fill the panel as the geometry has it for the page's picture.
    const lw::PuzzleGeometry g =
        lw::PuzzleGeometryFor(w.panel()->size(), w.form->state().composer().pageSize(), 3);
    QCOMPARE(w.game().geometry(), g);
    // The tile widget is one pixel larger each way than the tile size in the geometry.
    QCOMPARE(w.puzzle()->tile(0)->size(), QSize(g.tileWidth + 1, g.tileHeight + 1));
    QVERIFY(!w.puzzle()->tile(0)->Bitmap().isNull());

    auto* status = w.form->findChild<QWidget*>(u"SPuzzleStatusPan"_s);
    QVERIFY(status && status->isVisible());
    // On 3 × 3 the strip shows "von  9", the total tile count.
    QCOMPARE(w.status("SPuzzleVonLab"), u"von  9"_s);
    QCOMPARE(w.status("SPuzzleZuegeLab"), u"0"_s);
    QCOMPARE(w.status("SPuzzleRichtigLab"), QString::number(w.game().inPlace()));
    QCOMPARE(w.status("SPuzzleFalschLab"), QString::number(w.game().misplaced()));
    QCOMPARE(w.status("SPuzzleZeitLab"), u"00:00"_s);
    QVERIFY(!w.form->findChild<QWidget*>(u"UebStatusPan"_s)->isVisible());
    QVERIFY(w.form->action(u"Lernkarte1"_s)->isEnabled());

    // The exercise clock steps the puzzle's time.
    QVERIFY(w.form->exercise()->clockTimer()->isActive());
    // 65,400 ms is 65 whole seconds, shown as "01:05". QTRY waits for the exercise timer to tick
    // and refresh the label.
    w.clock.advance(65'400);
    QTRY_COMPARE(w.status("SPuzzleZeitLab"), u"01:05"_s);

    // Without the status setting the strip stays hidden.
    w.form->state().settings().UebStatusInfo = false;
    // A changed setting only takes effect once the mode display is rebuilt.
    w.form->UpdateModeDisplay();
    QVERIFY(!status->isVisible());
}

void TestSlidingPuzzle::takesTheWholePageWhenZoomed()
{
    PuzzleWindow w;
    // The base picture's bottom right corner in red, which the zoomed view leaves out.
    lw::Document& doc = w.form->state().document();
    QImage picture = doc.Basisbild;
    picture.fill(Qt::white);
    // The rectangle covers x 400–599 and y 270–399; its centre falls in the last tile of a 3 × 3
    // cut.
    const QRect corner(400, 270, 200, 130);
    for (int y = corner.top(); y <= corner.bottom(); ++y)
        for (int x = corner.left(); x <= corner.right(); ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    doc.Basisbild = picture;
    w.form->SetZoomStep(4);
    const lw::PageComposer& composer = w.form->state().composer();
    const QSize page = composer.pageSize();
    // This confirms the zoom really narrows the view, so a red last tile shows the tiles come from
    // the whole page.
    QVERIFY(composer.viewImage().width() < page.width());
    QVERIFY(w.startPuzzle(3, true));
    QCOMPARE(w.game().geometry(), lw::PuzzleGeometryFor(w.panel()->size(), page, 3));
    const QImage& last = w.game().tileImage(8);
    // Tile 8 is the bottom-right cell of 3 × 3.
    QCOMPARE(last.pixel(last.width() / 2, last.height() / 2), qRgb(255, 0, 0));
    // The top right corner holds no label.
    const QImage& topRight = w.game().tileImage(2);
    QCOMPARE(topRight.pixel(topRight.width() / 2, topRight.height() / 2), qRgb(255, 255, 255));
}

void TestSlidingPuzzle::clicksMoveOnlyMovableTiles()
{
    PuzzleWindow w;
    QVERIFY(w.startPuzzle(4, true));
    const QList<int> before = w.arrangement();

    // A diagonal neighbour of the gap stays where it is.
    const int diagonal = w.tileAtDistance(2);
    QVERIFY(diagonal >= 0);
    // The old geometry is kept to prove the widget did not move either.
    const QRect diagonalPlace = w.puzzle()->tile(diagonal)->geometry();
    w.press(diagonal);
    QCOMPARE(w.arrangement(), before);
    QCOMPARE(w.puzzle()->tile(diagonal)->geometry(), diagonalPlace);
    QCOMPARE(w.status("SPuzzleZuegeLab"), u"0"_s);

    // A neighbour slides into the gap.
    const int neighbour = w.tileAtDistance(1);
    // The gap cell and its rectangle are taken before the press, because the move shifts the gap.
    const QPoint gap = w.game().gap();
    const QRect gapPlace = w.game().tileRect(w.game().gapTile());
    w.press(neighbour);
    QCOMPARE(w.game().tileAt(gap.x(), gap.y()), neighbour);
    QCOMPARE(w.puzzle()->tile(neighbour)->geometry(), gapPlace);
    QCOMPARE(w.status("SPuzzleZuegeLab"), u"1"_s);
    QCOMPARE(w.status("SPuzzleRichtigLab"), QString::number(w.game().inPlace()));
    QCOMPARE(w.status("SPuzzleFalschLab"), QString::number(w.game().misplaced()));
    // The quote is in-place tiles over all 16, with one decimal; 5 in place gives "31.3 %".
    QCOMPARE(w.status("SPuzzleQuoteLab"),
             QString::number(100.0 * w.game().inPlace() / 16, 'f', 1) + u" %"_s);
    w.checkTiles();
    QCOMPARE(w.mode(), lw::ViewMode::Schiebepuzzle);
}

void TestSlidingPuzzle::undoingTheShuffleSolvesIt()
{
    PuzzleWindow w;
    QVERIFY(w.startPuzzle(3, true));
    bool allTilesShown = false;
    bool clockStopped = false;
    // Runs when the solved message is shown. It records whether all 9 tiles are visible, the gap
    // tile included, and whether the clock timer has already stopped.
    w.watched.onInformation = [&] {
        allTilesShown = true;
        for (int k = 0; k < 9; ++k)
            allTilesShown = allTilesShown && w.puzzle()->tile(k)->isVisible();
        clockStopped = !w.form->exercise()->clockTimer()->isActive();
    };
    const QList<QPoint> trail = w.game().shuffleTrail();
    int pressed = 0;
    // Walks the shuffle trail backwards from its second-to-last cell, pressing the tile in each
    // cell. The loop ends once the puzzle stops running. Because the increment runs before the
    // test, pressed counts every press made.
    for (qsizetype i = trail.size() - 2; i >= 0 && w.puzzle()->running(); --i, ++pressed)
        w.press(w.game().tileAt(trail[i].x(), trail[i].y()));
    QVERIFY(!w.puzzle()->running());
    QVERIFY(w.game().solved());
    QCOMPARE(w.game().moves(), pressed);
    QCOMPARE(w.messages.texts(), QStringList{lw::texts::kSchiebepuzzleGeloest});
    QCOMPARE(w.sound.played(), QStringList{w.soundPath()});
    QVERIFY(allTilesShown);
    QVERIFY(clockStopped);
    // Back in the learning view, the puzzle gone.
    QCOMPARE(w.mode(), lw::ViewMode::Lernansicht);
    QVERIFY(!w.panel()->isVisible());
    QVERIFY(!w.form->findChild<QWidget*>(u"SPuzzleStatusPan"_s)->isVisible());
    QVERIFY(!w.form->action(u"Lernkarte1"_s)->isEnabled());
    // Once the puzzle ends, the tile lookup returns null.
    QVERIFY(!w.puzzle()->tile(0));
    // Tile widgets are removed with deferred deletion, so pending deletes are flushed before the
    // panel's children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.panel()->findChildren<lw::PuzzleTile*>().isEmpty());
}

void TestSlidingPuzzle::everyTileClickableSwapsAFarTile()
{
    PuzzleWindow w;
    QVERIFY(w.startPuzzle(5, false));
    QVERIFY(!w.game().neighboursOnly());
    int far = -1;
    // Searches from distance 8, the largest on 5 × 5 (4 + 4), down to 2, so the farthest tile not
    // next to the gap is chosen.
    for (int d = 8; d >= 2 && far < 0; --d)
        far = w.tileAtDistance(d);
    QVERIFY(far >= 0);
    const QPoint gap = w.game().gap();
    const QPoint from = w.game().cellOf(far);
    w.checkTiles();
    w.press(far);
    // With any tile clickable, the far tile and the gap swap cells, and this counts as a single
    // move.
    QCOMPARE(w.game().tileAt(gap.x(), gap.y()), far);
    QCOMPARE(w.game().gap(), from);
    QCOMPARE(w.game().moves(), 1);
    w.checkTiles();
}

void TestSlidingPuzzle::leaving_data()
{
    // Four rows cover both ways of leaving, each answered with No and with Yes.
    QTest::addColumn<bool>("byButton"); // the tool bar's button, else the menu
    QTest::addColumn<bool>("yes");
    QTest::newRow("menu, no") << false << false;
    QTest::newRow("menu, yes") << false << true;
    QTest::newRow("button, no") << true << false;
    QTest::newRow("button, yes") << true << true;
}

void TestSlidingPuzzle::leaving()
{
    QFETCH(bool, byButton);
    QFETCH(bool, yes);
    PuzzleWindow w;
    QVERIFY(w.startPuzzle(3, true));
    auto* button = w.form->findChild<lw::THoverPanel*>(u"LernKartBtn"_s);
    QCOMPARE(button->Caption(), u"Übung abbrechen"_s);
    // One queued answer for the abort question that either way of leaving asks.
    w.messages.answers = {yes ? lw::Messages::Answer::Yes : lw::Messages::Answer::No};
    if (byButton)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        w.form->action(u"Lernkarte1"_s)->trigger();
    QCOMPARE(w.messages.texts(), QStringList{lw::texts::kPuzzleAbbrechen});
    // No keeps the puzzle, the view, the panel and the clock as they were. Yes returns to the
    // learning view and gives the button its other caption.
    QCOMPARE(w.puzzle()->running(), !yes);
    QCOMPARE(w.mode(), yes ? lw::ViewMode::Lernansicht : lw::ViewMode::Schiebepuzzle);
    QCOMPARE(w.panel()->isVisible(), !yes);
    QCOMPARE(w.form->exercise()->clockTimer()->isActive(), !yes);
    QCOMPARE(button->Caption(), yes ? u"Lernansicht"_s : u"Übung abbrechen"_s);
    // Aborting plays no sound, unlike solving.
    QVERIFY(w.sound.played().isEmpty());
}

void TestSlidingPuzzle::resizeKeepsTheTiles()
{
    PuzzleWindow w;
    QVERIFY(w.startPuzzle(4, true));
    // One move is made first, so the arrangement checked after the resize is more than the fresh
    // shuffle.
    w.press(w.tileAtDistance(1));
    const QList<int> before = w.arrangement();
    const QSize tileBefore = w.puzzle()->tile(0)->size();
    w.form->resize(860, 580);
    // QTRY waits until the relayout after the resize gives the tiles a new size. The +1 matches
    // the widget size seen at start.
    QTRY_VERIFY(w.game().geometry().tileSize() + QSize(1, 1) != tileBefore);
    QCOMPARE(w.arrangement(), before);
    QCOMPARE(w.game().moves(), 1);
    QCOMPARE(w.game().geometry(),
             lw::PuzzleGeometryFor(w.panel()->size(), w.form->state().composer().pageSize(), 4));
    // The tile's picture is three pixels smaller each way than the geometry's tile size.
    QCOMPARE(w.puzzle()->tile(0)->Bitmap().size(), w.game().geometry().tileSize() - QSize(3, 3));
    w.checkTiles();
}

void TestSlidingPuzzle::dialogKeepsItsChoice()
{
    PuzzleWindow w;
    lw::TSPuzzleOptForm* dialog = w.puzzle()->optionsDialog();
    QCOMPARE(dialog->windowTitle(), u"Einstellungen zum Schiebepuzzle"_s);
    QCOMPARE(dialog->teileGroup()->title(), u" Puzzle-Teile "_s);
    QCOMPARE(dialog->anklickGroup()->title(), u" Anklickbarkeit "_s);
    QCOMPARE(dialog->startButton()->text(), u"Schiebepuzzle starten"_s);
    // First shown: 3 × 3, neighbours only.
    QCOMPARE(dialog->teileGroup()->value(), 0);
    QCOMPARE(dialog->anklickGroup()->item(0)->text(), u" Nur Nachbarteile anklickbar "_s);
    QCOMPARE(dialog->anklickGroup()->value(), 0);

    QVERIFY(w.startPuzzle(6, false));
    QCOMPARE(w.game().columns(), 6);
    // The Yes answer confirms the abort question that Lernkarte1 asks.
    w.messages.answers = {lw::Messages::Answer::Yes};
    w.form->action(u"Lernkarte1"_s)->trigger();
    QVERIFY(!w.puzzle()->running());

    // Shown again with the last choice; "Abbrechen" starts nothing.
    int shownTiles = -1;
    bool shownAny = false;
    lwtest::WhenModal<lw::TSPuzzleOptForm> again([&](lw::TSPuzzleOptForm& d) {
        shownTiles = d.teileGroup()->value();
        shownAny = d.anklickGroup()->value() == 1;
        d.cancelButton()->click();
    });
    w.form->action(u"Schiebepuzzle1"_s)->trigger();
    QCOMPARE(again.seen, 1);
    // Index 3 means 6 tiles a side, following the n minus minimum mapping; index 0 was 3 × 3.
    QCOMPARE(shownTiles, 3);
    QVERIFY(shownAny);
    QVERIFY(!w.puzzle()->running());
    QCOMPARE(w.mode(), lw::ViewMode::Lernansicht);
}

void TestSlidingPuzzle::refusals_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("message");
    QTest::newRow("an exercise runs") << u"exercise"_s << lw::texts::kUebungNochNichtBeendet;
    QTest::newRow("a puzzle runs") << u"puzzle"_s << lw::texts::kUebungNochNichtBeendet;
    QTest::newRow("the object editor is open")
        << u"editor"_s << lw::texts::kBeschriftungseditorSchliessen;
}

void TestSlidingPuzzle::refusals()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, message);
    PuzzleWindow w;
    // The object editor obstacle is only a flag in the view state; no editor is opened.
    if (obstacle == u"exercise"_s)
        QVERIFY(w.start());
    else if (obstacle == u"puzzle"_s)
        QVERIFY(w.startPuzzle(3, true));
    else
        w.form->state().view().objectEditorOpen = true;
    const lw::ViewMode before = w.mode();
    // Only the puzzle case records an arrangement, to prove the refused start left it untouched.
    const QList<int> arrangement = obstacle == u"puzzle"_s ? w.arrangement() : QList<int>();
    w.messages.clear();
    // If the dialog does open, it is rejected so the test cannot hang; the count must stay 0.
    lwtest::WhenModal<lw::TSPuzzleOptForm> dialog([](lw::TSPuzzleOptForm& d) { d.reject(); });
    w.form->action(u"Schiebepuzzle1"_s)->trigger();
    QCOMPARE(dialog.seen, 0);
    QCOMPARE(w.messages.texts(), QStringList{message});
    QCOMPARE(w.mode(), before);
    // The refusal leaves the running exercise in place.
    if (obstacle == u"exercise"_s)
        QVERIFY(w.run().running());
    if (obstacle != u"puzzle"_s)
        return;
    QCOMPARE(w.arrangement(), arrangement);
    // Nor does an exercise start over the puzzle.
    w.messages.clear();
    // UebungStart1 is refused the same way while the puzzle runs.
    w.form->action(u"UebungStart1"_s)->trigger();
    QCOMPARE(w.messages.texts(), QStringList{lw::texts::kUebungNochNichtBeendet});
    QVERIFY(!w.run().exerciseView);
    QVERIFY(w.puzzle()->running());
}

QTEST_MAIN(TestSlidingPuzzle)
#include "tst_slidingpuzzle.moc"
