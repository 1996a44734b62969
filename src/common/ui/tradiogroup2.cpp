/*
 * Lays out one radio button per item by hand inside a group box. SetItems rebuilds the buttons and
 * registers each in the QButtonGroup with its item position as id, so group ids and indexes agree.
 * ItemRect computes every button's place from the column count, item height and margins. arrange
 * applies those places on resize and on a layout-direction change, and rearrange also tells the
 * parent layout that the size hint changed. The two group signals keep ItemIndex in step with
 * clicks and with direct checks.
 */
#include "tradiogroup2.h"

#include <algorithm>
#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

namespace lw {
namespace {

// Below the last item, so that it does not sit on the frame.
constexpr int kBottomMargin = 6;

} // namespace

TRadioGroup2::TRadioGroup2(QWidget* parent)
    : QGroupBox(parent)
    , m_group(new QButtonGroup(this))
{
    // ItemIndex follows the checked item also when a button is checked directly.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        // Unchecking the previous button also fires idToggled; only the newly checked one may move
        // the index.
        if (!checked)
            return;
        m_itemIndex = index;
        emit itemIndexChanged(index);
    });
    connect(m_group, &QButtonGroup::idClicked, this, [this](int index) {
        // Set here too, so listeners of itemClicked already read ItemIndex as index.
        m_itemIndex = index;
        emit itemClicked(index);
    });
}

void TRadioGroup2::SetItems(const QStringList& items)
{
    // The old buttons go first, so the new ids run 0 .. n-1 like the item positions.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_items = items;
    for (int i = 0; i < m_items.size(); ++i) {
        auto* button = new QRadioButton(m_items.at(i), this);
        m_group->addButton(button, i);
        m_buttons.append(button);
        // A child added to a widget that is already shown stays hidden until shown itself.
        button->show();
    }
    // A fresh list starts with no choice, even if a button of the old list was checked.
    m_itemIndex = -1;
    rearrange();
}

void TRadioGroup2::SetItemIndex(int index)
{
    if (index < 0 || index >= m_buttons.size()) {
        // An exclusive group cannot uncheck its last checked button.
        m_group->setExclusive(false);
        for (QRadioButton* button : std::as_const(m_buttons))
            button->setChecked(false);
        m_group->setExclusive(true);
        m_itemIndex = -1;
        return;
    }
    m_buttons.at(index)->setChecked(true);
    m_itemIndex = index;
}

void TRadioGroup2::SetColumns(int columns)
{
    m_columns = std::max(1, columns);
    rearrange();
}

QRect TRadioGroup2::ItemRect(int index) const
{
    const int count = int(m_items.size());
    if (index < 0 || index >= count)
        return {};
    // Rows per column rounded up. With 5 items in 2 columns: rows = 3, and item 4 sits in column 4
    // / 3 = 1, row 4 % 3 = 1. With width 200 and left margin 16: column width (200 - 16 - 2) / 2 =
    // 91, x = 107, y = 20 + 20 = 40.
    const int rows = (count + m_columns - 1) / m_columns;
    const int columnWidth = (width() - m_leftMargin - 2) / m_columns;
    int x = (index / rows) * columnWidth + m_leftMargin;
    // Mirrored, so column 0 stands at the right edge.
    if (layoutDirection() == Qt::RightToLeft)
        x = width() - x - columnWidth;
    const int y = (index % rows) * m_itemHeight + m_topMargin;
    return {x, y, columnWidth, m_itemHeight};
}

QSize TRadioGroup2::sizeHint() const
{
    int widest = 0;
    for (const QRadioButton* button : m_buttons)
        widest = std::max(widest, button->sizeHint().width());
    const int count = int(m_items.size());
    const int rows = (count + m_columns - 1) / m_columns;
    // The title needs the left margin on both of its sides.
    const int titleWidth = fontMetrics().horizontalAdvance(title()) + 2 * m_leftMargin;
    return {std::max(m_leftMargin + 2 + m_columns * widest, titleWidth),
            m_topMargin + rows * m_itemHeight + kBottomMargin};
}

void TRadioGroup2::arrange()
{
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setGeometry(ItemRect(i));
}

void TRadioGroup2::rearrange()
{
    arrange();
    // The room the group asks for has changed with its items or measures.
    updateGeometry();
}

void TRadioGroup2::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    arrange();
}

void TRadioGroup2::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        arrange();
}

} // namespace lw
