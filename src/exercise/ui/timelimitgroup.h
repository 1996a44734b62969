#pragma once

#include "choicegroup.h"

class QSpinBox;

namespace lw {

// The clock choice with the minutes and seconds of the limit beside "Mit Zeitlimit:".
class TimeLimitGroup : public ChoiceGroup {
    Q_OBJECT
public:
    explicit TimeLimitGroup(QWidget* parent = nullptr);

    void setValues(int mode, int minutes, int seconds);
    // The same with the fields as the settings keep them.
    void Load(int mode, const QString& minutes, const QString& seconds);
    void Store(int& mode, QString& minutes, QString& seconds) const;
    int minutes() const;
    int seconds() const;
    QSpinBox* minutesField() const { return m_minutes; }
    QSpinBox* secondsField() const { return m_seconds; }

private:
    QSpinBox* m_minutes;
    QSpinBox* m_seconds;
};

} // namespace lw
