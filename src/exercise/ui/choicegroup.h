#pragma once

#include <QGroupBox>
#include <QList>

class QGridLayout;
class QRadioButton;

namespace lw {

// A framed set of radio buttons whose checked item is one integer option value; the
// item number is the value. Room to the right of each item takes extra controls.
class ChoiceGroup : public QGroupBox {
    Q_OBJECT
public:
    ChoiceGroup(const QString& objectName, const QString& title, const QStringList& items,
                QWidget* parent = nullptr);

    int value() const;
    // A value without an item checks none, so the group never shows a choice it cannot
    // give back.
    void setValue(int value);
    // Gives the choice to value; a group left without one keeps what value holds.
    void takeValue(int& value) const;
    QRadioButton* item(int index) const { return m_items.value(index); }
    int count() const { return int(m_items.size()); }

protected:
    QGridLayout* grid() const { return m_grid; }

signals:
    void valueChanged(int value);

private:
    QGridLayout* m_grid;
    QList<QRadioButton*> m_items;
};

} // namespace lw
