#pragma once

#include "exerciseoptiondialog.h"

class QCheckBox;
class QLabel;

namespace lw {

class ChoiceGroup;
class TimeLimitGroup;
struct UebOptTyp;

// Options of the assignment, cloze and crossword documents. The finer groups wait
// behind "Erweitert..."; typing the answers has none of them, only the character count.
class TUebOptForm : public ExerciseOptionDialog {
    Q_OBJECT
public:
    explicit TUebOptForm(QWidget* parent = nullptr);

    void Load(const UebOptTyp& values);
    void Store(UebOptTyp& values) const;

    // The feedback time is chosen only where a network exercise is set up.
    void setFeedbackTimeOffered(bool offered);
    int feedbackTime() const;

    ChoiceGroup* abfrageModus() const { return m_abfrageModus; }
    TimeLimitGroup* zeitLimit() const { return m_zeitLimit; }
    ChoiceGroup* zuordnungRichtig() const { return m_richtig; }
    ChoiceGroup* zuordnungFalsch() const { return m_falsch; }
    ChoiceGroup* zuordnungstexte() const { return m_texte; }
    ChoiceGroup* zuordnungsziele() const { return m_ziele; }
    ChoiceGroup* riFaRueckmeldung() const { return m_riFa; }
    TBitBtn2* erweitertButton() const { return m_erweitert; }
    QWidget* optionsPanel() const { return m_optionsPanel; }
    QWidget* texteingabePanel() const { return m_texteingabePanel; }
    QLabel* texteingabeHinweis() const { return m_hinweis; }
    QCheckBox* anzZeichenCheck() const { return m_anzZeichen; }

private:
    void showExtendedPanel();
    void updateExtendedPanel();
    void updateFeedbackTime();

    ChoiceGroup* m_abfrageModus;
    TimeLimitGroup* m_zeitLimit;
    ChoiceGroup* m_richtig;
    ChoiceGroup* m_falsch;
    ChoiceGroup* m_texte;
    ChoiceGroup* m_ziele;
    ChoiceGroup* m_riFa;
    TBitBtn2* m_erweitert;
    QWidget* m_optionsPanel;
    QWidget* m_texteingabePanel;
    QLabel* m_hinweis;
    QCheckBox* m_anzZeichen;
    bool m_extended = false;
};

} // namespace lw
