/*
 * Keeps the pointers of a cell's objects head first: a single one sits in the list itself, more go
 * to a pool block that doubles, and the capacity tells which union member is live. The searches
 * walk from the head with a test of the object's kind, so the order of adding decides which of
 * several matches is returned. Adding and removing end in Resummarize, which reads the objects
 * still on the list, so these must be alive then. Copies and moves carry the summary across
 * instead.
 */
#include "model/map/CListMapObject.h"

#include <algorithm>

#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGamePathMark.h"
#include "model/objects/CGameRoute.h"

namespace {

// The test names the kinds left out, so routes count as occupants, and so does a kind added later
// unless it is named here.
bool IsOccupant(const CGameObject* object) {
    return object->m_nKind != KIND_BATTLE && object->m_nKind != KIND_PATH_MARK;
}

const CGameBuilding* AsBuilding(const CGameObject* object) {
    return object->m_nKind == KIND_BUILDING ? static_cast<const CGameBuilding*>(object) : nullptr;
}

// An unfinished building is no road; the test for an empty type also guards the read of its first
// character.
bool IsRoad(const CGameObject* object) {
    const CGameBuilding* building = AsBuilding(object);
    if (!building || !building->m_bFinished || building->m_strType.empty()) return false;
    return building->m_strType[0] == 'b' || building->m_strType[0] == 'r';
}

bool IsCityOwned(const CGameObject* object, bool owned) {
    // The negation binds before the comparison, so "has an owner" is compared with the wanted
    // answer: for an ownerless city and owned = false, false == false matches. The kind is tested
    // first because the cast is valid only for a city.
    return object->m_nKind == KIND_CITY && !static_cast<const CGameCity*>(object)->IsWithoutOwner() == owned;
}

template <class Pred>
CGameObject* FindFirst(const CListMapObject& objects, Pred pred) {
    auto found = std::find_if(objects.begin(), objects.end(), pred);
    return found == objects.end() ? nullptr : *found;
}

}  // namespace

CListMapObject::CListMapObject(const CListMapObject& other) : m_Summary(other.m_Summary) {
    CopyObjects(other);
}

CListMapObject::CListMapObject(CListMapObject&& other) noexcept : m_Summary(other.m_Summary) {
    TakeObjects(other);
}

CListMapObject& CListMapObject::operator=(const CListMapObject& other) {
    if (this != &other) {
        // The count drops to 0 before the copy so that Grow carries over none of the old pointers;
        // a block already large enough is used again.
        m_nCount = 0;
        CopyObjects(other);
        m_Summary = other.m_Summary;
    }
    return *this;
}

CListMapObject& CListMapObject::operator=(CListMapObject&& other) noexcept {
    if (this != &other) {
        // The old block goes back to the pool first, since TakeObjects overwrites the pointer to
        // it.
        FreeHeap();
        m_Summary = other.m_Summary;
        TakeObjects(other);
    }
    return *this;
}

// Capacity doubles until the source fits: 5 objects copied into a fresh list take it from 1 to 2,
// 4 and then 8. The summary is left to the caller.
void CListMapObject::CopyObjects(const CListMapObject& other) {
    while (m_nCapacity < other.m_nCount) Grow();
    std::copy(other.begin(), other.end(), Data());
    m_nCount = other.m_nCount;
}

void CListMapObject::TakeObjects(CListMapObject& other) noexcept {
    if (other.m_nCapacity > kInline)
        m_pHeap = other.m_pHeap;
    else
        m_pInline = other.m_pInline;
    m_nCount = other.m_nCount;
    m_nCapacity = other.m_nCapacity;
    // The source lets go of the block, so its destructor does not free it a second time, and it
    // stays usable as an empty list.
    other.m_pInline = nullptr;
    other.m_nCount = 0;
    other.m_nCapacity = kInline;
    other.Resummarize();
}

void CListMapObject::Grow() {
    const std::uint32_t capacity = m_nCapacity * 2;
    auto* grown = static_cast<CGameObject**>(CObjectPool::Allocate(capacity * sizeof(CGameObject*)));
    // The copy comes before FreeHeap, because begin() still reads the old storage, and before
    // m_pHeap is set, because that overwrites the inline pointer in the union. The capacity is set
    // last, as FreeHeap resets it to kInline.
    std::copy(begin(), end(), grown);
    FreeHeap();
    m_pHeap = grown;
    m_nCapacity = capacity;
}

void CListMapObject::FreeHeap() noexcept {
    if (m_nCapacity > kInline) CObjectPool::Free(m_pHeap, m_nCapacity * sizeof(CGameObject*));
    m_nCapacity = kInline;
}

void CListMapObject::AddHead(CGameObject* object) {
    if (m_nCount == m_nCapacity) Grow();
    CGameObject** objects = Data();
    // Shifts from the back: the ranges overlap, and a forward copy would overwrite pointers not
    // yet moved.
    std::copy_backward(objects, objects + m_nCount, objects + m_nCount + 1);
    objects[0] = object;
    ++m_nCount;
    Resummarize();
}

void CListMapObject::AddTail(CGameObject* object) {
    if (m_nCount == m_nCapacity) Grow();
    Data()[m_nCount++] = object;
    Resummarize();
}

CGameObject* CListMapObject::FindObject(const CGameObject* object) const {
    auto found = std::find(begin(), end(), object);
    return found == end() ? nullptr : *found;
}

CGameCity* CListMapObject::GetOwnedCity() const {
    return static_cast<CGameCity*>(
        FindFirst(*this, [](const CGameObject* o) { return IsCityOwned(o, true); }));
}

CGameCity* CListMapObject::GetCityWithoutOwner() const {
    return static_cast<CGameCity*>(
        FindFirst(*this, [](const CGameObject* o) { return IsCityOwned(o, false); }));
}

CGameBuilding* CListMapObject::GetBuilding() const {
    return static_cast<CGameBuilding*>(
        FindFirst(*this, [](const CGameObject* o) { return AsBuilding(o); }));
}

CGameBuilding* CListMapObject::GetBuildingByType(const std::string& type) const {
    return static_cast<CGameBuilding*>(FindFirst(*this, [&](const CGameObject* o) {
        const CGameBuilding* building = AsBuilding(o);
        return building && building->m_strType == type;
    }));
}

CGameBuilding* CListMapObject::GetBuildingById(const std::string& id) const {
    return static_cast<CGameBuilding*>(FindFirst(*this, [&](const CGameObject* o) {
        const CGameBuilding* building = AsBuilding(o);
        return building && building->GetId() == id;
    }));
}

// Unlike GetRoad, this accepts an unfinished building too.
CGameBuilding* CListMapObject::GetBuildingY() const {
    return static_cast<CGameBuilding*>(FindFirst(*this, [](const CGameObject* o) {
        const CGameBuilding* building = AsBuilding(o);
        return building && !building->m_strType.empty() && building->m_strType[0] == 'y';
    }));
}

CGameBuilding* CListMapObject::GetRoad() const {
    return static_cast<CGameBuilding*>(FindFirst(*this, IsRoad));
}

CGameObject* CListMapObject::GetCityOrRoad() const {
    return FindFirst(*this, [](const CGameObject* o) { return o->m_nKind == KIND_CITY || IsRoad(o); });
}

CGameRoute* CListMapObject::GetRoute() const {
    return static_cast<CGameRoute*>(
        FindFirst(*this, [](const CGameObject* o) { return o->m_nKind == KIND_ROUTE; }));
}

CGamePathMark* CListMapObject::GetPathMark() const {
    return static_cast<CGamePathMark*>(
        FindFirst(*this, [](const CGameObject* o) { return o->m_nKind == KIND_PATH_MARK; }));
}

CGameObject* CListMapObject::GetBattle() const {
    return FindFirst(*this, [](const CGameObject* o) { return o->m_nKind == KIND_BATTLE; });
}

CGameObject* CListMapObject::GetFirstObject() const {
    return FindFirst(*this, IsOccupant);
}

CGameObject* CListMapObject::GetFirstNonMark() const {
    return FindFirst(*this, [](const CGameObject* o) { return o->m_nKind != KIND_PATH_MARK; });
}

int CListMapObject::CountObjects() const {
    return static_cast<int>(std::count_if(begin(), end(), IsOccupant));
}

int CListMapObject::CountNonMarks() const {
    return static_cast<int>(
        std::count_if(begin(), end(), [](const CGameObject* o) { return o->m_nKind != KIND_PATH_MARK; }));
}

bool CListMapObject::HasSeveralObjects() const {
    int count = 0;
    for (const CGameObject* object : *this) {
        if (IsOccupant(object) && ++count > 1) return true;
    }
    return false;
}

void CListMapObject::RemoveObject(const CGameObject* object) {
    CGameObject** objects = Data();
    // The unsigned index is tested before it is decremented, so 3 objects are visited as 2, 1, 0
    // and an empty list not at all.
    for (std::uint32_t i = m_nCount; i-- > 0;) {
        if (objects[i] != object) continue;
        std::copy(objects + i + 1, objects + m_nCount, objects + i);
        --m_nCount;
        break;
    }
    Resummarize();
}

void CListMapObject::RemoveAllButBattles() {
    CGameObject** objects = Data();
    CGameObject** kept =
        std::remove_if(objects, objects + m_nCount, [](const CGameObject* o) { return o->m_nKind != KIND_BATTLE; });
    m_nCount = static_cast<std::uint32_t>(kept - objects);
    Resummarize();
}

// The four answers in one walk, each as its own search gives it.
void CListMapObject::Resummarize() {
    Summary summary;
    int occupants = 0;
    for (CGameObject* object : *this) {
        if (!summary.ownedCity && IsCityOwned(object, true)) summary.ownedCity = static_cast<CGameCity*>(object);
        if (!summary.cityOrRoad && (object->m_nKind == KIND_CITY || IsRoad(object))) summary.cityOrRoad = true;
        // With a battle, an army and an owned city from the head, the army becomes first, and the
        // city brings occupants to 2, so several is true.
        if (IsOccupant(object) && occupants++ == 0) summary.first = object;
    }
    summary.several = occupants > 1;
    m_Summary = summary;
}
