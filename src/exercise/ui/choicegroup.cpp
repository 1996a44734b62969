/*
 * A radio-button group whose checked index is an option value, with room for extra widgets to the
 * right of single items. placeBeside records each extra with its item index, grows the item height
 * to fit it and positions it. sizeHint widens the group to hold the widest button-plus-extra pair.
 * resizeEvent places every extra again after the base class has laid out its buttons.
 */
#include "choicegroup.h"

#include <algorithm>
#include <QRadioButton>

namespace lw {
namespace {

// Between an item's caption and what stands beside it.
constexpr int kExtraGap = 6;

} // namespace

ChoiceGroup::ChoiceGroup(const QString& objectName, const QString& title, const QStringList& items,
                         QWidget* parent)
    : TRadioGroup2(parent)
{
    setObjectName(objectName);
    setTitle(title);
    SetItems(items);
    // Every index change of the base group is passed on as valueChanged with the new index.
    connect(this, &TRadioGroup2::itemIndexChanged, this, &ChoiceGroup::valueChanged);
}

void ChoiceGroup::takeValue(int& value) const
{
    // A negative index means no item is checked, and then the caller's value is kept.
    if (const int chosen = this->value(); chosen >= 0)
        value = chosen;
}

void ChoiceGroup::setValue(int value)
{
    // An out-of-range value, e.g. 5 in a three-item group, maps to -1, so no item is checked.
    SetItemIndex(value >= 0 && value < count() ? value : -1);
}

void ChoiceGroup::placeBeside(int index, QWidget* extra)
{
    extra->setParent(this);
    m_extras.append({index, extra});
    // The item height grows to the extra's height plus 2 px but never shrinks, so with several
    // extras the tallest one sets it.
    SetItemHeight(std::max(ItemHeight(), extra->sizeHint().height() + 2));
    extra->setGeometry(extraRect(index, extra));
    extra->show();
}

QRect ChoiceGroup::extraRect(int index, const QWidget* extra) const
{
    const QRect item = ItemRect(index);
    const QSize size = extra->sizeHint();
    // The left edge is the item's left plus its radio button's preferred width plus the gap. The
    // top centres the extra on the item, 1 px lower.
    const int left = item.left() + Button(index)->sizeHint().width() + kExtraGap;
    return {left, item.center().y() - size.height() / 2 + 1, size.width(), size.height()};
}

QSize ChoiceGroup::sizeHint() const
{
    QSize size = TRadioGroup2::sizeHint();
    for (const auto& [index, extra] : m_extras) {
        // Needed width: margin, 2 px, button, gap, extra, gap. The widest of these and the base
        // hint wins.
        const int needed = LeftMargin() + 2 + Button(index)->sizeHint().width() + kExtraGap +
                           extra->sizeHint().width() + kExtraGap;
        size.setWidth(std::max(size.width(), needed));
    }
    return size;
}

void ChoiceGroup::resizeEvent(QResizeEvent* event)
{
    TRadioGroup2::resizeEvent(event);
    // Item rects depend on the group's size, so each extra is moved after the base class has
    // resized its buttons.
    for (const auto& [index, extra] : std::as_const(m_extras))
        extra->setGeometry(extraRect(index, extra));
}

} // namespace lw
