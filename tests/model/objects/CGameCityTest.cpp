/*
 * Checks the calculations a CGameCity makes from its own fields and from the model around it. The
 * simple tests fill in fields, call one Calc method and read back the result it stored in the
 * city. Zone tests build a small map of known cells, deposits and buildings, from which the city
 * sums yields. Building tests put buildings and sciences into the model, where defence and
 * research points are gathered. Totals are expected to saturate at the 32-bit limits, and reports
 * of bad data to appear once, not at each recalculation.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CityFixture.h"
#include "model/map/CGameMap.h"
#include "model/map/CGameMapPoint.h"
#include "model/map/CGameMineral.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameScience.h"
#include "model/objects/CGameSurfaceType.h"

namespace {

class CityTest : public CityFixture {
protected:
    CityTest() {
        // The pointer is kept so that the copy test can show that a copied entry refers to this
        // same resource object.
        iron = AddResource("xi1", "Iron");
        city = AddCity("abc1");
    }
    CGameResource* iron;
    CGameCity* city;
};

TEST_F(CityTest, NewCityStartsWithTheGameDefaults) {
    CGameCity fresh;
    EXPECT_EQ(fresh.m_nKind, KIND_CITY);
    EXPECT_EQ(fresh.GetX(), -1);
    EXPECT_EQ(fresh.GetY(), -1);
    EXPECT_EQ(fresh.m_nTaxRate, 33);
    EXPECT_EQ(fresh.m_nProductivity, 75);
    EXPECT_EQ(fresh.m_nHealth, 75);
    EXPECT_EQ(fresh.m_nFoodRation, 2);
    EXPECT_EQ(fresh.m_nDefence, 1);
    EXPECT_EQ(fresh.m_nTimeLeft, 20);
    EXPECT_EQ(fresh.m_nInfoTurn, -1);
    EXPECT_EQ(fresh.m_dwBannerColor, 0xFFFF00u);
    EXPECT_EQ(fresh.m_bEstablished, 1);
}

TEST_F(CityTest, OwnerComesFromTheIdAndRuinsHaveNone) {
    EXPECT_EQ(city->GetOwnerId(), "abc");
    EXPECT_FALSE(city->IsWithoutOwner());
    CGameCity ruin;
    ruin.m_strId = "***12";
    EXPECT_EQ(ruin.GetOwnerId(), "***");
    EXPECT_TRUE(ruin.IsWithoutOwner());
}

// Tax is population x rate x 1.5 / 100, and the kingdom takes its share of the truncated result.
// For 1000 people at 33% that is 495, of which 20% is 99, and the city keeps the remaining 396.
// The two parts add up to the tax, so a fraction lost by the kingdom goes to the city.
struct TaxCase {
    std::int32_t population;
    std::int16_t rate;
    std::int16_t share;
    std::int32_t tax, kingdom, cityPart;
};

TEST_F(CityTest, TaxIncomeAndTheKingdomsPart) {
    const TaxCase cases[] = {
        {1000, 33, 20, 495, 99, 396},
        {1000, 0, 20, 0, 0, 0},
        {0, 33, 20, 0, 0, 0},
        {1, 100, 50, 1, 0, 1},  // 1.5 truncated
        {99, 1, 100, 1, 1, 0},  // 1.485 truncated
        {1000, 100, 100, 1500, 1500, 0},
        {1000000000, 100, 50, 1500000000, 750000000, 750000000},  // products beyond 32 bits
        {2000000000, 100, 10, INT32_MAX, 214748364, 1932735283},  // saturates, never wraps
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.population << " people at " << c.rate << "% with share " << c.share);
        city->m_nPopulation = c.population;
        city->m_nTaxRate = c.rate;
        city->m_nKingdomShare = c.share;
        EXPECT_EQ(city->GetTaxIncome(static_cast<std::uint32_t>(c.rate)), c.tax);
        EXPECT_EQ(city->GetKingdomTax(), c.kingdom);
        // The return value is the kingdom's part, while the city's own part is stored in
        // m_nCityTaxIncome. Callers must not take the result for what the city earns.
        EXPECT_EQ(city->CalcCityTaxIncome(), c.kingdom);
        EXPECT_EQ(city->m_nCityTaxIncome, c.cityPart);
    }
}

TEST_F(CityTest, TaxAtAnyRateOfTheSlider) {
    city->m_nPopulation = 1000;
    city->m_nTaxRate = 10;
    // The rate comes from the argument and not from m_nTaxRate, which is 10 here: 1000 x 250 x 1.5
    // / 100 = 3750. This allows asking about a rate that is not set, and nothing limits it to 100.
    EXPECT_EQ(city->GetTaxIncome(250), 3750);
    EXPECT_EQ(city->GetTaxIncome(UINT32_MAX), INT32_MAX);
    city->m_nPopulation = -1000;  // damaged record: truncated toward zero, no wrap
    EXPECT_EQ(city->GetTaxIncome(33), -495);
}

// The split works as for the tax. With 39 the kingdom's quarter is 9.75, cut to 9, and the city
// gets 39 - 9 = 30, the same as it had from 40.
TEST_F(CityTest, BuildingIncomeAndTheKingdomsPart) {
    city->m_nMoneyBuildingIncome = 40;
    city->m_nKingdomShare = 25;
    EXPECT_EQ(city->GetKingdomBuildingIncome(), 10);
    EXPECT_EQ(city->CalcCityBuildingIncome(), 10);
    EXPECT_EQ(city->m_nCityBuildingIncome, 30);

    city->m_nMoneyBuildingIncome = 39;
    EXPECT_EQ(city->CalcCityBuildingIncome(), 9);
    EXPECT_EQ(city->m_nCityBuildingIncome, 30);
}

// The caravan's 30 is already inside m_nTradeMoney, so m_nMoneyCaravan must not be added again;
// doing so would give 810 instead of 780. The tax and building parts enter only the second total,
// m_nMoneyBalance.
TEST_F(CityTest, MoneyBalanceCountsTheCaravanMoneyOnceOnly) {
    city->m_nMoney = 1000;
    city->m_nMoneySupport = -50;
    city->m_nMoneyTerm = -1;
    city->m_nMaintenance = -20;
    city->m_nConstruction = -100;
    city->m_nMoneyCaravan = 30;
    city->m_nTradeMoney = -70 + 30;  // buy requests plus the caravan income
    city->m_nProductionCosts = -9;
    city->m_nCityTaxIncome = 396;
    city->m_nCityBuildingIncome = 30;
    city->CalcMoneyBalance();
    EXPECT_EQ(city->m_nMoneyWithoutOverhead, 1000 - 50 - 1 - 20 - 100 - 40 - 9);
    EXPECT_EQ(city->m_nMoneyBalance, 780 + 396 + 30);

    // The first total still fits, at 230 below the limit. Adding 396 + 30 would pass the limit by
    // 196, so the balance stops at INT32_MAX instead of turning negative.
    city->m_nMoney = INT32_MAX - 10;
    city->CalcMoneyBalance();
    EXPECT_EQ(city->m_nMoneyWithoutOverhead, INT32_MAX - 10 - 220);
    EXPECT_EQ(city->m_nMoneyBalance, INT32_MAX);
}

TEST_F(CityTest, FoodBalance) {
    city->m_nFood = 100;
    city->m_nPopulation = 10;
    city->m_nFoodRation = 2;
    city->m_nFoodCaravan = 5;
    city->m_nFoodSupport = -3;
    city->m_nFoodBuildings = 7;
    city->CalcFoodBalance();
    EXPECT_EQ(city->m_nFoodBalance, 100 - 20 + 5 - 3 + 7);

    // 2000000000 people x 3 is 6000000000, which has to be multiplied in a wider type and then
    // stops at INT32_MIN.
    city->m_nPopulation = 2000000000;  // eaten beyond 32 bits
    city->m_nFoodRation = 3;
    city->CalcFoodBalance();
    EXPECT_EQ(city->m_nFoodBalance, INT32_MIN);
}

// One city state and the expected change. The people eat their ration as far as stock, caravans
// and buildings reach; dividing by the population and dropping the fraction gives food per head.
// That number and the present health select the change.
struct HealthCase {
    const char* what;
    std::int32_t food, population;
    std::int16_t ration, health;
    std::int32_t caravan, buildings;
    std::int32_t change;
};

// With 15 food for 10 people at ration 2, 20 is wanted but 15 eaten, so each gets 1 and health
// falls by 10. Likewise 29 food at ration 3 makes 2 a head, not 3. More food is worth less to a
// healthy city: 4 a head adds 1 at health 69 and nothing at 70.
TEST_F(CityTest, HealthChangeByFoodEatenPerHead) {
    const HealthCase cases[] = {
        {"the text's example", 100, 10, 2, 80, 0, 0, -5},
        {"nothing to eat", 0, 10, 2, 80, 0, 0, -20},
        {"food in debt", -50, 10, 2, 80, 0, 0, -20},
        {"eaten capped by the food", 15, 10, 2, 80, 0, 0, -10},
        {"caravans and buildings feed too", 5, 10, 3, 80, 10, 15, 0},
        {"3 a head, health 85", 1000, 10, 3, 85, 0, 0, 0},
        {"3 a head, health 86", 1000, 10, 3, 86, 0, 0, -3},
        {"4 a head, health 69", 1000, 10, 4, 69, 0, 0, 1},
        {"4 a head, health 70", 1000, 10, 4, 70, 0, 0, 0},
        {"10 a head, health 50", 1000, 10, 10, 50, 0, 0, 7},
        {"10 a head, health 70", 1000, 10, 10, 70, 0, 0, 4},
        {"10 a head, health 90", 1000, 10, 10, 90, 0, 0, 3},
        {"11 a head is off the table", 1000, 10, 11, 90, 0, 0, -20},
        {"per head truncated", 29, 10, 3, 50, 0, 0, -5},
        {"many people", 2000000000, 1000000000, 3, 50, 0, 0, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        city->m_nFood = c.food;
        city->m_nPopulation = c.population;
        city->m_nFoodRation = c.ration;
        city->m_nHealth = c.health;
        city->m_nFoodCaravan = c.caravan;
        city->m_nFoodBuildings = c.buildings;
        city->m_nFoodSupport = -1000;  // the groups' food is not counted here
        // Starting from 2 shows that the method adds to m_nHealthChange rather than setting it, so
        // a recalculation has to reset the field first.
        city->m_nHealthChange = 2;
        city->CalcHealthChange();
        EXPECT_EQ(city->m_nHealthChange, 2 + c.change);
    }
}

// Food per head would divide by zero here, so the method has to leave early, with the change as it
// was.
TEST_F(CityTest, HealthOfACityWithoutPeopleStays) {
    city->m_nPopulation = 0;
    city->m_nFood = 100;
    city->m_nHealthChange = 4;
    city->CalcHealthChange();
    EXPECT_EQ(city->m_nHealthChange, 4);
}

// Neighbouring rates mark the edges of the steps: 7 still gives 9 and 8 gives 8. The break-even
// rate is 35, and beyond it the loss grows unevenly, so the values are best read as a table and
// not as a formula.
TEST_F(CityTest, MoraleByTaxRate) {
    const std::pair<std::int16_t, std::int32_t> table[] = {
        {0, 10},   {1, 9},    {7, 9},    {8, 8},    {10, 8},   {11, 7},    {16, 7},   {17, 6},   {19, 6},
        {20, 5},   {22, 5},   {23, 4},   {25, 4},   {26, 3},   {28, 3},    {29, 2},   {31, 2},   {32, 1},
        {34, 1},   {35, 0},   {36, -1},  {43, -8},  {44, -10}, {45, -11},  {46, -13}, {49, -19}, {50, -22},
        {51, -25}, {59, -49}, {60, -51}, {61, -54}, {65, -62}, {70, -67},  {71, -67}, {72, -68}, {75, -69},
        {76, -70}, {78, -70}, {79, -71}, {82, -72}, {85, -73}, {88, -74},  {91, -75}, {93, -75}, {94, -76},
        {95, -76}, {96, -77}, {97, -77}, {98, -78}, {99, -79}, {100, -80},
    };
    for (const auto& [rate, morale] : table) {
        SCOPED_TRACE(testing::Message() << "tax rate " << rate);
        city->m_nTaxRate = rate;
        city->m_nMorale = 0;
        city->m_nMoraleAdjustment = 0;
        city->BalanceMorale();
        EXPECT_EQ(city->m_nMorale, morale);
        // The second pass shows that table value and adjustment are both added to the morale
        // already there. At rate 35 that is 1 + 0 - 3 = -2.
        city->m_nMorale = 1;
        city->m_nMoraleAdjustment = -3;
        city->BalanceMorale();
        EXPECT_EQ(city->m_nMorale, 1 + morale - 3);
    }
    EXPECT_TRUE(messages.Empty());
}

// A rate outside 0 to 100 costs 80 on either side, and the adjustment is left out: with the 7
// added the result would be -73. Three calls at 101 give one message, and the change to -1 allows
// one more.
TEST_F(CityTest, TaxRateOutOfRangeCostsMoraleAndIsReportedOncePerRate) {
    city->m_nTaxRate = 101;
    city->m_nMoraleAdjustment = 7;
    for (int recalculation = 0; recalculation < 3; ++recalculation) {
        city->m_nMorale = 0;
        city->BalanceMorale();
        EXPECT_EQ(city->m_nMorale, -80);
    }
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error,CGameCity::BalanceMorale()"});

    city->m_nTaxRate = -1;
    city->m_nMorale = 0;
    city->BalanceMorale();
    // The morale is not reset between these two calls, so the loss adds up to -160, while the
    // message for -1 still comes once.
    city->BalanceMorale();
    EXPECT_EQ(city->m_nMorale, -160);
    EXPECT_EQ(messages.Texts().size(), 2u);
}

// The six research slots are in the order n s e i m v. That differs from the order of the branch
// points, so an index must not be carried over from one array to the other. Letters are matched by
// case, and an unknown one gives an empty id.
TEST_F(CityTest, ResearchByBranchLetter) {
    const char* research[] = {"sn1", "ss1", "se1", "si1", "sm1", "sv1"};
    for (int i = 0; i < 6; ++i) city->m_strResearch[i] = research[i];
    const std::pair<char, const char*> table[] = {
        {'n', "sn1"}, {'s', "ss1"}, {'e', "se1"}, {'i', "si1"}, {'m', "sm1"},
        {'v', "sv1"}, {'x', ""},    {'a', ""},    {'N', ""},    {'\0', ""},
    };
    for (const auto& [branch, id] : table) EXPECT_EQ(city->GetResearch(branch), id) << "branch " << branch;
}

// The codes ppppp and ddddd are redirected to m_nFood and m_nMoney and get no entry in the
// resource list. Food goes 100 + 5 - 60 = 45. Money may fall below zero: 50 + 6 - 70 = -14.
TEST_F(CityTest, FoodAndMoneyStandForTwoResourceCodes) {
    city->m_nFood = 100;
    city->m_nMoney = 50;
    city->IncreaseResource(20, "xi1");
    EXPECT_EQ(city->GetResourceQuantity("ppppp"), 100);
    EXPECT_EQ(city->GetResourceQuantity("ddddd"), 50);
    EXPECT_EQ(city->GetResourceQuantity("xi1"), 20);

    city->IncreaseResource(5, "ppppp");
    city->IncreaseResource(6, "ddddd");
    city->DecreaseResource(60, "ppppp");
    city->DecreaseResource(70, "ddddd");
    city->DecreaseResource(8, "xi1");
    EXPECT_EQ(city->m_nFood, 45);
    EXPECT_EQ(city->m_nMoney, -14);  // the commands check what the city can pay
    EXPECT_EQ(city->GetResourceQuantity("xi1"), 12);

    city->AddResourceProduction(3, "ppppp");
    city->AddResourceProduction(3, "ddddd");
    city->AddResourceProduction(3, "xi1");
    // Production of food and money adds no entry either, so xi1 remains the single one. The reset
    // below clears its production but keeps the entry.
    EXPECT_EQ(city->m_ListCityResource.GetCount(), 1u);
    EXPECT_EQ(city->m_ListCityResource.Find("xi1")->m_nProduction, 3);
    city->ResetResourceProduction();
    EXPECT_EQ(city->m_ListCityResource.Find("xi1")->m_nProduction, 0);
}

TEST_F(CityTest, TradeOffersOfTheCity) {
    city->SetTrade(10, 1.5f, "xi1");
    ASSERT_NE(city->GetTrade("xi1"), nullptr);
    EXPECT_EQ(city->GetTrade("xi1")->m_nQuantity, 10);
    // A price of 0 withdraws the offer, even with a quantity of 10, so GetTrade answers null
    // afterwards.
    city->SetTrade(10, 0.0f, "xi1");
    EXPECT_EQ(city->GetTrade("xi1"), nullptr);
}

// Free people are the population less the three groups at work, and the recruit limit is the
// smaller of the stored limit and the free people. With 60 of 100 at work, 40 are free and the
// limit 25 holds; with 90 at work, only 10 can be recruited. Neither number is raised to 0 when it
// is negative.
struct PeopleCase {
    std::int32_t population, food, science, other, limit;
    std::int32_t free, recruit;
};

TEST_F(CityTest, FreePeopleAndRecruitLimit) {
    const PeopleCase cases[] = {
        {100, 10, 20, 30, 25, 40, 25},
        {100, 30, 30, 30, 25, 10, 10},
        {100, 40, 40, 40, 25, -20, -20},  // more employed than living there
        {100, 0, 0, 0, 0, 100, 0},
    };
    for (const auto& c : cases) {
        city->m_nPopulation = c.population;
        city->m_nPeopleFood = c.food;
        city->m_nPeopleScience = c.science;
        city->m_nPeopleOther = c.other;
        city->m_nRecruitLimit = c.limit;
        EXPECT_EQ(city->GetFreePeople(), c.free);
        EXPECT_EQ(city->GetRecruitLimit(), c.recruit);
    }
    city->m_nPopulation = 7;
    city->InitRecruitLimit();
    EXPECT_EQ(city->m_nRecruitLimit, 1);
}

// The government is found under the owner id abc, and its capital id must equal the whole city id.
// Belonging to the same owner is not enough, as abc2 shows. Without a government the answer is
// false.
TEST_F(CityTest, CapitalIsNamedByTheOwnersGovernment) {
    EXPECT_FALSE(city->IsCapital());  // no government
    auto government = std::make_unique<CGameGovernment>();
    government->m_strId = "abc";
    government->m_strCapitalId = "abc2";
    CGameGovernment* stored = nullptr;
    model.m_MapGovernment.Put("abc", std::move(government), &stored);
    EXPECT_FALSE(city->IsCapital());
    stored->m_strCapitalId = "abc1";
    EXPECT_TRUE(city->IsCapital());
}

TEST_F(CityTest, CurrentInfoIsOfTheOpenTurn) {
    registry->m_nTurnNumber = 4;
    city->m_nInfoTurn = 4;
    EXPECT_TRUE(city->IsCurrentInfo());
    city->m_nInfoTurn = 3;
    EXPECT_FALSE(city->IsCurrentInfo());
    city->m_nInfoTurn = -1;  // a city never described by a report
    // Converted to unsigned, -1 equals UINT32_MAX, so a bare comparison would call this city
    // current. The negative turn has to be ruled out before comparing.
    registry->m_nTurnNumber = UINT32_MAX;
    EXPECT_FALSE(city->IsCurrentInfo());
}

TEST_F(CityTest, CopyTakesEveryFieldWithListsOfItsOwn) {
    city->m_strName = "Ur";
    city->m_nX = 3;
    city->m_nY = 8;
    city->m_nPopulation = 1234;
    city->m_strResearch[4] = "sm2";
    city->m_nBranchScience[2] = 17;
    city->m_nMoneyWithoutOverhead = -55;
    city->m_nDepositQuantity = 9;
    city->IncreaseResource(20, "xi1");
    city->SetTrade(5, 2.5f, "xi1");

    CGameCity copy;
    // The target already holds 99 of the same resource, so the copy has to replace its list.
    // Merging would leave 119 or a second entry.
    copy.IncreaseResource(99, "xi1");
    copy.CopyFrom(*city);
    EXPECT_EQ(copy.GetId(), "abc1");
    EXPECT_EQ(copy.GetName(), "Ur");
    EXPECT_EQ(copy.GetX(), 3);
    EXPECT_EQ(copy.GetY(), 8);
    EXPECT_EQ(copy.m_nPopulation, 1234);
    EXPECT_EQ(copy.GetResearch('m'), "sm2");
    EXPECT_EQ(copy.m_nBranchScience[2], 17);
    EXPECT_EQ(copy.m_nMoneyWithoutOverhead, -55);
    EXPECT_EQ(copy.m_nDepositQuantity, 9);
    ASSERT_EQ(copy.m_ListCityResource.GetCount(), 1u);
    // The entries are separate objects, but both point to the one resource, which the model keeps.
    EXPECT_EQ(copy.m_ListCityResource.Find("xi1")->m_pResource, iron);
    EXPECT_NE(copy.m_ListCityResource.Find("xi1"), city->m_ListCityResource.Find("xi1"));
    EXPECT_NE(copy.GetTrade("xi1"), city->GetTrade("xi1"));

    // Emptying the original's stock and withdrawing its offer must not reach the copy, which would
    // happen if the lists shared their entries.
    city->DecreaseResource(20, "xi1");
    city->SetTrade(0, 0.0f, "xi1");
    EXPECT_EQ(copy.GetResourceQuantity("xi1"), 20);
    EXPECT_EQ(copy.GetTrade("xi1")->m_fPrice, 2.5f);
}

// A 10 x 10 map around a city at (4, 4), an even row, whose zone is
// (4,4) and N (4,2), NE (4,3), E (5,4), SE (4,5), S (4,6), SW (3,5), W (3,4), NW (3,3).
class CityZoneTest : public CityTest {
protected:
    CityZoneTest() {
        model.m_GameMap.SetMapSize(10, 10);
        city->m_nX = 4;
        city->m_nY = 4;
        plain.m_strCode = "p1";
        // Four different yields make it visible when one kind is added to the total of another.
        plain.m_nFood = 1;
        plain.m_nMoney = 2;
        plain.m_nIndustry = 3;
        plain.m_nScience = 4;
        AddResource("xp1", "Grain");
        AddResource("xd1", "Gold");
        AddResource("xy1", "Crystal");
    }
    // The destructor body runs before the members are destroyed, so the map is freed while plain
    // and the buildings, to which its cells hold raw pointers, still exist.
    ~CityZoneTest() override { model.m_GameMap.FreeMemoryForMap(); }

    // Makes the cell known anew with the given surface; a null surface stands for a terrain code
    // that matches no type.
    CGameMapPoint& Seen(short x, short y, CGameSurfaceType* surface) {
        CGameMapCell* cell = model.m_GameMap.GetCell(x, y);
        cell->Forget();
        CGameMapPoint& point = cell->Know();
        point.m_pSurfaceType = surface;
        return point;
    }
    void Deposit(short x, short y, const char* code, std::int16_t amount) {
        CGameMapPoint* point = model.m_GameMap.GetPoint(x, y);
        // A cell already seen keeps its surface. One not yet known becomes known without a
        // surface, which CalcZoneProduction ignores but GetDepositQuantity still counts.
        if (!point) point = &Seen(x, y, nullptr);
        point->m_pMineral = std::make_unique<CGameMineral>(code, amount);
    }
    CGameBuilding* Build(short x, short y, const char* type, std::uint16_t level, bool finished = true) {
        auto building = std::make_unique<CGameBuilding>();
        building->m_strId = "abc" + std::to_string(m_Buildings.size() + 100);
        building->m_strType = type;
        building->m_nLevel = level;
        building->m_bFinished = finished;
        building->m_nX = x;
        building->m_nY = y;
        // The map gets a raw pointer and m_Buildings stays the owner. Growing the vector moves the
        // unique_ptrs, not the buildings, so earlier pointers remain good. The building is not
        // entered in m_MapBuilding.
        model.m_GameMap.AddObject(x, y, building.get());
        m_Buildings.push_back(std::move(building));
        return m_Buildings.back().get();
    }

    CGameSurfaceType plain;

private:
    std::vector<std::unique_ptr<CGameBuilding>> m_Buildings;
};

TEST_F(CityZoneTest, NineCellsAddTheirTerrainYields) {
    const std::pair<short, short> zone[] = {{4, 4}, {4, 2}, {4, 3}, {5, 4}, {4, 5},
                                            {4, 6}, {3, 5}, {3, 4}, {3, 3}};
    // Nine cells with yields 1, 2, 3 and 4 must give 9, 18, 27 and 36. The three cells seen below
    // lie next to the zone and would raise each total if they were counted.
    for (const auto& [x, y] : zone) Seen(x, y, &plain);
    // Outside the zone.
    Seen(6, 4, &plain);
    Seen(4, 7, &plain);
    Seen(5, 3, &plain);
    // Stale values show that the method starts anew: the 50 is not added to, and the defence is
    // recounted too, falling to 1 because the city has no fortification.
    city->m_nDefence = 6;
    city->m_nZoneFood = 50;
    city->CalcZoneProduction();
    EXPECT_EQ(city->m_nZoneFood, 9);
    EXPECT_EQ(city->m_nZoneMoney, 18);
    EXPECT_EQ(city->m_nZoneProduction, 27);
    EXPECT_EQ(city->m_nZoneScience, 36);
    EXPECT_EQ(city->m_nDefence, 1);
}

// A cell without a surface type is skipped as a whole, so its deposit of 30 and its irrigation add
// nothing either. The totals are those of the centre cell alone.
TEST_F(CityZoneTest, UnseenCellsAndCellsOfUnknownTerrainYieldNothing) {
    Seen(4, 4, &plain);
    Seen(4, 2, nullptr);  // known, but its terrain code names no surface type
    Deposit(4, 2, "xp1", 30);
    Build(4, 2, "h1", 5);
    Deposit(4, 6, "xd1", 30);  // known only from its mineral
    city->CalcZoneProduction();
    EXPECT_EQ(city->m_nZoneFood, 1);
    EXPECT_EQ(city->m_nZoneMoney, 2);
    EXPECT_EQ(city->m_nZoneProduction, 3);
    EXPECT_EQ(city->m_nZoneScience, 4);
}

// Irrigation h helps food only, while a road adds its 12 - 9 = 3 to all four yields. A deposit
// adds its amount to the yield of its kind and doubles the building bonuses there, so food is 1 +
// 10 + 10 + 6 = 27 and money just 2 + 3.
TEST_F(CityZoneTest, DepositsDoubleTheBonusOfTheirKind) {
    Seen(4, 4, &plain);
    Deposit(4, 4, "xp1", 10);
    Build(4, 4, "h1", 5);         // irrigation: bonus 5, doubled on food
    Build(4, 4, "r1", 9);         // road: bonus 3
    Build(4, 4, "h2", 7, false);  // not finished
    Build(4, 4, "t1", 4);         // no bonus
    city->CalcZoneProduction();
    EXPECT_EQ(city->m_nZoneFood, 1 + 10 + 5 * 2 + 3 * 2);
    EXPECT_EQ(city->m_nZoneMoney, 2 + 3);
    EXPECT_EQ(city->m_nZoneProduction, 3 + 3);
    EXPECT_EQ(city->m_nZoneScience, 4 + 3);

    struct DepositCase {
        const char* code;
        std::int16_t food, money, science;
    };
    const DepositCase cases[] = {
        {"xd1", 1 + 3, 2 + 10 + 3 * 2, 4 + 3},
        {"xy1", 1 + 3, 2 + 3, 4 + 10 + 3 * 2},
        {"xi1", 1 + 3, 2 + 3, 4 + 3},  // a deposit of another kind
        {"xp9", 1 + 3, 2 + 3, 4 + 3},  // no such resource: no deposit
    };
    // Without the irrigation the road is the one bonus left, so the cases below differ by the
    // deposit alone. The fixture still owns the building taken off the map.
    model.m_GameMap.DeleteObject(4, 4, model.m_GameMap.GetListObject(4, 4)->GetBuildingByType("h1"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        model.m_GameMap.GetPoint(4, 4)->m_pMineral->SetCode(c.code);
        city->CalcZoneProduction();
        EXPECT_EQ(city->m_nZoneFood, c.food);
        EXPECT_EQ(city->m_nZoneMoney, c.money);
        EXPECT_EQ(city->m_nZoneScience, c.science);
        EXPECT_EQ(city->m_nZoneProduction, 3 + 3);
    }
    EXPECT_TRUE(messages.Empty());
}

TEST_F(CityZoneTest, ZoneWrapsAtTheMapEdgesAndStaysInsideTheGrid) {
    // From (0, 0): N (0, 8), NE (0, 9), W (9, 0), SW (9, 1), NW (9, 9).
    for (short x = 0; x < 10; ++x)
        for (short y = 0; y < 10; ++y) Seen(x, y, &plain);
    city->m_nX = 0;
    city->m_nY = 0;
    city->CalcZoneProduction();
    EXPECT_EQ(city->m_nZoneFood, 9);

    // A city off the grid (a damaged record) has no zone, though its steps would wrap onto the grid.
    Deposit(1, 5, "xi1", 40);
    for (const auto& [x, y] : {std::pair<short, short>{10, 5}, {-1, -1}}) {
        city->m_nX = x;
        city->m_nY = y;
        city->CalcZoneProduction();
        EXPECT_EQ(city->m_nZoneFood, 0);
        EXPECT_EQ(city->GetDepositQuantity("ii1"), 0);
    }
}

// The second letter of the argument is matched with the second letter of the mineral code, so ii5
// counts xi1 and xi2. Finished buildings add their bonus on cells with a matching deposit, here 3
// + 2 on (3, 3), and are not doubled as they are in the zone yields.
TEST_F(CityZoneTest, DepositQuantityOfAKindWithTheBonusesOfItsCells) {
    Deposit(4, 4, "xi1", 7);
    Deposit(3, 3, "xi2", 3);  // same kind, another resource
    Build(3, 3, "r1", 9);     // road bonus 3
    Build(3, 3, "g1", 2);     // irrigation bonus 2
    Build(3, 3, "h1", 5);     // not counted for deposits
    Build(3, 3, "b1", 10, false);
    Deposit(4, 2, "xw1", 50);  // another kind
    Build(4, 2, "r1", 9);
    Build(5, 4, "r1", 9);      // no deposit
    Deposit(6, 4, "xi1", 80);  // outside the zone

    EXPECT_EQ(city->GetDepositQuantity("ii5"), 7 + 3 + 3 + 2);
    EXPECT_EQ(city->m_nDepositQuantity, 15);
    EXPECT_EQ(city->GetDepositQuantity("iw1"), 50 + 3);
    // A kind without deposits also has to clear the stored m_nDepositQuantity, or the 53 of the
    // previous call would remain. A code of one letter names no kind and gives 0.
    EXPECT_EQ(city->GetDepositQuantity("iq1"), 0);
    EXPECT_EQ(city->m_nDepositQuantity, 0);
    EXPECT_EQ(city->GetDepositQuantity("i"), 0);
}

class CityBuildingTest : public CityTest {
protected:
    // Stores the building in the model and returns the model's pointer, so that a test can change
    // it afterwards. The building is tied to its city by cityId alone and does not stand on the
    // map.
    CGameBuilding* AddBuilding(const std::string& id, const std::string& cityId, const std::string& type,
                               std::uint16_t level, std::uint32_t people, bool finished = true) {
        auto building = std::make_unique<CGameBuilding>();
        building->m_strId = id;
        building->m_strCityId = cityId;
        building->m_strType = type;
        building->m_nLevel = level;
        building->m_nPeople = people;
        building->m_bFinished = finished;
        CGameBuilding* stored = nullptr;
        model.m_MapBuilding.Put(id, std::move(building), &stored);
        return stored;
    }
    CGameScience* AddScience(const std::string& code) {
        auto science = std::make_unique<CGameScience>();
        science->m_strCode = code;
        CGameScience* stored = nullptr;
        model.m_MapScience.Put(code, std::move(science), &stored);
        return stored;
    }
};

// The highest level counts and levels are not added up: 4 and 3 give 4, not 7. The old value 20 is
// dropped, and with no finished fortification left the defence returns to 1.
TEST_F(CityBuildingTest, DefenceIsThatOfTheStrongestFinishedFortification) {
    AddBuilding("abc10", "abc1", "f1", 4, 5);
    AddBuilding("abc11", "abc1", "f2", 3, 0);
    AddBuilding("abc12", "abc1", "f2", 7, 5, false);  // still being built
    AddBuilding("abc13", "abc2", "f3", 9, 5);         // another city's
    AddBuilding("abc14", "abc1", "j1", 12, 5);        // a capital, no fortification
    city->m_nDefence = 20;
    city->RecountDefence();
    EXPECT_EQ(city->m_nDefence, 4);

    model.m_MapBuilding.Remove("abc10");
    model.m_MapBuilding.Remove("abc11");
    city->RecountDefence();
    EXPECT_EQ(city->m_nDefence, 1);
}

// A science building such as sn1 has its branch in the second letter; the general one, sa1, takes
// it from its production item. The output goes both to the city's branch points and to the science
// researched in that branch, and Decrease takes the same 30 from both.
TEST_F(CityBuildingTest, ScienceBuildingsFeedTheirBranchAndItsResearch) {
    CGameScience* natural = AddScience("sn1");
    CGameScience* economic = AddScience("se1");
    city->m_strResearch[0] = "sn1";  // n
    city->m_strResearch[2] = "se1";  // e
    city->m_nZoneScience = 15;
    CGameBuilding* lab = AddBuilding("abc10", "abc1", "sn1", 10, 20);  // output 10 x 15 x 20 / 100
    CGameBuilding* general = AddBuilding("abc11", "abc1", "sa1", 10, 20);
    general->m_strProductionItem = "se";

    city->IncreaseScienceProduction(*lab);
    city->IncreaseScienceProduction(*general);
    city->IncreaseScienceProduction(*general);
    EXPECT_EQ(city->GetBranchScience('n'), 30);
    EXPECT_EQ(city->GetBranchScience('e'), 60);
    EXPECT_EQ(natural->m_nResearchPoints, 30);
    EXPECT_EQ(economic->m_nResearchPoints, 60);

    city->DecreaseScienceProduction(*general);
    EXPECT_EQ(city->GetBranchScience('e'), 30);
    EXPECT_EQ(economic->m_nResearchPoints, 30);

    // Branch points are kept in the order e i m n v s.
    EXPECT_EQ(city->m_nBranchScience[0], 30);
    EXPECT_EQ(city->m_nBranchScience[3], 30);
    EXPECT_TRUE(messages.Empty());
}

TEST_F(CityBuildingTest, ScienceBuildingsThatAddNothing) {
    city->m_nZoneScience = 15;
    city->m_strResearch[1] = "ss9";  // no such science
    struct Case {
        const char* what;
        const char* type;
        const char* item;
        std::uint32_t people;
        bool finished;
    };
    const Case cases[] = {
        {"without people", "sn1", "", 0, true},
        {"not finished", "sn1", "", 20, false},
        {"general without item", "sa1", "", 20, true},
        {"general with an item of no branch", "sa1", "xq", 20, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same id is put again in each round, so the pointer just returned is the one to use,
        // not one from an earlier round.
        CGameBuilding* building = AddBuilding("abc10", "abc1", c.type, 10, c.people, c.finished);
        building->m_strProductionItem = c.item;
        city->IncreaseScienceProduction(*building);
        city->DecreaseScienceProduction(*building);
        for (char branch : std::string("eimnvs")) EXPECT_EQ(city->GetBranchScience(branch), 0);
    }
    // A branch whose research names no science still counts for the city.
    CGameBuilding* social = AddBuilding("abc11", "abc1", "ss1", 10, 20);
    city->IncreaseScienceProduction(*social);
    EXPECT_EQ(city->GetBranchScience('s'), 30);
    EXPECT_TRUE(messages.Empty());
}

// Neither q nor a missing second letter names a branch, which is reported, unlike a general
// building with a useless item. Increase and Decrease each keep their own record, so three rounds
// give one message from each, and the second building is reported separately.
TEST_F(CityBuildingTest, ScienceBuildingOfNoBranchIsReportedOncePerBuilding) {
    city->m_nZoneScience = 15;
    CGameBuilding* odd = AddBuilding("abc10", "abc1", "sq1", 10, 20);
    CGameBuilding* other = AddBuilding("abc11", "abc1", "s", 10, 20);
    for (int recalculation = 0; recalculation < 3; ++recalculation) {
        city->IncreaseScienceProduction(*odd);
        city->DecreaseScienceProduction(*odd);
    }
    city->IncreaseScienceProduction(*other);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Error CGameCity::IncreaseScienceProduction()",
                                                          "Error CGameCity::DecreaseScienceProduction()",
                                                          "Error CGameCity::IncreaseScienceProduction()"}));
    for (char branch : std::string("eimnvs")) EXPECT_EQ(city->GetBranchScience(branch), 0);
}

}  // namespace
