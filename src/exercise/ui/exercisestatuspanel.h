#pragma once

#include "common/ui/thoverpanel.h"

#include <QPointer>
#include <QWidget>

class QLabel;

namespace lw {

struct StatusTexts;
class TKennzInfoBox;

// The strip above the page while an exercise runs: the key figures, the pupil's name,
// the clock, and for a part of an exercise series which part this is.
class ExerciseStatusPanel : public QWidget {
    Q_OBJECT
public:
    explicit ExerciseStatusPanel(QWidget* parent = nullptr);

    void show(const StatusTexts& texts);
    // Which of count series items runs, counted from 1; 0 hides the series line.
    void setSeriesPart(int part, int count);

    // The clock is repainted by the run's timer on its own, far more often than the figures.
    QLabel* clockLabel() const { return m_clock; }
    THoverPanel* infoButton() const { return m_info; }
    QWidget* seriesPanel() const { return m_series; }
    // The explanation opened by the "?" button; null until it was first opened.
    TKennzInfoBox* infoBox() const;

    using QWidget::show;

private:
    void openInfoBox();

    QLabel* m_right;
    QLabel* m_of;
    QLabel* m_wrong;
    QLabel* m_rate;
    QLabel* m_performance;
    QLabel* m_name;
    QLabel* m_timeLabel;
    QLabel* m_clock;
    THoverPanel* m_info;
    QWidget* m_series;
    QLabel* m_seriesPart;
    QLabel* m_seriesOf;
    QPointer<TKennzInfoBox> m_infoBox;
};

} // namespace lw
