#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace lw {

struct ExerciseOptions;
struct ResultTexts;

// "Übung beendet": the figures and the grade of the finished run, the grading scale
// with the pupil's place on it, and the way on: repeat, or back to the learning view.
class TUebFertigForm : public QDialog {
    Q_OBJECT
public:
    // What exec() gives back.
    enum Result { LearningView = QDialog::Rejected, Repeat = QDialog::Accepted };

    explicit TUebFertigForm(QWidget* parent = nullptr);

    // options supply the scale the image draws; the window keeps the repetition item
    // the pupil chose last unless the group becomes unavailable.
    void fill(const ResultTexts& texts, const ExerciseOptions& options);
    // 0 "Komplett wiederholen", 1 only the queries that were not solved at once.
    int repeatMode() const;
    void setEntryButtonVisible(bool visible);
    void setNote(const QString& note);

    QGroupBox* repetitionGroup() const { return m_repetition; }
    QRadioButton* completeButton() const { return m_complete; }
    QRadioButton* failedOnlyButton() const { return m_failedOnly; }
    QLabel* scaleImage() const { return m_image; }
    QLabel* noteLabel() const { return m_note; }
    QPushButton* repeatButton() const { return m_repeat; }
    QPushButton* learningViewButton() const { return m_learningView; }
    QPushButton* protocolButton() const { return m_protocol; }
    QPushButton* highScoreButton() const { return m_highScores; }
    QPushButton* entryButton() const { return m_entry; }

signals:
    void protocolRequested();
    void highScoresRequested();
    void enterHighScoreRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_right;
    QLabel* m_wrong;
    QLabel* m_rate;
    QLabel* m_open;
    QLabel* m_timeLabel;
    QLabel* m_time;
    QLabel* m_performance;
    QLabel* m_verbal;
    QLabel* m_scaleLabel;
    QLabel* m_grade;
    QLabel* m_image;
    QGroupBox* m_repetition;
    QRadioButton* m_complete;
    QRadioButton* m_failedOnly;
    QLabel* m_note;
    QPushButton* m_repeat;
    QPushButton* m_learningView;
    QPushButton* m_protocol;
    QPushButton* m_highScores;
    QPushButton* m_entry;
};

} // namespace lw
