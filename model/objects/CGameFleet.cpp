/*
 * Works out what a fleet shows and does on the map from its stored fields; the name of its battle
 * order is looked up only through the checked letter.
 */
#include "model/objects/CGameFleet.h"

#include "model/objects/CGameArmy.h"

void CGameFleet::SetLabel() { m_strLabel = GroupLabel(m_nRouteNumber, m_nTimeLeft); }

void CGameFleet::SetBunnerBitBuf() {
    SetGroupBanner(GetOwnerId(), "Error, CGameFleet::SetBunnerBitBuf()", m_nBannerOffset, m_nBannerColour);
}

// Whole-number arithmetic: speed 3 gives 60 / 10 = 6.
std::int32_t CGameFleet::GetMoveRadius() const { return m_nSpeed * 20 / 10; }

char CGameFleet::GetBattleOrder() const {
    if (m_strBattleOrder.empty()) return 0;
    const char letter = m_strBattleOrder[0];
    return letter >= 'a' && letter <= 'e' ? letter : 0;
}

std::string CGameFleet::GetBattleOrderName() const {
    const char* name = BattleOrderName(GetBattleOrder());
    return name ? name : "";
}
