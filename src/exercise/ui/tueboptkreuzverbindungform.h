#pragma once

#include "exerciseoptiondialog.h"

namespace lw {

class TimeLimitGroup;
struct OptionDialogMemory;

// Options of the cross-assignment: only the clock; its values last for this program run.
class TUebOptKreuzverbindungForm : public ExerciseOptionDialog {
    Q_OBJECT
public:
    explicit TUebOptKreuzverbindungForm(QWidget* parent = nullptr);

    void Load(const OptionDialogMemory& values);
    void Store(OptionDialogMemory& values) const;

    TimeLimitGroup* zeitLimit() const { return m_zeitLimit; }

private:
    TimeLimitGroup* m_zeitLimit;
};

} // namespace lw
