#pragma once

#include "common/ui/richtextwindow.h"

#include <functional>

class QCheckBox;
class QStackedWidget;

namespace lw {

class NetworkInitiator;
class TBitBtn2;
class TStringGrid2;

// The teacher's control display of a network exercise: the live participant table and
// the exercise information, admission of further participants, copy, save and print,
// a comment, the exercise's high-score list, and the end of the exercise. It stays on
// top of the main window.
class TMasterProtForm : public RichTextWindow {
    Q_OBJECT
public:
    TMasterProtForm(NetworkInitiator& initiator, Messages& messages, QWidget* parent = nullptr);

    // Called for "Bestenliste..." and "Netz-Übung beenden und schließen".
    std::function<void()> showHighScores;
    std::function<bool()> endExercise;
    // Tests answer the save dialog of the table.
    std::function<QString(QWidget*, const QString&)> askTextPath;

    // The title with the exercise's state, the admission box and the whole table.
    void Refresh();
    // One row of the table anew (0: all of it).
    void RefreshRow(int row);
    void ShowTable(bool table);
    bool tableShown() const;

    TStringGrid2* grid() const { return m_grid; }
    QCheckBox* admissionBox() const { return m_admission; }

    void KopierenClick();
    void SpeichernTabelleClick();
    void DruckenTabelleClick();
    void KommentarClick();

private:
    NetworkInitiator& m_initiator;
    Messages& m_messages;
    QStackedWidget* m_views;
    TStringGrid2* m_grid;
    QCheckBox* m_admission;
    TBitBtn2* m_tableButton;
    TBitBtn2* m_infoButton;
};

} // namespace lw
