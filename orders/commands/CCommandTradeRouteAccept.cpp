/*
 * Accepts an existing trade route with a path route number. SetParams has to run before the order
 * is recorded, because AddOrder copies the id and number from the members. Apply works from the
 * order alone and returns false when the model has no such trade route.
 */
#include "orders/commands/CCommandTradeRouteAccept.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameTradeRoute.h"
#include "orders/CGameOrder.h"
#include "orders/OrderLine.h"

CCommandTradeRouteAccept::CCommandTradeRouteAccept() : CCommandAddAtStart("TradeRoute Accept", kCode) {}

void CCommandTradeRouteAccept::SetParams(const std::string& id, std::uint16_t routeNumber) {
    m_strTradeRouteId = id;
    m_nRouteNumber = routeNumber;
}

void CCommandTradeRouteAccept::AddOrder(std::uint32_t) {
    if (m_strTradeRouteId.empty()) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_strTradeRouteId;
    item->m_nRoute = m_nRouteNumber;
    RecordOrder(std::move(item));
}

bool CCommandTradeRouteAccept::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameTradeRoute* route = model != nullptr && order != nullptr ? model->GetTradeRoute(order->m_strParam0) : nullptr;
    if (route == nullptr) return false;
    route->SetAccept(order->m_nRoute);
    return true;
}

std::string CCommandTradeRouteAccept::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, std::to_string(order->m_nRoute)});
}

std::unique_ptr<CGameOrder> CCommandTradeRouteAccept::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::uint16_t route = 0;
    if (!orders::SplitExactly(rest, 2, fields) || !orders::IsValidId(fields[0]) ||
        !orders::ParseUInt16(fields[1], route))
        return nullptr;
    // The count 1 covers the id; the number goes in separately, already parsed. The trade route is
    // not looked up here, so a line with an unknown id still decodes and is turned down by Apply.
    auto item = MakeOrder(fields, 1);
    item->m_nRoute = route;
    return item;
}
