/*
 * Removes a trade route by its id. AddOrder records the id the caller has set without testing it;
 * the lookup that decides whether the route exists is made in Apply and in DecodeOrderString.
 */
#include "orders/commands/CCommandTradeRouteDelete.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "orders/CGameOrder.h"
#include "orders/OrderLine.h"

CCommandTradeRouteDelete::CCommandTradeRouteDelete() : CCommandAddAtStart("TradeRoute Delete", kCode) {}

void CCommandTradeRouteDelete::AddOrder(std::uint32_t) {
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_strTradeRouteId;
    RecordOrder(std::move(item));
}

bool CCommandTradeRouteDelete::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameTradeRoute* route = model != nullptr && order != nullptr ? model->GetTradeRoute(order->m_strParam0) : nullptr;
    if (route == nullptr) return false;
    model->DeleteTradeRoute(route);
    return true;
}

std::string CCommandTradeRouteDelete::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0});
}

std::unique_ptr<CGameOrder> CCommandTradeRouteDelete::DecodeOrderString(std::string_view rest) {
    CGameModel* model = TheModel();
    // The line has a single field, so it is tested whole instead of being split. The model's null
    // test must come before the lookup that uses it.
    if (!orders::IsValidId(rest) || model == nullptr || model->GetTradeRoute(std::string(rest)) == nullptr)
        return nullptr;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = std::string(rest);
    return item;
}
