#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace lw {

// A radio group whose items stand in columns at fixed heights and margins: with n
// items in c columns, each column holds ceil(n / c) items, filled top to bottom.
class TRadioGroup2 : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup2(QWidget* parent = nullptr);

    QStringList Items() const { return m_items; }
    void SetItems(const QStringList& items);
    // -1 when no item is chosen.
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int index);
    int Columns() const { return m_columns; }
    void SetColumns(int columns);
    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int height) { change(m_itemHeight, height); }
    int LeftMargin() const { return m_leftMargin; }
    void SetLeftMargin(int margin) { change(m_leftMargin, margin); }
    int TopMargin() const { return m_topMargin; }
    void SetTopMargin(int margin) { change(m_topMargin, margin); }

    QRadioButton* Button(int index) const { return m_buttons.value(index); }
    // Where item index stands in the group.
    QRect ItemRect(int index) const;

    // Room for the title and for every item in its column beside the margins.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The user chose the item.
    void itemClicked(int index);
    // An item became the chosen one, by the user or by the program.
    void itemIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void change(int& field, int value)
    {
        field = value;
        rearrange();
    }
    void arrange();
    void rearrange();

    QStringList m_items;
    QList<QRadioButton*> m_buttons;
    QButtonGroup* m_group;
    int m_itemIndex = -1;
    int m_columns = 1;
    int m_itemHeight = 20;
    int m_leftMargin = 16;
    int m_topMargin = 20;
};

} // namespace lw
