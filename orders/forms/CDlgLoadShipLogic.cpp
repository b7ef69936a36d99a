/*
 * Collects the player's fleets on and around the cell of the army that carries the unit, lists the
 * ships of the selected fleet, and accepts a ship whose capacity covers the unit's weight. m_pUnit
 * must be set before OnInitDialog, which stores the weight that FillShips and OnOK compare with.
 * Choosing another fleet rebuilds the ship rows.
 */
#include "orders/forms/CDlgLoadShipLogic.h"

#include <cstdio>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/CListMapObject.h"
#include "model/map/MapGeometry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "platform/MessageBox.h"

void CDlgLoadShipLogic::OnInitDialog() {
    const CGameModel* model = TheModel();
    m_Fleets.clear();
    m_Ships.clear();
    m_nFleet = m_nShip = -1;
    if (model == nullptr || m_pUnit == nullptr) return;
    m_strUnitName = m_pUnit->m_strName;
    m_nWeight = m_pUnit->GetTotalWeight();
    // The search starts from the carrying army's position, so a unit whose carrier is not an army
    // gets no fleets.
    const CGameArmy* army = model->GetArmy(m_pUnit->m_strCarrierId);
    if (army == nullptr) return;

    const std::string player = GetIDPlayer();
    const auto addFleets = [&](short x, short y) {
        const CListMapObject* list = model->m_GameMap.GetListMoveObject(x, y);
        if (list == nullptr) return;
        for (CGameObject* object : *list)
            if (object->m_nKind == KIND_FLEET && object->GetOwnerId() == player)
                m_Fleets.push_back(static_cast<CGameFleet*>(object));
    };
    addFleets(army->m_nX, army->m_nY);
    for (const char* letter = kDirectionOrder; *letter != '\0'; ++letter) {
        short x = army->m_nX;
        short y = army->m_nY;
        // MoveToDirection changes x and y in place, so they are reset to the army's cell for each
        // letter.
        MoveToDirection(&x, &y, *letter);
        addFleets(x, y);
    }
    if (m_Fleets.empty()) return;
    m_nFleet = 0;
    FillShips();
    // Set after FillShips, which resets m_nShip to -1.
    if (!m_Ships.empty()) m_nShip = 0;
}

void CDlgLoadShipLogic::FillShips() {
    m_Ships.clear();
    m_nShip = -1;
    const CGameModel* model = TheModel();
    if (model == nullptr || m_nFleet < 0 || m_nFleet >= static_cast<int>(m_Fleets.size())) return;
    const std::string& fleetId = m_Fleets[m_nFleet]->m_strId;
    for (CGameShip* ship : model->m_MapShip) {
        if (ship->m_strFleetId != fleetId) continue;
        char label[96];
        // A ship that is too small stays listed but marked: capacity 50 against weight 80 reads
        // "*** Name (50)". A label longer than 95 bytes is cut.
        std::snprintf(label, sizeof label, ship->m_nCapacity < m_nWeight ? "*** %s (%u)" : "%s (%u)",
                      ship->m_strName.c_str(), static_cast<unsigned>(ship->m_nCapacity));
        m_Ships.push_back({label, ship});
    }
    if (m_Ships.empty()) m_Ships.push_back({"No ships with free Cargo for this unit.", nullptr});
}

void CDlgLoadShipLogic::OnSelectFleet(int index) {
    if (index < 0 || index >= static_cast<int>(m_Fleets.size())) {
        platform::ShowMessage("Select your Fleet!", "Load Ship", platform::MbButtons::Ok, platform::MbIcon::Warning);
        return;
    }
    m_nFleet = index;
    // This also drops the ship selection, so a row number from the former fleet's list is not
    // applied to the new one.
    FillShips();
}

bool CDlgLoadShipLogic::OnOK() {
    if (m_nShip < 0 || m_nShip >= static_cast<int>(m_Ships.size())) return false;
    CGameShip* ship = m_Ships[m_nShip].m_pShip;
    if (ship == nullptr) return false;
    if (ship->m_nCapacity < m_nWeight) {
        platform::ShowMessage("No free cargo for this unit.");
        return false;
    }
    m_pShip = ship;
    return true;
}
