/*
 * Moves one ship into another fleet by way of a recorded order. Control runs from StartCommand
 * through AddOrderTo to AddOrder, which writes the ids of the ship and the target into the order.
 * Apply finds both again from those ids and reads neither m_pShip nor m_pTarget, so it also serves
 * an order decoded from text.
 */
#include "orders/commands/CCommandShipJoinFleet.h"

#include <algorithm>
#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameShip.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/GroupOrderRules.h"
#include "orders/commands/JoinOrder.h"
#include "orders/commands/UnitShipRules.h"

CCommandShipJoinFleet::CCommandShipJoinFleet(CGameShip* ship) : CCommand("Join Fleet", kCode), m_pShip(ship) {}

bool CCommandShipJoinFleet::IsEnabled() {
    const CGameModel* model = TheModel();
    if (model == nullptr || !orders::IsPlayersReadyGroup(m_pShip)) return false;
    const CGameFleet* fleet = model->GetFleet(m_pShip->m_strFleetId);
    return fleet != nullptr && model->HasOtherGroupOnPoint(fleet);
}

void CCommandShipJoinFleet::StartCommand() {
    const CGameModel* model = TheModel();
    const CGameFleet* fleet = model != nullptr && m_pShip != nullptr ? model->GetFleet(m_pShip->m_strFleetId) : nullptr;
    if (fleet == nullptr) return;
    const std::unique_ptr<CListMapObject> others = model->CreateListOtherGroups(fleet);
    if (others == nullptr) return;
    CGameObject* picked = Prompt().SelectGroup(*others, "Select Fleet");
    // A null pick and a pick of another kind both record nothing. The kind test must stay ahead of
    // the static_cast below, which checks nothing at run time.
    if (picked == nullptr || picked->m_nKind != KIND_FLEET) return;
    AddOrderTo(static_cast<CGameFleet*>(picked));
    Views().InvalidateTactic();
}

void CCommandShipJoinFleet::AddOrderTo(CGameFleet* target) {
    // AddOrder takes only an integer, so the target travels in this member. It is not cleared
    // afterwards.
    m_pTarget = target;
    AddOrder(0);
}

void CCommandShipJoinFleet::AddOrder(std::uint32_t) {
    CGameFleet* target = m_pTarget;
    const CGameModel* model = TheModel();
    const CGameFleet* own = model != nullptr && m_pShip != nullptr ? model->GetFleet(m_pShip->m_strFleetId) : nullptr;
    if (target == nullptr || own == nullptr || own == target) return;
    RecordOrder(orders::MakeJoinOrder(m_nCode, m_pShip->m_strId, target->m_strId, *own, *target));
}

bool CCommandShipJoinFleet::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    CGameShip* ship = model->GetShip(order->m_strParam0);
    CGameFleet* target = model->GetFleet(order->m_strParam1);
    CGameFleet* fleet = ship != nullptr ? model->GetFleet(ship->m_strFleetId) : nullptr;
    // DecodeOrderString looks up only the ship, so the target's existence, owner and place are
    // settled here, before anything changes. A fleet at (4, 7) and a target at (4, 8) give false.
    if (!orders::IsPlayersGroup(ship) || !orders::IsPlayersGroup(target) || fleet == nullptr || fleet == target ||
        fleet->m_nX != target->m_nX || fleet->m_nY != target->m_nY)
        return false;

    // The ship leaves the views under its old fleet id and returns under the new one, so these two
    // calls must stay on either side of the assignment.
    Views().DeleteObject(ship);
    orders::ShareTimeLeft(*fleet, *target, *order);
    ship->m_strFleetId = target->m_strId;
    Views().AddObject(ship);
    orders::UpdateFleetAfterLoss(fleet);
    // Joining can lower the target's speed but not raise it: a fleet at 6 taking a ship of 4 drops
    // to 4, while a fleet at 3 stays at 3.
    if (target->m_nSpeed > ship->m_nSpeed) target->m_nSpeed = ship->m_nSpeed;
    model->SetFleetPicture(target);
    return true;
}

std::string CCommandShipJoinFleet::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeJoinOrderLine(m_nCode, *order);
}

std::unique_ptr<CGameOrder> CCommandShipJoinFleet::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int16_t time = 0;
    if (!orders::SplitJoinOrderLine(rest, fields, time)) return nullptr;
    const CGameModel* model = TheModel();
    if (model == nullptr || !orders::IsPlayersGroup(model->GetShip(std::string(fields[0])))) return nullptr;
    auto item = MakeOrder(fields, 2);
    item->m_nTime = time;
    return item;
}
