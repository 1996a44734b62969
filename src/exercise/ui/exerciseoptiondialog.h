#pragma once

#include "common/ui/tbitbtn2.h"

#include <QDialog>

class QCheckBox;
class QVBoxLayout;

namespace lw {

// What the four option dialogs share: the check box that decides whether the dialog
// comes before every exercise, "Übung starten" and "Abbrechen", and the dialog look.
// The subclasses put their groups into body().
class ExerciseOptionDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog modally with the shared check box set from showBeforeEachExercise
    // and gives its state back however the dialog is closed; true for "Übung starten".
    bool Ask(bool& showBeforeEachExercise);

    // A note above the buttons (the network exercise explains what "Übung starten" does).
    void setNote(const QString& note);

    QCheckBox* showCheck() const { return m_show; }
    TBitBtn2* startButton() const { return m_start; }
    TBitBtn2* cancelButton() const { return m_cancel; }

protected:
    ExerciseOptionDialog(const QString& objectName, const QString& title, QWidget* parent);
    QVBoxLayout* body() const { return m_body; }
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* m_body;
    QVBoxLayout* m_layout;
    QCheckBox* m_show;
    TBitBtn2* m_start;
    TBitBtn2* m_cancel;
};

} // namespace lw
