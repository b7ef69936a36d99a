/*
 * Turns the objects of one map cell into the text lines of its tip. MakeGroupTexts counts the
 * moving objects, sums their people, cargo and crews, and returns four strings. SetTexts clears
 * the old lines, then adds the city, the buildings and those strings, in that order.
 * AddSurfaceLine appends to what is there, so it has to come after SetTexts to survive. The model
 * is asked for through TheModel on each use, and without one the texts fall back to shorter or
 * empty ones.
 */
#include "ui/views/CTacticTipLines.h"

#include <algorithm>
#include <bitset>
#include <cstdarg>
#include <cstdio>
#include <string_view>
#include <vector>

#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "model/CGameModel.h"
#include "model/objects/CGameSurfaceType.h"
#include "model/map/CListMapObject.h"

namespace {

// The stack buffer takes up to 511 characters plus the terminator; a longer result is formatted a
// second time into a string of the exact length. A formatting error gives an empty string.
std::string Format(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(length));
    // Names are short; a longer line is still made whole.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    // The first vsnprintf has used up the argument list, so it must be started again before the
    // second pass.
    va_start(args, format);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    // Drops the extra byte that was there only for vsnprintf's terminator.
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The nation's name of an owner id; null when the model does not know it.
const CGameGovernment* Government(const std::string& ownerId) {
    const CGameModel* model = TheModel();
    return model ? model->GetGovernment(ownerId) : nullptr;
}

// The carriers of one cell, for sums over their members in one walk of a
// collection: a filter of each id's length and last two letters turns away
// nearly every other member before any id is compared.
class CarrierSet {
public:
    // The id must outlive the set (the group's own field).
    void Add(std::string_view id) {
        m_Ids.push_back(id);
        m_Filter.set(Key(id));
    }
    // A clear bit proves the id is absent. A set bit may come from another id with the same key,
    // so the full comparison still decides.
    bool Holds(std::string_view id) const {
        return m_Filter.test(Key(id)) && std::find(m_Ids.begin(), m_Ids.end(), id) != m_Ids.end();
    }
    std::size_t Size() const { return m_Ids.size(); }
    const std::vector<std::string_view>& Ids() const { return m_Ids; }

private:
    // For "A12" the key is 3 * 131 + 50 * 31 + 49 = 1992. Missing letters count as 0, so an empty
    // id is valid and gives key 0.
    static std::size_t Key(std::string_view id) {
        const std::size_t n = id.size();
        const auto last = n > 0 ? static_cast<unsigned char>(id[n - 1]) : 0u;
        const auto before = n > 1 ? static_cast<unsigned char>(id[n - 2]) : 0u;
        return (n * 131u + last * 31u + before) & 4095u;
    }

    std::vector<std::string_view> m_Ids;
    // One bit per key: the size must stay one more than the mask in Key, or set and test could
    // throw.
    std::bitset<4096> m_Filter;
};

// A few carriers are summed one by one; more in one walk of the collection.
constexpr std::size_t kWalkFrom = 3;

// Both ways must give the same split: the people of a caravan unit count as cargo, those of other
// units as people. An empty set takes the short way and leaves both sums at 0.
void SumArmies(const CGameModel& model, const CarrierSet& armies, int& people, int& cargo) {
    people = cargo = 0;
    if (armies.Size() < kWalkFrom) {
        for (const std::string_view id : armies.Ids()) {
            int p = 0, c = 0;
            model.GetArmyPeopleAndCargo(std::string(id), p, c);
            people += p;
            cargo += c;
        }
        return;
    }
    for (const CGameUnit* unit : model.m_MapUnit)
        if (armies.Holds(unit->m_strCarrierId)) (unit->IsCaravan() ? cargo : people) += unit->m_nPeople;
}

// Same choice as in SumArmies, here over the ships and their crews.
void SumFleets(const CGameModel& model, const CarrierSet& fleets, int& crew) {
    crew = 0;
    if (fleets.Size() < kWalkFrom) {
        for (const std::string_view id : fleets.Ids()) {
            int c = 0;
            model.GetFleetCrew(std::string(id), c);
            crew += c;
        }
        return;
    }
    for (const CGameShip* ship : model.m_MapShip)
        if (fleets.Holds(ship->m_strFleetId)) crew += ship->m_nCrew;
}

// The suffix for outdated knowledge, such as "-info 12 turn"; callers append it without a space.
std::string InfoTurn(bool current, int turn) {
    return current ? std::string() : Format("-info %d turn", turn);
}

}  // namespace

CTacticTipLines::GroupTexts CTacticTipLines::MakeGroupTexts(const CListMapObject* moving) {
    GroupTexts texts;
    const CGameModel* model = TheModel();
    if (!moving || !model) return texts;

    int armies = 0, people = 0, cargo = 0, spies = 0, fleets = 0, crew = 0, battles = 0;
    const CGameArmy* army = nullptr;
    const CGameArmy* spy = nullptr;
    const CGameFleet* fleet = nullptr;
    const CGameObject* battle = nullptr;
    CarrierSet armyIds, fleetIds;
    for (const CGameObject* object : *moving) {
        switch (object->m_nKind) {
            case KIND_ARMY: {
                const auto* group = static_cast<const CGameArmy*>(object);
                if (group->IsSpyGroup()) {
                    // The pointer is kept only while the count is exactly 1 and goes back to null
                    // at the second group, so the code below may use it only when the count is 1.
                    spy = ++spies == 1 ? group : nullptr;
                } else {
                    army = ++armies == 1 ? group : nullptr;
                    // Only armies that are not spy groups are added, so spies never enter the
                    // people and cargo sums.
                    armyIds.Add(group->m_strId);
                }
                break;
            }
            case KIND_FLEET: {
                const auto* group = static_cast<const CGameFleet*>(object);
                fleet = ++fleets == 1 ? group : nullptr;
                fleetIds.Add(group->m_strId);
                break;
            }
            case KIND_BATTLE:
                battle = ++battles == 1 ? object : nullptr;
                break;
            default:
                break;
        }
    }

    // Summing waits until all ids are collected, so a crowded cell costs one walk over the units
    // and one over the ships, not one per group.
    SumArmies(*model, armyIds, people, cargo);
    SumFleets(*model, fleetIds, crew);

    if (battles == 1) texts.battles = battle->GetName();
    if (battles > 1) texts.battles = Format("%d Battles", battles);

    if (fleets == 1) {
        const CGameGovernment* owner = Government(fleet->GetOwnerId());
        texts.fleets = owner ? Format("%s(%d) %s", fleet->m_strName.c_str(), crew, owner->m_strName.c_str())
                             : Format("%s(%d)", fleet->m_strName.c_str(), crew);
    }
    if (fleets > 1) texts.fleets = Format("%d Fleets(%d)", fleets, crew);

    // Three armies with 300 people and 20 cargo give "3 Armies(p:300c:20)". A zero part is left
    // out, so with both at zero the brackets stay empty. Only a single army names its owner.
    if (armies > 0) {
        texts.armies = armies == 1 ? Format("%s(", army->m_strName.c_str()) : Format("%d Armies(", armies);
        if (people != 0) texts.armies += Format("p:%d", people);
        texts.armies += cargo != 0 ? Format("c:%d)", cargo) : std::string(")");
        if (armies == 1) {
            if (const CGameGovernment* owner = Government(army->GetOwnerId()))
                texts.armies += " " + owner->m_strName;
        }
    }

    if (spies == 1) texts.spies = spy->m_strName;
    if (spies > 1) texts.spies = Format("%d Spies", spies);
    return texts;
}

// With a known owner and old information the parts run together, as in "*Name(pop:1200
// def:30)Owner-info 12 turn". A city without owner returns early with its bare name, without
// figures or turn.
std::string CTacticTipLines::CityLine(const CGameCity& city) {
    if (city.IsWithoutOwner()) return city.m_strName;
    const CGameGovernment* owner = Government(city.GetOwnerId());
    // Population and defence are signed in the model: a negative figure reads as one.
    std::string line = Format("*%s(pop:%d def:%d)%s", city.m_strName.c_str(), city.m_nPopulation,
                              static_cast<int>(city.m_nDefence), owner ? owner->m_strName.c_str() : "");
    return line + InfoTurn(city.IsCurrentInfo(), city.m_nInfoTurn);
}

// The building's own name wins, then that of its type; "error" appears when neither the model nor
// the type can be found.
std::string CTacticTipLines::BuildingLine(const CGameBuilding& building) {
    std::string name = building.m_strName;
    if (name.empty()) {
        const CGameModel* model = TheModel();
        const CGameBuildingType* type = model ? model->GetBuildingType(building.m_strType) : nullptr;
        name = type ? type->m_strName : "error";
    }
    // The build cost of an unfinished building is the work it still needs.
    std::string line =
        building.m_bFinished ? name : Format("%s(build left %d)", name.c_str(), building.m_nBuildCost);
    return line + InfoTurn(building.IsCurrentInfo(), building.m_nInfoTurn);
}

std::string CTacticTipLines::SurfaceLine(int x, int y) {
    const CGameModel* model = TheModel();
    const CGameSurfaceType* surface = model ? model->GetMapSurfaceType(x, y) : nullptr;
    return surface ? Format("%s (%u,%u)", surface->m_strName.c_str(), static_cast<unsigned>(x),
                            static_cast<unsigned>(y))
                   : Format("Unknown surface (%u,%u)", static_cast<unsigned>(x), static_cast<unsigned>(y));
}

void CTacticTipLines::SetTexts(const CListMapObject* fixed, const std::string& armies,
                               const std::string& spies, const std::string& fleets,
                               const std::string& battles) {
    // Clearing also drops an earlier surface line, so it must be added again after each refill.
    m_lines.clear();
    if (fixed) {
        // An owned city comes first; a ruin or a city of nobody shows its name.
        if (const CGameCity* city = fixed->GetOwnedCity())
            AddLine(CityLine(*city));
        else if (const CGameCity* ruin = fixed->GetCityWithoutOwner())
            AddLine(CityLine(*ruin));
        for (const CGameObject* object : *fixed) {
            // The kind is tested before the cast below, which is valid only for buildings. Those
            // whose owner id is "***" get no line.
            if (object->m_nKind != KIND_BUILDING || object->GetOwnerId() == "***") continue;
            AddLine(BuildingLine(*static_cast<const CGameBuilding*>(object)));
        }
    }
    for (const std::string* text : {&armies, &spies, &fleets, &battles})
        if (!text->empty()) AddLine(*text);
}

void CTacticTipLines::AddSurfaceLine(int x, int y) {
    AddLine(SurfaceLine(x, y));
}

// Once 512 lines are held, further ones are dropped silently; as the surface line is added last,
// it is among the first to go.
void CTacticTipLines::AddLine(std::string line) {
    if (GetLineCount() < kMaxLines) m_lines.push_back(std::move(line));
}
