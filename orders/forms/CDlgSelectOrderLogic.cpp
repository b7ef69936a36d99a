/*
 * Offers the missions open to an army or a spy group, preselects the current one, and returns the
 * chosen mission as a one-letter string. OnInitDialog picks the table by the kind of group, and
 * OnOK takes its row from the caller, not from m_nSelected.
 */
#include "orders/forms/CDlgSelectOrderLogic.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "platform/MessageBox.h"

namespace {

const CDlgSelectOrderLogic::Entry kArmyMissions[] = {
    {"no order", 's'}, {"Occupy city", 'a'}, {"Pillage city", 'b'}, {"Destroy", 'c'}, {"Defence city", 'd'}};
const CDlgSelectOrderLogic::Entry kSpyMissions[] = {
    {"Hide", 'k'},     {"Kill enemy spy", 'l'}, {"Steal info", 'm'}, {"Steal science", 'n'},
    {"Sabotage", 'o'}, {"Destroy", 'p'},        {"Poison", 'q'},     {"Revolution", 'r'}};
const CDlgSelectOrderLogic::Entry kSecurity{"Security", 'j'};

}  // namespace

void CDlgSelectOrderLogic::OnInitDialog() {
    m_Entries.clear();
    m_nSelected = -1;
    if (m_pArmy == nullptr) return;
    if (m_pArmy->IsSpyGroup()) {
        m_Entries.assign(std::begin(kSpyMissions), std::end(kSpyMissions));
        const CGameModel* model = TheModel();
        const CGameCity* city = model != nullptr ? model->GetMapCity(m_pArmy->m_nX, m_pArmy->m_nY) : nullptr;
        // Security is added only while the spy group stands on a city of its own owner.
        if (city != nullptr && city->GetOwnerId() == m_pArmy->GetOwnerId()) m_Entries.push_back(kSecurity);
    } else {
        m_Entries.assign(std::begin(kArmyMissions), std::end(kArmyMissions));
    }
    // A mission that is not exactly one character becomes 0, which matches no entry.
    const char mission = m_pArmy->m_strMission.size() == 1 ? m_pArmy->m_strMission[0] : 0;
    for (std::size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].letter == mission) m_nSelected = static_cast<int>(i);
    // An unmatched mission falls back to the first row. The exception is 'j' when Security is not
    // on offer: nothing is selected then, so the player has to choose.
    if (m_nSelected < 0 && mission != kSecurity.letter) m_nSelected = 0;
}

bool CDlgSelectOrderLogic::OnOK(int selected) {
    if (selected < 0 || selected >= static_cast<int>(m_Entries.size())) {
        platform::ShowMessage("Select Item");
        return false;
    }
    m_strResult = std::string(1, m_Entries[static_cast<std::size_t>(selected)].letter);
    return true;
}
