#pragma once

#include "exerciseoptiondialog.h"

namespace lw {

class ChoiceGroup;
class TimeLimitGroup;
struct UebOptFragenTyp;

// Options of single questions and multiple choice: how often a question is asked and
// the order of questions and answers.
class TUebOptFragenForm : public ExerciseOptionDialog {
    Q_OBJECT
public:
    explicit TUebOptFragenForm(QWidget* parent = nullptr);

    void Load(const UebOptFragenTyp& values);
    void Store(UebOptFragenTyp& values) const;

    TimeLimitGroup* zeitLimit() const { return m_zeitLimit; }
    ChoiceGroup* zuordnungFalsch() const { return m_falsch; }
    ChoiceGroup* zuordnungstexte() const { return m_texte; }
    ChoiceGroup* zuordnungsziele() const { return m_ziele; }

private:
    TimeLimitGroup* m_zeitLimit;
    ChoiceGroup* m_falsch;
    ChoiceGroup* m_texte;
    ChoiceGroup* m_ziele;
};

} // namespace lw
