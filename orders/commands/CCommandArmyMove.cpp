/*
 * Supplies the army's side of the shared group move: finding the army, the ground cost of a cell
 * and what follows a step. Its special case is caravans on a city's cell. While planning, they
 * unload through orders of their own after the move (AfterForwardStep); when a path holds the
 * unload letter, they unload directly (ReplayOtherLetter with UnloadAllCaravans). An army whose
 * speed then comes out as -1 is deleted.
 */
#include "orders/commands/CCommandArmyMove.h"

#include <algorithm>
#include <vector>

#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "model/CGameModel.h"
#include "model/objects/CGameUnit.h"
#include "orders/commands/CCommandUnitUnloadCaravan.h"
#include "orders/ICommandPrompt.h"
#include "orders/IViewSink.h"

CCommandArmyMove::CCommandArmyMove(CGameArmy* army) : CCommandGroupMove("Army Move", kCode), m_pArmy(army) {}

void CCommandArmyMove::AddRouteMove(CGameArmy* army, std::uint16_t routeNumber, const std::string& steps) {
    RecordRouteMove<CCommandArmyMove>(army, routeNumber, steps);
}

CCommandGroupMove::Group CCommandArmyMove::View(CGameArmy* army) {
    return ViewOf(army);
}

CCommandGroupMove::Group CCommandArmyMove::Subject() {
    return View(m_pArmy);
}

CCommandGroupMove::Group CCommandArmyMove::Find(const std::string& id) {
    CGameModel* model = TheModel();
    return View(model != nullptr ? model->GetArmy(id) : nullptr);
}

int CCommandArmyMove::MoveCost(int x, int y) const {
    CGameModel* model = TheModel();
    return model != nullptr ? model->GetGroundMoveCost(x, y) : -1;
}

void CCommandArmyMove::RefreshPicture(const Group& group) {
    if (CGameModel* model = TheModel()) model->SetArmyPicture(static_cast<CGameArmy*>(group.object));
}

CGameCity* CCommandArmyMove::UnloadCity(CGameArmy* army) {
    CGameModel* model = TheModel();
    // A caravan army is told by its picture row, so a stale m_nPictureY would hide the chance to
    // unload or offer it wrongly.
    if (model == nullptr || army == nullptr || army->m_nPictureY != CGameModel::kCaravanArmyRow)
        return nullptr;
    CGameCity* city = model->GetMapCity(army->m_nX, army->m_nY);
    return city != nullptr && model->CanUnloadCaravans(army, city) ? city : nullptr;
}

bool CCommandArmyMove::AfterForwardStep(const Group& group) {
    auto* army = static_cast<CGameArmy*>(group.object);
    CGameModel* model = TheModel();
    if (CGameCity* city = UnloadCity(army)) {
        // Raised before the question and lowered on both ways out; a new return in between would
        // leave the views waiting for a dialog.
        Views().SetDialogPending(true);
        if (Prompt().AskUnloadCaravans()) {
            // Recorded first, so that the move stands before the unloads in the order.
            Views().EndPointMode();
            Views().SetDialogPending(false);
            // The unload gets the smaller time of army and city, but at least 0: 30 and 12 give
            // 12, -5 and 12 give 0.
            const std::uint32_t timeLeft =
                static_cast<std::uint32_t>(std::max<int>(0, std::min(army->m_nTimeLeft, city->m_nTimeLeft)));
            // The id is copied and the units are gathered before the first unload order, so the
            // loop over m_MapUnit is over should an unload change the units or the army.
            const std::string armyId = army->m_strId;
            std::vector<CGameUnit*> caravans;
            for (CGameUnit* unit : model->m_MapUnit)
                if (unit->m_strCarrierId == armyId && unit->IsCaravan()) caravans.push_back(unit);
            for (CGameUnit* unit : caravans) {
                CCommandUnitUnloadCaravan unload(unit);
                unload.AddOrder(timeLeft);
            }
            return true;
        }
    }
    Views().SetDialogPending(false);
    model->SetArmyPicture(army);
    Views().SetViewFocus();
    Views().InvalidateTactic();
    return true;
}

// Needs a model, an army and a city, which a successful UnloadCity provides. After true the caller
// must let go of its army pointer.
bool CCommandArmyMove::UnloadAllCaravans(CGameArmy* army, CGameCity* city, bool tellViews) {
    CGameModel* model = TheModel();
    std::vector<CGameUnit*> caravans;
    for (CGameUnit* unit : model->m_MapUnit)
        if (unit->m_strCarrierId == army->m_strId && unit->IsCaravan()) caravans.push_back(unit);
    for (CGameUnit* unit : caravans) {
        // The views hear of it before the model acts on the unit; the army below follows the same
        // order.
        if (tellViews) Views().DeleteObject(unit);
        model->UnloadCaravan(unit, city);
    }
    army->m_nSpeed = model->GetArmySpeed(army);
    if (army->m_nSpeed == -1) {
        if (tellViews) Views().DeleteObject(army);
        model->DeleteArmy(army);
        return true;
    }
    model->SetArmyPicture(army);
    return false;
}

bool CCommandArmyMove::ReplayOtherLetter(const Group& group, CGameOrder& order, char letter, bool& done) {
    // False leaves a foreign letter to the caller. For the unload letter m_nValue1 goes up and
    // done is set even if no city can take the caravans; then just the army's speed and picture
    // are worked out again.
    if (letter != kUnloadLetter) return false;
    auto* army = static_cast<CGameArmy*>(group.object);
    ++order.m_nValue1;
    done = true;
    if (CGameCity* city = UnloadCity(army)) {
        UnloadAllCaravans(army, city, false);
        return true;
    }
    CGameModel* model = TheModel();
    army->m_nSpeed = model->GetArmySpeed(army);
    if (army->m_nSpeed == -1)
        model->DeleteArmy(army);
    else
        model->SetArmyPicture(army);
    return true;
}

void CCommandArmyMove::AfterMapStep(const Group& group) {
    // A unit of the army leaves the building it was making on the cell it enters.
    CGameModel* model = TheModel();
    auto* army = static_cast<CGameArmy*>(group.object);
    CGameBuilding* building = model->GetMapBuilding(army->m_nX, army->m_nY);
    if (building == nullptr || building->m_bFinished != 0 || building->m_strBuilderId.empty()) return;
    CGameUnit* builder = model->GetUnit(building->m_strBuilderId);
    if (builder == nullptr || builder->m_strCarrierId != army->m_strId) return;
    // Both ends of the link are cleared together, or one side would go on naming a partner that no
    // longer names it.
    building->m_strBuilderId.clear();
    builder->m_strBuildingId.clear();
}
