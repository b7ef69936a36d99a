/*
 * Sets up a regular shipment between two cities. SetParams fills the members, AddOrder copies them
 * into an order under a new route id, and Apply creates the route from the order. The id is fixed
 * when the order is made and travels in its text, so the route gets the same id wherever the order
 * is applied. Apply and DecodeOrderString both refuse an id that the model already holds, so a
 * line must be decoded before its route exists there.
 */
#include "orders/commands/CCommandCargoRouteSet.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "orders/CGameOrder.h"
#include "orders/OrderLine.h"

CCommandCargoRouteSet::CCommandCargoRouteSet() : CCommandAddAtStart("CargoRoute Set", kCode) {}

void CCommandCargoRouteSet::SetParams(const std::string& fromCity, const std::string& toCity,
                                      const std::string& resource, std::uint16_t quantity,
                                      std::uint16_t routeNumber) {
    m_strFromCity = fromCity;
    m_strToCity = toCity;
    m_strResource = resource;
    m_nQuantity = quantity;
    m_nRouteNumber = routeNumber;
}

void CCommandCargoRouteSet::AddOrder(std::uint32_t) {
    const std::string id = NewCargoRouteId();
    // An empty id means that none could be had; no order is recorded and the caller is not told.
    if (id.empty()) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = id;
    item->m_strParam1 = m_strFromCity;
    item->m_strParam2 = m_strToCity;
    item->m_strParam3 = m_strResource;
    item->m_nValue1 = m_nQuantity;
    item->m_nRoute = m_nRouteNumber;
    RecordOrder(std::move(item));
}

bool CCommandCargoRouteSet::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr || model->GetCargoRoute(order->m_strParam0) != nullptr) return false;
    const CGameCity* from = model->GetCity(order->m_strParam1);
    const CGameCity* to = model->GetCity(order->m_strParam2);
    if (from == nullptr || to == nullptr || from->GetOwnerId() != GetIDPlayer() || to->GetOwnerId() != GetIDPlayer())
        return false;
    const CGameResource* resource = model->GetResource(order->m_strParam3);
    // m_nValue1 is wider than the 16-bit quantity, so the range is checked before the cast below:
    // 65537 would otherwise become 1.
    if (resource == nullptr || order->m_nValue1 < 1 || order->m_nValue1 > 0xFFFF ||
        model->GetRoute(order->m_nRoute) == nullptr)
        return false;
    return model->CreateCargoRoute(order->m_strParam0, from, to, resource,
                                   static_cast<std::uint16_t>(order->m_nValue1), order->m_nRoute) != nullptr;
}

std::string CCommandCargoRouteSet::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1, order->m_strParam2,
                                           order->m_strParam3, std::to_string(order->m_nValue1),
                                           std::to_string(order->m_nRoute)});
}

std::unique_ptr<CGameOrder> CCommandCargoRouteSet::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::uint16_t quantity = 0;
    std::uint16_t route = 0;
    if (!orders::SplitExactly(rest, 6, fields) || !orders::IsValidId(fields[0]) || !orders::IsValidId(fields[1]) ||
        !orders::IsValidId(fields[2]) || !orders::IsValidId(fields[3]) || !orders::ParseUInt16(fields[4], quantity) ||
        quantity < 1 || !orders::ParseUInt16(fields[5], route))
        return nullptr;
    CGameModel* model = TheModel();
    // The two city ids were tested for form only; whether the cities exist and belong to the
    // player is left to Apply.
    if (model == nullptr || model->GetCargoRoute(std::string(fields[0])) != nullptr ||
        model->GetResource(std::string(fields[3])) == nullptr || model->GetRoute(route) == nullptr)
        return nullptr;
    // MakeOrder takes the first four fields as text; the quantity and the route number, fields 4
    // and 5, are numbers and are set separately.
    auto item = MakeOrder(fields, 4);
    item->m_nValue1 = quantity;
    item->m_nRoute = route;
    return item;
}
