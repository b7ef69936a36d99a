/*
 * Dissolves a ship after a yes or no question and books its crew out of the government's
 * population. AddOrder takes the time from the ship's fleet, so a ship without a known fleet
 * records nothing. Apply finds ship, city and fleet by id and removes the ship from the views,
 * then from the model, before it brings fleet and city up to date.
 */
#include "orders/commands/CCommandShipDisband.h"

#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameShip.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/GroupOrderRules.h"
#include "orders/commands/UnitShipRules.h"

CCommandShipDisband::CCommandShipDisband(CGameShip* ship) : CCommand("Disband Ship", kCode), m_pShip(ship) {}

bool CCommandShipDisband::IsEnabled() {
    return orders::IsPlayersReadyGroup(m_pShip);
}

void CCommandShipDisband::StartCommand() {
    if (m_pShip == nullptr || !Prompt().AskYesNo("Disband unit?")) return;
    AddOrder(0);
    Views().PostRefresh();
    Views().InvalidateTactic();
}

void CCommandShipDisband::AddOrder(std::uint32_t) {
    const CGameModel* model = TheModel();
    const CGameFleet* fleet = model != nullptr && m_pShip != nullptr ? model->GetFleet(m_pShip->m_strFleetId) : nullptr;
    if (fleet == nullptr) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pShip->m_strId;
    item->m_nTime = orders::TimeUsed(fleet->m_nTimeLeft);
    RecordOrder(std::move(item));
}

bool CCommandShipDisband::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    CGameShip* ship = model->GetShip(order->m_strParam0);
    // City and fleet are found through ids kept in the ship, so both are looked up before it is
    // deleted.
    CGameCity* city = ship != nullptr ? model->GetCity(ship->m_strSupportCityId) : nullptr;
    CGameFleet* fleet = ship != nullptr ? model->GetFleet(ship->m_strFleetId) : nullptr;
    if (!orders::IsPlayersGroup(ship) || city == nullptr || fleet == nullptr) return false;

    const std::int32_t crew = ship->m_nCrew;
    // Owner and crew are read from the ship, so this comes before DeleteShip; a crew of 40 passes
    // -40 for both figures.
    model->AddGovernmentPopulation(ship->GetOwnerId(), -crew, -crew);
    Views().DeleteObject(ship);
    model->DeleteShip(ship);
    // The fleet is updated once the ship is gone and is not used afterwards, as one left empty
    // goes too.
    orders::UpdateFleetAfterLoss(fleet);
    model->RecalcCity(city);
    return true;
}

std::string CCommandShipDisband::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, std::to_string(orders::TimeField(order->m_nTime))});
}

std::unique_ptr<CGameOrder> CCommandShipDisband::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    std::int16_t time = 0;
    if (!orders::SplitExactly(rest, 2, fields) || !orders::IsValidId(fields[0]) || !orders::ParseTime(fields[1], time))
        return nullptr;
    const CGameModel* model = TheModel();
    // Only the ship's ownership is tested on reading; a missing city or fleet refuses the order in
    // Apply.
    if (model == nullptr || !orders::IsPlayersGroup(model->GetShip(std::string(fields[0])))) return nullptr;
    auto item = MakeOrder(fields, 1);
    item->m_nTime = time;
    return item;
}
