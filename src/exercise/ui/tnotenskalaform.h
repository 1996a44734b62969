#pragma once

#include "common/ui/tbitbtn2.h"
#include "common/ui/tnumeditq.h"

#include <array>
#include <QDialog>
#include <QList>

class QLabel;
class QRadioButton;

namespace lw {

class TRadioGroup2;

class Messages;
struct ProgramSettings;

// "Noten-/Punkteskala zur Bewertung der Übungsergebnisse": the grading scale and the
// lowest performance, in percent, that earns each grade and each number of points.
class TNotenskalaForm : public QDialog {
    Q_OBJECT
public:
    explicit TNotenskalaForm(Messages& messages, QWidget* parent = nullptr);

    // The scale cannot change under a running exercise, whose grade was promised on the
    // scale it started with; says so and gives false then. Otherwise shows the dialog
    // and gives true when OK stored the entries into settings.
    static bool EditGradeScale(QWidget* parent, ProgramSettings& settings, Messages& messages,
                               bool exerciseRunning);

    void load(const ProgramSettings& settings);
    // Shows the first fault as an error and gives false; nothing is stored then.
    bool validate();
    // Only after validate() said yes; a field that does not parse keeps the setting.
    void store(ProgramSettings& settings) const;
    bool Edit(ProgramSettings& settings);

    int chosenScale() const;
    QRadioButton* scaleButton(int scale) const;
    // Grade fields 1..5 and their captions 1..6, point fields 1..15 and captions 0..15.
    TNumEditQ* gradeEdit(int grade) const;
    QLabel* gradeCaption(int grade) const;
    TNumEditQ* pointEdit(int points) const;
    QLabel* pointCaption(int points) const;
    TBitBtn2* okButton() const { return m_ok; }
    TBitBtn2* cancelButton() const { return m_cancel; }

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildGradeGroup();
    QWidget* buildPointGroup();
    void scaleChosen(int scale);
    void showCaptions(int scale);

    Messages& m_messages;
    TRadioGroup2* m_scales;
    std::array<TNumEditQ*, 5> m_gradeEdits{};
    std::array<QLabel*, 6> m_gradeCaptions{};
    std::array<TNumEditQ*, 15> m_pointEdits{};
    std::array<QLabel*, 16> m_pointCaptions{};
    std::array<QList<QWidget*>, 16> m_pointRows; // everything on a point row, to hide it
    TBitBtn2* m_ok;
    TBitBtn2* m_cancel;
};

} // namespace lw
