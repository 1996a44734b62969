/*
 * Fills and queries the category tree widget and the parent combo box from a CategoryTree. Each
 * tree item stores its node index under Qt::UserRole; CategoryNode reads that index back and
 * SelectCategoryId compares it.
 */
#include "categorywidgets.h"

#include "exchange/categorytree.h"

#include <QComboBox>
#include <QTreeWidget>

namespace lw {

void FillCategoryTree(QTreeWidget* widget, const CategoryTree& tree)
{
    widget->clear();
    // Parents are placed before their children, so one pass in node order suffices.
    std::vector<QTreeWidgetItem*> items(tree.nodes().size(), nullptr);
    for (std::size_t i = 0; i < tree.nodes().size(); ++i) {
        const TBKategorie& k = tree.nodes()[i];
        // Relies on items[k.parent] having been made in an earlier pass of the loop, because a
        // node's parent index is lower than its own.
        auto* item = k.parent >= 0 ? new QTreeWidgetItem(items[std::size_t(k.parent)])
                                   : new QTreeWidgetItem(widget);
        item->setText(0, k.caption);
        item->setData(0, Qt::UserRole, int(i));
        items[i] = item;
    }
}

int CategoryNode(const QTreeWidgetItem* item)
{
    return item != nullptr ? item->data(0, Qt::UserRole).toInt() : -1;
}

bool SelectCategoryId(QTreeWidget* widget, const CategoryTree& tree, int id)
{
    const int node = tree.findId(id);
    for (QTreeWidgetItemIterator it(widget); *it; ++it) {
        // For an unknown id, findId gives -1 and no item passes the node >= 0 check, so the loop
        // ends and the selection is cleared below.
        if (CategoryNode(*it) == node && node >= 0) {
            widget->setCurrentItem(*it);
            widget->scrollToItem(*it);
            return true;
        }
    }
    widget->setCurrentItem(nullptr);
    return false;
}

void FillParentList(QComboBox* combo, const CategoryTree& tree)
{
    combo->clear();
    for (const TBOberkategorieEintrag& e : tree.oberkategorien())
        combo->addItem(e.text, e.id);
    // Preselects the first entry, which is "(Hauptkategorie)".
    combo->setCurrentIndex(0);
}

} // namespace lw
