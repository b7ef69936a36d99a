/*
 * Pulls down a building and takes its workers out of the city's job counts. StartCommand asks for
 * confirmation and AddOrder stores the building's id in an order; Apply looks the building up
 * again from that id, so it does not depend on m_pBuilding. The text form is the same single id,
 * written by EncodeOrderString and read back by DecodeOrderString.
 */
#include "orders/commands/CCommandBuildingDestroy.h"

#include <vector>

#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/CityOrderRules.h"

CCommandBuildingDestroy::CCommandBuildingDestroy(CGameBuilding* building)
    : CCommand("Destroy Building", kCode), m_pBuilding(building) {}

bool CCommandBuildingDestroy::IsEnabled() {
    return orders::IsPlayers(m_pBuilding) && m_pBuilding->m_bFinished && !m_pBuilding->IsCapitalBuilding();
}

void CCommandBuildingDestroy::StartCommand() {
    if (m_pBuilding == nullptr || !Prompt().AskYesNo("Destroy building?")) return;
    AddOrder(0);
    Views().PostResetCity();
    Views().PostRefresh();
}

void CCommandBuildingDestroy::AddOrder(std::uint32_t) {
    if (m_pBuilding == nullptr) return;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = m_pBuilding->m_strId;
    RecordOrder(std::move(item));
}

bool CCommandBuildingDestroy::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    CGameBuilding* building = orders::PlayersBuilding(order->m_strParam0);
    CGameCity* city = orders::CityOf(building);
    // The city test comes first and covers the building too, so CityOf has to give null when there
    // is no building.
    if (city == nullptr || building->IsCapitalBuilding()) return false;
    // The workers leave the count that matches the first letter of the type, and must do so while
    // the building still exists: with 30 people in a 'p' building, m_nPeopleFood falls from 120 to
    // 90.
    switch (orders::TypeLetter(*building, 0)) {
        case 'p':
            city->m_nPeopleFood -= static_cast<std::int32_t>(building->m_nPeople);
            break;
        case 's':
            city->m_nPeopleScience -= static_cast<std::int32_t>(building->m_nPeople);
            break;
        default:
            city->m_nPeopleOther -= static_cast<std::int32_t>(building->m_nPeople);
            break;
    }
    // Drop the command's own pointer before the deletion, or later calls of IsEnabled and
    // StartCommand would read a deleted building.
    if (m_pBuilding == building) m_pBuilding = nullptr;
    model->DeleteBuilding(building);
    model->RecalcCity(city);
    return true;
}

std::string CCommandBuildingDestroy::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0});
}

std::unique_ptr<CGameOrder> CCommandBuildingDestroy::DecodeOrderString(std::string_view rest) {
    CGameModel* model = TheModel();
    if (model == nullptr || !orders::IsValidId(rest)) return nullptr;
    const CGameBuilding* building = model->GetBuilding(std::string(rest));
    if (building == nullptr || building->IsCapitalBuilding()) return nullptr;
    auto item = std::make_unique<CGameOrder>(m_nCode);
    item->m_strParam0 = std::string(rest);
    return item;
}
