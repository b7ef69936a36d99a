/*
 * Dismisses a unit of the player, whether it stands in an army or travels on a ship. AddOrder
 * stamps the order with the time left to whatever carries the unit, and the order line holds just
 * the unit's id and that stamp. Apply takes the people off the government's population, removes
 * the unit from views and model, and then puts its former carrier and its home city in order.
 */
#include "orders/commands/CCommandUnitDisband.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/UnitOrderRules.h"

CCommandUnitDisband::CCommandUnitDisband(CGameUnit* unit) : CCommand("Disband Unit", kCode), m_pUnit(unit) {}

bool CCommandUnitDisband::IsEnabled() {
    return orders::IsPlayersReadyUnit(m_pUnit);
}

void CCommandUnitDisband::StartCommand() {
    if (m_pUnit == nullptr || !Prompt().AskYesNo("Disband unit?")) return;
    AddOrder(0);
    Views().PostRefresh();
    Views().InvalidateTactic();
}

void CCommandUnitDisband::AddOrder(std::uint32_t) {
    const CGameModel* model = TheModel();
    if (model == nullptr || m_pUnit == nullptr) return;
    // A unit aboard a ship has the time of the ship's fleet.
    std::int16_t timeLeft = 0;
    if (orders::IsAboardShip(*m_pUnit)) {
        const CGameShip* ship = model->GetShip(m_pUnit->m_strCarrierId);
        const CGameFleet* fleet = ship != nullptr ? model->GetFleet(ship->m_strFleetId) : nullptr;
        // Without a fleet or army there is no time to stamp the order with, so none is recorded.
        if (fleet == nullptr) return;
        timeLeft = fleet->m_nTimeLeft;
    } else {
        const CGameArmy* army = model->GetArmy(m_pUnit->m_strCarrierId);
        if (army == nullptr) return;
        timeLeft = army->m_nTimeLeft;
    }
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pUnit->m_strId;
    item->m_nTime = orders::StampOf(timeLeft);
    RecordOrder(std::move(item));
}

bool CCommandUnitDisband::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameUnit* unit = model != nullptr && order != nullptr ? model->GetUnit(order->m_strParam0) : nullptr;
    if (!orders::IsPlayersObject(unit)) return false;
    const std::int32_t people = unit->m_nPeople;
    // Both population figures fall by the size of the unit: 50 people give -50 and -50.
    model->AddGovernmentPopulation(unit->GetOwnerId(), -people, -people);
    // The home city and the carrier are looked up while the unit still exists, because their ids
    // are read from it.
    CGameCity* home = model->GetCity(unit->m_strSupportCityId);
    if (orders::IsAboardShip(*unit)) {
        if (CGameShip* ship = model->GetShip(unit->m_strCarrierId))
            ship->m_nCapacity = SaturatedField<std::int16_t>(ship->m_nCapacity + unit->GetTotalWeight());
        Views().DeleteObject(unit);
        model->DeleteUnit(unit);
    } else {
        CGameArmy* army = model->GetArmy(unit->m_strCarrierId);
        Views().DeleteObject(unit);
        model->DeleteUnit(unit);
        // Must follow DeleteUnit, so that the army is judged by the units it has left.
        orders::RefreshArmyAfterLoss(*model, army);
    }
    // Recalculated last, when the unit no longer counts among those the city supports.
    if (home != nullptr) model->RecalcCity(home);
    return true;
}

std::string CCommandUnitDisband::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode,
                                 {order->m_strParam0, std::to_string(orders::TimeField(order->m_nTime))});
}

std::unique_ptr<CGameOrder> CCommandUnitDisband::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int16_t time = 0;
    if (!orders::SplitExactly(rest, 2, fields) || !orders::IsValidId(fields[0]) || !orders::ParseTime(fields[1], time))
        return nullptr;
    const CGameModel* model = TheModel();
    // Only the owner is checked; the unit need not be ready, as it must be for the command to be
    // offered.
    if (!orders::IsPlayersObject(model != nullptr ? model->GetUnit(std::string(fields[0])) : nullptr)) return nullptr;
    auto item = MakeOrder(fields, 1);
    item->m_nTime = time;
    return item;
}
