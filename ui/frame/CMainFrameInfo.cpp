// The main frame's information dialogs: groups and the encyclopedia.
#include "model/CGameModel.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/PopupCommands.h"
#include "ui/info/CDlgInfoArmy.h"
#include "ui/info/CDlgInfoFleet.h"
#include "ui/info/CDlgInfoShip.h"
#include "ui/info/CDlgInfoUnit.h"
#include "ui/info/CDlgLexarium.h"
#include "ui/info/CDlgLexariumPlanet.h"
#include "ui/info/CTypeInfoTexts.h"
#include "ui/info/TypeInfoDialogs.h"

// The group is set before DoModal because that call runs the dialog until it closes; the dialog is
// a local and goes when the method returns. The pointer is passed on untested here: the popup
// handler checks the object's kind first, which also rules out null.
void CMainFrame::ShowArmyInfo(CGameArmy* army) {
    CDlgInfoArmy dialog(this);
    dialog.m_pArmy = army;
    dialog.DoModal();
}

void CMainFrame::ShowFleetInfo(CGameFleet* fleet) {
    CDlgInfoFleet dialog(this);
    dialog.m_pFleet = fleet;
    dialog.DoModal();
}

// The kind tag decides which cast is valid, so it is tested before either static_cast. Null and
// other kinds open nothing, which lets callers hand over a selection without checking it first.
void CMainFrame::ShowUnitOrShipInfo(CGameObject* object) {
    if (object == nullptr) return;
    if (object->m_nKind == KIND_UNIT) {
        CDlgInfoUnit dialog(this);
        dialog.m_pUnit = static_cast<CGameUnit*>(object);
        dialog.DoModal();
    } else if (object->m_nKind == KIND_SHIP) {
        CDlgInfoShip dialog(this);
        dialog.m_pShip = static_cast<CGameShip*>(object);
        dialog.DoModal();
    }
}

// The dialog describes the building's type, looked up in the model by m_strType, rather than the
// building itself. Without a model the type stays null, the wonder test fails and the plain
// building dialog is asked for.
void CMainFrame::ShowBuildingInfo(int id, CGameObject* building) {
    if (building == nullptr || building->m_nKind != KIND_BUILDING) return;
    const CGameModel* model = TheModel();
    CGameBuildingType* type = model ? model->GetBuildingType(static_cast<CGameBuilding*>(building)->m_strType) : nullptr;
    // Only the plain building popup can hold a wonder.
    const bool wonder = id == frame::ID_BUILDING_INFO_WONDERS && type && type->IsWonder();
    RunTypeInfoDialog({wonder ? InfoDialogKind::Wonders : InfoDialogKind::Building, "  City Building Type - ", type},
                      this);
}

// A first letter 'v' in the code picks the ship hull dialog. The empty test must stand before the
// index, and a resource without a code is shown as an ordinary resource.
void CMainFrame::ShowResourceInfo(CGameResource* resource) {
    if (resource == nullptr) return;
    const bool hull = !resource->m_strCode.empty() && resource->m_strCode[0] == 'v';
    RunTypeInfoDialog(hull ? InfoDialogChoice{InfoDialogKind::ShipHull, "  Ship Hull - ", resource}
                           : InfoDialogChoice{InfoDialogKind::Resource, "  Resource - ", resource},
                      this);
}

void CMainFrame::OnLexariumPlanet() {
    CDlgLexariumPlanet dialog(this);
    dialog.DoModal();
}

void CMainFrame::OnLexariumCivilization() {
    CDlgLexarium dialog(this);
    dialog.DoModal();
}
