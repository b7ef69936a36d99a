// The turn economy of a city, the government's money, the research points and
// the scores, from collections filled in memory.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "CityFixture.h"
#include "FakeHost.h"
#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameScience.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"

namespace {

// Puts a default-constructed object into the map and returns the pointer that Put hands back
// through its third argument. The map owns the object, so the pointer must not be used after the
// entry is removed. The key is not written into the object here, so callers set its id or code
// themselves.
template <class T, class Key>
T* Add(CObjectMap<T, Key>& map, const Key& key) {
    T* stored = nullptr;
    map.Put(key, std::make_unique<T>(), &stored);
    return stored;
}

// Sets up one government with one city whose figures are neutral. What a test then reads from the
// city comes from the buildings, units and rates that the test itself adds.
class RecalcTest : public CityFixture {
protected:
    RecalcTest() {
        // Ids beginning with "abc" belong to the player in these tests, and ids beginning with
        // "xyz" stand for another government. The government's own id is this same prefix.
        registry->m_strIDPlayer = "abc";
        government = Add(model.m_MapGovernment, std::string("abc"));
        government->m_strId = "abc";
        city = AddCity("abc1");
        // Figures that make a building's output its people: productivity 100, zone yields 100, level 1.
        city->m_nProductivity = 100;
        city->m_nZoneMoney = 100;
        city->m_nZoneFood = 100;
        city->m_nZoneProduction = 100;
        city->m_nZoneScience = 100;
        // No people: no tax, no food eaten, no health change; tax 35: no morale change.
        city->m_nPopulation = 0;
        city->m_nTaxRate = 35;
    }

    // None of these operations has anything to tell the player.
    void TearDown() override {
        // Runs after each test of this fixture, so a message raised during a recalculation fails
        // the test even when all its figures match.
        for (const std::string& text : messages.Texts()) ADD_FAILURE() << "message: " << text;
    }

    // The code is both the map key and the value a building carries in m_strType. Tests that have
    // no interest in maintenance leave the type out, and the building still gives its output.
    CGameBuildingType* AddType(const std::string& code, std::int16_t maintenance = 0) {
        CGameBuildingType* type = Add(model.m_MapBuildingType, code);
        type->m_strCode = code;
        type->m_nMaintenance = maintenance;
        return type;
    }

    // A building of the city whose output is its people.
    CGameBuilding* AddBuilding(const std::string& id, const std::string& type, std::uint32_t output,
                               bool finished = true) {
        // The building is tied to the fixture's city and finished by default. The stored pointer
        // is returned so that a test can change one field, such as the city or the production
        // item, before it recalculates.
        CGameBuilding* building = Add(model.m_MapBuilding, id);
        building->m_strId = id;
        building->m_strType = type;
        building->m_strCityId = city->m_strId;
        building->m_nLevel = 1;
        building->m_nPeople = output;
        building->m_bFinished = finished ? 1 : 0;
        return building;
    }

    // The fourth letter of the id decides how the model treats the unit: 'c' is a caravan, 'n' a
    // spy and 'u' an ordinary unit. Nothing is charged to a city until the test names a support
    // city.
    CGameUnit* AddUnit(const std::string& id) {
        CGameUnit* unit = Add(model.m_MapUnit, id);
        unit->m_strId = id;
        return unit;
    }

    CGameGovernment* government;
    CGameCity* city;
};

// A share of 25 percent takes 10 of the 40 for the kingdom and leaves 30 to the city. The balance
// is also 30 because there is no tax, support or maintenance here.
TEST_F(RecalcTest, MoneyBuildingSharesItsIncomeWithTheKingdom) {
    city->m_nKingdomShare = 25;
    AddBuilding("abc10", "d1", 40);
    model.RecalcCity(city);
    EXPECT_EQ(city->m_nMoneyBuildingIncome, 40);
    EXPECT_EQ(city->m_nCityBuildingIncome, 30);
    EXPECT_EQ(city->m_nMoneyBalance, 30);
    model.RecalcGovernment(government);
    EXPECT_EQ(government->m_nCityIncome, 10);
}

struct OutputCase {
    const char* type;
    // A pointer to member lets the table name the field a building should feed, so one loop can
    // check that field and also that the other three stay at zero.
    std::int32_t CGameCity::*field;
    std::int32_t expected;
};

TEST_F(RecalcTest, EachBuildingLetterFeedsItsOwnTerm) {
    // 'm' and 'n' yield level x people / 30.
    const OutputCase cases[] = {
        {"d1", &CGameCity::m_nMoneyBuildingIncome, 40},
        {"p1", &CGameCity::m_nFoodBuildings, 40},
        {"m1", &CGameCity::m_nMorale, 1},
        {"n1", &CGameCity::m_nHealthChange, 1},
    };
    // The same city serves all four cases, so this also shows that RecalcCity clears the results
    // of the pass before. For 'm' and 'n', 1 x 40 / 30 is cut to 1.
    for (const OutputCase& c : cases) {
        SCOPED_TRACE(c.type);
        model.m_MapBuilding.RemoveAll();
        AddBuilding("abc10", c.type, 40);
        model.RecalcCity(city);
        EXPECT_EQ(city->*c.field, c.expected);
        for (const OutputCase& other : cases) {
            if (other.field == c.field) continue;
            EXPECT_EQ(city->*other.field, 0) << other.type;
        }
    }
}

// Maintenance is stored as a negative amount, so a cost of 7 reads as -7 once the building counts.
TEST_F(RecalcTest, UnfinishedBuildingAddsNeitherOutputNorMaintenance) {
    AddType("d1", 7);
    AddBuilding("abc10", "d1", 40, false);
    model.RecalcCity(city);
    EXPECT_EQ(city->m_nMoneyBuildingIncome, 0);
    EXPECT_EQ(city->m_nMaintenance, 0);

    // The flag is changed on the object held by the map, so the next pass sees the same building
    // as finished.
    model.GetBuilding("abc10")->m_bFinished = 1;
    model.RecalcCity(city);
    EXPECT_EQ(city->m_nMoneyBuildingIncome, 40);
    EXPECT_EQ(city->m_nMaintenance, -7);
}

TEST_F(RecalcTest, OtherCitiesBuildingsUnitsAndShipsAreNotCounted) {
    AddType("d1", 7);
    // Replaces the fixture's city with "abc2". If the building were counted for "abc1" all the
    // same, the income would be 40 and the maintenance -7.
    AddBuilding("abc10", "d1", 40)->m_strCityId = "abc2";
    // Were this unit charged to "abc1", it would cost 10 x 3 = 30 in money and 10 in food.
    CGameUnit* unit = AddUnit("abcu1");
    unit->m_strSupportCityId = "abc2";
    unit->m_nPeople = 10;
    unit->m_nSupport = 3;
    model.RecalcCity(city);
    EXPECT_EQ(city->m_nMoneyBuildingIncome, 0);
    EXPECT_EQ(city->m_nMaintenance, 0);
    EXPECT_EQ(city->m_nMoneySupport, 0);
    EXPECT_EQ(city->m_nFoodSupport, 0);
}

struct ScienceCase {
    const char* type;
    const char* item;
    char branch;  // 0: no branch gains
};

// The second letter of the type names the branch. For "sa1" the second letter of the item being
// made decides instead: "sm2" feeds 'm', while an empty item or the unknown letter 'x' feeds
// nothing.
TEST_F(RecalcTest, ScienceBuildingsAddToTheirBranch) {
    const ScienceCase cases[] = {
        {"sn1", "", 'n'}, {"sv1", "", 'v'},  {"sa1", "sm2", 'm'},
        {"sa1", "", 0},   {"sa1", "sx2", 0}, {"sx1", "", 0},
    };
    for (const ScienceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " making '" << c.item << "'");
        model.m_MapBuilding.RemoveAll();
        AddBuilding("abc10", c.type, 40)->m_strProductionItem = c.item;
        model.RecalcCity(city);
        // All six branches are read for each case, so output that lands in a wrong branch is
        // caught. A case with branch 0 matches no letter and expects zero throughout.
        for (char branch : std::string("nseimv"))
            EXPECT_EQ(city->GetBranchScience(branch), branch == c.branch ? 40 : 0) << branch;
    }
}

struct ProductionCase {
    const char* label;
    // buildCost is set on the building and costOfProduction on the resource. Production goes ahead
    // only when the two agree, which the third case shows with 4 against 3.
    std::int32_t buildCost;
    std::int16_t costOfProduction;
    std::uint32_t output;
    std::int32_t productionCosts;
    std::uint16_t produced;
};

// An output of 10 at cost 3 gives 10 / 3 = 3 whole swords, and 3 x 2 money is paid. At cost 30 no
// sword is finished, yet the price of one is still paid. A cost of zero must give nothing rather
// than a division by zero.
TEST_F(RecalcTest, ProductionBuildingsMakeWholeItemsAndPayForThem) {
    const ProductionCase cases[] = {
        {"three items from ten", 3, 3, 10, -6, 3},
        {"less than one item pays once", 30, 30, 10, -2, 0},
        {"build cost differs from the item's", 4, 3, 10, 0, 0},
        {"no output", 3, 3, 0, 0, 0},
        {"item without cost of production", 0, 0, 10, 0, 0},
    };
    CGameResource* sword = AddResource("ws1", "Sword");
    sword->m_nMoneyCost = 2;
    for (const ProductionCase& c : cases) {
        SCOPED_TRACE(c.label);
        model.m_MapBuilding.RemoveAll();
        // The stock is emptied along with the buildings so that a record made by an earlier case
        // cannot be read as this one's production.
        city->m_ListCityResource.RemoveAll();
        sword->m_nCostOfProduction = c.costOfProduction;
        CGameBuilding* smithy = AddBuilding("abc10", "w1", c.output);
        smithy->m_strProductionItem = "ws1";
        smithy->m_nBuildCost = c.buildCost;
        model.RecalcCity(city);
        EXPECT_EQ(city->m_nProductionCosts, c.productionCosts);
        const CityResource* element = city->m_ListCityResource.Find("ws1");
        // No record and a record with zero production both pass as nothing produced.
        EXPECT_EQ(element ? element->m_nProduction : 0, c.produced);
    }
}

// The guard costs 10 x 3 = 30 and the ship a flat 4, not multiplied by its crew, which makes 34.
// Food is one per head, 10 + 5 = 15. The caravan would add 4500 money and 500 food if it were
// counted.
TEST_F(RecalcTest, UnitsAndShipsCostTheirSupportCityButCaravansDoNot) {
    CGameUnit* guard = AddUnit("abcu1");
    guard->m_strSupportCityId = "abc1";
    guard->m_nPeople = 10;
    guard->m_nSupport = 3;
    CGameUnit* caravan = AddUnit("abcc2");
    caravan->m_strSupportCityId = "abc1";
    caravan->m_nPeople = 500;
    caravan->m_nSupport = 9;
    CGameShip* ship = Add(model.m_MapShip, std::string("abcs1"));
    ship->m_strId = "abcs1";
    ship->m_strSupportCityId = "abc1";
    ship->m_nSupport = 4;
    ship->m_nCrew = 5;
    model.RecalcCity(city);
    EXPECT_EQ(city->m_nMoneySupport, -34);
    EXPECT_EQ(city->m_nFoodSupport, -15);
}

// The city's own request holds back 10 x 2.0 = 20, and the 7 unloaded from a caravan bring the
// trade money to -13. The request made by the government is not charged to the city.
TEST_F(RecalcTest, TradeMoneyHoldsBackBuyRequestsAndAddsUnloadedMoney) {
    CGameResource* stone = AddResource("xa1", "Stone");
    CGameCity* seller = AddCity("xyz1");
    model.m_ListBuyRequest.SetBuyRequest(10, 2.0f, stone, seller, city);
    model.m_ListBuyRequest.SetBuyRequest(3, 1.0f, stone, seller, model.GetGovernment("abc"));
    city->m_nMoneyCaravan = 7;
    // Read before RecalcCity on purpose: the sum comes straight from the request list and needs no
    // recalculation first.
    EXPECT_EQ(model.GetBuyRequestMoney(city), -20);
    model.RecalcCity(city);
    EXPECT_EQ(city->m_nTradeMoney, -13);
}

// Guards against terms that pile up from one call to the next. People, food and money are set to
// nonzero values so that the tax and food terms take part as well.
TEST_F(RecalcTest, RecalculatingAgainGivesTheSameEconomy) {
    city->m_nPopulation = 1000;
    city->m_nFood = 5000;
    city->m_nMoney = 300;
    city->m_nKingdomShare = 20;
    AddType("d1", 5);
    AddBuilding("abc10", "d1", 40);
    AddBuilding("abc11", "n1", 90);
    AddBuilding("abc12", "m1", 60);
    CGameUnit* guard = AddUnit("abcu1");
    guard->m_strSupportCityId = "abc1";
    guard->m_nPeople = 10;
    guard->m_nSupport = 3;
    model.RecalcCity(city);
    // A copy by value is needed, since the second call overwrites the same city object.
    const CGameCity first = *city;
    model.RecalcCity(city);
    EXPECT_EQ(city->m_nMoneyBalance, first.m_nMoneyBalance);
    EXPECT_EQ(city->m_nFoodBalance, first.m_nFoodBalance);
    EXPECT_EQ(city->m_nHealthChange, first.m_nHealthChange);
    EXPECT_EQ(city->m_nMorale, first.m_nMorale);
    // Two equal but wrong passes would satisfy the comparisons above, so these two are checked
    // against fixed figures: 10 x 3 for the guard and 5 for the one "d1" building.
    EXPECT_EQ(city->m_nMoneySupport, -30);
    EXPECT_EQ(city->m_nMaintenance, -5);
}

// Each row describes a single unit. The three flags are integers because they are copied straight
// into the unit's fields, where ready set to 1 marks a unit that was already in the turn base.
struct CommittedCase {
    const char* label;
    const char* id;
    const char* cargo;
    std::uint16_t people;
    std::int32_t ready, removedCity, training;
    std::int32_t committed;
};

// A new treasury caravan commits the money it carries, and a new spy commits its training cost of
// 50. A spy from the turn base commits its support cost of 7, and 200 more while in training. An
// ordinary unit in training commits one per person, so 30 people make 30.
TEST_F(RecalcTest, CommittedMoneyOfCaravansSpiesAndTraining) {
    government->m_nSpyTrainingCost = 50;
    government->m_nSpySupportCost = 7;
    const CommittedCase cases[] = {
        {"treasury caravan made this turn", "abcc1", "ddddd", 500, 0, 0, 0, 500},
        {"money caravan of the turn base", "abcc1", "ddddd", 500, 1, 0, 0, 0},
        {"money left by a removed city", "abcc1", "ddddd", 500, 0, 1, 0, 0},
        {"caravan of goods made this turn", "abcc1", "xa1", 500, 0, 0, 0, 0},
        {"spy made this turn", "abcn1", "", 1, 0, 0, 0, 50},
        {"spy of the turn base", "abcn1", "", 1, 1, 0, 0, 7},
        {"spy in training", "abcn1", "", 1, 1, 0, 1, 207},
        {"unit in training", "abcu1", "", 30, 1, 0, 1, 30},
        {"unit at rest", "abcu1", "", 30, 1, 0, 0, 0},
        {"foreign unit in training", "xyzu1", "", 30, 1, 0, 1, 0},
        {"foreign treasury caravan", "xyzc1", "ddddd", 500, 0, 0, 0, 0},
    };
    for (const CommittedCase& c : cases) {
        SCOPED_TRACE(c.label);
        model.m_MapUnit.RemoveAll();
        CGameUnit* unit = AddUnit(c.id);
        // For a caravan this field holds the cargo code. "ddddd" stands for money, and the amount
        // is then kept in m_nPeople.
        unit->m_strArmorCode = c.cargo;
        unit->m_nPeople = c.people;
        unit->m_bReady = c.ready;
        unit->m_bRemovedCity = c.removedCity;
        unit->m_bTraining = c.training;
        model.RecalcGovernment(government);
        EXPECT_EQ(government->m_nCommittedMoney, c.committed);
    }
}

// The ship in training commits one per crew member, so 1000 - 12 = 988 is available, and the city
// income of 99 raises the forecast to 1087.
TEST_F(RecalcTest, GovernmentMoneyLessCommittedPlusCityIncome) {
    government->m_nMoney = 1000;
    government->m_nAvailableMoney = 12345;  // overwritten
    CGameShip* ship = Add(model.m_MapShip, std::string("abcs1"));
    ship->m_strId = "abcs1";
    ship->m_nCrew = 12;
    ship->m_bTraining = 1;
    // This ship is not in training, so its crew of 99 must not appear in the committed money.
    CGameShip* idle = Add(model.m_MapShip, std::string("abcs2"));
    idle->m_strId = "abcs2";
    idle->m_nCrew = 99;
    city->m_nPopulation = 1000;
    city->m_nTaxRate = 33;
    city->m_nKingdomShare = 20;  // kingdom tax 99
    CGameCity* foreign = AddCity("xyz1");
    foreign->m_nPopulation = 1000;
    foreign->m_nKingdomShare = 100;
    // RecalcCity is not called beforehand, so the income of 99 shows that this call works from the
    // city's current population and rates.
    model.RecalcGovernment(government);
    EXPECT_EQ(government->m_nCommittedMoney, 12);
    EXPECT_EQ(government->m_nAvailableMoney, 988);
    EXPECT_EQ(government->m_nCityIncome, 99);
    EXPECT_EQ(government->m_nForecast, 1087);
}

// Points go to the science a city has chosen for the branch, 5 + 4 = 9 for "sn1", and the foreign
// city's 100 are left out. The 3 points for "sm9" are lost and do not pass to another science of
// the same branch.
TEST_F(RecalcTest, ResearchPointsComeFromThePlayersCitiesBranches) {
    CGameScience* fire = Add(model.m_MapScience, std::string("sn1"));
    fire->m_strCode = "sn1";
    fire->m_nResearchPoints = 99;  // last time's points are dropped
    CGameScience* idle = Add(model.m_MapScience, std::string("sm1"));
    idle->m_nResearchPoints = 99;
    city->m_strResearch[0] = "sn1";  // n
    city->m_strResearch[4] = "sm9";  // m: no such science
    city->AddBranchScience('n', 5);
    city->AddBranchScience('m', 3);
    CGameCity* second = AddCity("abc2");
    second->m_strResearch[0] = "sn1";
    second->AddBranchScience('n', 4);
    CGameCity* foreign = AddCity("xyz1");
    foreign->m_strResearch[0] = "sn1";
    foreign->AddBranchScience('n', 100);
    model.RecalcResearch();
    EXPECT_EQ(fire->m_nResearchPoints, 9);
    EXPECT_EQ(idle->m_nResearchPoints, 0);
}

TEST_F(RecalcTest, MilitaryScoreOfTheExampleUnit) {
    // Level 2, attack 3, defence 4, speed 2, range 1, 10 people: term 130.
    const auto addSoldiers = [this](const std::string& id) {
        // Experience 8 is what makes the unit level 2. The id is the only thing that differs
        // between calls, so whether a unit counts depends on its id alone.
        CGameUnit* unit = AddUnit(id);
        unit->m_nExperience = 8;
        unit->m_nAttack = 3;
        unit->m_nDefence = 4;
        unit->m_nSpeed = 2;
        unit->m_nRange = 1;
        unit->m_nPeople = 10;
        return unit;
    };
    addSoldiers("abcu1");
    EXPECT_EQ(model.GetMilitaryScore(), 0);  // 130 / 200
    addSoldiers("abcu2");
    addSoldiers("abcu3");
    // The terms are added up before the division. Dividing for each unit would give 0 three times
    // and a score of 0.
    EXPECT_EQ(model.GetMilitaryScore(), 1);  // 390 / 200
    // Neither caravans, spies nor foreign units count.
    addSoldiers("abcc4");
    // If these three counted, the sum would be 780 and the score 3.
    addSoldiers("abcn5");
    addSoldiers("xyzu6");
    EXPECT_EQ(model.GetMilitaryScore(), 1);
    addSoldiers("abcu7");
    EXPECT_EQ(model.GetMilitaryScore(), 2);  // 520 / 200
}

// A spy adds its spy level plus its level less 2, and the sum is doubled: 2 x (2 + 7) = 18. The
// foreign spy and the player's ordinary unit add nothing, however high their figures.
TEST_F(RecalcTest, IntelligenceScoreCountsThePlayersSpies) {
    CGameUnit* novice = AddUnit("abcn1");
    novice->m_nProductivity = 8;  // spy level 2
    novice->m_nExperience = 8;    // level 2
    CGameUnit* master = AddUnit("abcn2");
    master->m_nProductivity = 64;  // spy level 5
    master->m_nExperience = 32;    // level 4
    CGameUnit* foreign = AddUnit("xyzn3");
    foreign->m_nProductivity = 64;
    AddUnit("abcu4")->m_nExperience = 64;
    EXPECT_EQ(model.GetIntelligenceScore(), 2 * ((2 + 2 - 2) + (5 + 4 - 2)));
}

// The product 1200 is divided by 100 to give 12. Counting the engine would add 3 x 50 x 9 x 80 =
// 108000 before the division, so a slip in the choice of items shows clearly.
TEST_F(RecalcTest, ProductionScoreCountsComponentsOfTheStock) {
    CGameResource* ore = AddResource("xa1", "Ore");
    ore->m_nCostOfProduction = 3;
    CGameResource* bar = AddResource("xb1", "Bar");
    bar->m_nCostOfProduction = 4;
    bar->m_strComponent = "xa1";
    bar->m_nComponentQuantity = 2;
    CGameResource* engine = AddResource("ia1", "Engine");
    engine->m_nCostOfProduction = 50;
    engine->m_strComponent = "xa1";
    engine->m_nComponentQuantity = 9;
    city->m_ListCityResource.AddRecord(50, 0, bar);     // 3 x 4 x 2 x 50 = 1200
    city->m_ListCityResource.AddRecord(80, 0, ore);     // no component
    city->m_ListCityResource.AddRecord(80, 0, engine);  // engineering items do not count
    // The same bar in a foreign city would add 24000 before the division, or 240 points.
    AddCity("xyz1")->m_ListCityResource.AddRecord(1000, 0, bar);
    EXPECT_EQ(model.GetProductionScore(), 12);
}

// One stock alone gives 32767 cubed times INT32_MAX, about 7.5e22, which is beyond even a signed
// 64-bit integer. The limit therefore has to hold within a single term and not just in the final
// sum.
TEST_F(RecalcTest, ScoresStopAtTheLimitInsteadOfWrapping) {
    CGameResource* ore = AddResource("xa1", "Ore");
    ore->m_nCostOfProduction = INT16_MAX;
    CGameResource* bar = AddResource("xb1", "Bar");
    bar->m_nCostOfProduction = INT16_MAX;
    bar->m_strComponent = "xa1";
    bar->m_nComponentQuantity = INT16_MAX;
    for (int i = 0; i < 3; ++i)
        AddCity("abc" + std::to_string(i + 2))->m_ListCityResource.AddRecord(INT32_MAX, 0, bar);
    EXPECT_EQ(model.GetProductionScore(), INT32_MAX);

    // Three units with their fields at the maximum put the military score to the same test. Each
    // needs its own id, because the id is the map key.
    for (int i = 0; i < 3; ++i) {
        CGameUnit* unit = AddUnit("abcu" + std::to_string(i + 1));
        unit->m_nAttack = INT16_MAX;
        unit->m_nDefence = INT16_MAX;
        unit->m_nSpeed = INT16_MAX;
        unit->m_nRange = INT16_MAX;
        unit->m_nPeople = UINT16_MAX;
    }
    EXPECT_EQ(model.GetMilitaryScore(), INT32_MAX);
}

// A turn read from its files: the model recalculates the player's cities and
// government on its own.
TEST(RecalcReadTurnTest, MoneyBuildingOfAReadTurnSharesItsIncome) {
    // There is no fixture here, so the test builds its own registry and host. Locals are destroyed
    // in reverse order, so the temporary directory is still there when the model goes.
    CScopedRegistry registry;
    FakeHost host(*registry);
    ScriptedMessages messages;
    TempDir tmp;
    World w;
    w.player = "abc";
    w.surfaces = {{.code = "g1", .name = "Grass"}};
    w.map = w.visible = {.width = 8, .height = 8, .cells = {{.x = 3, .y = 3, .surface = "g1"}}};
    w.turnGovernments = {{.id = "abc", .capital = "abc1", .relation = "1"}};
    w.cities = {{.id = "abc1",
                 .name = "Rome",
                 .x = 3,
                 .y = 3,
                 .taxRate = 35,
                 .kingdomShare = 25,
                 .productivity = 100,
                 .zoneMoney = 100}};
    // The figures match those of the fixture's first test, 40 people at level 1 with productivity
    // and zone money at 100, so the same 40, 30 and 10 are expected by way of the files.
    w.buildings = {{.id = "abc5",
                    .type = "d1",
                    .name = "Mint",
                    .city = "abc1",
                    .people = 40,
                    .x = 3,
                    .y = 3,
                    .finished = 1,
                    .level = 1}};
    const ProgramPaths paths = WriteProgram(w, tmp.path());
    UseProgram(*registry, w, paths);
    CGameModel model;
    // The model is registered before it loads anything, and the game base is read before the turn
    // base. ASSERT ends the test if either fails, as the checks below need the loaded data.
    registry->m_pGameModel = &model;
    ASSERT_TRUE(model.InitGameBase());
    ASSERT_TRUE(model.InitTurnBase());

    const CGameCity* city = model.GetCity("abc1");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->m_nMoneyBuildingIncome, 40);
    EXPECT_EQ(city->m_nCityBuildingIncome, 30);
    EXPECT_EQ(model.GetGovernment("abc")->m_nCityIncome, 10);
    // The player's government is held twice, in the map and as m_MyGovernment, and both must show
    // the kingdom's share after the turn is read.
    EXPECT_EQ(model.m_MyGovernment.m_nCityIncome, 10);
}

}  // namespace
