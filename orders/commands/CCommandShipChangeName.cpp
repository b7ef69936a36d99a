/*
 * Renames a ship of the player and keeps the rename as an order. StartCommand writes the typed
 * name straight into the ship, since AskName changes the string it is given, and AddOrder then
 * records it from there, so the two must stay in this order. Apply makes the same change from an
 * item, finding the ship by its id.
 */
#include "orders/commands/CCommandShipChangeName.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameShip.h"
#include "orders/CGameOrder.h"
#include "orders/IViewSink.h"
#include "orders/commands/GroupOrderRules.h"

CCommandShipChangeName::CCommandShipChangeName(CGameShip* ship)
    : CCommandGroupRename("Ship Change Name", kCode), m_pShip(ship) {}

bool CCommandShipChangeName::IsEnabled() {
    return orders::IsPlayersReadyGroup(m_pShip);
}

void CCommandShipChangeName::StartCommand() {
    if (m_pShip == nullptr || !AskName(m_pShip->m_strName, "Noname Unit")) return;
    AddOrder(0);
    Views().ChangeName(m_pShip);
    Views().PostRefresh();
}

void CCommandShipChangeName::AddOrder(std::uint32_t) {
    if (m_pShip != nullptr) RecordName(m_pShip->m_strId, m_pShip->m_strName);
}

bool CCommandShipChangeName::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameShip* ship = model != nullptr && order != nullptr ? model->GetShip(order->m_strParam0) : nullptr;
    if (!orders::IsPlayersGroup(ship)) return false;
    ship->m_strName = order->m_strParam1;
    return true;
}

std::unique_ptr<CGameOrder> CCommandShipChangeName::DecodeOrderString(std::string_view rest) {
    std::unique_ptr<CGameOrder> item = CCommandGroupRename::DecodeOrderString(rest);
    const CGameModel* model = TheModel();
    // The base class has tested only the form of the line; a ship that is not the player's refuses
    // it here.
    if (item == nullptr || model == nullptr || !orders::IsPlayersGroup(model->GetShip(item->m_strParam0)))
        return nullptr;
    return item;
}
