/*
 * Lets the player choose how a fleet fights and records the choice as a letter. StartCommand
 * writes the letter into the fleet first, because AddOrder reads it from there along with the
 * fleet's remaining time. Apply sets the letter of the fleet named in the item.
 */
#include "orders/commands/CCommandFleetBattleOrder.h"

#include "model/CGameModel.h"
#include "model/objects/CGameFleet.h"
#include "orders/CGameOrder.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"
#include "orders/commands/GroupOrderRules.h"

CCommandFleetBattleOrder::CCommandFleetBattleOrder(CGameFleet* fleet)
    : CCommandGroupLetter("Fleet Battle Order", kCode), m_pFleet(fleet) {}

bool CCommandFleetBattleOrder::IsEnabled() {
    return orders::IsPlayersReadyGroup(m_pFleet);
}

void CCommandFleetBattleOrder::StartCommand() {
    if (m_pFleet == nullptr) return;
    const std::optional<std::string> letter = Prompt().AskBattleOrder(*m_pFleet);
    // A cancelled prompt or an unchanged letter records nothing.
    if (!letter || *letter == m_pFleet->m_strBattleOrder) return;
    m_pFleet->m_strBattleOrder = *letter;
    AddOrder(0);
    Views().InvalidateGroupPage();
}

void CCommandFleetBattleOrder::AddOrder(std::uint32_t) {
    if (m_pFleet != nullptr) RecordLetter(m_pFleet->m_strId, m_pFleet->m_strBattleOrder, m_pFleet->m_nTimeLeft);
}

bool CCommandFleetBattleOrder::Apply(CGameOrder* order) {
    CGameModel* model = TheModel();
    CGameFleet* fleet = model != nullptr && order != nullptr ? model->GetFleet(order->m_strParam0) : nullptr;
    // A missing model, order or fleet arrives here as null, which must be refused before the fleet
    // is used.
    if (!orders::IsPlayersGroup(fleet)) return false;
    m_pFleet = fleet;
    fleet->m_strBattleOrder = order->m_strParam1;
    return true;
}

// Exactly one lower-case letter from a to e passes; an empty text, "f" and "ab" fail.
bool CCommandFleetBattleOrder::IsValidLetter(const std::string& letter) const {
    return letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'e';
}
