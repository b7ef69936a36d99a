// The rules the orders, the popup menus, the map views and the city window ask
// of the model before they offer or apply an order.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/MapGeometry.h"

namespace {

// Answers questions about the current model: what a move or a building costs, where a city or
// building may go, what a group can do, what is known, and whether an order field is well formed.
// Most answers come from a walk over one of the model's collections or over the object list of a
// map cell, comparing ids, kinds and owners. Nothing is cached, so an answer holds only until the
// model changes. Missing objects are generally answered with false, null or a fixed fallback
// instead of an error.
constexpr int kUnseenGroundMoveCost = 12;
constexpr int kUnseenSeaMoveCost = 10;
// A surface with this move cost cannot be entered at all, so a cost has to be compared with it
// before it is added to a path. Cells without a surface type get the positive costs above and so
// count as passable.
constexpr int kImpassable = -1;

char FirstLetter(const std::string& code) {
    return code.empty() ? '\0' : code[0];
}

// One letter of the range, nothing before or after it.
bool IsOneLetterOf(const std::string& text, char first, char last) {
    return text.size() == 1 && text[0] >= first && text[0] <= last;
}

bool IsOwnedBy(const CGameObject& object, const std::string& ownerId) {
    return object.GetOwnerId() == ownerId;
}

// A group never counts as its own neighbour, and only fleets and armies can match. The kinds must
// be equal, so an army does not see a fleet on the same cell, and spy groups are passed over as
// the other group.
bool IsOtherGroup(const CGameObject& group, const CGameObject& other) {
    if (&other == &group || other.m_nKind != group.m_nKind || other.GetOwnerId() != group.GetOwnerId())
        return false;
    if (other.m_nKind == KIND_FLEET) return true;
    // The cast relies on the kind test just before it, so the order of the two conditions must
    // stay.
    return other.m_nKind == KIND_ARMY && !static_cast<const CGameArmy&>(other).IsSpyGroup();
}

// Seen this turn, of known terrain.
bool IsSeenThisTurn(const CGameModel& model, int x, int y) {
    // The surface pointer is tested as well as visibility, because CheckCityPoint reads the
    // surface once this returns true.
    const CGameMapPoint* point = model.GetMapPoint(x, y);
    return point && point->m_pSurfaceType && point->m_bVisible;
}

// The most buildings of one type code, and of the code's first letter, that a
// city may hold; the types of the open map (b g h r t) never stand in a city.
struct CityLimit {
    const char* letters;
    int ofType;
    int ofLetter;
};
// Letters that share a row share the numbers but not the count. With "fmn", a city may hold one
// building of each type and up to four whose code starts with 'f', and separately four with 'm'
// and four with 'n'.
constexpr CityLimit kCityLimits[] = {
    {"bghrt", 0, 0}, {"ds", 3, 9}, {"fmn", 1, 4}, {"j", 1, 1}, {"p", 6, 6}, {"q", 1, 7},
};
// Any other letter counts every production building of the city with its own.
constexpr CityLimit kOtherCityLimit = {"", 3, 127};

}  // namespace

// Terrain and moves. A cell whose terrain code names no surface type has no
// surface type (GetMapSurfaceType), so it costs what a cell never seen costs.

int CGameModel::GetGroundMoveCost(int x, int y) const {
    // The city comes first, then the road, then the terrain, so a city or road makes a cell
    // passable even where the terrain is not. A road's level is used directly as its move cost.
    if (GetMapCity(x, y)) return 1;
    if (const CListMapObject* list = m_GameMap.GetListObject(x, y)) {
        if (const CGameBuilding* road = list->GetRoad()) return road->m_nLevel;
    }
    const CGameSurfaceType* surface = GetMapSurfaceType(x, y);
    return surface ? surface->m_nGroundMoveCost : kUnseenGroundMoveCost;
}

int CGameModel::GetSeaMoveCost(int x, int y) const {
    const CGameSurfaceType* surface = GetMapSurfaceType(x, y);
    return surface ? surface->m_nNavyMoveCost : kUnseenSeaMoveCost;
}

// Multiplies the type's cost by the defence of the terrain: a cost of 50 on terrain of defence 3
// gives 150. The result -1 means there is no price, because the surface or the type is missing,
// and must not be charged.
int CGameModel::GetBuildCost(int x, int y, const CGameBuildingType* type) const {
    const CGameSurfaceType* surface = GetMapSurfaceType(x, y);
    if (!surface || !type) return -1;
    return int{type->m_nCostOfBuild} * surface->m_nDefence;
}

int CGameModel::CheckCityPoint(int x, int y) const {
    const CGameSurfaceType* surface = GetMapSurfaceType(x, y);
    // The seen test has to come before the surface is read, since the surface pointer may be null
    // on an unknown cell.
    if (!IsSeenThisTurn(*this, x, y) || surface->m_nGroundMoveCost == kImpassable || GetMapCity(x, y))
        return kCityPointWrong;

    // Each ring from its top corner round its four sides, 2k steps a side, back to the top.
    using Step = void (*)(short*, short*);
    static constexpr Step kSides[] = {MoveSE, MoveSW, MoveNW, MoveNE};
    bool risky = false;
    // The outer ring has 4 * 4 = 16 cells and the inner one 4 * 2 = 8, so 24 cells around the
    // point are examined. A city on one of them rules the point out at once.
    for (int ring = 2; ring >= 1; --ring) {
        short cx = static_cast<short>(x);
        short cy = static_cast<short>(y);
        for (int i = 0; i < ring; ++i) MoveN(&cx, &cy);
        for (Step step : kSides) {
            for (int i = 0; i < 2 * ring; ++i) {
                step(&cx, &cy);
                if (GetMapCity(cx, cy)) return kCityPointWrong;
                // An unseen cell could hide a city, so it only lowers the answer to risky. The
                // walk goes on, because a later cell may still show a city and make the point
                // wrong.
                if (!IsSeenThisTurn(*this, cx, cy)) risky = true;
            }
        }
    }
    return risky ? kCityPointRisky : kCityPointRight;
}

// True if at least one thing could be built here: an unfinished building to continue, or a new
// type from a known science that suits the cell.
bool CGameModel::CanBuildOnPoint(int x, int y) const {
    if (const CListMapObject* list = m_GameMap.GetListObject(x, y)) {
        for (const CGameObject* object : *list) {
            if (object->m_nKind == KIND_BUILDING && !static_cast<const CGameBuilding*>(object)->m_bFinished)
                return true;
        }
    }
    for (const CGameScience* science : m_MapScience) {
        // State 1 is the one IsBuildingTypeKnown treats as known; a science that brings no
        // building type is skipped, which also makes reading the first letter valid.
        if (science->m_nState != 1 || science->m_strNewBuildingType.empty()) continue;
        switch (science->m_strNewBuildingType[0]) {
            case 'g': {
                const CGameMapPoint* point = GetMapPoint(x, y);
                if (point && point->m_pMineral && point->m_pMineral->IsMinable()) return true;
                break;
            }
            case 'r':
                // Needs a cell ships cannot enter, while 'b' below needs one open to both ships
                // and ground units. An unseen cell counts as passable for both, so it fails here
                // and passes there.
                if (GetSeaMoveCost(x, y) == kImpassable) return true;
                break;
            case 'b':
                if (GetSeaMoveCost(x, y) != kImpassable && GetGroundMoveCost(x, y) != kImpassable)
                    return true;
                break;
            case 'h':
            case 't':
            case 'y':
                return true;
            default:
                break;
        }
    }
    return false;
}

bool CGameModel::IsMyFleetOnPoint(int x, int y) const {
    const CListMapObject* list = m_GameMap.GetListMoveObject(x, y);
    if (!list) return false;
    const std::string player = GetIDPlayer();
    return std::any_of(list->begin(), list->end(), [&](const CGameObject* object) {
        return object->m_nKind == KIND_FLEET && IsOwnedBy(*object, player);
    });
}

// Returns null instead of an empty list, so a caller can test the pointer alone. The caller owns
// the returned list.
std::unique_ptr<CListMapObject> CGameModel::CreateListRoutesOnPoint(int x, int y) const {
    const CListMapObject* list = m_GameMap.GetListObject(x, y);
    if (!list) return nullptr;
    auto routes = std::make_unique<CListMapObject>();
    for (CGameObject* object : *list) {
        if (object->m_nKind == KIND_ROUTE) routes->AddTail(object);
    }
    return routes->IsEmpty() ? nullptr : std::move(routes);
}

// Groups.

int CGameModel::GetArmyPeople(const std::string& armyId, int& people) const {
    int cargo = 0;
    return GetArmyPeopleAndCargo(armyId, people, cargo);
}

int CGameModel::GetArmyPeopleAndCargo(const std::string& armyId, int& people, int& cargo) const {
    // The size test protects the read of the fourth character. Both outputs are set on this path
    // too, so callers never read a leftover value.
    if (armyId.size() > 3 && armyId[3] == 's') {
        people = 0;
        cargo = 0;
        return 0;
    }
    return m_MapUnit.CountCarried(armyId, people, cargo);
}

// Answers only if the army carries exactly one unit and that unit is a caravan. The walk must run
// to the end, since a second unit found later turns the answer into null.
CGameUnit* CGameModel::GetSingleCaravan(const CGameArmy* army) const {
    if (!army) return nullptr;
    CGameUnit* single = nullptr;
    for (CGameUnit* unit : m_MapUnit) {
        if (unit->m_strCarrierId != army->m_strId) continue;
        if (single || !unit->IsCaravan()) return nullptr;
        single = unit;
    }
    return single;
}

// The direction matters: a route that starts in the city and ends at x, y is not found. The first
// match in the collection is returned.
CGameRoute* CGameModel::FindRouteToCity(int x, int y, const std::string& cityId) const {
    const CGameCity* city = GetCity(cityId);
    if (!city) return nullptr;
    for (CGameRoute* route : m_MapRoute) {
        if (route->m_nStartX == x && route->m_nStartY == y && route->m_nFinishX == city->m_nX &&
            route->m_nFinishY == city->m_nY)
            return route;
    }
    return nullptr;
}

// One unit with an attack value, or one spy, is enough; an army that carries only other units, or
// none, cannot train.
bool CGameModel::IsArmyTrainable(const CGameArmy* army) const {
    if (!army) return false;
    return std::ranges::any_of(m_MapUnit, [&](const CGameUnit* unit) {
        return unit->m_strCarrierId == army->m_strId && (unit->m_nAttack > 0 || unit->IsSpy());
    });
}

bool CGameModel::IsFleetTrainable(const CGameFleet* fleet) const {
    if (!fleet) return false;
    return std::ranges::any_of(m_MapShip, [&](const CGameShip* ship) {
        return ship->m_strFleetId == fleet->m_strId && ship->m_nAttack > 0;
    });
}

bool CGameModel::IsArmyBreakable(const std::string& armyId) const {
    int count = 0;
    for (const CGameUnit* unit : m_MapUnit) {
        // The count rises only for units that pass the first two tests, and the walk stops at the
        // second one. An army of one ordinary unit and two spies is therefore not breakable.
        if (unit->m_strCarrierId == armyId && !unit->IsSpy() && ++count > 1) return true;
    }
    return false;
}

// Returns the number of ships and puts the sum of their crews in crew, which is reset first. An
// unknown fleet gives zero for both.
int CGameModel::GetFleetCrew(const std::string& fleetId, int& crew) const {
    crew = 0;
    int count = 0;
    for (const CGameShip* ship : m_MapShip) {
        if (ship->m_strFleetId != fleetId) continue;
        ++count;
        crew += ship->m_nCrew;
    }
    return count;
}

bool CGameModel::IsFleetBreakable(const std::string& fleetId) const {
    int crew = 0;
    return GetFleetCrew(fleetId, crew) > 1;
}

// Searches only the cell the army's own coordinates name, so an army missing from that cell's list
// is not on the map.
bool CGameModel::IsArmyOnMap(const CGameArmy* army) const {
    if (!army) return false;
    const CListMapObject* list = m_GameMap.GetListMoveObject(army->m_nX, army->m_nY);
    return list && list->FindObject(army);
}

bool CGameModel::HasOtherGroupOnPoint(const CGameObject* group) const {
    if (!group) return false;
    const CListMapObject* list = m_GameMap.GetListMoveObject(group->GetX(), group->GetY());
    return list && std::any_of(list->begin(), list->end(),
                               [&](const CGameObject* other) { return IsOtherGroup(*group, *other); });
}

// Uses the same test as HasOtherGroupOnPoint, so the result is null exactly when that method
// answers false. Keep both on IsOtherGroup, or a menu could offer a choice with no groups behind
// it.
std::unique_ptr<CListMapObject> CGameModel::CreateListOtherGroups(const CGameObject* group) const {
    if (!group) return nullptr;
    const CListMapObject* list = m_GameMap.GetListMoveObject(group->GetX(), group->GetY());
    if (!list) return nullptr;
    auto others = std::make_unique<CListMapObject>();
    for (CGameObject* other : *list) {
        if (IsOtherGroup(*group, *other)) others->AddTail(other);
    }
    return others->IsEmpty() ? nullptr : std::move(others);
}

bool CGameModel::CanUnloadCaravans(const CGameArmy* army, const CGameCity* city) const {
    if (!army || !city || army->m_nX != city->m_nX || army->m_nY != city->m_nY) return false;
    const std::string player = GetIDPlayer();
    // One money caravan supported by neither the player nor this city blocks unloading for the
    // whole army. The support field is compared with the player's id as well as the city's, and an
    // army without caravans passes.
    return std::ranges::none_of(m_MapUnit, [&](const CGameUnit* unit) {
        return unit->m_strCarrierId == army->m_strId && unit->IsCaravan() &&
               unit->m_strArmorCode == kResourceMoney && unit->m_strSupportCityId != player &&
               unit->m_strSupportCityId != city->m_strId;
    });
}

// Cities, buildings and sciences.

bool CGameModel::CanBuildInCity(const CGameBuildingType* type, const CGameCity* city) const {
    if (!type || !city) return false;
    const std::string& code = type->m_strCode;
    const char letter = FirstLetter(code);
    const CityLimit* limit = &kOtherCityLimit;
    // The rows share no letter, so at most one matches. An empty code yields '\0', which no row
    // contains, and keeps the fallback limit.
    for (const CityLimit& candidate : kCityLimits) {
        if (std::string_view(candidate.letters).find(letter) != std::string_view::npos) limit = &candidate;
    }
    const bool countsProduction = limit == &kOtherCityLimit;
    int ofType = 0;
    int ofLetter = 0;
    for (const CGameBuilding* building : m_MapBuilding) {
        if (building->m_strCityId != city->m_strId) continue;
        if (building->m_strType == code) ++ofType;
        // A building that meets both conditions is counted once. Unfinished buildings count too,
        // so starting one already uses up a place.
        if (FirstLetter(building->m_strType) == letter ||
            (countsProduction && building->IsProductionBuilding()))
            ++ofLetter;
    }
    // The counts are taken before the new building, so they must be below the limits. With a limit
    // of 3, two existing ones allow a third, and a limit of 0 always refuses.
    return ofType < limit->ofType && ofLetter < limit->ofLetter;
}

bool CGameModel::HasSeveralCities() const {
    const std::string player = GetIDPlayer();
    int count = 0;
    for (const CGameCity* city : m_MapCity) {
        // Cities not yet established do not count, so one established city and one new one still
        // answer false.
        if (IsOwnedBy(*city, player) && city->m_bEstablished && ++count > 1) return true;
    }
    return false;
}

bool CGameModel::IsBuildingTypeKnown(const std::string& typeCode) const {
    return m_MapScience.GetBuildingScienceState(typeCode) == 1;
}

bool CGameModel::IsResourceKnown(const std::string& resourceCode) const {
    return m_MapScience.GetResourceScienceState(resourceCode) == 1;
}

bool CGameModel::HasProduction(const std::string& prefix) const {
    for (const CGameScience* science : m_MapScience) {
        if (science->m_nState != 1) continue;
        const CGameResource* resource = GetResource(science->m_strNewResource);
        // The ship type is tried only when the new resource is not found, so a science that brings
        // a resource is judged by that alone.
        if (!resource) resource = GetResource(science->m_strNewShipType);
        if (resource && IsSameType(resource->m_strCode, prefix)) return true;
    }
    return false;
}

bool CGameModel::HasScienceToResearch(char branch) const {
    return std::ranges::any_of(m_MapScience, [branch](const CGameScience* science) {
        // The branch is the second character of the science code, and state 0 marks a science
        // still open to research.
        return science->m_strCode.size() > 1 && science->m_strCode[1] == branch && science->m_nState == 0;
    });
}

bool CGameModel::IsScienceToResearch(const std::string& scienceId) const {
    const CGameScience* science = GetScience(scienceId);
    return science && science->m_nState == 0;
}

// True for a building whose type starts with "sa" when the item is one of these six codes, which
// name a branch but no particular science. The argument is a std::string, so the text is compared,
// not the pointers.
bool CGameModel::IsScienceType(const CGameBuilding* building, const std::string& itemCode) {
    static const char* const kAnyBranch[] = {"sn000", "ss000", "se000", "si000", "sm000", "sv000"};
    return building && building->m_strType.starts_with("sa") &&
           std::ranges::find(kAnyBranch, itemCode) != std::end(kAnyBranch);
}

// Routes are matched by number, not by object. A trade route may use the number in either of its
// two fields, a cargo route in its single one.
bool CGameModel::IsRouteUsed(const CGameRoute* route) const {
    if (!route) return false;
    const std::uint16_t number = route->m_nNumber;
    return std::ranges::any_of(m_MapTradeRoute,
                               [number](const CGameTradeRoute* trade) {
                                   return trade->m_nRouteNumberA == number ||
                                          trade->m_nRouteNumberB == number;
                               }) ||
           std::ranges::any_of(m_MapCargoRoute, [number](const CGameCargoRoute* cargo) {
               return cargo->m_nRouteNumber == number;
           });
}

// Governments.

std::string CGameModel::GetRelation(const std::string& governmentId) const {
    const CGameGovernment* government = GetGovernment(governmentId);
    // An unknown government gets the fixed relation "3", so callers always receive a usable
    // string.
    return government ? government->m_strRelation : std::string("3");
}

bool CGameModel::CheckPopulationLimit(const std::string& governmentId, int people) const {
    // Nobody recruits for a government the model does not know.
    const CGameGovernment* government = GetGovernment(governmentId);
    if (!government) return false;
    // The sum is widened to 64 bits so it cannot overflow. With a population of 1000 and 450
    // people in units, 50 more are allowed and 51 are not.
    return std::int64_t{government->m_nPeopleInUnits} + people <= government->m_nPopulation / 2;
}

std::string CGameModel::GetMyEMail() const {
    return m_MapGovernment.GetEMail(GetIDPlayer());
}

void CGameModel::SetMyEMail(const std::string& address) {
    m_MapGovernment.SetEMail(GetIDPlayer(), address);
}

void CGameModel::SetDiplomacyToAll(const std::string& status) {
    m_MapGovernment.SetDiplomacyToAll(status);
}

// Order fields: an order file may carry anything, so each field takes exactly
// what the command itself would write.

bool CGameModel::IsValidTime(int time) {
    // Both ends are allowed, so 0 and 20 pass while -1 and 21 fail.
    return time >= 0 && time <= 20;
}

bool CGameModel::IsValidArmyOrder(const std::string& mission) {
    // Both end letters are allowed. An empty string or two letters such as "ab" fail on length
    // before a letter is read.
    return IsOneLetterOf(mission, 'a', 's');
}

bool CGameModel::IsValidBattleOrder(const std::string& battleOrder) {
    return IsOneLetterOf(battleOrder, 'a', 'c');
}

bool CGameModel::IsScienceId(const std::string& id) {
    // Looks at the first letter only and does not check that the science exists;
    // IsScienceToResearch does the lookup.
    return !id.empty() && id[0] == 's';
}

bool CGameModel::IsSameType(const std::string& a, const std::string& b) {
    // Two codes match when their first two characters do, so "sn000" and "sn1" are the same type.
    // Shorter strings are compared as they are, since substr from position 0 is valid even on an
    // empty one.
    return a.substr(0, 2) == b.substr(0, 2);
}
