/*
 * Builds the option dialog for question documents and copies option values between its widgets and
 * a UebOptFragenTyp record. The constructor creates one time-limit group and three two-choice
 * groups. Load and Store move the same four fields in opposite directions, so a field added to one
 * must be added to the other.
 */
#include "tueboptfragenform.h"

#include "choicegroup.h"
#include "exercise/exerciseoptiontexts.h"
#include "mainwindow/programsettings.h"
#include "timelimitgroup.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace lw {

TUebOptFragenForm::TUebOptFragenForm(QWidget* parent)
    : ExerciseOptionDialog(QStringLiteral("TUebOptFragenForm"), texts::kUebOptFragenTitel, parent)
    , m_zeitLimit(new TimeLimitGroup)
    , m_falsch(new ChoiceGroup(QStringLiteral("ZuordnungFalschGroup"), texts::kFragenAbfrageGruppe,
                               {texts::kSolangeWiederholen, texts::kNurEinmal}))
    , m_texte(new ChoiceGroup(QStringLiteral("ZuordnungstexteGroup"), texts::kAntwortenGruppe,
                              {texts::kWieVorgegebenAntworten, texts::kZufaelligGemischt}))
    , m_ziele(new ChoiceGroup(QStringLiteral("ZuordnungszieleGroup"), texts::kFragenGruppe,
                              {texts::kWieVorgegeben, texts::kZufaelligGemischt}))
{
    // Two-by-two grid: the repetition choice and the clock on the first row, question order and
    // answer order on the second.
    auto* grid = new QGridLayout;
    grid->addWidget(m_falsch, 0, 0);
    grid->addWidget(m_zeitLimit, 0, 1);
    grid->addWidget(m_ziele, 1, 0);
    grid->addWidget(m_texte, 1, 1);
    body()->addLayout(grid);
}

void TUebOptFragenForm::Load(const UebOptFragenTyp& values)
{
    m_zeitLimit->Load(values.Zeitlimit, values.ZLimitMin, values.ZLimitSek);
    m_falsch->setValue(values.ZuordnungFalsch);
    m_texte->setValue(values.Zuordnungstexte);
    m_ziele->setValue(values.Zuordnungsziele);
}

void TUebOptFragenForm::Store(UebOptFragenTyp& values) const
{
    // Store mirrors Load field for field, writing the time limit as its switch, minutes and
    // seconds.
    m_zeitLimit->Store(values.Zeitlimit, values.ZLimitMin, values.ZLimitSek);
    m_falsch->takeValue(values.ZuordnungFalsch);
    m_texte->takeValue(values.Zuordnungstexte);
    m_ziele->takeValue(values.Zuordnungsziele);
}

} // namespace lw
