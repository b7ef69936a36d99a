/*
 * Supplies the fleet's side of a group move: View presents a fleet as the Group that the base
 * class works on, and the overrides answer cost, lookup and display from the model.
 */
#include "orders/CCommandFleetMove.h"

#include "model/CGameFleet.h"
#include "model/CGameModel.h"
#include "orders/IViewSink.h"

CCommandFleetMove::CCommandFleetMove(CGameFleet* fleet)
    : CCommandGroupMove("Fleet Move", kCode), m_pFleet(fleet) {}

void CCommandFleetMove::AddRouteMove(CGameFleet* fleet, std::uint16_t routeNumber, const std::string& steps) {
    CCommandFleetMove command(fleet);
    command.m_nRouteNumber = routeNumber;
    command.m_nStartTime = 0;
    command.m_strSteps = steps;
    // The route fields must be set before this call, as the command is local and gone when the
    // function returns.
    command.AddOrder(1);
}

CCommandGroupMove::Group CCommandFleetMove::View(CGameFleet* fleet) {
    Group group;
    if (fleet == nullptr) return group;
    group.object = fleet;
    // These point into the fleet, so a write through the group changes the fleet itself and the
    // group must not outlive it; ready is a copy.
    group.x = &fleet->m_nX;
    group.y = &fleet->m_nY;
    group.timeLeft = &fleet->m_nTimeLeft;
    group.speed = &fleet->m_nSpeed;
    group.route = &fleet->m_nRouteNumber;
    group.label = &fleet->m_strLabel;
    group.ready = fleet->m_bReady;
    return group;
}

CCommandGroupMove::Group CCommandFleetMove::Subject() {
    return View(m_pFleet);
}

CCommandGroupMove::Group CCommandFleetMove::Find(const std::string& id) {
    CGameModel* model = TheModel();
    return View(model != nullptr ? model->GetFleet(id) : nullptr);
}

int CCommandFleetMove::MoveCost(int x, int y) const {
    CGameModel* model = TheModel();
    // With no model the answer is -1, the value that CListChoice treats as impassable.
    return model != nullptr ? model->GetSeaMoveCost(x, y) : -1;
}

void CCommandFleetMove::RefreshPicture(const Group& group) {
    if (CGameModel* model = TheModel()) model->SetFleetPicture(static_cast<CGameFleet*>(group.object));
}

bool CCommandFleetMove::AfterForwardStep(const Group& group) {
    SetTimeLabel(group);
    Views().InvalidateTactic();
    return true;
}
