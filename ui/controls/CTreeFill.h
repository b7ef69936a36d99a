#pragma once
// How items go into a tree by the "inserted sorted" rule: one at a time, or,
// during a refill of the whole tree, collected with their parents and placed
// when the refill ends, each parent's children sorted once and the top level
// handed to the tree in one batch. The tree is the same either way; the
// refill costs no search per item and no model update per row.

#include <QList>
#include <unordered_map>
#include <vector>

class CObjectTreeItem;
class QTreeWidget;
class QTreeWidgetItem;

class CTreeFill {
public:
    explicit CTreeFill(QTreeWidget* tree) : m_pTree(tree) {}

    // The tree should be empty.
    void BeginRefill();
    void EndRefill();

    // At the end of the top level (the roots, in their own order).
    void AppendTop(QTreeWidgetItem* item);
    // At the top level, before the first greater item, walked from the first.
    void InsertTop(QTreeWidgetItem* item);
    // Under parent, before its first greater child. In a refill parent is an
    // item of that refill.
    void InsertChild(QTreeWidgetItem* parent, CObjectTreeItem* item);
    // Several at once, as one after the other, each before its first greater sibling.
    void InsertChildren(QTreeWidgetItem* parent, QList<QTreeWidgetItem*> items);

private:
    void Forget();

    QTreeWidget* m_pTree;
    bool m_bRefill = false;
    // A refill's children of each parent in the order given; the parents in the
    // order of their first child, so each parent is placed before its children are.
    std::vector<QTreeWidgetItem*> m_parents;
    std::vector<QList<QTreeWidgetItem*>> m_children;
    std::unordered_map<QTreeWidgetItem*, std::size_t> m_slots;
    QList<QTreeWidgetItem*> m_top;
};
