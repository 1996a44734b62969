#pragma once

#include "exerciseoptiondialog.h"

namespace lw {

class ChoiceGroup;
class TimeLimitGroup;
struct UebOptKorbTyp;

// Options of the cluster exercise: free or card-by-card sorting and the clock; the
// rest is fixed for baskets.
class TUebOptKorbForm : public ExerciseOptionDialog {
    Q_OBJECT
public:
    explicit TUebOptKorbForm(QWidget* parent = nullptr);

    void Load(const UebOptKorbTyp& values);
    void Store(UebOptKorbTyp& values) const;

    ChoiceGroup* abfrageModus() const { return m_abfrageModus; }
    TimeLimitGroup* zeitLimit() const { return m_zeitLimit; }

private:
    ChoiceGroup* m_abfrageModus;
    TimeLimitGroup* m_zeitLimit;
};

} // namespace lw
