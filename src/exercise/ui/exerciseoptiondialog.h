#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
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

    QCheckBox* showCheck() const { return m_show; }
    QPushButton* startButton() const { return m_start; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    ExerciseOptionDialog(const QString& objectName, const QString& title, QWidget* parent);
    QVBoxLayout* body() const { return m_body; }
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* m_body;
    QCheckBox* m_show;
    QPushButton* m_start;
    QPushButton* m_cancel;
};

} // namespace lw
