/*
 * Chains the group move's helpers: ChooseRoute fills the steps, WalkSteps cuts them to those made,
 * and ContinueAsMove hands over to point mode.
 */
#include "orders/commands/CCommandFleetSend.h"

#include "model/CGameModel.h"

bool CCommandFleetSend::IsEnabled() {
    return CanSend();
}

void CCommandFleetSend::StartCommand() {
    const Group group = Subject();
    if (TheModel() == nullptr || !group || !ChooseRoute(group)) return;
    if (!WalkRoute()) return;
    ContinueAsMove(group);
}

bool CCommandFleetSend::WalkRoute() {
    const Group group = Subject();
    return group && WalkSteps(group);
}
