/*
 * Supplies the fleet side of the group move: it finds fleets, wraps them as a Group, prices steps
 * by sea and updates the picture and views. Subject gives the command's own fleet, Find one looked
 * up by id, and both go through View.
 */
#include "orders/commands/CCommandFleetMove.h"

#include "model/objects/CGameFleet.h"
#include "model/CGameModel.h"
#include "orders/IViewSink.h"

CCommandFleetMove::CCommandFleetMove(CGameFleet* fleet)
    : CCommandGroupMove("Fleet Move", kCode), m_pFleet(fleet) {}

void CCommandFleetMove::AddRouteMove(CGameFleet* fleet, std::uint16_t routeNumber, const std::string& steps) {
    RecordRouteMove<CCommandFleetMove>(fleet, routeNumber, steps);
}

CCommandGroupMove::Group CCommandFleetMove::View(CGameFleet* fleet) {
    return ViewOf(fleet);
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
    // Without a model the cost is -1.
    return model != nullptr ? model->GetSeaMoveCost(x, y) : -1;
}

void CCommandFleetMove::RefreshPicture(const Group& group) {
    // The cast is unchecked, so the group must have been made from a fleet, as View does.
    if (CGameModel* model = TheModel()) model->SetFleetPicture(static_cast<CGameFleet*>(group.object));
}

bool CCommandFleetMove::AfterForwardStep(const Group& group) {
    SetTimeLabel(group);
    Views().InvalidateTactic();
    return true;
}
