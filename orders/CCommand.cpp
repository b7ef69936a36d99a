/*
 * Takes an order from a command into the order list and on to the model: the item is stored first,
 * applied second, and the views are told last. RecordReusedOrder either refreshes an earlier item
 * or makes a new one, then hands it to one of the other two record methods. The order system owns
 * the items, so the pointers returned here are only borrowed.
 */
#include "orders/CCommand.h"

#include "model/CRegistry.h"
#include "orders/CGameOrder.h"
#include "orders/COrderSystem.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"

#include <array>

CGameOrder* CCommand::RecordOrder(std::unique_ptr<CGameOrder> order) {
    COrderSystem* system = OrderSystem();
    // Without a system the order is destroyed on return, and m_bApplied keeps the answer of the
    // previous item.
    if (system == nullptr || order == nullptr) return nullptr;
    CGameOrder* item = system->AppendOrder(std::move(order));
    // An item that Apply refuses still stands in the order.
    m_bApplied = Apply(item);
    Views().OrderApplied();
    return item;
}

std::unique_ptr<CGameOrder> CCommand::MakeOrder(const std::vector<std::string_view>& fields,
                                                std::size_t count) const {
    auto item = std::make_unique<CGameOrder>(m_nCode);
    const std::array<std::string*, 7> params = {&item->m_strParam0, &item->m_strParam1, &item->m_strParam2,
                                                &item->m_strParam3, &item->m_strParam4, &item->m_strParam5,
                                                &item->m_strParam6};
    // The smallest of the three bounds wins: count 3 with two fields fills m_strParam0 and
    // m_strParam1 and leaves the other params empty.
    for (std::size_t i = 0; i < count && i < params.size() && i < fields.size(); ++i) *params[i] = fields[i];
    return item;
}

void CCommand::RecordUpdatedOrder(CGameOrder* order) {
    COrderSystem* system = OrderSystem();
    if (system == nullptr || order == nullptr) return;
    system->m_bSaved = false;
    m_bApplied = Apply(order);
    Views().OrderApplied();
}

CGameOrder* CCommand::RecordReusedOrder(const std::string& id, const std::function<void(CGameOrder&)>& fill) {
    COrderSystem* system = OrderSystem();
    if (system == nullptr) return nullptr;
    if (CGameOrder* earlier = system->FindOrder(m_nCode, id)) {
        fill(*earlier);
        RecordUpdatedOrder(earlier);
        return earlier;
    }
    auto item = std::make_unique<CGameOrder>(m_nCode);
    // The id is what FindOrder matches on, so the next change to the same object finds this item
    // again.
    item->m_strParam0 = id;
    fill(*item);
    return RecordOrder(std::move(item));
}

COrderSystem* CCommand::OrderSystem() {
    return TheOrderSystem();
}
ICommandPrompt& CCommand::Prompt() {
    return CommandPrompt();
}
IViewSink& CCommand::Views() {
    return ViewSink();
}
