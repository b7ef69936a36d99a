// The model's lookups by cell, the player's anchors, the map-list forwarding,
// the path marks and the pictures of armies and fleets.

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/MapGeometry.h"

namespace {

// Picture rows of the army strip.
constexpr std::int32_t kArmyArmedRow = 0;
// Has the same value as CGameModel::kCaravanArmyRow, the public name for this row; change both
// together.
constexpr std::int32_t kArmyCaravanRow = 36;
constexpr std::int32_t kArmyUnarmedRow = 108;
constexpr std::int32_t kArmyBuilderRow = 144;
constexpr std::int32_t kArmySpyRow = 252;
// Picture rows of the fleet strip.
constexpr std::int32_t kFleetUnarmedRow = 72;
constexpr std::int32_t kFleetArmedRow = 180;

}  // namespace

// The map may hold no list for a cell, so this lookup and the ones below test the pointer before
// asking the list, and an empty cell gives null.
CGameCity* CGameModel::GetMapCity(int x, int y) const {
    const CListMapObject* list = m_GameMap.GetListObject(x, y);
    return list ? list->GetOwnedCity() : nullptr;
}

CGameCity* CGameModel::GetMapCityWithoutOwner(int x, int y) const {
    const CListMapObject* list = m_GameMap.GetListObject(x, y);
    return list ? list->GetCityWithoutOwner() : nullptr;
}

CGameObject* CGameModel::GetMapCityOrRoad(int x, int y) const {
    const CListMapObject* list = m_GameMap.GetListObject(x, y);
    return list ? list->GetCityOrRoad() : nullptr;
}

CGameBuilding* CGameModel::GetMapBuilding(int x, int y) const {
    const CListMapObject* list = m_GameMap.GetListObject(x, y);
    return list ? list->GetBuilding() : nullptr;
}

CGameBuilding* CGameModel::GetMapBuildingByType(int x, int y, const std::string& typeCode) const {
    const CListMapObject* list = m_GameMap.GetListObject(x, y);
    return list ? list->GetBuildingByType(typeCode) : nullptr;
}

CGameBuilding* CGameModel::GetMapBuildingById(int x, int y, const std::string& id) const {
    const CListMapObject* list = m_GameMap.GetListObject(x, y);
    return list ? list->GetBuildingById(id) : nullptr;
}

CGameBuilding* CGameModel::GetMapBuildingY(int x, int y) const {
    const CListMapObject* list = m_GameMap.GetListObject(x, y);
    return list ? list->GetBuildingY() : nullptr;
}

CGameRoute* CGameModel::GetMapRoute(int x, int y) const {
    const CListMapObject* list = m_GameMap.GetListObject(x, y);
    return list ? list->GetRoute() : nullptr;
}

// Goes from the player's government to its capital id and then to the live cities. Null when there
// is no government or when no city has that id, as after RemoveCity has moved the capital to its
// ruin id.
CGameCity* CGameModel::GetCapital() const {
    const CGameGovernment* government = GetGovernment(GetIDPlayer());
    return government ? GetCity(government->m_strCapitalId) : nullptr;
}

CGameCity* CGameModel::GetFirstCity() const {
    const std::string player = GetIDPlayer();
    for (CGameCity* city : m_MapCity) {
        if (city->GetOwnerId() == player) return city;
    }
    return nullptr;
}

// The map lists hold plain pointers to objects that the collections own, so an object must leave
// its cell before it is freed.
void CGameModel::AddObject(int x, int y, CGameObject* object) {
    m_GameMap.AddObject(x, y, object);
}

void CGameModel::AddMoveObject(int x, int y, CGameObject* object) {
    m_GameMap.AddMoveObject(x, y, object);
}

void CGameModel::DeleteMoveObject(int x, int y, CGameObject* object) {
    m_GameMap.DeleteMoveObject(x, y, object);
}

namespace {

// Calls visit(x, y) for each cell of a path that ends at (x, y), walking back
// from its last step; the end cell itself is not visited.
template <class Visit>
void WalkPathBack(int x, int y, const std::string& steps, Visit&& visit) {
    short cx = static_cast<short>(x);
    short cy = static_cast<short>(y);
    // Each letter is undone before the visit, so the start cell is visited and the end cell is
    // not. For the two steps "ab" ending at P, undoing b gives the middle cell and undoing a gives
    // the start: two letters, two visits.
    for (auto letter = steps.rbegin(); letter != steps.rend(); ++letter) {
        MoveBackDirection(&cx, &cy, *letter);
        visit(cx, cy);
    }
}

}  // namespace

// One mark object of the model is hung into every visited cell. ResetPathMarks must get the same
// end point, steps and flag, because it finds the cells by walking the same path again.
void CGameModel::SetPathMarks(int x, int y, const std::string& steps, bool second) {
    CGamePathMark* mark = second ? &m_PathMarkB : &m_PathMarkA;
    WalkPathBack(x, y, steps, [&](short cx, short cy) { AddMoveObject(cx, cy, mark); });
}

void CGameModel::ResetPathMarks(int x, int y, const std::string& steps, bool second) {
    CGamePathMark* mark = second ? &m_PathMarkB : &m_PathMarkA;
    WalkPathBack(x, y, steps, [&](short cx, short cy) { DeleteMoveObject(cx, cy, mark); });
}

void SetArmyPictureFromUnits(const CGameModel& model, CGameArmy& army, std::span<CGameUnit* const> units) {
    // Set first, because the builder case below clears the label again.
    army.SetLabel();
    army.m_nPictureX = 0;
    if (army.IsSpyGroup()) {
        army.m_nPictureY = kArmySpyRow;
        return;
    }
    std::int32_t row = kArmyArmedRow;
    // Row 0 stands both for armed and for nothing decided yet. A caravan followed by an unarmed
    // unit gives 36 and then 108; in the other order 108 stays. An unfinished building or an armed
    // unit ends the loop, so whichever of the two comes first in the unit order decides. An army
    // without units keeps row 0.
    for (const CGameUnit* unit : units) {
        const CGameBuilding* building =
            unit->m_strBuildingId.empty()
                ? nullptr
                : model.GetMapBuildingById(army.m_nX, army.m_nY, unit->m_strBuildingId);
        // The building is looked up on the army's own cell, so a unit whose building stands
        // elsewhere does not count as building.
        if (building && !building->m_bFinished) {
            row = kArmyBuilderRow;
            army.m_strLabel.clear();
            break;
        }
        if (unit->m_nAttack > 0) {
            row = kArmyArmedRow;
            break;
        }
        if (unit->IsCaravan()) {
            if (row == kArmyArmedRow) row = kArmyCaravanRow;
        } else {
            row = kArmyUnarmedRow;
        }
    }
    army.m_nPictureY = row;
}

void CGameModel::SetArmyPicture(CGameArmy* army) {
    // The units are found by the army's id, so they must be stored before this call, and it must
    // be repeated when units join later.
    if (army) SetArmyPictureFromUnits(*this, *army, m_MapUnit.GetUnits(army->m_strId));
}

void SetFleetPictureFromShips(CGameFleet& fleet, std::span<CGameShip* const> ships) {
    fleet.SetLabel();
    fleet.m_nPictureX = 0;
    fleet.m_nPictureY = kFleetUnarmedRow;
    // One ship with an attack value is enough for the armed row; a fleet without ships stays
    // unarmed.
    for (const CGameShip* ship : ships) {
        if (ship->m_nAttack > 0) {
            fleet.m_nPictureY = kFleetArmedRow;
            return;
        }
    }
}

void CGameModel::SetFleetPicture(CGameFleet* fleet) {
    if (fleet) SetFleetPictureFromShips(*fleet, m_MapShip.GetShips(fleet->m_strId));
}
