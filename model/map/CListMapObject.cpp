#include "model/map/CListMapObject.h"

#include <algorithm>

#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGamePathMark.h"
#include "model/objects/CGameRoute.h"

namespace {

bool IsOccupant(const CGameObject* object) {
    return object->m_nKind != KIND_BATTLE && object->m_nKind != KIND_PATH_MARK;
}

const CGameBuilding* AsBuilding(const CGameObject* object) {
    return object->m_nKind == KIND_BUILDING ? static_cast<const CGameBuilding*>(object) : nullptr;
}

bool IsRoad(const CGameObject* object) {
    const CGameBuilding* building = AsBuilding(object);
    if (!building || !building->m_bFinished || building->m_strType.empty()) return false;
    return building->m_strType[0] == 'b' || building->m_strType[0] == 'r';
}

bool IsCityOwned(const CGameObject* object, bool owned) {
    return object->m_nKind == KIND_CITY && !static_cast<const CGameCity*>(object)->IsWithoutOwner() == owned;
}

template <class Pred>
CGameObject* FindFirst(const CListMapObject::Objects& objects, Pred pred) {
    auto found = std::find_if(objects.begin(), objects.end(), pred);
    return found == objects.end() ? nullptr : *found;
}

}  // namespace

void CListMapObject::AddHead(CGameObject* object) {
    m_Objects.insert(m_Objects.begin(), object);
    Resummarize();
}

void CListMapObject::AddTail(CGameObject* object) {
    m_Objects.push_back(object);
    Resummarize();
}

CGameObject* CListMapObject::FindObject(const CGameObject* object) const {
    auto found = std::find(m_Objects.begin(), m_Objects.end(), object);
    return found == m_Objects.end() ? nullptr : *found;
}

CGameCity* CListMapObject::GetOwnedCity() const {
    return static_cast<CGameCity*>(
        FindFirst(m_Objects, [](const CGameObject* o) { return IsCityOwned(o, true); }));
}

CGameCity* CListMapObject::GetCityWithoutOwner() const {
    return static_cast<CGameCity*>(
        FindFirst(m_Objects, [](const CGameObject* o) { return IsCityOwned(o, false); }));
}

CGameBuilding* CListMapObject::GetBuilding() const {
    return static_cast<CGameBuilding*>(
        FindFirst(m_Objects, [](const CGameObject* o) { return AsBuilding(o); }));
}

CGameBuilding* CListMapObject::GetBuildingByType(const std::string& type) const {
    return static_cast<CGameBuilding*>(FindFirst(m_Objects, [&](const CGameObject* o) {
        const CGameBuilding* building = AsBuilding(o);
        return building && building->m_strType == type;
    }));
}

CGameBuilding* CListMapObject::GetBuildingById(const std::string& id) const {
    return static_cast<CGameBuilding*>(FindFirst(m_Objects, [&](const CGameObject* o) {
        const CGameBuilding* building = AsBuilding(o);
        return building && building->GetId() == id;
    }));
}

CGameBuilding* CListMapObject::GetBuildingY() const {
    return static_cast<CGameBuilding*>(FindFirst(m_Objects, [](const CGameObject* o) {
        const CGameBuilding* building = AsBuilding(o);
        return building && !building->m_strType.empty() && building->m_strType[0] == 'y';
    }));
}

CGameBuilding* CListMapObject::GetRoad() const {
    return static_cast<CGameBuilding*>(FindFirst(m_Objects, IsRoad));
}

CGameObject* CListMapObject::GetCityOrRoad() const {
    return FindFirst(m_Objects, [](const CGameObject* o) { return o->m_nKind == KIND_CITY || IsRoad(o); });
}

CGameRoute* CListMapObject::GetRoute() const {
    return static_cast<CGameRoute*>(
        FindFirst(m_Objects, [](const CGameObject* o) { return o->m_nKind == KIND_ROUTE; }));
}

CGamePathMark* CListMapObject::GetPathMark() const {
    return static_cast<CGamePathMark*>(
        FindFirst(m_Objects, [](const CGameObject* o) { return o->m_nKind == KIND_PATH_MARK; }));
}

CGameObject* CListMapObject::GetBattle() const {
    return FindFirst(m_Objects, [](const CGameObject* o) { return o->m_nKind == KIND_BATTLE; });
}

CGameObject* CListMapObject::GetFirstObject() const {
    return FindFirst(m_Objects, IsOccupant);
}

CGameObject* CListMapObject::GetFirstNonMark() const {
    return FindFirst(m_Objects, [](const CGameObject* o) { return o->m_nKind != KIND_PATH_MARK; });
}

int CListMapObject::CountObjects() const {
    return static_cast<int>(std::count_if(m_Objects.begin(), m_Objects.end(), IsOccupant));
}

int CListMapObject::CountNonMarks() const {
    return static_cast<int>(std::count_if(m_Objects.begin(), m_Objects.end(),
                                          [](const CGameObject* o) { return o->m_nKind != KIND_PATH_MARK; }));
}

bool CListMapObject::HasSeveralObjects() const {
    int count = 0;
    for (const CGameObject* object : m_Objects) {
        if (IsOccupant(object) && ++count > 1) return true;
    }
    return false;
}

void CListMapObject::RemoveObject(const CGameObject* object) {
    auto found = std::find(m_Objects.rbegin(), m_Objects.rend(), object);
    if (found != m_Objects.rend()) m_Objects.erase(std::next(found).base());
    Resummarize();
}

void CListMapObject::RemoveAllButBattles() {
    std::erase_if(m_Objects, [](const CGameObject* o) { return o->m_nKind != KIND_BATTLE; });
    Resummarize();
}

void CListMapObject::Resummarize() {
    m_Summary = {GetOwnedCity(), GetCityOrRoad() != nullptr, GetFirstObject(), HasSeveralObjects()};
}
