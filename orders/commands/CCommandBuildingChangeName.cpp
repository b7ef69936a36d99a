/*
 * Renames one of the player's buildings. AskName works on the building's own name, AddOrder passes
 * that name and the building's id to RecordReusedOrder, and Apply checks a recorded name and the
 * owner before it writes.
 */
#include "orders/commands/CCommandBuildingChangeName.h"

#include "orders/CGameOrder.h"
#include "orders/IViewSink.h"
#include "orders/OrderLine.h"
#include "orders/commands/CityOrderRules.h"

CCommandBuildingChangeName::CCommandBuildingChangeName(CGameBuilding* building)
    : CCommandGroupRename("Building Change Name", kCode), m_pBuilding(building) {}

bool CCommandBuildingChangeName::IsEnabled() {
    return orders::IsPlayers(m_pBuilding) && m_pBuilding->m_bReady != 0;
}

void CCommandBuildingChangeName::StartCommand() {
    if (m_pBuilding == nullptr || !AskName(m_pBuilding->m_strName, "Noname Building")) return;
    AddOrder(0);
    Views().PostRefresh();
}

void CCommandBuildingChangeName::AddOrder(std::uint32_t) {
    if (m_pBuilding == nullptr) return;
    // A copy, so the callback does not depend on the building while the item is being recorded.
    const std::string name = m_pBuilding->m_strName;
    RecordReusedOrder(m_pBuilding->m_strId, [&name](CGameOrder& item) { item.m_strParam1 = name; });
}

bool CCommandBuildingChangeName::Apply(CGameOrder* order) {
    // Tested before the lookup, so a bad name changes neither the model nor m_pBuilding.
    if (order == nullptr || !orders::IsValidName(order->m_strParam1)) return false;
    CGameBuilding* building = orders::PlayersBuilding(order->m_strParam0);
    if (building == nullptr) return false;
    m_pBuilding = building;
    building->m_strName = order->m_strParam1;
    return true;
}
