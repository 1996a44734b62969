#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace lw {

// Rights the server gives a category or document.
enum class TBRechte { Fremd = 0, Eigen = 1, Bearbeitbar = 2, EigenUndBearbeitbar = 3 };
// Own entries (rights 1 or 3) carry " (*)" after their name or title.
bool IstEigen(int rechte);

// One category of the exchange.
struct TBKategorie {
    int id = 0;
    QString name;
    int oberId = -1;   // negative: a top-level category
    int anzahl = 0;    // documents directly in the category
    int rechte = 0;
    int gesamt = -1;   // documents in the category and all below it
    int parent = -1;   // index of the parent node, -1 at the top
    int tiefe = 0;     // 0 for a top-level category
    QList<int> kinder; // indexes of the child nodes, in the order they were placed
    QString caption;   // name, " (*)" for own ones, " (" total ")"
};

// One entry of a parent list: the text shown and the category id (-1 = top level).
struct TBOberkategorieEintrag {
    QString text;
    int id = -1;
};

// The category tree built from the records of "getkateg".
class CategoryTree {
public:
    // How often the records are gone through to place lines whose parent comes later.
    static constexpr int kPasses = 10;
    // Lines that would sit deeper than this are dropped like lines without a parent:
    // a tree widget cannot show, and not even free, a chain as deep as a server likes.
    static constexpr int kMaxTiefe = 64;

    static CategoryTree fromRecords(const QList<QStringList>& records);

    const std::vector<TBKategorie>& nodes() const { return m_nodes; }
    const QList<int>& roots() const { return m_roots; }
    bool isEmpty() const { return m_nodes.empty(); }

    // Node indexes depth first: a node, then each child's own order.
    QList<int> treeOrder() const;
    QList<int> subtree(int node) const;
    // The node's id and the ids of all categories below it, comma-separated, depth first.
    QString kategliste(int node) const;
    // Whether the category with this id is the node itself or lies below it.
    bool inSubtree(int node, int id) const;
    // The first node with this id, -1 when there is none.
    int findId(int id) const;
    // "(Hauptkategorie)" with id -1, then every node in tree order, each prefixed with
    // "- " once per level below the top.
    QList<TBOberkategorieEintrag> oberkategorien() const;

private:
    std::vector<TBKategorie> m_nodes;
    QList<int> m_roots;
};

} // namespace lw
