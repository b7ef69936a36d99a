/*
 * Walks an army along a chosen route and then carries on as an ordinary move, unless it unloads
 * its caravans at the end.
 */
#include "orders/commands/CCommandArmySend.h"

#include "model/objects/CGameArmy.h"
#include "model/CGameModel.h"
#include "orders/ICommandPrompt.h"

bool CCommandArmySend::IsEnabled() {
    return CanSend();
}

void CCommandArmySend::StartCommand() {
    const Group group = Subject();
    if (TheModel() == nullptr || !group || !ChooseRoute(group)) return;
    // An army that unloaded at the end of its walk is recorded already, or gone.
    if (!WalkRoute() || m_strSteps.empty()) return;
    ContinueAsMove(group);
}

bool CCommandArmySend::WalkRoute() {
    const Group group = Subject();
    if (!group) return false;
    const std::size_t routeSteps = m_strSteps.size();
    if (!WalkSteps(group)) return false;
    // A changed length means the route was not walked as a whole, so unloading is not offered.
    if (m_strSteps.size() != routeSteps) return true;
    CGameCity* city = UnloadCity(m_pArmy);
    if (city == nullptr || !Prompt().AskUnloadCaravans()) return true;

    m_strSteps += kUnloadLetter;
    // The letter must be in the path before it is recorded, and recording comes before unloading,
    // which can delete the army.
    AddOrder(0);
    if (UnloadAllCaravans(m_pArmy, city, true)) m_pArmy = nullptr;
    return true;
}
