/*
 * Turns game objects into report rows, each a list of cell texts with a sort key beside every
 * cell. All cells go through Add, directly or by way of the small helpers, so the order of calls
 * in a builder is the column order of its report. The two Lists functions decide which buildings
 * and units belong to a report; Building and Unit then pick the columns by the same report value
 * and do not repeat that test. Text and key are often different on purpose, so that a column can
 * sort by an id or a number that it does not show.
 */
#include "ui/reports/ReportRowBuilders.h"

#include <cstdio>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCargoRoute.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameRoute.h"
#include "model/objects/CGameScience.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameTradeRoute.h"
#include "model/objects/CGameUnit.h"

namespace ReportRows {

namespace {

// Both numbers are always passed; a format with one conversion ignores the second. Text beyond 63
// characters is cut off.
std::string Format(const char* format, long long a, long long b = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}
std::string Signed(long long value) {
    return std::to_string(value);
}
// Figures the report prints with "%u" of a signed field are shown signed.
std::string Figure(long long value) {
    return std::to_string(value);
}

// Cells and keys grow together, so the same index in both lists means the same column. Pushing to
// only one of them would shift every later key.
void Add(ReportRow& row, std::string cell, ReportKey key) {
    row.m_Cells.push_back(std::move(cell));
    row.m_Keys.push_back(std::move(key));
}
void AddNumber(ReportRow& row, long long value) {
    Add(row, Figure(value), ReportKey::Number(double(value)));
}

// Shows two rates, as "20% / 5%", while the callers sort the column by the first alone.
std::string TaxRates(const CGameCity& city) {
    return Format("%lld%% / %lld%%", city.m_nTaxRate, city.m_nKingdomShare);
}

// Null both for an empty code, which is not looked up, and for a code that the lookup does not
// find.
const CGameResource* FindResource(const CGameModel& model, const std::string& code) {
    return code.empty() ? nullptr : model.m_MapResource.Lookup(code);
}

// Weapon, armour, equipment and hull: the resource's name or " - ".
void AddResource(ReportRow& row, const CGameModel& model, const std::string& code) {
    const CGameResource* resource = FindResource(model, code);
    // The dash is only for display; a missing resource sorts under the empty text.
    Add(row, resource ? resource->m_strName : " - ", ReportKey::Text(resource ? resource->m_strName : ""));
}

void AddMaintenance(ReportRow& row, const CGameModel& model, const CGameBuilding& building) {
    const CGameBuildingType* type = model.m_MapBuildingType.Lookup(building.m_strType);
    // An unknown type leaves the cell blank but still sorts as a maintenance of 0.
    Add(row, type ? Signed(type->m_nMaintenance) : "", ReportKey::Number(type ? type->m_nMaintenance : 0));
}

// The fourth character of a carrier id is 's' for a ship; an id of three characters or fewer
// counts as not aboard.
bool OnShip(const std::string& carrierId) {
    return carrierId.size() > 3 && carrierId[3] == 's';
}

// The army that carries the unit, none aboard a ship.
const CGameArmy* ArmyOf(const CGameModel& model, const CGameUnit& unit) {
    return OnShip(unit.m_strCarrierId) ? nullptr : model.GetArmy(unit.m_strCarrierId);
}

void AddArmy(ReportRow& row, const CGameModel& model, const CGameUnit& unit) {
    const CGameArmy* army = ArmyOf(model, unit);
    // Keyed by the carrier's id rather than the text, so units on different ships all read "on
    // ship" and yet have different keys.
    Add(row, OnShip(unit.m_strCarrierId) ? "on ship" : (army ? army->m_strName : ""),
        ReportKey::Text(unit.m_strCarrierId));
}

void AddSupportCity(ReportRow& row, const CGameModel& model, const std::string& cityId) {
    const CGameCity* city = cityId.empty() ? nullptr : model.GetCity(cityId);
    Add(row, city ? city->m_strName : "no support", ReportKey::Name(city ? city->m_strName : ""));
}

void AddExperience(ReportRow& row, const std::string& name, int points, int level) {
    char text[96];
    // 120 points at level 2 read "120(+2)" after the name, and the key is the 120. A long name is
    // cut to fit the buffer.
    std::snprintf(text, sizeof text, "%s %d(+%d)", name.c_str(), points, level);
    Add(row, text, ReportKey::Number(points));
}

// Takes a positive cost and negates both text and key: 50 shows as "-50" and sorts as -50.
void AddCost(ReportRow& row, long long cost) {
    Add(row, Signed(-cost), ReportKey::Number(double(-cost)));
}

// A city a route names: its name, or "error" and no key when it is missing.
void AddRouteCity(ReportRow& row, const CGameModel& model, const std::string& id) {
    const CGameCity* city = id.empty() ? nullptr : model.GetCity(id);
    Add(row, city ? city->m_strName : "error", city ? ReportKey::Name(city->m_strName) : ReportKey::None());
}

void AddRouteResource(ReportRow& row, const CGameModel& model, const std::string& code) {
    const CGameResource* resource = FindResource(model, code);
    // Unlike a missing city of a route, a missing resource keeps a text key, the empty one.
    Add(row, resource ? resource->m_strName : "error", ReportKey::Text(resource ? resource->m_strName : ""));
}

void AddPathRoute(ReportRow& row, const CGameModel& model, std::uint16_t number) {
    const CGameRoute* route = model.GetRoute(number);
    // A number that finds no route is an ordinary case here, not shown as "error".
    Add(row, route ? route->m_strName : "without route", ReportKey::Text(route ? route->m_strName : ""));
}

}  // namespace

ReportRow City(const CGameCity& city) {
    ReportRow row;
    row.m_strId = city.m_strId;
    Add(row, city.m_strName, ReportKey::Name(city.m_strName));
    AddNumber(row, city.m_nPopulation);
    Add(row, Format("%lld%%", city.m_nProductivity), ReportKey::Number(city.m_nProductivity));
    Add(row, Format("%lld%%", city.m_nHealth), ReportKey::Number(city.m_nHealth));
    Add(row, TaxRates(city), ReportKey::Number(city.m_nTaxRate));
    AddNumber(row, city.m_nMoney);
    AddNumber(row, city.m_nMoneyBalance);
    AddNumber(row, city.m_nFoodRation);
    AddNumber(row, city.m_nFood);
    AddNumber(row, city.m_nFoodBalance);
    // The four zone yields share one format; the braced list needs them to be of one type.
    for (const long long yield : {city.m_nZoneProduction, city.m_nZoneScience, city.m_nZoneFood, city.m_nZoneMoney})
        Add(row, Format("%lld%%", yield), ReportKey::Number(double(yield)));
    AddNumber(row, city.m_nDefence);
    return row;
}

ReportRow CityMoney(const CGameCity& city) {
    ReportRow row;
    row.m_strId = city.m_strId;
    Add(row, city.m_strName, ReportKey::Name(city.m_strName));
    Add(row, TaxRates(city), ReportKey::Number(city.m_nTaxRate));
    // Each figure is widened to 64 bits first, which gives the list a single type and lets support
    // and term be added without overflowing a narrower one.
    for (const long long figure :
         {std::int64_t{city.m_nMoney}, std::int64_t{city.m_nMoneyWithoutOverhead}, std::int64_t{city.m_nMoneyBalance},
          std::int64_t{city.m_nMoneySupport} + city.m_nMoneyTerm, std::int64_t{city.m_nMaintenance},
          std::int64_t{city.m_nProductionCosts}, std::int64_t{city.m_nConstruction}, std::int64_t{city.m_nTradeMoney},
          std::int64_t{city.m_nCityBuildingIncome}, std::int64_t{city.m_nCityTaxIncome}})
        AddNumber(row, figure);
    return row;
}

// The first letter of the type puts a building in exactly one report: 's' in Science, 'f' and 'j'
// in Fortifications, the rest in Buildings. An empty type gives 0 and so falls under Buildings.
bool Lists(BuildingReport report, const CGameBuilding& building) {
    const char letter = building.m_strType.empty() ? 0 : building.m_strType[0];
    switch (report) {
        case BuildingReport::Buildings: return letter != 's' && letter != 'f' && letter != 'j';
        case BuildingReport::Fortifications: return letter == 'f' || letter == 'j';
        case BuildingReport::Science: return letter == 's';
    }
    return false;
}

ReportRow Building(BuildingReport report, const CGameBuilding& building, const CGameCity* city,
                   const CGameModel& model) {
    ReportRow row;
    row.m_strId = building.m_strId;
    // Shows the name but sorts by type, which brings buildings of one type together whatever they
    // are called.
    Add(row, building.m_strName, ReportKey::Text(building.m_strType));
    Add(row, city ? city->m_strName : "", ReportKey::Name(city ? city->m_strName : ""));
    // The key is the build cost even when the cell reads "Ready".
    Add(row, building.m_bFinished ? "Ready" : Format("Left %lld", building.m_nBuildCost),
        ReportKey::Number(building.m_nBuildCost));
    AddNumber(row, building.m_nPeople);
    const bool finished = building.m_bFinished != 0;
    // The four columns so far are common to all three reports; the cases add their own, and
    // maintenance closes the row.
    switch (report) {
        case BuildingReport::Buildings: {
            const CGameResource* item = FindResource(model, building.m_strProductionItem);
            Add(row, item ? item->m_strName : "", ReportKey::Text(item ? item->m_strName : ""));
            // Guards the division below against a missing item and against a production cost of 0.
            const bool counted = item && item->m_nCostOfProduction > 0;
            // Whole items only: a production of 250 at a cost of 100 gives 2.
            const int quantity = counted ? building.GetProduction() / item->m_nCostOfProduction : 0;
            // An unfinished building shows what it would make and sorts as making nothing.
            Add(row, counted ? Signed(quantity) : "", ReportKey::Number(finished ? quantity : 0));
            break;
        }
        case BuildingReport::Fortifications:
            AddNumber(row, building.GetDefence());
            break;
        case BuildingReport::Science: {
            // The second letter of the type names the branch of science. With 'a' there, the
            // branch comes from the second letter of the production item instead.
            char branch = building.m_strType.size() > 1 ? building.m_strType[1] : 0;
            if (branch == 'a')
                branch = building.m_strProductionItem.size() > 1 ? building.m_strProductionItem[1] : 0;
            // Without a city or a branch there is no research to ask for, and the empty id leaves
            // both science cells blank.
            const std::string research = city && branch ? city->GetResearch(branch) : "";
            const CGameScience* science = research.empty() ? nullptr : model.GetScience(research);
            Add(row, science ? science->m_strName : "", ReportKey::Text(research));
            const int production = building.GetProduction();
            // Production is shown as it is, not divided by a cost as in the Buildings report. The
            // key is 0 until the building is finished, and a finished one keeps its production as
            // key even when the cell is blank.
            Add(row, science ? Signed(production) : "", ReportKey::Number(finished ? production : 0));
            break;
        }
    }
    AddMaintenance(row, model, building);
    return row;
}

bool Lists(UnitReport report, const CGameUnit& unit) {
    // The fourth character of the id is 'n' for spies and 'c' for caravans; a shorter id gives 0
    // and is sorted by attack alone.
    const char kind = unit.m_strId.size() > 3 ? unit.m_strId[3] : 0;
    switch (report) {
        // Only 'n' is ruled out, so a 'c' unit with an attack above 0 passes both here and under
        // Caravans.
        case UnitReport::War: return kind != 'n' && unit.m_nAttack > 0;
        case UnitReport::Civil: return kind != 'c' && kind != 'n' && unit.m_nAttack < 1;
        case UnitReport::Caravans: return kind == 'c';
        case UnitReport::Spies: return kind == 'n';
    }
    return false;
}

ReportRow Unit(UnitReport report, const CGameUnit& unit, const CGameModel& model) {
    ReportRow row;
    row.m_strId = unit.m_strId;
    Add(row, unit.m_strName, ReportKey::Name(unit.m_strName));
    const int level = unit.GetExperienceLevel();
    // Support is a rate per head: 100 people at 3 cost 300, shown as "-300". Widening before the
    // product keeps it from overflowing.
    const long long support = std::int64_t{unit.m_nPeople} * unit.m_nSupport;
    switch (report) {
        case UnitReport::War:
            AddArmy(row, model, unit);
            AddNumber(row, unit.m_nPeople);
            AddExperience(row, unit.GetExperienceName(), unit.m_nExperience, level);
            // The experience level is added to attack and defence, so an attack of 10 at level 2
            // shows and sorts as 12. Range, ammunition and speed stay as stored.
            AddNumber(row, unit.m_nAttack + level);
            AddNumber(row, unit.m_nRange);
            AddNumber(row, unit.m_nAmmo);
            AddResource(row, model, unit.m_strWeaponCode);
            AddNumber(row, unit.m_nDefence + level);
            AddResource(row, model, unit.m_strArmorCode);
            AddNumber(row, unit.m_nSpeed);
            AddResource(row, model, unit.m_strEquipmentCode);
            AddSupportCity(row, model, unit.m_strSupportCityId);
            AddCost(row, support);
            // The last column takes the number of people itself as a cost, beside the support
            // computed above.
            AddCost(row, unit.m_nPeople);
            break;
        case UnitReport::Civil: {
            AddArmy(row, model, unit);
            AddNumber(row, unit.m_nPeople);
            AddNumber(row, unit.m_nProductivity);
            AddResource(row, model, unit.m_strEquipmentCode);
            AddNumber(row, unit.m_nSpeed);
            AddSupportCity(row, model, unit.m_strSupportCityId);
            AddCost(row, support);
            AddCost(row, unit.m_nPeople);
            // The cell shows the name of the building the unit is assigned to, while the key is
            // its id, kept even when the lookup finds nothing.
            const CGameBuilding* work = unit.m_strBuildingId.empty() ? nullptr : model.GetBuilding(unit.m_strBuildingId);
            Add(row, work ? work->m_strName : "", ReportKey::Text(unit.m_strBuildingId));
            break;
        }
        case UnitReport::Caravans: {
            AddArmy(row, model, unit);
            AddNumber(row, unit.m_nPeople);
            // For a caravan the armour code holds the goods it carries, so a missing resource is
            // an "error" here and not a dash.
            const CGameResource* good = FindResource(model, unit.m_strArmorCode);
            Add(row, good ? good->m_strName : "error", ReportKey::Text(good ? good->m_strName : ""));
            Add(row, unit.GetPriceText(), ReportKey::Ascending(unit.m_fPrice));
            AddNumber(row, unit.m_nSpeed);
            // For a caravan this field names the owner: a city's id, or the player's own id when
            // the caravan belongs to the government. The player's id must be tested before the
            // city lookup, which would otherwise be asked for it.
            const std::string& owner = unit.m_strSupportCityId;
            if (owner.empty()) {
                Add(row, "error", ReportKey::Text(""));
            } else if (owner == GetIDPlayer()) {
                Add(row, "government", ReportKey::Text(" "));
            } else {
                const CGameCity* city = model.GetCity(owner);
                Add(row, city ? city->m_strName : "no owner", ReportKey::Name(city ? city->m_strName : ""));
            }
            const CGameArmy* army = ArmyOf(model, unit);
            // The route hangs on the army, not on the unit, so a caravan aboard a ship has neither
            // name nor key here. With an army the route number is the key even when no route has
            // that number.
            const CGameRoute* route = army ? model.GetRoute(army->m_nRouteNumber) : nullptr;
            Add(row, route ? route->m_strName : "",
                army ? ReportKey::Number(army->m_nRouteNumber) : ReportKey::None());
            break;
        }
        case UnitReport::Spies: {
            char text[96];
            // The buffer is used twice; Add takes each text as a string of its own, so the second
            // write does not touch the first cell.
            std::snprintf(text, sizeof text, "%s %d", unit.GetExperienceName().c_str(), int(unit.m_nExperience));
            Add(row, text, ReportKey::Number(unit.m_nExperience));
            std::snprintf(text, sizeof text, "%s %d", unit.GetSpyLevelName().c_str(), int(unit.m_nProductivity));
            Add(row, text, ReportKey::Number(unit.m_nProductivity));
            const CGameArmy* army = ArmyOf(model, unit);
            // A spy's city is found by the map position of its army. Aboard a ship there is no
            // army, and both the city and the mission stay blank and without a key.
            const CGameCity* city = army ? model.GetMapCity(army->m_nX, army->m_nY) : nullptr;
            Add(row, city ? city->m_strName : "", city ? ReportKey::Name(city->m_strName) : ReportKey::None());
            Add(row, army ? army->GetMissionName() : "",
                army ? ReportKey::Text(army->m_strMission) : ReportKey::None());
            break;
        }
    }
    return row;
}

// Both ends, the goods, the quantity and the path; a city that can't be found changes its cell to
// "error" but the row is still built.
ReportRow CargoRoute(const CGameCargoRoute& route, const CGameModel& model) {
    ReportRow row;
    row.m_strId = route.m_strId;
    AddRouteCity(row, model, route.m_strFromCity);
    AddRouteCity(row, model, route.m_strToCity);
    AddRouteResource(row, model, route.m_strResource);
    AddNumber(row, route.m_nQuantity);
    AddPathRoute(row, model, route.m_nRouteNumber);
    return row;
}

// The state, then the same five-part pattern as half a cargo route for side A and again for side
// B: city, goods, quantity and path.
ReportRow TradeRoute(const CGameTradeRoute& route, const CGameModel& model) {
    ReportRow row;
    row.m_strId = route.m_strId;
    Add(row, route.GetStateName(), ReportKey::Text(route.GetStateName()));
    AddRouteCity(row, model, route.m_strCityA);
    AddRouteResource(row, model, route.m_strResourceA);
    AddNumber(row, route.m_nQuantityA);
    AddPathRoute(row, model, route.m_nRouteNumberA);
    AddRouteCity(row, model, route.m_strCityB);
    AddRouteResource(row, model, route.m_strResourceB);
    AddNumber(row, route.m_nQuantityB);
    AddPathRoute(row, model, route.m_nRouteNumberB);
    return row;
}

std::vector<ReportRow> CityResources(CGameCity& city, const CGameModel& model) {
    std::vector<ReportRow> rows;
    // Builds one row for food and for listed resources alike. The row carries the city's id and
    // the resource's code, which together tell the entries of one city apart.
    auto add = [&](const CGameResource* resource, long long quantity, long long production,
                   const CGameResource* source, long long value, bool material) {
        ReportRow row;
        row.m_strId = city.m_strId;
        row.m_strCode = resource ? resource->m_strCode : "";
        Add(row, city.m_strName, ReportKey::Name(city.m_strName));
        const std::string name = resource ? resource->m_strName : "";
        Add(row, name, ReportKey::Name(name));
        AddNumber(row, quantity);
        AddNumber(row, production);
        // "no deposits" is only for materials without a source; any other resource without one
        // gets a blank cell. Both have the empty key.
        Add(row, source ? source->m_strName : (material ? "no deposits" : ""),
            ReportKey::Text(source ? source->m_strName : ""));
        // A value of 0 is left blank but still sorts as 0.
        Add(row, value != 0 ? Figure(value) : "", ReportKey::Number(double(value)));
        rows.push_back(std::move(row));
    };
    // Food is not taken from the resource list but from the city's own fields, with the zone yield
    // as its value. The row is added even if the resource is not found, then with an empty name
    // and code.
    add(FindResource(model, "ppppp"), city.m_nFood, city.m_nFoodBuildings, nullptr, city.m_nZoneFood, false);
    for (const CityResource* entry : city.m_ListCityResource) {
        const CGameResource* resource = entry->m_pResource;
        if (!resource) continue;
        // Codes that begin with 'i' are materials, which come from deposits; others may be made
        // from a component.
        const bool material = !resource->m_strCode.empty() && resource->m_strCode[0] == 'i';
        const CGameResource* source = nullptr;
        long long value = 0;
        if (material) {
            value = city.GetDepositQuantity(resource->m_strCode);
            // A material is its own source: a deposit of 500 shows its own name and 500, a deposit
            // of 0 shows "no deposits" and a blank.
            if (value != 0) source = resource;
        } else if (!resource->m_strComponent.empty()) {
            source = FindResource(model, resource->m_strComponent);
            // For a resource made from another, the value is the quantity of that component, kept
            // even if the component itself is not found.
            value = resource->m_nComponentQuantity;
        }
        add(resource, entry->m_nQuantity, entry->m_nProduction, source, value, material);
    }
    return rows;
}

ReportRow Ship(const CGameShip& ship, const CGameModel& model) {
    ReportRow row;
    row.m_strId = ship.m_strId;
    Add(row, ship.m_strName, ReportKey::Name(ship.m_strName));
    const CGameFleet* fleet = model.GetFleet(ship.m_strFleetId);
    // Keyed by the fleet's id, so ships stay grouped by fleet even where the name is blank.
    Add(row, fleet ? fleet->m_strName : "", ReportKey::Text(ship.m_strFleetId));
    AddNumber(row, ship.m_nCrew);
    const int level = ship.GetExperienceLevel();
    AddExperience(row, ship.GetExperienceName(), ship.m_nExperience, level);
    // As with units, the level is added to the attack; the hull strength is shown without it.
    AddNumber(row, ship.m_nAttack + level);
    AddNumber(row, ship.m_nWeaponCount);
    AddNumber(row, ship.m_nRange);
    AddNumber(row, ship.m_nAmmo);
    AddResource(row, model, ship.m_strWeaponCode);
    AddNumber(row, ship.m_nHullStrength);
    AddNumber(row, ship.m_nSpeed);
    AddResource(row, model, ship.m_strHullCode);
    AddNumber(row, ship.m_nCapacity);
    AddSupportCity(row, model, ship.m_strSupportCityId);
    // A ship's support is already the whole amount and is not multiplied by the crew, unlike a
    // unit's. The crew then stands as a cost of its own.
    AddCost(row, ship.m_nSupport);
    AddCost(row, ship.m_nCrew);
    return row;
}

}  // namespace ReportRows
