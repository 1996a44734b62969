/*
 * Builds the cluster option dialog, with a two-choice sorting-mode group and a time-limit group
 * side by side. Load and Store move their values to and from a UebOptKorbTyp record.
 */
#include "tueboptkorbform.h"

#include "choicegroup.h"
#include "exercise/exerciseoptiontexts.h"
#include "mainwindow/programsettings.h"
#include "timelimitgroup.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace lw {

TUebOptKorbForm::TUebOptKorbForm(QWidget* parent)
    : ExerciseOptionDialog(QStringLiteral("TUebOptKorbForm"), texts::kUebOptKorbTitel, parent)
    , m_abfrageModus(new ChoiceGroup(QStringLiteral("AbfrageModusGroup"),
                                     texts::kAbfrageModusGruppe,
                                     {texts::kFreieZuordnung, texts::kEinzelTexte}))
    , m_zeitLimit(new TimeLimitGroup)
{
    // Both groups share one row of the dialog body, the mode first.
    auto* row = new QHBoxLayout;
    row->addWidget(m_abfrageModus);
    row->addWidget(m_zeitLimit);
    body()->addLayout(row);
}

void TUebOptKorbForm::Load(const UebOptKorbTyp& values)
{
    m_abfrageModus->setValue(values.AbfrageModus);
    m_zeitLimit->Load(values.Zeitlimit, values.ZLimitMin, values.ZLimitSek);
}

void TUebOptKorbForm::Store(UebOptKorbTyp& values) const
{
    // The mode choice is written back into AbfrageModus, the field Load read it from.
    m_abfrageModus->takeValue(values.AbfrageModus);
    m_zeitLimit->Store(values.Zeitlimit, values.ZLimitMin, values.ZLimitSek);
}

} // namespace lw
