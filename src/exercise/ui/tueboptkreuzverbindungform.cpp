/*
 * Shows only a time-limit group and keeps its values in the Kreuz time-limit fields of an
 * OptionDialogMemory, not in a document option record.
 */
#include "tueboptkreuzverbindungform.h"

#include "exercise/exerciseoptions.h"
#include "exercise/exerciseoptiontexts.h"
#include "timelimitgroup.h"

#include <QVBoxLayout>

namespace lw {

TUebOptKreuzverbindungForm::TUebOptKreuzverbindungForm(QWidget* parent)
    : ExerciseOptionDialog(QStringLiteral("TUebOptKreuzverbindungForm"), texts::kUebOptKreuzTitel,
                           parent)
    , m_zeitLimit(new TimeLimitGroup)
{
    body()->addWidget(m_zeitLimit);
}

void TUebOptKreuzverbindungForm::Load(const OptionDialogMemory& values)
{
    m_zeitLimit->setValues(values.KreuzZeitlimit, values.KreuzZLimitMin, values.KreuzZLimitSek);
}

void TUebOptKreuzverbindungForm::Store(OptionDialogMemory& values) const
{
    // Load sets all three values in one call, but Store takes the switch and then reads minutes
    // and seconds from the group one by one.
    m_zeitLimit->takeValue(values.KreuzZeitlimit);
    values.KreuzZLimitMin = m_zeitLimit->minutes();
    values.KreuzZLimitSek = m_zeitLimit->seconds();
}

} // namespace lw
