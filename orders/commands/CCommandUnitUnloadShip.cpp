/*
 * Puts a unit ashore from its ship as a new army. The launch opens the view's unload mode;
 * SetMapPoint then stores a cell, OnMapPoint accepts it and draws the new army's id, and AddOrder
 * records unit, id, cell and time, so it does nothing until a pick has been accepted. Apply looks
 * the unit, ship and fleet up again, makes its own checks and moves the unit. FindCarrier is the
 * common first step, following the unit's carrier id to the ship and the ship's fleet id to the
 * fleet.
 */
#include "orders/commands/CCommandUnitUnloadShip.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/collections/CIdTables.h"
#include "model/map/MapGeometry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/GroupOrderRules.h"
#include "orders/commands/UnitShipRules.h"

namespace {

bool IsOwnCell(const CGameFleet& fleet, int x, int y) {
    return fleet.m_nX == x && fleet.m_nY == y;
}

bool IsNeighbour(const CGameFleet& fleet, int x, int y) {
    const POINT target{x, y};
    // A direction of 0 from GetDirection counts as not adjacent.
    return GetDirection(fleet.m_nX, fleet.m_nY, &target) != 0;
}

}  // namespace

CCommandUnitUnloadShip::CCommandUnitUnloadShip(CGameUnit* unit) : CCommand("Unload Ship", kCode), m_pUnit(unit) {}

bool CCommandUnitUnloadShip::FindCarrier(const CGameUnit* unit, CGameShip*& ship, CGameFleet*& fleet) {
    const CGameModel* model = TheModel();
    // Cleared first so that no early return leaves a caller with stale pointers; ship may still be
    // set when the fleet is missing.
    ship = nullptr;
    fleet = nullptr;
    if (model == nullptr || unit == nullptr || !orders::IsAboardShipId(unit->m_strCarrierId)) return false;
    ship = model->GetShip(unit->m_strCarrierId);
    fleet = ship != nullptr ? model->GetFleet(ship->m_strFleetId) : nullptr;
    return fleet != nullptr;
}

bool CCommandUnitUnloadShip::IsLandingCell(const CGameFleet& fleet, int x, int y) {
    // The model is not tested here because callers run FindCarrier first, which fails without one.
    // A move cost of -1 means ground units cannot enter.
    return IsNeighbour(fleet, x, y) && TheModel()->GetGroundMoveCost(x, y) != -1;
}

bool CCommandUnitUnloadShip::IsEnabled() {
    CGameShip* ship = nullptr;
    CGameFleet* fleet = nullptr;
    if (!orders::IsPlayersReadyGroup(m_pUnit) || !FindCarrier(m_pUnit, ship, fleet)) return false;
    // The same cells that a click may choose.
    for (const char* letter = kDirectionOrder; *letter != '\0'; ++letter) {
        // Each try starts again from the fleet's cell, since MoveToDirection changes x and y in
        // place; otherwise the steps would add up.
        short x = fleet->m_nX;
        short y = fleet->m_nY;
        MoveToDirection(&x, &y, *letter);
        if (IsLandingCell(*fleet, x, y)) return true;
    }
    return false;
}

void CCommandUnitUnloadShip::StartCommand() {
    CGameShip* ship = nullptr;
    CGameFleet* fleet = nullptr;
    if (!FindCarrier(m_pUnit, ship, fleet)) return;
    Views().StartUnloadMode(m_pUnit);
    Views().CenterOn(fleet->m_nX, fleet->m_nY);
}

void CCommandUnitUnloadShip::SetMapPoint(std::int32_t x, std::int32_t y, bool) {
    m_nX = x;
    m_nY = y;
}

bool CCommandUnitUnloadShip::OnMapPoint() {
    CGameShip* ship = nullptr;
    CGameFleet* fleet = nullptr;
    if (!FindCarrier(m_pUnit, ship, fleet) || !IsLandingCell(*fleet, m_nX, m_nY)) return false;
    // The id is drawn only once the cell is accepted, so rejected clicks draw none; AddOrder takes
    // an empty id as no pick.
    m_strArmyId = m_pUnit->IsSpy() ? NewSpyArmyId() : NewArmyId();
    if (m_strArmyId.empty()) return false;
    Views().ConfirmPointMode();
    return true;
}

void CCommandUnitUnloadShip::AddOrder(std::uint32_t argument) {
    CGameShip* ship = nullptr;
    CGameFleet* fleet = nullptr;
    if (argument == 0 || m_strArmyId.empty() || !FindCarrier(m_pUnit, ship, fleet)) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pUnit->m_strId;
    item->m_strParam1 = m_strArmyId;
    item->m_nValue1 = m_nX;
    item->m_nValue2 = m_nY;
    // A fleet with 12 left gives 20 - 12 = 8 used; Apply turns it back into 12 for the new army.
    item->m_nTime = orders::TimeUsed(fleet->m_nTimeLeft);
    Views().PostRefresh();
    RecordOrder(std::move(item));
}

bool CCommandUnitUnloadShip::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    CGameUnit* unit = model->GetUnit(order->m_strParam0);
    CGameShip* ship = nullptr;
    CGameFleet* fleet = nullptr;
    if (!orders::IsPlayersGroup(unit) || !FindCarrier(unit, ship, fleet) || order->m_strParam1.empty() ||
        model->GetArmy(order->m_strParam1) != nullptr)
        return false;
    const int x = order->m_nValue1;
    const int y = order->m_nValue2;
    if (x < 0 || y < 0 || x >= Reg().m_nMapWidth || y >= Reg().m_nMapHeight) return false;
    // Wider than the pick: the fleet's own cell is accepted here too, as long as ground units can
    // enter it.
    if (!IsOwnCell(*fleet, x, y) && !IsNeighbour(*fleet, x, y)) return false;
    if (model->GetGroundMoveCost(x, y) == -1) return false;

    Views().DeleteObject(unit);
    unit->m_strCarrierId = order->m_strParam1;
    // The ship gets back the room the unit took: 300 free and a unit weighing 200 make 500, held
    // within 16 bits by SaturatedField.
    ship->m_nCapacity = SaturatedField<std::int16_t>(ship->m_nCapacity + unit->GetTotalWeight());
    CGameArmy* army = model->CreateArmy(unit, static_cast<short>(x), static_cast<short>(y));
    if (army == nullptr) return false;
    army->m_nTimeLeft = static_cast<std::int16_t>(orders::kTurnTime - order->m_nTime);
    army->SetLabel();
    Views().AddObject(army);
    Views().AddObject(unit);
    return true;
}

std::string CCommandUnitUnloadShip::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1,
                                           std::to_string(static_cast<std::uint32_t>(order->m_nValue1)),
                                           std::to_string(static_cast<std::uint32_t>(order->m_nValue2)),
                                           std::to_string(orders::TimeField(order->m_nTime))});
}

std::unique_ptr<CGameOrder> CCommandUnitUnloadShip::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int16_t time = 0;
    if (!orders::SplitExactly(rest, 5, fields) || !orders::IsValidId(fields[0]) || !orders::IsValidId(fields[1]) ||
        fields[1].empty() || !orders::ParseTime(fields[4], time))
        return nullptr;
    const std::int32_t x = orders::ParseNumber(fields[2]);
    const std::int32_t y = orders::ParseNumber(fields[3]);
    // Only the map bounds are checked for the cell while decoding; whether it adjoins the fleet
    // and can be entered is left to Apply.
    if (x < 0 || y < 0 || x >= Reg().m_nMapWidth || y >= Reg().m_nMapHeight) return nullptr;
    const CGameModel* model = TheModel();
    if (model == nullptr || !orders::IsPlayersGroup(model->GetUnit(std::string(fields[0]))) ||
        model->GetArmy(std::string(fields[1])) != nullptr)
        return nullptr;
    auto item = MakeOrder(fields, 2);
    item->m_nValue1 = x;
    item->m_nValue2 = y;
    item->m_nTime = time;
    return item;
}
