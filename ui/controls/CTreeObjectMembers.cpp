// The members of the group tree that wait for their carrier's item to be
// opened or asked for.

#include <QList>

#include "ui/QtText.h"
#include "ui/controls/CObjectTreeItem.h"
#include "ui/controls/CTreeFill.h"
#include "ui/controls/CTreeObject.h"

// Appends to the carrier's chain by index, because m_waiting can move its elements when it grows.
// With five members waiting already, the first for a new carrier gets index 5 (first = last = 5).
// The next gets 6, member 5 links to it and last becomes 6.
void CTreeObject::AddWaitingMember(const CGameObject* carrier, CGameObject* object, std::string text,
                                   int image) {
    // Not in the tree: neither is the member.
    auto found = m_items.find(carrier);
    if (found == m_items.end()) return;
    Entry& entry = found->second;
    const int index = int(m_waiting.size());
    m_waiting.push_back({object, std::move(text), image, -1});
    if (entry.lastWaiting < 0) {
        entry.firstWaiting = index;
        // The carrier shows that it can be opened.
        if (entry.item) entry.item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    } else {
        m_waiting[std::size_t(entry.lastWaiting)].next = index;
    }
    entry.lastWaiting = index;
    // Replaces any earlier entry, so an object added twice is known by its latest place.
    // IsWaitingIn and MakeMembers compare the carrier to spot the stale link left in the older
    // chain.
    m_items[object] = {nullptr, carrier};
}

bool CTreeObject::IsWaitingIn(const CGameObject* object, const CGameObject* carrier) const {
    auto found = m_items.find(object);
    return found != m_items.end() && !found->second.item && found->second.carrier == carrier;
}

void CTreeObject::MakeMembers(const CGameObject* carrier, QTreeWidgetItem* item) {
    auto found = m_items.find(carrier);
    if (found == m_items.end() || found->second.firstWaiting < 0) return;
    int index = found->second.firstWaiting;
    // The chain is detached before the items are made, so a second call finds nothing and adds no
    // duplicates. The elements stay in m_waiting, which keeps the indexes of other chains valid.
    found->second.firstWaiting = found->second.lastWaiting = -1;
    QList<QTreeWidgetItem*> made;
    for (; index >= 0; index = m_waiting[std::size_t(index)].next) {
        WaitingMember& member = m_waiting[std::size_t(index)];
        CObjectTreeItem* child = NewItem(member.object, ToQString(member.text), member.image);
        auto entry = m_items.find(member.object);
        // A member added again elsewhere meanwhile keeps that item in the map.
        if (entry != m_items.end() && !entry->second.item && entry->second.carrier == carrier) {
            entry->second.item = child;
            entry->second.carrier = nullptr;
            // A ship with waiting members of its own.
            if (entry->second.firstWaiting >= 0)
                child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        }
        made.append(child);
    }
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    m_pFill->InsertChildren(item, std::move(made));
}

// Climbs the carriers until it meets an item, then makes members on the way back. For a unit on a
// ship of an unopened fleet, the fleet makes its ships, the ship makes its units, and the unit's
// entry then holds an item.
QTreeWidgetItem* CTreeObject::FindItem(const CGameObject* object) {
    auto found = m_items.find(object);
    if (found == m_items.end()) return nullptr;
    // A waiting member gets its item with those of its carrier's other members.
    if (!found->second.item) {
        FindItem(found->second.carrier);
        found = m_items.find(object);
        if (found == m_items.end()) return nullptr;
    }
    QTreeWidgetItem* item = found->second.item;
    if (item) MakeMembers(object, item);
    return item;
}

void CTreeObject::MakeBranch(QTreeWidgetItem* item) {
    if (const CGameObject* object = ObjectOf(item)) MakeMembers(object, item);
    // Runs after MakeMembers so that the children just made are visited too, down to units aboard
    // ships.
    for (int i = 0; i < item->childCount(); ++i) MakeBranch(item->child(i));
}

void CTreeObject::MakeAllMembers() {
    // Collected first because FindItem changes the entries being walked. If a ship comes before
    // its fleet, FindItem makes the fleet's members as well, and the fleet's later turn finds an
    // empty chain.
    std::vector<const CGameObject*> carriers;
    for (const auto& [object, entry] : m_items)
        if (entry.firstWaiting >= 0) carriers.push_back(object);
    for (const CGameObject* carrier : carriers) FindItem(carrier);
}

void CTreeObject::expandAll() {
    MakeAllMembers();
    QTreeWidget::expandAll();
}

void CTreeObject::ForgetWaitingMembers(const CGameObject* carrier) {
    auto found = m_items.find(carrier);
    if (found == m_items.end() || found->second.firstWaiting < 0) return;
    int index = found->second.firstWaiting;
    found->second.firstWaiting = found->second.lastWaiting = -1;
    for (; index >= 0; index = m_waiting[std::size_t(index)].next) {
        CGameObject* member = m_waiting[std::size_t(index)].object;
        // Goes before the erase, which would lose the start of the member's own chain.
        ForgetWaitingMembers(member);
        if (IsWaitingIn(member, carrier)) m_items.erase(member);
        if (m_pCurObject == member) m_pCurObject = nullptr;
    }
}
