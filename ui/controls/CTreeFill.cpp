/*
 * Between BeginRefill() and EndRefill() items pile up in lists held here and the tree is not
 * touched; at other times a call places its item at once. The lists own nothing, and items in them
 * are in no tree yet, so a refill that is begun has to be ended.
 */
#include "ui/controls/CTreeFill.h"

#include <QTreeWidget>
#include <algorithm>

#include "ui/controls/CObjectTreeItem.h"
#include "ui/controls/TreeSort.h"

void CTreeFill::BeginRefill() {
    Forget();
    m_bRefill = true;
}

void CTreeFill::EndRefill() {
    m_bRefill = false;
    for (std::size_t i = 0; i < m_parents.size(); ++i) InsertChildren(m_parents[i], std::move(m_children[i]));
    // The top level goes in last, so its branches enter the tree with their children already hung.
    m_pTree->addTopLevelItems(m_top);
    Forget();
}

void CTreeFill::InsertChildren(QTreeWidgetItem* parent, QList<QTreeWidgetItem*> items) {
    // A stable sort puts each item after the equal ones given before it, as
    // inserting them one at a time before the first greater sibling does.
    std::stable_sort(items.begin(), items.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return SortsAfter(static_cast<const CObjectTreeItem*>(b)->Text(),
                          static_cast<const CObjectTreeItem*>(a)->Text());
    });
    if (parent->childCount() == 0) {
        parent->addChildren(items);
        return;
    }
    for (QTreeWidgetItem* item : items) InsertChildSorted(parent, item);
}

void CTreeFill::Forget() {
    m_parents.clear();
    m_children.clear();
    m_slots.clear();
    m_top.clear();
}

void CTreeFill::AppendTop(QTreeWidgetItem* item) {
    if (m_bRefill)
        m_top.append(item);
    else
        m_pTree->addTopLevelItem(item);
}

void CTreeFill::InsertTop(QTreeWidgetItem* item) {
    if (m_bRefill)
        InsertTopLevelSorted(m_top, item);
    else
        InsertTopLevelSorted(m_pTree, item);
}

void CTreeFill::InsertChild(QTreeWidgetItem* parent, CObjectTreeItem* item) {
    if (!m_bRefill) {
        InsertChildSorted(parent, item);
        return;
    }
    // A parent's slot is its index in both vectors: the third parent gets 2, and a later child
    // finds that 2 again because try_emplace leaves an existing entry alone.
    auto [slot, added] = m_slots.try_emplace(parent, m_parents.size());
    if (added) {
        m_parents.push_back(parent);
        m_children.emplace_back();
    }
    m_children[slot->second].append(item);
}
