/*
 * Works out a group's speed again after it lost a member and takes -1 as the sign that the group
 * has to go.
 */
#include "orders/commands/UnitShipRules.h"

#include "model/CGameModel.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameFleet.h"
#include "orders/IViewSink.h"

namespace orders {

void UpdateArmyAfterLoss(CGameArmy* army) {
    CGameModel* model = TheModel();
    if (model == nullptr || army == nullptr) return;
    army->m_nSpeed = model->GetArmySpeed(army);
    if (army->m_nSpeed == -1) {
        // The view drops the army before the model does, so it is not asked to remove something
        // already deleted.
        ViewSink().DeleteObject(army);
        model->DeleteArmy(army);
    } else {
        model->SetArmyPicture(army);
    }
}

void UpdateFleetAfterLoss(CGameFleet* fleet) {
    CGameModel* model = TheModel();
    if (model == nullptr || fleet == nullptr) return;
    fleet->m_nSpeed = model->GetFleetSpeed(fleet);
    if (fleet->m_nSpeed == -1) {
        ViewSink().DeleteObject(fleet);
        model->DeleteFleet(fleet);
    } else {
        model->SetFleetPicture(fleet);
    }
}

}  // namespace orders
