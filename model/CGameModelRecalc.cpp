// Recalculation of cities, government and research, and the scores of the turn summary.

#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/CGameModel.h"
#include "model/CRegistry.h"

namespace {

// Works out the derived figures of cities, governments and sciences from the objects of the model,
// and three scores for the player. For a city, the buildings, units and ships that belong to it
// are gathered first, summed in 64 bits and stored in its fields, and then the city's own Calc
// methods finish the balances. The government and research totals ask the cities for their
// results, so the cities have to be recalculated before them. The scores only read the model and
// change nothing.
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// Sums and products of the scores can pass 64 bits for extreme figures; they
// stop at the limits instead of wrapping.
std::int64_t AddSat(std::int64_t a, std::int64_t b) {
    // The room left is compared before adding, because signed overflow is undefined in C++. With a
    // positive b, kInt64Max - b cannot overflow itself, and the mirrored test covers a negative b.
    if (b > 0 && a > kInt64Max - b) return kInt64Max;
    if (b < 0 && a < kInt64Min - b) return kInt64Min;
    return a + b;
}

std::int64_t MulSat(std::int64_t a, std::int64_t b) {
    // Zero is answered first, so the division by mb further down never divides by zero.
    if (a == 0 || b == 0) return 0;
    const bool negative = (a < 0) != (b < 0);
    // Magnitudes of 16- and 32-bit figures never reach the 64-bit minimum, so negating is safe.
    const std::int64_t ma = a < 0 ? -a : a;
    const std::int64_t mb = b < 0 ? -b : b;
    // The product fits exactly when ma is at most kInt64Max / mb, so no wider type is needed. The
    // sign was taken before the magnitudes, so an overflowing product of unlike signs stops at the
    // minimum.
    if (ma > kInt64Max / mb) return negative ? kInt64Min : kInt64Max;
    return negative ? -(ma * mb) : ma * mb;
}

// Answers '\0' past the end, so an empty or short code falls into the default branch of a switch
// instead of being read out of bounds.
char LetterAt(const std::string& code, std::size_t index) {
    return index < code.size() ? code[index] : '\0';
}

// The six research branches in the order of the research strings.
constexpr char kResearchBranches[] = "nseimv";

// What a city's recalculation counts: its finished buildings, and the units
// (not caravans) and ships it supports, in collection order.
struct CityMembers {
    std::vector<CGameBuilding*> buildings;
    std::vector<const CGameUnit*> units;
    std::vector<const CGameShip*> ships;
};

// Gathers the members of every city for which pick(city id) answers a slot, in
// one walk over each collection.
template <class Pick>
void GatherCityMembers(const CGameModel& model, Pick&& pick) {
    // Unfinished buildings are left out, so they neither cost upkeep nor produce.
    for (CGameBuilding* building : model.m_MapBuilding)
        if (building->m_bFinished)
            if (CityMembers* members = pick(building->m_strCityId)) members->buildings.push_back(building);
    // Units and ships are matched by the city that supports them, wherever they stand on the map.
    for (const CGameUnit* unit : model.m_MapUnit)
        if (!unit->IsCaravan())
            if (CityMembers* members = pick(unit->m_strSupportCityId)) members->units.push_back(unit);
    for (const CGameShip* ship : model.m_MapShip)
        if (CityMembers* members = pick(ship->m_strSupportCityId)) members->ships.push_back(ship);
}

// Costs are subtracted from zero and so are stored as negative figures, while income and output
// are added.
void RecalcCityFrom(const CGameModel& model, CGameCity* city, const CityMembers& members) {
    // Resources and branch science are added building by building below, so both tallies must be
    // cleared first or the last run would be counted again.
    city->ResetResourceProduction();
    // The other terms of the economy are overwritten below.
    city->m_nMoneyTerm = 0;
    city->ResetBranchScience();

    std::int64_t maintenance = 0, moneyBuildings = 0, productionCosts = 0, foodBuildings = 0;
    std::int64_t health = 0, morale = 0;
    for (CGameBuilding* building : members.buildings) {
        // A building whose type is not found costs no upkeep, but its output still counts.
        if (const CGameBuildingType* type = model.GetBuildingType(building->m_strType))
            maintenance -= type->m_nMaintenance;
        const std::int64_t output = building->GetProduction();
        switch (LetterAt(building->m_strType, 0)) {
            case 's': {
                // The second letter of the type selects the branch. A building of type "sa" with
                // the item "sn000" takes 'n' from its item.
                char branch = LetterAt(building->m_strType, 1);
                // A general science building researches the branch of its production item.
                if (branch == 'a') branch = LetterAt(building->m_strProductionItem, 1);
                city->AddBranchScience(branch, static_cast<std::int32_t>(output));
                break;
            }
            case 'm':
                morale += output;
                break;
            case 'n':
                health += output;
                break;
            case 'p':
                foodBuildings += output;
                break;
            case 'd':
                moneyBuildings += output;
                break;
            case 'a':
            case 'c':
            case 'e':
            case 'i':
            case 'v':
            case 'w':
            case 'z': {
                if (building->m_strProductionItem.empty()) break;
                const CGameResource* item = model.GetResource(building->m_strProductionItem);
                // An item without a cost of production cannot be counted in units of it.
                if (!item || item->m_nCostOfProduction == 0 || output == 0 ||
                    building->m_nBuildCost != item->m_nCostOfProduction)
                    break;
                // Whole items only: an output of 250 at a cost of production of 100 makes two
                // items and charges two money costs.
                const std::int64_t made = output / item->m_nCostOfProduction;
                if (made != 0) {
                    productionCosts -= std::int64_t{item->m_nMoneyCost} * made;
                    city->AddResourceProduction(ClampToInt32(made), item->GetId());
                } else {
                    // An output below the cost of one item, say 60 against 100, adds no resource
                    // but is still charged the money cost of one item.
                    productionCosts -= item->m_nMoneyCost;
                }
                break;
            }
            default:
                break;
        }
    }

    std::int64_t moneySupport = 0, foodSupport = 0;
    for (const CGameUnit* unit : members.units) {
        // Units pay support per person: 100 people at a support of 3 take 300 money and 100 food.
        // A ship pays one support figure for the whole ship, and food for its crew.
        moneySupport -= std::int64_t{unit->m_nSupport} * unit->m_nPeople;
        foodSupport -= unit->m_nPeople;
    }
    for (const CGameShip* ship : members.ships) {
        moneySupport -= ship->m_nSupport;
        foodSupport -= ship->m_nCrew;
    }

    // The sums are narrowed only once they are complete, so no partial sum is cut to 32 bits.
    city->m_nMaintenance = ClampToInt32(maintenance);
    city->m_nMoneyBuildingIncome = ClampToInt32(moneyBuildings);
    city->m_nProductionCosts = ClampToInt32(productionCosts);
    city->m_nFoodBuildings = ClampToInt32(foodBuildings);
    city->m_nHealthChange = ClampToInt32(health);
    city->m_nMorale = ClampToInt32(morale);
    city->m_nMoneySupport = ClampToInt32(moneySupport);
    city->m_nFoodSupport = ClampToInt32(foodSupport);
    city->m_nTradeMoney = ClampToInt32(std::int64_t{model.GetBuyRequestMoney(city)} + city->m_nMoneyCaravan);

    // These calls take no arguments and work from the city itself, so they must stay after the
    // assignments above.
    city->CalcCityTaxIncome();
    city->CalcCityBuildingIncome();
    city->CalcMoneyBalance();
    city->CalcFoodBalance();
    city->CalcHealthChange();
    city->BalanceMorale();
}

}  // namespace

std::int32_t CGameModel::GetBuyRequestMoney(const CGameCity* city) const {
    return m_ListBuyRequest.GetReservedMoney(city);
}

// Walks the whole collections for a single city, and unlike RecalcMyCities it does not call
// PostCityUpdate afterwards.
void CGameModel::RecalcCity(CGameCity* city) {
    if (!city) return;
    CityMembers members;
    GatherCityMembers(*this, [&](const std::string& id) { return id == city->m_strId ? &members : nullptr; });
    RecalcCityFrom(*this, city, members);
}

void CGameModel::RecalcMyCities() {
    // Grouped once: walking every building, unit and ship per city grows with
    // cities times objects.
    const std::string player = GetIDPlayer();
    std::unordered_map<std::string, CityMembers> byCity;
    // The keys are entered before gathering, because the lookup below never adds one. A city
    // without members keeps an empty entry and is still recalculated, which clears its old
    // figures.
    for (CGameCity* city : m_MapCity)
        if (city->GetOwnerId() == player) byCity[city->m_strId];
    GatherCityMembers(*this, [&](const std::string& id) -> CityMembers* {
        auto found = byCity.find(id);
        return found == byCity.end() ? nullptr : &found->second;
    });
    for (CGameCity* city : m_MapCity) {
        if (city->GetOwnerId() != player) continue;
        RecalcCityFrom(*this, city, byCity[city->m_strId]);
        PostCityUpdate(city);
    }
}

// Committed money is what units, spies and ships in training claim from the treasury; income comes
// from the cities this government owns.
void CGameModel::RecalcGovernment(CGameGovernment* government) {
    if (!government) return;
    std::int64_t committed = 0, income = 0;
    for (const CGameUnit* unit : m_MapUnit) {
        if (unit->GetOwnerId() != government->m_strId) continue;
        if (unit->IsCaravan() && !unit->m_bReady && !unit->m_bRemovedCity &&
            unit->m_strArmorCode == kResourceMoney) {
            // Treasury money loaded this turn.
            committed += unit->m_nPeople;
        } else if (unit->IsSpy()) {
            committed += unit->m_bReady ? government->m_nSpySupportCost : government->m_nSpyTrainingCost;
        }
        // This comes on top of the spy costs above, so a spy in training is charged twice over:
        // once by its readiness and once here.
        if (unit->m_bTraining) committed += unit->IsSpy() ? 200 : unit->m_nPeople;
    }
    for (const CGameShip* ship : m_MapShip) {
        if (ship->GetOwnerId() == government->m_strId && ship->m_bTraining) committed += ship->m_nCrew;
    }
    for (const CGameCity* city : m_MapCity) {
        if (city->GetOwnerId() != government->m_strId) continue;
        income += std::int64_t{city->GetKingdomTax()} + city->GetKingdomBuildingIncome();
    }
    government->m_nCommittedMoney = ClampToInt32(committed);
    government->m_nCityIncome = ClampToInt32(income);
    // Each figure builds on the stored one before it, so the order matters. Money 1000, committed
    // 300 and city income 150 give 700 available and a forecast of 850.
    government->m_nAvailableMoney =
        ClampToInt32(std::int64_t{government->m_nMoney} - government->m_nCommittedMoney);
    government->m_nForecast =
        ClampToInt32(std::int64_t{government->m_nAvailableMoney} + government->m_nCityIncome);
}

void CGameModel::RecalcResearch() {
    // Every science is cleared, not only those now chosen, so one that no city researches any more
    // does not keep old points.
    for (CGameScience* science : m_MapScience) science->m_nResearchPoints = 0;
    const std::string player = GetIDPlayer();
    for (const CGameCity* city : m_MapCity) {
        if (city->GetOwnerId() != player) continue;
        for (const char* branch = kResearchBranches; *branch; ++branch) {
            const std::string research = city->GetResearch(*branch);
            CGameScience* science = research.empty() ? nullptr : GetScience(research);
            if (!science) continue;
            // Several cities may research the same science, so points add up; each sum is formed
            // in 64 bits before it goes back into the 16-bit field.
            science->m_nResearchPoints = SaturatedField<std::int16_t>(
                std::int64_t{science->m_nResearchPoints} + city->GetBranchScience(*branch));
        }
    }
}

void CGameModel::PreCityUpdate(CGameCity*) {}

// Does nothing here; RecalcMyCities calls it once for each of the player's cities, after that
// city's figures are stored.
void CGameModel::PostCityUpdate(CGameCity*) {}

std::int32_t CGameModel::GetMilitaryScore() const {
    const std::string player = GetIDPlayer();
    std::int64_t sum = 0;
    for (const CGameUnit* unit : m_MapUnit) {
        if (unit->GetOwnerId() != player || unit->IsCaravan() || unit->IsSpy()) continue;
        const std::int64_t level = unit->GetExperienceLevel();
        const std::int64_t attack = unit->m_nAttack + level;
        const std::int64_t defence = unit->m_nDefence + level;
        const std::int64_t speed = unit->m_nSpeed;
        const std::int64_t range = unit->m_nRange;
        // Each division by 8 truncates. Attack 8, defence 6 (both with level), speed 4 and range 1
        // give 4 + 6 + 3 + 8 = 21; 100 people make that 2100, which adds 10 to the score.
        const std::int64_t strength = attack * speed / 8 + defence + range * defence * speed / 8 + attack;
        sum = AddSat(sum, MulSat(strength, unit->m_nPeople));
    }
    return ClampToInt32(sum / 200);
}

std::int32_t CGameModel::GetIntelligenceScore() const {
    const std::string player = GetIDPlayer();
    std::int64_t sum = 0;
    for (const CGameUnit* unit : m_MapUnit) {
        // A spy with both levels at 1 adds nothing; levels 3 and 2 add 3, which the doubling at
        // the end turns into 6.
        if (unit->GetOwnerId() == player && unit->IsSpy())
            sum += unit->GetSpyLevel() + unit->GetExperienceLevel() - 2;
    }
    return ClampToInt32(2 * sum);
}

std::int32_t CGameModel::GetProductionScore() const {
    const std::string player = GetIDPlayer();
    std::int64_t sum = 0;
    for (const CGameCity* city : m_MapCity) {
        if (city->GetOwnerId() != player) continue;
        for (const CityResource* element : city->m_ListCityResource) {
            const CGameResource* resource = element->m_pResource;
            if (!resource || LetterAt(resource->m_strCode, 0) == 'i' || resource->m_strComponent.empty())
                continue;
            const CGameResource* component = m_MapResource.GetResource(resource->m_strComponent);
            if (!component) continue;
            // Multiplies both costs of production, the component quantity and the stock in the
            // city. Costs 10 and 20, two components and a stock of 5 give 2000, or 20 points.
            // Dividing only the final sum keeps small stocks from being rounded away one by one.
            std::int64_t term = MulSat(component->m_nCostOfProduction, resource->m_nCostOfProduction);
            term = MulSat(term, resource->m_nComponentQuantity);
            sum = AddSat(sum, MulSat(term, element->m_nQuantity));
        }
    }
    return ClampToInt32(sum / 100);
}
