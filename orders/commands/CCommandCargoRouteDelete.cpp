/*
 * Stops a cargo route by its id. SetCargoRouteId must come before AddOrder, which copies the id
 * into the order without testing it; Apply then finds the route from the order alone and deletes
 * it.
 */
#include "orders/commands/CCommandCargoRouteDelete.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "orders/CGameOrder.h"
#include "orders/OrderLine.h"

CCommandCargoRouteDelete::CCommandCargoRouteDelete() : CCommandAddAtStart("CargoRoute Delete", kCode) {}

void CCommandCargoRouteDelete::AddOrder(std::uint32_t) {
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_strCargoRouteId;
    RecordOrder(std::move(item));
}

bool CCommandCargoRouteDelete::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    // A missing model, order or route gives the same null, so the one test below covers the three
    // cases.
    CGameCargoRoute* route = model != nullptr && order != nullptr ? model->GetCargoRoute(order->m_strParam0) : nullptr;
    if (route == nullptr) return false;
    model->DeleteCargoRoute(route);
    return true;
}

std::string CCommandCargoRouteDelete::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0});
}

std::unique_ptr<CGameOrder> CCommandCargoRouteDelete::DecodeOrderString(std::string_view rest) {
    if (!orders::IsValidId(rest)) return nullptr;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = std::string(rest);
    return item;
}
