/*
 * Checks how a CGameBuilding answers from its type letter, level and people, and what it needs
 * from the model for the rest. Letter rules, owner and defaults work on a bare object.
 * GetProduction goes further: it finds the city by m_strCityId in the registry's model and reads
 * that city's productivity and zone yields, or the deposits on the map around it. GetMaxPeople
 * looks up the building type by its code. When any of these links is missing, the answer is 0.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "model/map/CGameMap.h"
#include "model/map/CGameMapCell.h"
#include "model/map/CGameMineral.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"

namespace {

CGameBuilding Building(const std::string& type, std::uint16_t level, std::uint32_t people = 0) {
    CGameBuilding building;
    building.m_strType = type;
    building.m_nLevel = level;
    building.m_nPeople = people;
    return building;
}

// The first letter alone selects the rules here. Roads and bridges improve as the level falls, and
// the bonus is not cut off at 0: level 15 gives 12 - 15 = -3. Production is what remains after the
// excluded letters, which is why even an empty type counts as a production building. A capital
// building has the defence of its level, like a fortification.
TEST(GameBuilding, RulesOfTheTypeLetter) {
    const struct {
        const char* type;
        std::uint16_t level;
        bool nonCity;
        bool capital;
        bool production;
        int defence;
        int bonus;
    } cases[] = {
        {"r01", 9, true, false, false, 0, 3},  // road: 12 - level
        {"b01", 9, true, false, false, 0, 3},  // bridge
        {"b01", 15, true, false, false, 0, -3},
        {"g01", 5, true, false, false, 0, 5},  // irrigation: the level
        {"h01", 5, true, false, false, 0, 5},
        {"t01", 5, true, false, false, 0, 0},
        {"y01", 5, true, false, true, 0, 0},    // y is no exception to production
        {"f01", 4, false, false, false, 4, 0},  // fortification
        {"j01", 4, false, true, false, 4, 0},   // capital building
        {"d01", 4, false, false, false, 0, 0},
        {"m01", 4, false, false, false, 0, 0},
        {"n01", 4, false, false, false, 0, 0},
        {"p01", 4, false, false, false, 0, 0},
        {"q01", 4, false, false, false, 0, 0},
        {"s01", 4, false, false, false, 0, 0},
        {"i01", 4, false, false, true, 0, 0},
        {"a01", 4, false, false, true, 0, 0},
        {"v01", 4, false, false, true, 0, 0},
        {"", 4, false, false, true, 0, 0},
    };
    for (const auto& c : cases) {
        CGameBuilding building = Building(c.type, c.level);
        SCOPED_TRACE(testing::Message() << '"' << c.type << "\" level " << c.level);
        EXPECT_EQ(building.IsNonCityBuilding(), c.nonCity);
        EXPECT_EQ(building.IsCapitalBuilding(), c.capital);
        EXPECT_EQ(building.IsProductionBuilding(), c.production);
        EXPECT_EQ(building.GetDefence(), c.defence);
        EXPECT_EQ(building.GetBonus(), c.bonus);
    }
}

// The owner is read from the first three letters of the city id, not from the building's own id,
// so xyz40 standing in abc12 belongs to abc. Without a city id the owner is empty.
TEST(GameBuilding, OwnerIsTheOwnerOfItsCity) {
    CGameBuilding building;
    building.m_strId = "xyz40";
    building.m_strCityId = "abc12";
    EXPECT_EQ(building.GetOwnerId(), "abc");
    building.m_strCityId = "";
    EXPECT_EQ(building.GetOwnerId(), "");
    EXPECT_EQ(building.GetId(), "xyz40");
}

TEST(GameBuilding, NewBuildingDefaults) {
    CGameBuilding building;
    EXPECT_EQ(building.m_nKind, KIND_BUILDING);
    EXPECT_EQ(building.m_bReady, 1);
    EXPECT_EQ(building.m_nInfoTurn, -1);
    EXPECT_EQ(building.m_bFinished, 0);
}

TEST(GameBuilding, CurrentInfoIsTheMainFramesTurn) {
    CScopedRegistry registry;
    registry->m_nTurnNumber = 7;
    CGameBuilding building;
    EXPECT_FALSE(building.IsCurrentInfo());  // read from no report
    building.m_nInfoTurn = 7;
    EXPECT_TRUE(building.IsCurrentInfo());
    building.m_nInfoTurn = 6;
    EXPECT_FALSE(building.IsCurrentInfo());
}

class BuildingInModelTest : public ::testing::Test {
protected:
    CScopedRegistry registry;
    CGameModel model;
    CGameCity* city = nullptr;

    void SetUp() override {
        registry->m_pGameModel = &model;
        auto made = std::make_unique<CGameCity>();
        made->m_strId = "abc1";
        // The raw pointer is taken before the move, which leaves unique_ptr empty. The object
        // itself stays where it is, so tests can change the stored city through this pointer.
        city = made.get();
        model.m_MapCity.Put("abc1", std::move(made));
    }

    void AddType(const std::string& code, std::int16_t maxPeople) {
        auto type = std::make_unique<CGameBuildingType>();
        type->m_strCode = code;
        type->m_nMaxPeople = maxPeople;
        model.m_MapBuildingType.Put(code, std::move(type));
    }
};

// Divisions drop the fraction, and the base is divided before the yield is applied: 75 x 10 x 20 /
// 100 = 150, then 150 x 5 / 100 = 7.5 gives 7. Training has no yield or productivity in it: 10 x
// 29 / 30 gives 9.
TEST_F(BuildingInModelTest, ProductionByTypeLetter) {
    const struct {
        const char* type;
        std::uint16_t level;
        std::uint32_t people;
        std::int16_t productivity;
        std::int16_t yield;  // the zone yield the letter uses
        int production;
    } cases[] = {
        // Science: level x science yield x people / 100, without the productivity.
        {"sn", 10, 20, 75, 15, 30},
        {"sn", 10, 20, 10, 15, 30},
        // Money: 75 x 10 x 20 / 100 = 150, then 150 x 12 / 100.
        {"d1", 10, 20, 75, 12, 18},
        {"d1", 10, 20, 75, 5, 7},
        {"d1", 10, 20, 75, -5, -7},  // toward zero
        // Food and the production buildings take the same base.
        {"p1", 10, 20, 75, 30, 45},
        {"a1", 10, 20, 75, 40, 60},
        {"j1", 10, 20, 75, 40, 60},
        // Training: level x people / 30.
        {"m1", 10, 20, 75, 99, 6},
        {"n1", 10, 29, 75, 99, 9},
        // A fortification produces its defence.
        {"f1", 4, 20, 75, 99, 4},
        // Past 32 bits before the divisions: 75 x 1000 x 100000 / 100 x 12 / 100.
        {"d1", 1000, 100000, 75, 12, 9000000},
        {"a1", 10, 0, 75, 40, 0},
    };
    for (const auto& c : cases) {
        city->m_nProductivity = c.productivity;
        // Clearing all yields and then setting one makes a letter that reads the wrong yield
        // produce 0. Training and fortification rows put 99 into the production yield, which must
        // leave their result unchanged.
        city->m_nZoneScience = city->m_nZoneMoney = city->m_nZoneFood = city->m_nZoneProduction = 0;
        switch (c.type[0]) {
            case 's':
                city->m_nZoneScience = c.yield;
                break;
            case 'd':
                city->m_nZoneMoney = c.yield;
                break;
            case 'p':
                city->m_nZoneFood = c.yield;
                break;
            default:
                city->m_nZoneProduction = c.yield;
                break;
        }
        CGameBuilding building = Building(c.type, c.level, c.people);
        building.m_strCityId = "abc1";
        EXPECT_EQ(building.GetProduction(), c.production)
            << c.type << " level " << c.level << " people " << c.people << " yield " << c.yield;
    }
}

// The second letter of the type is matched with the second letter of the mineral code, so id takes
// xd001 and leaves xi001. Had both counted, 150 x 80 / 100 would give 120; had the zone yield been
// used, the result would be 60.
TEST_F(BuildingInModelTest, IndustryWorksTheDepositsOfItsKindAroundTheCity) {
    model.m_GameMap.SetMapSize(10, 10);
    city->m_nX = 5;
    city->m_nY = 4;
    city->m_nZoneProduction = 40;  // not used by industries
    CGameBuilding building = Building("id", 10, 20);
    building.m_strCityId = "abc1";
    EXPECT_EQ(building.GetProduction(), 0);  // no deposits

    auto deposit = [&](int x, int y, const char* code, std::int16_t amount) {
        CGameMapCell* cell = model.m_GameMap.GetCell(x, y);
        // Forgetting the cell first makes Know() start a new point, so the mineral set here is
        // what the cell holds.
        cell->Forget();
        cell->Know().m_pMineral = std::make_unique<CGameMineral>(code, amount);
    };
    deposit(6, 4, "xd001", 30);  // east of the city
    deposit(5, 2, "xi001", 50);  // north, another kind
    // 75 x 10 x 20 / 100 = 150, then 150 x 30 / 100.
    EXPECT_EQ(building.GetProduction(), 45);
}

// Both an unknown city id and an empty one end in 0.
TEST_F(BuildingInModelTest, BuildingWithoutItsCityProducesNothing) {
    city->m_nZoneProduction = 40;
    CGameBuilding building = Building("a1", 10, 20);
    building.m_strCityId = "abc2";
    EXPECT_EQ(building.GetProduction(), 0);
    building.m_strCityId = "";
    EXPECT_EQ(building.GetProduction(), 0);
    // A fortification's output is just its level, 4 here, yet it too gives 0 when the city cannot
    // be found.
    building = Building("f1", 4, 20);
    building.m_strCityId = "abc2";
    EXPECT_EQ(building.GetProduction(), 0);
}

// The full code is looked up first. If it is unknown, the letter chooses the fallback: r is a
// non-city building and takes 00nct, a takes 00ct. An empty type gets 0 even while both fallbacks
// exist.
TEST_F(BuildingInModelTest, MaxPeopleComeFromTheTypeOrItsFallback) {
    AddType("sa", 40);
    EXPECT_EQ(Building("sa", 1).GetMaxPeople(), 40);
    EXPECT_EQ(Building("r9", 1).GetMaxPeople(), 0);  // no fallback type in the model
    AddType("00nct", 3);
    AddType("00ct", 25);
    EXPECT_EQ(Building("r9", 1).GetMaxPeople(), 3);
    EXPECT_EQ(Building("a9", 1).GetMaxPeople(), 25);
    EXPECT_EQ(Building("", 1).GetMaxPeople(), 0);
}

// The registry has no model here, so both lookups must stop at the null pointer and answer 0.
TEST(GameBuilding, NoModelMeansNoProductionAndNoType) {
    CScopedRegistry registry;
    CGameBuilding building = Building("a1", 10, 20);
    building.m_strCityId = "abc1";
    EXPECT_EQ(building.GetProduction(), 0);
    EXPECT_EQ(building.GetMaxPeople(), 0);
}

}  // namespace
