/*
 * Renames one of the player's armies. AddOrder records whatever name the army holds at that
 * moment, so StartCommand lets AskName work on the army's own name field before it calls AddOrder.
 * Apply sets the name from a recorded item once the army is found to be the player's.
 */
#include "orders/commands/CCommandArmyChangeName.h"

#include "model/CGameModel.h"
#include "model/objects/CGameArmy.h"
#include "orders/CGameOrder.h"
#include "orders/IViewSink.h"
#include "orders/commands/GroupOrderRules.h"

CCommandArmyChangeName::CCommandArmyChangeName(CGameArmy* army)
    : CCommandGroupRename("Army Change Name", kCode), m_pArmy(army) {}

bool CCommandArmyChangeName::IsEnabled() {
    return orders::IsPlayersReadyGroup(m_pArmy);
}

void CCommandArmyChangeName::StartCommand() {
    if (m_pArmy == nullptr || !AskName(m_pArmy->m_strName, "Noname Army")) return;
    AddOrder(0);
    Views().ChangeName(m_pArmy);
}

void CCommandArmyChangeName::AddOrder(std::uint32_t) {
    if (m_pArmy != nullptr) RecordName(m_pArmy->m_strId, m_pArmy->m_strName);
}

bool CCommandArmyChangeName::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameArmy* army = model != nullptr && order != nullptr ? model->GetArmy(order->m_strParam0) : nullptr;
    if (!orders::IsPlayersGroup(army)) return false;
    m_pArmy = army;
    army->m_strName = order->m_strParam1;
    return true;
}
