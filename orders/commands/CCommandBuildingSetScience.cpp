/*
 * Switches the research branch of a finished science building. StartCommand keeps the chosen type
 * in m_strScienceType, AddOrder writes it to the building's order, and Apply moves the building's
 * share in the city from the old branch to the new one before research is recalculated. A repeat
 * of the current branch can be recorded and decoded, but Apply returns false for it.
 */
#include "orders/commands/CCommandBuildingSetScience.h"

#include <vector>

#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/CityOrderRules.h"

CCommandBuildingSetScience::CCommandBuildingSetScience(CGameBuilding* building)
    : CCommand("Set Building Science", kCode), m_pBuilding(building) {}

bool CCommandBuildingSetScience::IsEnabled() {
    return orders::IsPlayers(m_pBuilding) && m_pBuilding->m_bFinished;
}

void CCommandBuildingSetScience::StartCommand() {
    if (m_pBuilding == nullptr) return;
    const std::optional<std::string> type = Prompt().AskScienceType();
    if (!type) return;
    m_strScienceType = *type;
    AddOrder(0);
    Views().PostRefresh();
}

void CCommandBuildingSetScience::AddOrder(std::uint32_t) {
    if (m_pBuilding == nullptr) return;
    const std::string type = m_strScienceType;
    RecordReusedOrder(m_pBuilding->m_strId, [&type](CGameOrder& item) { item.m_strParam1 = type; });
}

bool CCommandBuildingSetScience::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    if (model == nullptr || order == nullptr) return false;
    CGameBuilding* building = orders::PlayersBuilding(order->m_strParam0);
    CGameCity* city = orders::CityOf(building);
    if (city == nullptr || !building->m_bFinished ||
        !CGameModel::IsScienceType(building, order->m_strParam1) ||
        building->m_strProductionItem == order->m_strParam1)
        return false;
    m_pBuilding = building;
    // The order of these three steps matters. Both calls are given just the building, with no
    // branch, so the old share must be taken out while m_strProductionItem still names the old
    // branch, and the new one added after it names the new branch. In a switch from sn000 to
    // sv000, a late decrease would be counted against sv000.
    city->DecreaseScienceProduction(*building);
    building->m_strProductionItem = order->m_strParam1;
    city->IncreaseScienceProduction(*building);
    building->m_nBuildCost = 0;
    model->RecalcResearch();
    return true;
}

std::string CCommandBuildingSetScience::EncodeOrderString(const CGameOrder* order) {
    return orders::MakeOrderLine(m_nCode, {order->m_strParam0, order->m_strParam1});
}

std::unique_ptr<CGameOrder> CCommandBuildingSetScience::DecodeOrderString(std::string_view rest) {
    std::vector<std::string_view> fields;
    if (!orders::SplitExactly(rest, 2, fields) || !orders::IsValidId(fields[0]) ||
        !orders::IsValidId(fields[1]))
        return nullptr;
    const std::string id(fields[0]);
    const std::string type(fields[1]);
    const CGameBuilding* building = orders::PlayersBuilding(id);
    if (building == nullptr || !building->m_bFinished || !CGameModel::IsScienceType(building, type))
        return nullptr;
    return MakeOrder(fields, 2);
}
