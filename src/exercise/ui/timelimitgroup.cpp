/*
 * Extends the three-way clock choice with minute and second fields beside its second choice, "Mit
 * Zeitlimit". Both fields take 0 to 59, and reading them clamps any typed value into that range.
 * Load and Store convert between these values and the strings the settings keep.
 */
#include "timelimitgroup.h"

#include "exercise/exerciseoptions.h"
#include "exercise/exerciseoptiontexts.h"

#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>

namespace lw {

namespace {

// The highest value of both fields, for minutes as well as seconds.
constexpr int kLargestField = 59;
// Two digits and the edit's frame.
constexpr int kFieldWidth = 44;

TNumEditZ* TimeField(const QString& name)
{
    auto* field = new TNumEditZ;
    field->setObjectName(name);
    field->SetMinValue(0);
    field->SetMaxValue(kLargestField);
    field->setFixedWidth(kFieldWidth);
    return field;
}

int FieldValue(const TNumEditZ* field)
{
    // Clamps a value that is typed but not yet corrected, so a typed 75 reads as 59.
    return std::clamp(field->GetValue(), field->MinValue(), field->MaxValue());
}

} // namespace

// The choice indices are 0 "Mit Uhr", 1 "Mit Zeitlimit" and 2 "Ohne Uhr"; the fields sit beside
// index 1.
TimeLimitGroup::TimeLimitGroup(QWidget* parent)
    : ChoiceGroup(QStringLiteral("ZeitLimitGroup"), texts::kZeitlimitGruppe,
                  {texts::kMitUhr, texts::kMitZeitlimit, texts::kOhneUhr}, parent)
    , m_minutes(TimeField(QStringLiteral("ZLimitMin")))
    , m_seconds(TimeField(QStringLiteral("ZLimitSek")))
{
    auto* fields = new QWidget;
    auto* row = new QHBoxLayout(fields);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_minutes);
    row->addWidget(new QLabel(texts::kMinuten));
    row->addWidget(m_seconds);
    row->addWidget(new QLabel(texts::kSekunden));
    placeBeside(1, fields);

    // Whoever types a limit means to use it.
    const auto chooseLimit = [this] { setValue(1); };
    connect(m_minutes, &TNumEditZ::textEdited, this, chooseLimit);
    connect(m_seconds, &TNumEditZ::textEdited, this, chooseLimit);
}

void TimeLimitGroup::setValues(int mode, int minutes, int seconds)
{
    // The fields are set before the mode, so the mode passed in wins even if filling the fields
    // selected the limit.
    m_minutes->SetValue(minutes);
    m_seconds->SetValue(seconds);
    setValue(mode);
}

void TimeLimitGroup::Load(int mode, const QString& minutes, const QString& seconds)
{
    // TimeFieldValue turns each settings string into a field value.
    setValues(mode, TimeFieldValue(minutes), TimeFieldValue(seconds));
}

void TimeLimitGroup::Store(int& mode, QString& minutes, QString& seconds) const
{
    takeValue(mode);
    // Stores the clamped values as decimal text.
    minutes = QString::number(this->minutes());
    seconds = QString::number(this->seconds());
}

int TimeLimitGroup::minutes() const
{
    return FieldValue(m_minutes);
}

int TimeLimitGroup::seconds() const
{
    return FieldValue(m_seconds);
}

} // namespace lw
