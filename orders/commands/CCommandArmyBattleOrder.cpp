/*
 * Sets the battle order letter of one of the player's armies. StartCommand writes the chosen
 * letter into the army first, because AddOrder reads it from there, and then has the group page
 * redrawn. Apply makes the same change from the second parameter of a recorded item.
 */
#include "orders/commands/CCommandArmyBattleOrder.h"

#include "model/CGameModel.h"
#include "model/objects/CGameArmy.h"
#include "orders/CGameOrder.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/commands/GroupOrderRules.h"

CCommandArmyBattleOrder::CCommandArmyBattleOrder(CGameArmy* army)
    : CCommandGroupLetter("Army Battle Order", kCode), m_pArmy(army) {}

bool CCommandArmyBattleOrder::IsEnabled() {
    return orders::IsPlayersReadyGroup(m_pArmy) && !m_pArmy->IsSpyGroup();
}

void CCommandArmyBattleOrder::StartCommand() {
    if (m_pArmy == nullptr) return;
    const std::optional<std::string> letter = Prompt().AskBattleOrder(*m_pArmy);
    // A cancelled prompt and an unchanged letter both end here, so neither touches the army nor
    // records an item.
    if (!letter || *letter == m_pArmy->m_strBattleOrder) return;
    m_pArmy->m_strBattleOrder = *letter;
    AddOrder(0);
    Views().InvalidateGroupPage();
}

void CCommandArmyBattleOrder::AddOrder(std::uint32_t) {
    if (m_pArmy != nullptr) RecordLetter(m_pArmy->m_strId, m_pArmy->m_strBattleOrder, m_pArmy->m_nTimeLeft);
}

bool CCommandArmyBattleOrder::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameArmy* army = model != nullptr && order != nullptr ? model->GetArmy(order->m_strParam0) : nullptr;
    if (!orders::IsPlayersGroup(army)) return false;
    m_pArmy = army;
    army->m_strBattleOrder = order->m_strParam1;
    return true;
}

bool CCommandArmyBattleOrder::IsValidLetter(const std::string& letter) const {
    return CGameModel::IsValidBattleOrder(letter);
}
