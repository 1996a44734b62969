#pragma once

#include "common/ui/tradiogroup2.h"

#include <QList>
#include <utility>

class QRadioButton;

namespace lw {

// A framed set of radio buttons whose checked item is one integer option value; the
// item number is the value. Room to the right of an item takes extra controls.
class ChoiceGroup : public TRadioGroup2 {
    Q_OBJECT
public:
    ChoiceGroup(const QString& objectName, const QString& title, const QStringList& items,
                QWidget* parent = nullptr);

    int value() const { return ItemIndex(); }
    // A value without an item checks none, so the group never shows a choice it cannot
    // give back.
    void setValue(int value);
    // Gives the choice to value; a group left without one keeps what value holds.
    void takeValue(int& value) const;
    QRadioButton* item(int index) const { return Button(index); }
    int count() const { return int(Items().size()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Puts extra beside the caption of item index; the item grows to its height.
    void placeBeside(int index, QWidget* extra);
    void resizeEvent(QResizeEvent* event) override;

signals:
    void valueChanged(int value);

private:
    QRect extraRect(int index, const QWidget* extra) const;

    QList<std::pair<int, QWidget*>> m_extras;
};

} // namespace lw
