/*
 * Puts a unit from an army ashore on board a ship whose fleet is on the army's cell or a
 * neighbouring one. StartCommand gets a ship from the prompt and hands it to AddOrderTo, and
 * AddOrder records the unit's id with the ship's id. Apply finds the fleet through the ship,
 * checks reach and room, and then moves the unit. The ship's m_nCapacity is the shared state: it
 * holds the room still free and shrinks with each unit loaded.
 */
#include "orders/commands/CCommandUnitLoadShip.h"

#include <algorithm>
#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/MapGeometry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/GroupOrderRules.h"
#include "orders/commands/JoinOrder.h"
#include "orders/commands/UnitShipRules.h"

namespace {

CGameArmy* ArmyAshore(const CGameUnit* unit) {
    const CGameModel* model = TheModel();
    // A unit already carried by a ship has no army ashore, so it can neither be offered nor given
    // this order.
    if (model == nullptr || unit == nullptr || orders::IsAboardShipId(unit->m_strCarrierId)) return nullptr;
    return model->GetArmy(unit->m_strCarrierId);
}

}  // namespace

CCommandUnitLoadShip::CCommandUnitLoadShip(CGameUnit* unit) : CCommand("Load Ship", kCode), m_pUnit(unit) {}

bool CCommandUnitLoadShip::IsWithinReach(const CGameFleet& fleet, const CGameArmy& army) {
    const POINT target{army.m_nX, army.m_nY};
    // The same cell is tested apart from GetDirection, which is asked for a step from the fleet's
    // cell to the army's; 0 means there is none.
    return (fleet.m_nX == army.m_nX && fleet.m_nY == army.m_nY) || GetDirection(fleet.m_nX, fleet.m_nY, &target) != 0;
}

bool CCommandUnitLoadShip::IsEnabled() {
    const CGameModel* model = TheModel();
    // An army found here implies a model, so the model is used below without a test of its own.
    const CGameArmy* army = orders::IsPlayersReadyGroup(m_pUnit) ? ArmyAshore(m_pUnit) : nullptr;
    if (army == nullptr) return false;
    if (model->IsMyFleetOnPoint(army->m_nX, army->m_nY)) return true;
    for (const char* letter = kDirectionOrder; *letter != '\0'; ++letter) {
        // MoveToDirection changes the coordinates in place, so each direction starts afresh from
        // the army's cell.
        short x = army->m_nX;
        short y = army->m_nY;
        MoveToDirection(&x, &y, *letter);
        if (model->IsMyFleetOnPoint(x, y)) return true;
    }
    return false;
}

void CCommandUnitLoadShip::StartCommand() {
    if (m_pUnit == nullptr) return;
    CGameShip* ship = Prompt().AskLoadShip(*m_pUnit);
    if (ship == nullptr) return;
    AddOrderTo(ship);
    Views().PostRefresh();
    Views().InvalidateTactic();
}

void CCommandUnitLoadShip::AddOrderTo(CGameShip* ship) {
    m_pShip = ship;
    AddOrder(0);
}

void CCommandUnitLoadShip::AddOrder(std::uint32_t) {
    const CGameModel* model = TheModel();
    const CGameArmy* army = ArmyAshore(m_pUnit);
    // The order names the ship, but the time left belongs to its fleet, so the fleet is needed as
    // well.
    const CGameFleet* fleet = m_pShip != nullptr && model != nullptr ? model->GetFleet(m_pShip->m_strFleetId) : nullptr;
    if (army == nullptr || fleet == nullptr) return;
    RecordOrder(orders::MakeJoinOrder(m_nCode, m_pUnit->m_strId, m_pShip->m_strId, *army, *fleet));
}

bool CCommandUnitLoadShip::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    CGameUnit* unit = model->GetUnit(order->m_strParam0);
    CGameShip* ship = model->GetShip(order->m_strParam1);
    CGameArmy* army = orders::IsPlayersGroup(unit) ? ArmyAshore(unit) : nullptr;
    CGameFleet* fleet = orders::IsPlayersGroup(ship) ? model->GetFleet(ship->m_strFleetId) : nullptr;
    // A unit that exactly fills the ship is accepted: with 10 free, a weight of 10 boards and
    // leaves 0, while 11 is refused.
    if (army == nullptr || fleet == nullptr || !IsWithinReach(*fleet, *army) ||
        unit->GetTotalWeight() > ship->m_nCapacity)
        return false;

    Views().DeleteObject(unit);
    orders::ShareTimeLeft(*army, *fleet, *order);
    unit->m_strCarrierId = ship->m_strId;
    unit->m_bReady = 0;
    // The test above keeps this from going below zero. Later loads are measured against the
    // reduced value.
    ship->m_nCapacity = static_cast<std::int16_t>(ship->m_nCapacity - unit->GetTotalWeight());
    Views().AddObject(unit);
    // This comes after the carrier id has changed, so the unit no longer names the army being
    // updated.
    orders::UpdateArmyAfterLoss(army);
    fleet->SetLabel();
    return true;
}

std::string CCommandUnitLoadShip::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeJoinOrderLine(m_nCode, *order);
}

std::unique_ptr<CGameOrder> CCommandUnitLoadShip::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int16_t time = 0;
    if (!orders::SplitJoinOrderLine(rest, fields, time)) return nullptr;
    const CGameModel* model = TheModel();
    // Both ids must belong to the player; reach and weight are left to Apply.
    if (model == nullptr || !orders::IsPlayersGroup(model->GetUnit(std::string(fields[0]))) ||
        !orders::IsPlayersGroup(model->GetShip(std::string(fields[1]))))
        return nullptr;
    auto item = MakeOrder(fields, 2);
    item->m_nTime = time;
    return item;
}
