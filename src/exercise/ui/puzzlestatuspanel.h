#pragma once

#include <QWidget>

class QLabel;

namespace lw {

struct PuzzleStatusTexts;

// "SPuzzleStatusPan", the strip above the sliding puzzle: tiles in place and out of
// place, the share in place, the moves and the time since the start.
class PuzzleStatusPanel : public QWidget {
    Q_OBJECT
public:
    explicit PuzzleStatusPanel(QWidget* parent = nullptr);

    void show(const PuzzleStatusTexts& texts);
    // Only the time; repainted only when its text changed.
    void showClock(const QString& text);
    QString text(const QString& labelName) const;

    using QWidget::show;

private:
    QLabel* m_right;
    QLabel* m_of;
    QLabel* m_wrong;
    QLabel* m_share;
    QLabel* m_moves;
    QLabel* m_clock;
};

} // namespace lw
