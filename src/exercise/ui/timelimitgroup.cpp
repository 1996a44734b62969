#include "timelimitgroup.h"

#include "exercise/exerciseoptions.h"
#include "exercise/exerciseoptiontexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace lw {

namespace {

QSpinBox* TimeField(const QString& name)
{
    auto* field = new QSpinBox;
    field->setObjectName(name);
    field->setRange(0, 59);
    return field;
}

} // namespace

TimeLimitGroup::TimeLimitGroup(QWidget* parent)
    : ChoiceGroup(QStringLiteral("ZeitLimitGroup"), texts::kZeitlimitGruppe,
                  {texts::kMitUhr, texts::kMitZeitlimit, texts::kOhneUhr}, parent)
    , m_minutes(TimeField(QStringLiteral("ZLimitMin")))
    , m_seconds(TimeField(QStringLiteral("ZLimitSek")))
{
    auto* row = new QHBoxLayout;
    row->addWidget(m_minutes);
    row->addWidget(new QLabel(texts::kMinuten));
    row->addWidget(m_seconds);
    row->addWidget(new QLabel(texts::kSekunden));
    grid()->addLayout(row, 1, 1);

    // Whoever types a limit means to use it.
    const auto chooseLimit = [this] { setValue(1); };
    connect(m_minutes, &QSpinBox::valueChanged, this, chooseLimit);
    connect(m_seconds, &QSpinBox::valueChanged, this, chooseLimit);
}

void TimeLimitGroup::setValues(int mode, int minutes, int seconds)
{
    // The mode last: filling the fields chooses the limit on the way.
    m_minutes->setValue(minutes);
    m_seconds->setValue(seconds);
    setValue(mode);
}

void TimeLimitGroup::Load(int mode, const QString& minutes, const QString& seconds)
{
    setValues(mode, TimeFieldValue(minutes), TimeFieldValue(seconds));
}

void TimeLimitGroup::Store(int& mode, QString& minutes, QString& seconds) const
{
    takeValue(mode);
    minutes = QString::number(m_minutes->value());
    seconds = QString::number(m_seconds->value());
}

int TimeLimitGroup::minutes() const
{
    return m_minutes->value();
}

int TimeLimitGroup::seconds() const
{
    return m_seconds->value();
}

} // namespace lw
