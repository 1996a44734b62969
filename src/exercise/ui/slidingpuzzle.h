#pragma once

#include "common/ui/lazywindow.h"
#include "exercise/schiebepuzzle.h"
#include "platform/clock.h"

#include <memory>
#include <QList>
#include <QObject>

class QMenu;
class QTimer;

namespace lw {

class PuzzleBoard;
class PuzzleStatusPanel;
class PuzzleTile;
class Random;
class Sound;
class TForm1;
class TSPuzzleOptForm;
class WidgetExerciseHost;

// The main window's side of the sliding puzzle: "&Schiebepuzzle" in the exercise menu,
// its options dialog, the tiles on the exercise panel, the status strip and the clock,
// and the ways back to the learning view.
class SlidingPuzzle final : public QObject {
    Q_OBJECT
public:
    SlidingPuzzle(TForm1& form, WidgetExerciseHost& exercise);
    ~SlidingPuzzle() override;

    // Adds "&Schiebepuzzle" to the menu.
    void AddMenuEntry(QMenu& menu);
    // "&Schiebepuzzle": refused while an exercise or a puzzle runs or the object editor
    // is open; otherwise the options dialog, then the puzzle. True when a puzzle runs.
    bool Schiebepuzzle1Click();
    // "Übung abbrechen" during the puzzle: back to the learning view after the question.
    // False when the pupil goes on.
    bool Abort();
    // The document is being replaced or the program ends and the pupil already agreed.
    void LeaveWithoutQuestion();
    // An exercise may not start over a running puzzle; says so and returns true then.
    bool RefuseExercise();

    bool running() const { return m_running; }
    // The puzzle last built; null before the first.
    const TSchiebepuzzle* puzzle() const { return m_puzzle.get(); }
    TSPuzzleOptForm* optionsDialog() const { return &m_dialog.get(); }
    PuzzleStatusPanel* statusPanel() const { return m_status; }
    PuzzleBoard* board() const { return m_board; }
    PuzzleTile* tile(int tile) const;
    // The window presses a tile as the mouse does.
    void TileClicked(int tile);

    // Tests put their own time, chance and sound in place of the desktop's (null gives
    // them back); between puzzles only.
    void setClock(Clock* clock);
    void setRandom(Random* random);
    void setSound(Sound* sound);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    PuzzleGeometry geometry() const;
    void placePanel();
    void placeTiles();
    void showImages();
    void showStatus();
    void stepClock();
    void solved();
    void leave();
    void removeTiles();

    TForm1& m_form;
    WidgetExerciseHost& m_exercise;
    SystemClock m_systemClock;
    const Clock* m_clock = &m_systemClock;
    Random* m_random = nullptr;
    Sound* m_sound = nullptr;
    std::unique_ptr<TSchiebepuzzle> m_puzzle;
    QSize m_pictureSize;
    // made when first asked for
    LazyWindow<TSPuzzleOptForm> m_dialog;
    PuzzleStatusPanel* m_status = nullptr;
    PuzzleBoard* m_board = nullptr;
    QList<PuzzleTile*> m_tiles;
    bool m_running = false;
};

} // namespace lw
