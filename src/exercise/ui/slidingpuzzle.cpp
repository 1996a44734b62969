/*
 * Runs the sliding puzzle on the learning view's page picture. The menu entry leads through
 * Schiebepuzzle1Click and the options dialog to start(). start() captures the page image, switches
 * the view mode, covers the exercise panel with a board and creates one tile widget per puzzle
 * tile. Each tile press goes through TileClicked to the puzzle model, and tiles and status are
 * then redrawn. Solving, a confirmed Abort and LeaveWithoutQuestion all end in leave(), which
 * deletes the tiles and returns to the learning view. m_running gates the clock updates, tile
 * presses and resize handling.
 */
#include "slidingpuzzle.h"

#include "common/ui/tinfoboxform.h"
#include "exercise/cardlayout.h"
#include "exercise/feedbacksound.h"
#include "exercise/puzzletexts.h"
#include "exercisepanel.h"
#include "mainwindow/mainwindowtexts.h"
#include "mainwindow/ui/learningview.h"
#include "mainwindow/ui/tform1.h"
#include "puzzlestatuspanel.h"
#include "puzzlewidgets.h"
#include "tspuzzleoptform.h"
#include "widgetexercisehost.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QMenu>
#include <QTimer>

namespace lw {

SlidingPuzzle::SlidingPuzzle(TForm1& form, WidgetExerciseHost& exercise)
    : QObject(&form)
    , m_form(form)
    , m_exercise(exercise)
    , m_dialog([&form] { return new TSPuzzleOptForm(&form); })
{
    setObjectName(QStringLiteral("Schiebepuzzle"));
    // The strip goes right below the exercise's own, in the same column above the page.
    auto* exerciseStatus = form.findChild<QWidget*>(QStringLiteral("UebStatusPan"));
    QWidget* column = exerciseStatus->parentWidget();
    m_status = new PuzzleStatusPanel(column);
    m_status->hide();
    // Only a box layout gets the strip inserted; with any other layout, the strip stays a child of
    // the column but outside its layout.
    if (auto* layout = qobject_cast<QBoxLayout*>(column->layout()))
        layout->insertWidget(layout->indexOf(exerciseStatus) + 1, m_status);
    // The learning view's resize events reach eventFilter, which lays the puzzle out again.
    form.learningView()->installEventFilter(this);
    // The exercise's clock timer is shared, so the puzzle updates its time only while a puzzle
    // runs.
    connect(exercise.clockTimer(), &QTimer::timeout, this, [this] {
        if (m_running)
            stepClock();
    });
}

SlidingPuzzle::~SlidingPuzzle() = default;

void SlidingPuzzle::AddMenuEntry(QMenu& menu)
{
    QAction* action = menu.addAction(texts::kSchiebepuzzleMenu);
    action->setObjectName(QStringLiteral("Schiebepuzzle1"));
    connect(action, &QAction::triggered, this, [this] { Schiebepuzzle1Click(); });
}

void SlidingPuzzle::setClock(Clock* clock)
{
    // Passing null restores the system clock, which is also the member's default.
    m_clock = clock ? clock : &m_systemClock;
}

void SlidingPuzzle::setRandom(Random* random)
{
    m_random = random;
}

void SlidingPuzzle::setSound(Sound* sound)
{
    m_sound = sound;
}

PuzzleTile* SlidingPuzzle::tile(int tile) const
{
    // An index outside the tile list gives null.
    return tile >= 0 && tile < m_tiles.size() ? m_tiles[tile] : nullptr;
}

bool SlidingPuzzle::RefuseExercise()
{
    // true means a puzzle is running and the user has been told so.
    if (!m_running)
        return false;
    m_form.messages().information(texts::kUebungNochNichtBeendet);
    return true;
}

bool SlidingPuzzle::Schiebepuzzle1Click()
{
    MainState& state = m_form.state();
    // A puzzle starts only from the learning view and never while another one runs; both refusals
    // show the same message.
    if (m_running || state.viewMode() != ViewMode::Lernansicht) {
        m_form.messages().information(texts::kUebungNochNichtBeendet);
        return false;
    }
    if (state.view().objectEditorOpen) {
        m_form.messages().information(texts::kBeschriftungseditorSchliessen);
        return false;
    }
    // Cancelling the dialog leaves the view unchanged.
    if (!m_dialog->Ask())
        return false;
    start();
    return true;
}

void SlidingPuzzle::start()
{
    MainState& state = m_form.state();
    // The whole page as the learning view composed it, not only the part a zoom shows.
    if (state.composer().pageImage().isNull())
        m_form.Redraw();
    const QImage picture = state.composer().pageImage();
    // The size is kept so that geometry() can recompute the layout after a resize.
    m_pictureSize = picture.size();
    const PuzzleChoice choice = m_dialog->choice();

    state.setViewMode(ViewMode::Schiebepuzzle);
    if (auto* infoBox = m_form.findChild<TInfoboxForm*>())
        infoBox->hide();
    m_form.learningView()->setPictureHidden(true);
    placePanel();

    removeTiles();
    // A random source set through setRandom takes precedence over the state's own.
    m_puzzle = std::make_unique<TSchiebepuzzle>(m_random ? *m_random : state.random(), *m_clock);
    m_puzzle->BuildPuzzle(
        choice.teile, choice.nurNachbarn, picture,
        PuzzleGeometryFor(m_exercise.panel()->size(), m_pictureSize, choice.teile));
    for (int k = 0; k < m_puzzle->tileCount(); ++k) {
        auto* tile = new PuzzleTile(k, m_exercise.panel());
        connect(tile, &PuzzleTile::pressed, this, &SlidingPuzzle::TileClicked);
        // The gap tile is created but hidden; solved() shows it to complete the picture.
        tile->setVisible(k != m_puzzle->gapTile());
        m_tiles.append(tile);
    }
    showImages();
    placeTiles();
    m_running = true;
    showStatus();
    m_exercise.clockTimer()->start();
    m_form.UpdateModeDisplay();
    // Focus goes to the board, whose key handler accepts the keys.
    m_board->setFocus(Qt::OtherFocusReason);
}

PuzzleGeometry SlidingPuzzle::geometry() const
{
    // Uses the panel's current size and the same column count, so a resize recomputes the tile
    // sizes for the unchanged picture.
    return PuzzleGeometryFor(m_exercise.panel()->size(), m_pictureSize, m_puzzle->columns());
}

void SlidingPuzzle::placePanel()
{
    ExercisePanel* panel = m_exercise.panel();
    panel->setGeometry(ExercisePanelRect(m_form.learningView()->size()));
    // The board is created once and reused by later runs.
    if (!m_board)
        m_board = new PuzzleBoard(panel);
    m_board->setGeometry(panel->rect());
    m_board->show();
    panel->show();
    panel->raise();
}

void SlidingPuzzle::placeTiles()
{
    for (PuzzleTile* tile : std::as_const(m_tiles)) {
        tile->setGeometry(m_puzzle->tileRect(tile->tile()));
        // The cursors are recomputed after every move, since which tiles can move changes with the
        // gap.
        if (m_puzzle->IsMovable(tile->tile()))
            tile->setCursor(Qt::PointingHandCursor);
        else
            tile->unsetCursor();
    }
    m_board->setFrame(PuzzleFrame(m_puzzle->geometry(), m_puzzle->columns()));
}

void SlidingPuzzle::showImages()
{
    for (PuzzleTile* tile : std::as_const(m_tiles))
        tile->SetBitmap(m_puzzle->tileImage(tile->tile()));
}

void SlidingPuzzle::showStatus()
{
    m_status->show(PuzzleStatus(*m_puzzle, m_clock->tickCount()));
}

void SlidingPuzzle::stepClock()
{
    m_status->showClock(PuzzleStatus(*m_puzzle, m_clock->tickCount()).clock);
}

void SlidingPuzzle::TileClicked(int tile)
{
    if (!m_running)
        return;
    const TSchiebepuzzle::Click click = m_puzzle->TileClicked(tile);
    // An ignored press changed nothing, so nothing is redrawn.
    if (click == TSchiebepuzzle::Click::Ignored)
        return;
    placeTiles();
    showStatus();
    if (click == TSchiebepuzzle::Click::Solved)
        solved();
}

void SlidingPuzzle::solved()
{
    // Clearing m_running first makes the timer and any further tile presses do nothing.
    m_running = false;
    m_exercise.clockTimer()->stop();
    if (PuzzleTile* gap = tile(m_puzzle->gapTile()))
        gap->show();
    const ProgramSettings& settings = m_form.state().settings();
    // A sound set through setSound is used instead of the exercise's own.
    PlayFeedbackSound(m_sound ? *m_sound : m_exercise.sound(), m_form.messages(), settings.Sound,
                      settings.UebungsrueckmeldungRichtigTonDatei, m_form.state().folders().Sound,
                      SoundWait::No);
    m_form.messages().information(texts::kSchiebepuzzleGeloest);
    leave();
}

bool SlidingPuzzle::Abort()
{
    // With no puzzle running, there is nothing to abort and the call reports success.
    if (!m_running)
        return true;
    // Any answer other than Yes keeps the puzzle running and returns false.
    if (m_form.messages().ask(texts::kPuzzleAbbrechen, Messages::Buttons::YesNo) !=
        Messages::Answer::Yes)
        return false;
    leave();
    return true;
}

void SlidingPuzzle::LeaveWithoutQuestion()
{
    if (m_running)
        leave();
}

void SlidingPuzzle::leave()
{
    m_running = false;
    m_exercise.clockTimer()->stop();
    removeTiles();
    if (m_board)
        m_board->hide();
    m_exercise.panel()->hide();
    m_form.learningView()->setPictureHidden(false);
    // The tiles are already scheduled for deletion and the board is hidden before the learning
    // view is entered again.
    m_form.EnterLearningView();
}

void SlidingPuzzle::removeTiles()
{
    // A tile may be the one whose press ended the puzzle: it goes once its event is done.
    for (PuzzleTile* tile : std::as_const(m_tiles)) {
        tile->hide();
        tile->deleteLater();
    }
    // The list is emptied at once, so tile() gives null for tiles that are only scheduled for
    // deletion.
    m_tiles.clear();
}

bool SlidingPuzzle::eventFilter(QObject* watched, QEvent* event)
{
    // A window that changes size lays the tiles out anew; they keep their cells.
    if (event->type() == QEvent::Resize && m_running && watched == m_form.learningView()) {
        // The panel is placed first, because geometry() reads the panel's new size.
        placePanel();
        m_puzzle->Relayout(geometry());
        showImages();
        placeTiles();
    }
    // The event always passes on, so the learning view still handles its own resize.
    return QObject::eventFilter(watched, event);
}

} // namespace lw
