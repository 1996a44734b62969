#pragma once

#include "choicegroup.h"
#include "common/ui/tnumeditz.h"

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
    // Within 0..59 also while a typed value has not yet been put right by leaving its
    // field.
    int minutes() const;
    int seconds() const;
    TNumEditZ* minutesField() const { return m_minutes; }
    TNumEditZ* secondsField() const { return m_seconds; }

private:
    TNumEditZ* m_minutes;
    TNumEditZ* m_seconds;
};

} // namespace lw
