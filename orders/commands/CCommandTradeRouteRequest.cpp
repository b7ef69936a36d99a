/*
 * Creates a trade route between two cities from ids, quantities and a route number. SetParams
 * fills the members, AddOrder copies them into an order under a fresh id, and Apply looks up each
 * part before the model makes the route. The result comes back in m_strTradeRouteId, which
 * AddOrder clears and a successful Apply sets.
 */
#include "orders/commands/CCommandTradeRouteRequest.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "orders/CGameOrder.h"
#include "orders/OrderLine.h"

namespace {

// The upper bound makes the later cast to 16 bits lossless: 65535 passes, while 65536 is refused
// and would otherwise become 0.
bool IsQuantity(std::int32_t value) {
    return value >= 1 && value <= 0xFFFF;
}

}  // namespace

CCommandTradeRouteRequest::CCommandTradeRouteRequest() : CCommandAddAtStart("TradeRoute Request", kCode) {}

void CCommandTradeRouteRequest::SetParams(const std::string& cityA, const std::string& cityB,
                                          const std::string& resourceA, const std::string& resourceB,
                                          std::uint16_t quantityA, std::uint16_t quantityB,
                                          std::uint16_t routeNumber) {
    m_strCityA = cityA;
    m_strCityB = cityB;
    m_strResourceA = resourceA;
    m_strResourceB = resourceB;
    m_nQuantityA = quantityA;
    m_nQuantityB = quantityB;
    m_nRouteNumber = routeNumber;
}

void CCommandTradeRouteRequest::AddOrder(std::uint32_t) {
    // Cleared before a new id is drawn, so that the early return below cannot leave the id of an
    // earlier request for the caller to read.
    m_strTradeRouteId.clear();
    const std::string id = NewTradeRouteId();
    if (id.empty()) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = id;
    item->m_strParam1 = m_strCityA;
    item->m_strParam2 = m_strCityB;
    item->m_strParam3 = m_strResourceA;
    item->m_strParam4 = m_strResourceB;
    item->m_nValue1 = m_nQuantityA;
    item->m_nValue2 = m_nQuantityB;
    item->m_nRoute = m_nRouteNumber;
    RecordOrder(std::move(item));
}

bool CCommandTradeRouteRequest::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr || model->GetTradeRoute(order->m_strParam0) != nullptr) return false;
    const CGameCity* cityA = model->GetCity(order->m_strParam1);
    const CGameCity* cityB = model->GetCity(order->m_strParam2);
    // Both cities must exist, but only city A has to belong to the player; the owner of city B is
    // not tested.
    if (cityA == nullptr || cityB == nullptr || cityA->GetOwnerId() != GetIDPlayer()) return false;
    const CGameResource* resourceA = model->GetResource(order->m_strParam3);
    const CGameResource* resourceB = model->GetResource(order->m_strParam4);
    if (resourceA == nullptr || resourceB == nullptr || !IsQuantity(order->m_nValue1) ||
        !IsQuantity(order->m_nValue2) || model->GetRoute(order->m_nRoute) == nullptr)
        return false;
    if (model->CreateTradeRoute(order->m_strParam0, cityA, cityB, resourceA, resourceB,
                                static_cast<std::uint16_t>(order->m_nValue1),
                                static_cast<std::uint16_t>(order->m_nValue2), order->m_nRoute) == nullptr)
        return false;
    // Reached only once the route exists, so the failing paths above leave the member as it was.
    m_strTradeRouteId = order->m_strParam0;
    return true;
}

std::string CCommandTradeRouteRequest::EncodeOrderString(const CGameOrder* order) {
    // The order of the eight fields is shared with DecodeOrderString, which reads the five ids at
    // 0 to 4, the quantities at 5 and 6 and the route number at 7. A change here must be made
    // there too.
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1, order->m_strParam2,
                                           order->m_strParam3, order->m_strParam4, std::to_string(order->m_nValue1),
                                           std::to_string(order->m_nValue2), std::to_string(order->m_nRoute)});
}

std::unique_ptr<CGameOrder> CCommandTradeRouteRequest::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::uint16_t quantityA = 0;
    std::uint16_t quantityB = 0;
    std::uint16_t route = 0;
    // The exact count has to be settled first, since the fixed indexes below rely on it.
    if (!orders::SplitExactly(rest, 8, fields)) return nullptr;
    for (std::size_t i = 0; i < 5; ++i)
        if (!orders::IsValidId(fields[i])) return nullptr;
    if (!orders::ParseUInt16(fields[5], quantityA) || !orders::ParseUInt16(fields[6], quantityB) ||
        quantityA < 1 || quantityB < 1 || !orders::ParseUInt16(fields[7], route))
        return nullptr;
    CGameModel* model = TheModel();
    // A line is refused if its new id is already taken or if a resource or the path route is
    // unknown. The cities are left to Apply.
    if (model == nullptr || model->GetTradeRoute(std::string(fields[0])) != nullptr ||
        model->GetResource(std::string(fields[3])) == nullptr ||
        model->GetResource(std::string(fields[4])) == nullptr || model->GetRoute(route) == nullptr)
        return nullptr;
    auto item = MakeOrder(fields, 5);
    item->m_nValue1 = quantityA;
    item->m_nValue2 = quantityB;
    item->m_nRoute = route;
    return item;
}
