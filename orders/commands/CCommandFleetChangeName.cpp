/*
 * Renames a fleet and records the new name under the fleet's id. The name passes through the fleet
 * itself: AskName works on it, then AddOrder reads it back, so the order of the two matters.
 */
#include "orders/commands/CCommandFleetChangeName.h"

#include "model/CGameModel.h"
#include "model/objects/CGameFleet.h"
#include "orders/CGameOrder.h"
#include "orders/IViewSink.h"
#include "orders/commands/GroupOrderRules.h"

CCommandFleetChangeName::CCommandFleetChangeName(CGameFleet* fleet)
    : CCommandGroupRename("Fleet Change Name", kCode), m_pFleet(fleet) {}

bool CCommandFleetChangeName::IsEnabled() {
    return orders::IsPlayersReadyGroup(m_pFleet);
}

void CCommandFleetChangeName::StartCommand() {
    // When AskName returns false, nothing is recorded and the views keep the old name.
    if (m_pFleet == nullptr || !AskName(m_pFleet->m_strName, "Noname Fleet")) return;
    AddOrder(0);
    Views().ChangeName(m_pFleet);
}

void CCommandFleetChangeName::AddOrder(std::uint32_t) {
    if (m_pFleet != nullptr) RecordName(m_pFleet->m_strId, m_pFleet->m_strName);
}

bool CCommandFleetChangeName::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameFleet* fleet = model != nullptr && order != nullptr ? model->GetFleet(order->m_strParam0) : nullptr;
    // A null fleet must be stopped here, before its name is set.
    if (!orders::IsPlayersGroup(fleet)) return false;
    m_pFleet = fleet;
    fleet->m_strName = order->m_strParam1;
    return true;
}
