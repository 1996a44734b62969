#pragma once

#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace lw {

// The big feedback text ("Richtig!", "Falsch!") and the multiple-choice counters, laid
// over the card area while an answer is evaluated. Either shows alone.
class FeedbackDisplay {
public:
    explicit FeedbackDisplay(QWidget& area);

    void showText(const QString& text, QRgb colour, const QRect& place);
    // One line per counter: its label and its number.
    void showCounters(const QStringList& lines, const QRect& place);
    void hide();

private:
    void show(QLabel*& label, const QString& name, const QString& text, QRgb colour,
              const QRect& place);

    QWidget& m_area;
    QLabel* m_text = nullptr;
    QLabel* m_counters = nullptr;
};

} // namespace lw
