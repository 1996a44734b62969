/*
 * Builds a category tree from the server's flat records (id, name, parent id, count, rights) and
 * answers queries over it. fromRecords appends nodes to a vector over several passes, so every
 * parent sits at a lower index than its children. That ordering lets the document totals be summed
 * in a single backward sweep. Nodes refer to each other only by vector index, and subtree supplies
 * the depth-first order on which treeOrder, kategliste, inSubtree and oberkategorien all build.
 */
#include "categorytree.h"

#include "exchangeanswer.h"
#include "exchangetexts.h"

#include <QHash>

namespace lw {

// Takes a plain int because rights arrive as numbers in the records.
bool IstEigen(int rechte)
{
    return rechte == int(TBRechte::Eigen) || rechte == int(TBRechte::EigenUndBearbeitbar);
}

CategoryTree CategoryTree::fromRecords(const QList<QStringList>& records)
{
    CategoryTree tree;
    QHash<int, int> firstNode; // id -> first node with that id
    QList<const QStringList*> waiting;
    waiting.reserve(records.size());
    for (const QStringList& record : records)
        waiting.append(&record);

    // Each pass places the records whose parent is already placed and defers the rest, so a child
    // listed before its parent is placed in pass 2. Records that are still waiting after kPasses
    // passes, or whose parent never appears, are dropped without notice.
    for (int pass = 0; pass < kPasses && !waiting.isEmpty(); ++pass) {
        QList<const QStringList*> later;
        for (const QStringList* record : std::as_const(waiting)) {
            TBKategorie k;
            k.id = AnswerInt(*record, 0);
            k.name = AnswerField(*record, 1);
            k.oberId = AnswerInt(*record, 2);
            k.anzahl = AnswerInt(*record, 3);
            k.rechte = AnswerInt(*record, 4);
            // A negative oberId makes a root, which keeps parent -1 and tiefe 0.
            if (k.oberId >= 0) {
                const auto parent = firstNode.constFind(k.oberId);
                if (parent == firstNode.cend()) {
                    later.append(record);
                    continue;
                }
                k.parent = *parent;
                // The parent's depth is already final here because the parent was placed in an
                // earlier step.
                k.tiefe = tree.m_nodes[std::size_t(k.parent)].tiefe + 1;
                // A dropped node never enters firstNode, so its own children stay unplaced as
                // well, unless another node carries the same id.
                if (k.tiefe > kMaxTiefe)
                    continue; // dropped: see kMaxTiefe
            }
            // The index is taken before push_back, and the parent's kinder receives it in the same
            // iteration that appends the node.
            const int index = int(tree.m_nodes.size());
            if (k.parent >= 0)
                tree.m_nodes[std::size_t(k.parent)].kinder.append(index);
            else
                tree.m_roots.append(index);
            if (!firstNode.contains(k.id))
                firstNode.insert(k.id, index); // a child goes below the first node of an id
            tree.m_nodes.push_back(std::move(k));
        }
        waiting.swap(later);
    }

    // Children are placed after their parents, so going backwards sums each subtree
    // before the node that holds it, without recursion.
    for (auto& k : tree.m_nodes)
        k.gesamt = k.anzahl;
    // For example, root A holds 2 documents, its child B 3 and B's child C 1. The sweep first adds
    // C's 1 to B, making 4, and then adds B's 4 to A, making 6.
    for (int i = int(tree.m_nodes.size()) - 1; i >= 0; --i) {
        const TBKategorie& k = tree.m_nodes[std::size_t(i)];
        if (k.parent >= 0)
            tree.m_nodes[std::size_t(k.parent)].gesamt += k.gesamt;
    }
    for (auto& k : tree.m_nodes) {
        k.caption = k.name;
        if (IstEigen(k.rechte))
            k.caption += TBTexte::eigenMarke();
        // For example "Mathe (6)", or with the own-entry mark between the name and the total.
        k.caption += QStringLiteral(" (") + QString::number(k.gesamt) + u')';
    }
    return tree;
}

// Returns an empty list for an index out of range. An explicit stack replaces recursion. Children
// are pushed in reverse so the first child is popped first, which gives preorder in kinder order.
QList<int> CategoryTree::subtree(int node) const
{
    QList<int> order;
    if (node < 0 || node >= int(m_nodes.size()))
        return order;
    QList<int> stack{node};
    while (!stack.isEmpty()) {
        const int n = stack.takeLast();
        order.append(n);
        const QList<int>& kinder = m_nodes[std::size_t(n)].kinder;
        for (auto it = kinder.crbegin(); it != kinder.crend(); ++it)
            stack.append(*it);
    }
    return order;
}

QList<int> CategoryTree::treeOrder() const
{
    QList<int> order;
    // Every placed node is reachable from exactly one root, so the result holds each node index
    // once.
    order.reserve(qsizetype(m_nodes.size()));
    for (int root : m_roots)
        order += subtree(root);
    return order;
}

QString CategoryTree::kategliste(int node) const
{
    QStringList ids;
    for (int n : subtree(node))
        ids.append(QString::number(m_nodes[std::size_t(n)].id));
    return ids.join(u',');
}

// Walks the whole subtree, so the cost grows with its size.
bool CategoryTree::inSubtree(int node, int id) const
{
    for (int n : subtree(node))
        if (m_nodes[std::size_t(n)].id == id)
            return true;
    return false;
}

// A linear scan. With duplicate ids it finds the same first node that fromRecords used as the
// parent for that id.
int CategoryTree::findId(int id) const
{
    for (std::size_t i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i].id == id)
            return int(i);
    return -1;
}

QList<TBOberkategorieEintrag> CategoryTree::oberkategorien() const
{
    // The first entry, with id -1, stands for placing a category at the top level.
    QList<TBOberkategorieEintrag> list{{TBTexte::hauptkategorie(), -1}};
    for (int n : treeOrder()) {
        const TBKategorie& k = m_nodes[std::size_t(n)];
        // A node at depth 2 reads "- - Name (n)".
        list.append({QStringLiteral("- ").repeated(k.tiefe) + k.caption, k.id});
    }
    return list;
}

} // namespace lw
