#pragma once

#include <QDialog>

namespace lw {

class ChoiceGroup;
class TBitBtn2;

// What the pupil chose for the next sliding puzzle.
struct PuzzleChoice {
    int teile = 3;           // tiles per side, 3..6
    bool nurNachbarn = true; // only tiles beside the gap can be clicked
};

// "Einstellungen zum Schiebepuzzle": the number of tiles and which tiles can be
// clicked. The one dialog is kept while the program runs, so it shows the last choice.
class TSPuzzleOptForm : public QDialog {
    Q_OBJECT
public:
    explicit TSPuzzleOptForm(QWidget* parent = nullptr);

    // Shows the dialog modally; true for "Schiebepuzzle starten".
    bool Ask();
    PuzzleChoice choice() const;

    ChoiceGroup* teileGroup() const { return m_teile; }
    ChoiceGroup* anklickGroup() const { return m_anklick; }
    TBitBtn2* startButton() const { return m_start; }
    TBitBtn2* cancelButton() const { return m_cancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    ChoiceGroup* m_teile;
    ChoiceGroup* m_anklick;
    TBitBtn2* m_start;
    TBitBtn2* m_cancel;
};

} // namespace lw
