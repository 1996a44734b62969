#include "choicegroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace lw {

ChoiceGroup::ChoiceGroup(const QString& objectName, const QString& title, const QStringList& items,
                         QWidget* parent)
    : QGroupBox(title, parent)
    , m_grid(new QGridLayout(this))
{
    setObjectName(objectName);
    auto* buttons = new QButtonGroup(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i));
        buttons->addButton(button, i);
        m_grid->addWidget(button, i, 0);
        m_items.append(button);
    }
    m_grid->setColumnStretch(2, 1);
    connect(buttons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit valueChanged(id);
    });
}

int ChoiceGroup::value() const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i)->isChecked())
            return i;
    }
    return -1;
}

void ChoiceGroup::takeValue(int& value) const
{
    if (const int chosen = this->value(); chosen >= 0)
        value = chosen;
}

void ChoiceGroup::setValue(int value)
{
    if (value >= 0 && value < m_items.size()) {
        m_items.at(value)->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; lift that for a moment.
    QButtonGroup* buttons = m_items.isEmpty() ? nullptr : m_items.first()->group();
    if (!buttons)
        return;
    buttons->setExclusive(false);
    for (QRadioButton* button : std::as_const(m_items))
        button->setChecked(false);
    buttons->setExclusive(true);
}

} // namespace lw
