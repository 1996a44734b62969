#pragma once

#include "common/ui/tbitbtn2.h"
#include "common/ui/tradiogroup2.h"

#include <QDialog>

class QLabel;
class QRadioButton;

namespace lw {

struct ExerciseOptions;
struct ResultTexts;

// "Übung beendet": the figures and the grade of the finished run, the grading scale
// with the pupil's place on it, and the way on: repeat, or back to the learning view.
// The scale image of the result windows in its label, which takes the image's size,
// marking the pupil at performance.
void ShowScaleImage(QLabel& label, double performance, const ExerciseOptions& options);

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

    TRadioGroup2* repetitionGroup() const { return m_repetition; }
    QRadioButton* completeButton() const;
    QRadioButton* failedOnlyButton() const;
    QLabel* scaleImage() const { return m_image; }
    QLabel* noteLabel() const { return m_note; }
    TBitBtn2* repeatButton() const { return m_repeat; }
    TBitBtn2* learningViewButton() const { return m_learningView; }
    TBitBtn2* protocolButton() const { return m_protocol; }
    TBitBtn2* highScoreButton() const { return m_highScores; }
    TBitBtn2* entryButton() const { return m_entry; }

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
    TRadioGroup2* m_repetition;
    QLabel* m_note;
    TBitBtn2* m_repeat;
    TBitBtn2* m_learningView;
    TBitBtn2* m_protocol;
    TBitBtn2* m_highScores;
    TBitBtn2* m_entry;
};

} // namespace lw
