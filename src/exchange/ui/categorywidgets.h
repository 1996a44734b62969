#pragma once

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace lw {

class CategoryTree;

// Fills a tree widget with the categories; each item keeps its node index.
void FillCategoryTree(QTreeWidget* widget, const CategoryTree& tree);
// The node index of an item, -1 for none.
int CategoryNode(const QTreeWidgetItem* item);
// Selects the item of the first node with this id; false when there is none.
bool SelectCategoryId(QTreeWidget* widget, const CategoryTree& tree, int id);
// "(Hauptkategorie)" and every category with its depth marks; each entry keeps its id.
void FillParentList(QComboBox* combo, const CategoryTree& tree);

} // namespace lw
