/*
 * Keeps the player's orders in m_OrderList and answers searches over it, while m_LoadedList holds
 * items waiting for a replay. Changes to the order list clear m_bSaved; additions to the loaded
 * list do not. Both lists own their items, so a pointer handed out dies with RemoveOrder or Clear.
 */
#include "orders/COrderSystem.h"

#include "model/CRegistry.h"

void COrderSystem::Clear() {
    m_LoadedList.clear();
    // The keys are pointers to the loaded items, so this map has to be emptied along with their
    // list.
    m_LoadedLines.clear();
    m_OrderList.clear();
    m_bSaved = true;
}

bool COrderSystem::RemoveOrder(CGameOrder* order) {
    for (auto it = m_OrderList.begin(); it != m_OrderList.end(); ++it) {
        // Only addresses are compared, so a pointer that is not in the list is never dereferenced.
        if (it->get() == order) {
            m_OrderList.erase(it);
            m_bSaved = false;
            return true;
        }
    }
    return false;
}

namespace {

// Among the matches the greatest time stamp wins, the earliest of equal ones.
template <typename Match>
CGameOrder* FindBest(const OrderList& list, std::uint32_t code, Match match) {
    CGameOrder* best = nullptr;
    for (const auto& item : list) {
        if (item->m_nCode != code || !match(*item)) continue;
        // The strict comparison keeps the earlier of equal stamps: for times -1, 3, 3 the second
        // item wins.
        if (best == nullptr || item->m_nTime > best->m_nTime) best = item.get();
    }
    return best;
}

}  // namespace

CGameOrder* COrderSystem::FindOrder(std::uint32_t code) const {
    return FindBest(m_OrderList, code, [](const CGameOrder&) { return true; });
}

CGameOrder* COrderSystem::FindOrder(std::uint32_t code, const std::string& s1) const {
    return FindBest(m_OrderList, code, [&](const CGameOrder& o) { return o.m_strParam0 == s1; });
}

CGameOrder* COrderSystem::FindOrder(std::uint32_t code, const std::string& s1, const std::string& s2) const {
    return FindBest(m_OrderList, code,
                    [&](const CGameOrder& o) { return o.m_strParam0 == s1 && o.m_strParam1 == s2; });
}

CGameOrder* COrderSystem::FindOrder(std::uint32_t code, const std::string& s1, const std::string& s2,
                                    const std::string& s3) const {
    return FindBest(m_OrderList, code, [&](const CGameOrder& o) {
        return o.m_strParam0 == s1 && o.m_strParam1 == s2 && o.m_strParam2 == s3;
    });
}

CGameOrder* COrderSystem::FindLastOrder(std::uint32_t code, const std::string& s1) const {
    // Position decides here and time does not: of two matches with times 5 and 2 in that order,
    // FindOrder returns the first and this returns the second.
    for (auto it = m_OrderList.rbegin(); it != m_OrderList.rend(); ++it)
        if ((*it)->m_nCode == code && (*it)->m_strParam0 == s1) return it->get();
    return nullptr;
}

CGameOrder* COrderSystem::AppendOrder(std::unique_ptr<CGameOrder> order) {
    if (order == nullptr) return nullptr;
    m_OrderList.push_back(std::move(order));
    m_bSaved = false;
    return m_OrderList.back().get();
}

CGameOrder* COrderSystem::AppendLoaded(std::unique_ptr<CGameOrder> order) {
    if (order == nullptr) return nullptr;
    m_LoadedList.push_back(std::move(order));
    return m_LoadedList.back().get();
}

COrderSystem* TheOrderSystem() {
    return Reg().m_pOrderSystem;
}

bool COrderSystem::IsAccountRequest(std::uint32_t code) {
    return code >= 101 && code <= 103;
}

COrderSystem::Requests COrderSystem::CopyAccountRequests() const {
    Requests requests;
    // Full copies are made, so they survive when the order list is emptied.
    for (const auto& item : m_OrderList)
        if (IsAccountRequest(item->m_nCode)) requests.push_back(std::make_unique<CGameOrder>(*item));
    return requests;
}

void COrderSystem::GiveBackAccountRequests(Requests requests) {
    for (auto& request : requests) {
        CGameOrder* item = AppendOrder(std::move(request));
        // The answer of Apply is ignored: a request that is refused, or has no command, stays in
        // the order list.
        if (std::unique_ptr<CCommand> command = CreateCommand(item->m_nCode)) command->Apply(item);
    }
}
