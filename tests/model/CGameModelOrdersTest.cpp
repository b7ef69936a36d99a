// The model operations of the orders on a small world filled in memory: groups,
// units, ships, buildings, cities and routes made and removed, what the cities
// pay and get back, and that nothing points to a deleted object afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CityFixture.h"
#include "FakeHost.h"
#include "MapSummaries.h"
#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/map/CGameMapPoint.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCargoRoute.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameRoute.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameSurfaceType.h"
#include "model/objects/CGameTradeRoute.h"
#include "model/objects/CGameUnit.h"

namespace {

// The side of the square test map, so valid coordinates run from 0 to 11. AnyCellHolds walks the
// same range and would miss cells if the map were made larger elsewhere.
constexpr int kSize = 12;

// The map takes the ownership; the pointer returned is only good as long as the entry stays in the
// map.
template <class T, class Key>
T* Add(CObjectMap<T, Key>& map, const Key& key) {
    T* stored = nullptr;
    map.Put(key, std::make_unique<T>(), &stored);
    return stored;
}

// The address is kept as a number so that it can still be compared after the object is deleted,
// when the pointer itself must no longer be used.
std::uintptr_t Address(const void* object) {
    return reinterpret_cast<std::uintptr_t>(object);
}

// Whether any list of any cell holds the object at the address (taken while it lived).
bool AnyCellHolds(const CGameModel& model, std::uintptr_t address) {
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) {
            // Each cell has two lists, one for fixed objects and one for moving ones, and either
            // may be null when nothing hangs there.
            for (const CListMapObject* list :
                 {model.m_GameMap.GetListObject(x, y), model.m_GameMap.GetListMoveObject(x, y)}) {
                if (!list) continue;
                for (const CGameObject* object : *list)
                    if (Address(object) == address) return true;
            }
        }
    }
    return false;
}

// A missing list counts as not found, so a test can ask about a cell that nothing has ever stood
// on.
bool InMoveList(const CGameModel& model, int x, int y, const CGameObject* object) {
    const CListMapObject* list = model.m_GameMap.GetListMoveObject(x, y);
    return list && list->FindObject(object);
}

// A small world in memory for the tests of the orders: the player abc in turn 7, a government,
// eight resources and the city Rome at 4, 6. The expected values in the tests are worked out from
// the amounts set here, so a changed amount needs new numbers there. Each test gets its own copy
// and may change it freely.
class OrdersTest : public CityFixture {
protected:
    OrdersTest() {
        registry->m_strIDPlayer = "abc";
        registry->m_nTurnNumber = 7;
        model.m_GameMap.SetMapSize(kSize, kSize);
        grass = Add(model.m_MapSurfaceType, std::string("g1"));
        grass->m_strCode = "g1";
        // The defence of the ground multiplies the cost of building on it: with 3, a type that
        // costs 4 to build ends up at 12.
        grass->m_nDefence = 3;

        government = Add(model.m_MapGovernment, std::string("abc"));
        government->m_strId = "abc";
        // Rome is the capital, which is why the colonists of a removed city are later supported by
        // abc1.
        government->m_strCapitalId = "abc1";
        government->m_strRelation = "1";
        // The starting point of the tests on disbanding, on founding a city and on government
        // population: 200 - 10 = 190, 200 - 50 = 150 and 200 - 30 = 170.
        government->m_nPeopleInUnits = 200;
        // A new spy takes this value as its support.
        government->m_nSpySupportCost = 7;

        // Food and money are resources with codes of their own, but a city keeps its stock of them
        // in m_nFood and m_nMoney, while the goods below are kept in its resource list.
        food = AddResource("ppppp", "Food");
        money = AddResource("ddddd", "Money");
        sword = AddResource("ws1", "Sword");
        mail = AddResource("am1", "Mail");
        pick = AddResource("et1", "Pick");
        hull = AddResource("vh1", "Hull");
        stone = AddResource("xa1", "Stone");
        wood = AddResource("xb1", "Wood");

        rome = AddCity("abc1");
        rome->m_strName = "Rome";
        rome->m_nX = 4;
        rome->m_nY = 6;
        rome->m_nPopulation = 1000;
        rome->m_nRecruitLimit = 250;
        rome->m_nFood = 100;
        rome->m_nMoney = 50;
        // Rome is hung on its cell here, which is what lets the lookup by cell find it at 4, 6.
        model.m_GameMap.AddObject(4, 6, rome);
    }

    // None of these operations has anything to tell the player.
    void TearDown() override {
        // Runs after each test of this fixture, so a message that an operation gives makes the
        // test fail even where the test doesn't look at messages.
        for (const std::string& text : messages.Texts()) ADD_FAILURE() << "message: " << text;
    }

    // Makes the cell known with grass as its surface. Tests that put up a building call it first,
    // since the building's cost is worked out from the surface of the cell.
    void SeeCell(int x, int y) {
        CGameMapCell* cell = model.m_GameMap.GetCell(x, y);
        cell->Forget();
        cell->Know().m_pSurfaceType = grass;
    }

    // Only the unit's own fields are written: no city pays for it, the government's count of
    // people stays as it is, and the carrier may be an id that no army has. This lets a test set
    // up a unit without disturbing the amounts it checks.
    CGameUnit* AddUnit(const std::string& id, const std::string& carrier, std::uint16_t people) {
        CGameUnit* unit = Add(model.m_MapUnit, id);
        unit->m_strId = id;
        unit->m_strCarrierId = carrier;
        unit->m_nPeople = people;
        return unit;
    }

    // Besides filling the collection, it hangs the army among the moving objects of the cell, so
    // the army can be found both by id and by place.
    CGameArmy* AddArmy(const std::string& id, short x, short y) {
        CGameArmy* army = Add(model.m_MapArmy, id);
        army->m_strId = id;
        army->m_nX = x;
        army->m_nY = y;
        model.AddMoveObject(x, y, army);
        return army;
    }

    CGameBuildingType* AddType(const std::string& code) {
        CGameBuildingType* type = Add(model.m_MapBuildingType, code);
        type->m_strCode = code;
        return type;
    }

    // The building takes its city's id and position and counts as finished, but it isn't hung on
    // the cell: buildings inside a city are reached through the city's id.
    CGameBuilding* AddCityBuilding(const std::string& id, const std::string& type, CGameCity* city) {
        CGameBuilding* building = Add(model.m_MapBuilding, id);
        building->m_strId = id;
        building->m_strType = type;
        building->m_strCityId = city->m_strId;
        building->m_nX = city->m_nX;
        building->m_nY = city->m_nY;
        building->m_bFinished = 1;
        return building;
    }

    FakeHost host{*registry};
    // These point into the model's collections. Once a test has emptied the governments,
    // government must not be used any more.
    CGameSurfaceType* grass;
    CGameGovernment* government;
    CGameResource *food, *money, *sword, *mail, *pick, *hull, *stone, *wood;
    CGameCity* rome;
};

// Groups.

TEST_F(OrdersTest, ArmyFormedFromAUnitStandsOnItsCell) {
    // The spy's carrier id abcn2 names an army that doesn't exist yet; CreateArmy makes it under
    // this very id, which is why the lookup below asks for abcn2.
    CGameUnit* spy = AddUnit("abcn3", "abcn2", 1);
    spy->m_strName = "Shadow";
    spy->m_nSpeed = 3;
    spy->m_nExperience = 12;
    spy->m_bReady = 0;
    CGameArmy* army = model.CreateArmy(spy, 2, 3);
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(model.GetArmy("abcn2"), army);
    EXPECT_EQ(army->m_strName, "Shadow");
    EXPECT_EQ(army->m_nSpeed, 3);
    EXPECT_EQ(army->m_nTimeLeft, 0);
    EXPECT_EQ(army->m_nPrisoners, 12);  // a spy group keeps the spy's experience
    EXPECT_EQ(army->m_bReady, 0);
    EXPECT_EQ(army->m_nBannerColour, CGameGovernment::GetBannerByRelation("1").nColour);
    EXPECT_TRUE(InMoveList(model, 2, 3, army));
    // The number at the end of abcn2 is marked as used, so that a later army won't be given the
    // same one.
    EXPECT_TRUE(registry->m_Ids.m_Id_Army.IsUsed(2));

    // The same experience in a unit whose carrier id has a g where the spy's has an n: the value
    // must not be carried over to m_nPrisoners for such an army.
    CGameUnit* guard = AddUnit("abcu4", "abcg5", 10);
    guard->m_nExperience = 12;
    EXPECT_EQ(model.CreateArmy(guard, 2, 3)->m_nPrisoners, 0);
}

TEST_F(OrdersTest, FleetFormedFromAShipStandsOnItsCell) {
    CGameShip* ship = Add(model.m_MapShip, std::string("abcs1"));
    ship->m_strId = "abcs1";
    ship->m_strFleetId = "abcf4";
    ship->m_strName = "Swift";
    ship->m_nSpeed = 5;
    CGameFleet* fleet = model.CreateFleet(ship, 0, 1);
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(model.GetFleet("abcf4"), fleet);
    // Unlike an army, a fleet doesn't take the name of the one it is formed from, though its speed
    // comes from the ship.
    EXPECT_EQ(fleet->m_strName, "");
    EXPECT_EQ(fleet->m_nSpeed, 5);
    EXPECT_EQ(fleet->m_nTimeLeft, 0);
    EXPECT_EQ(fleet->m_bReady, 1);
    EXPECT_TRUE(InMoveList(model, 0, 1, fleet));
    EXPECT_TRUE(registry->m_Ids.m_Id_Fleet.IsUsed(4));
}

// A taken id must be noticed before anything else happens: no second army on 5, 5, no changed
// entry, and no people taken from the city for a unit that is never made.
TEST_F(OrdersTest, NewObjectUnderATakenIdIsRefused) {
    CGameArmy* first = AddArmy("abcg1", 2, 2);
    CGameUnit* unit = AddUnit("abcu1", "abcg1", 10);
    EXPECT_EQ(model.CreateArmy(unit, 5, 5), nullptr);
    EXPECT_EQ(model.GetArmy("abcg1"), first);
    EXPECT_TRUE(InMoveList(model, 2, 2, first));
    EXPECT_FALSE(model.m_GameMap.GetListMoveObject(5, 5));

    EXPECT_EQ(model.CreateUnit("abcu1", "abcg1", "Again", 10, rome, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(model.GetUnit("abcu1"), unit);
    EXPECT_EQ(rome->m_nPopulation, 1000);
    // An empty id is refused in the same way as a taken one.
    EXPECT_EQ(model.CreateUnit("", "abcg1", "Nobody", 10, rome, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(rome->m_nPopulation, 1000);
}

TEST_F(OrdersTest, ArmyIdChangeTakesItsUnitsAlong) {
    CGameArmy* army = AddArmy("abcg1", 2, 2);
    AddUnit("abcu1", "abcg1", 10);
    AddUnit("abcu2", "abcg1", 5);
    AddUnit("abcu3", "abcg3", 5);
    AddArmy("abcg3", 2, 2);
    // The wanted id belongs to another army on the same cell. The refusal must leave the army and
    // both its units as they were.
    EXPECT_FALSE(model.ChangeArmyId(army, "abcg3"));
    EXPECT_EQ(model.GetArmy("abcg1"), army);
    EXPECT_EQ(model.m_MapUnit.GetUnits("abcg1").size(), 2u);

    // The change has three parts that belong together: the army's own id, the key it is stored
    // under, and the carrier id of its units. If the last were left out, the units would point to
    // an army that no longer exists.
    EXPECT_TRUE(model.ChangeArmyId(army, "abcg9"));
    EXPECT_EQ(army->m_strId, "abcg9");
    EXPECT_EQ(model.GetArmy("abcg9"), army);
    EXPECT_EQ(model.GetArmy("abcg1"), nullptr);
    EXPECT_EQ(model.m_MapUnit.GetUnits("abcg9").size(), 2u);
    // The unit of the other army keeps its carrier, so the change goes by the old id and not by
    // the cell.
    EXPECT_EQ(model.GetUnit("abcu3")->m_strCarrierId, "abcg3");
    EXPECT_TRUE(registry->m_Ids.m_Id_Army.IsUsed(9));
}

TEST_F(OrdersTest, GroupSpeedIsTheSlowestMembersOrMinusOne) {
    CGameArmy* army = AddArmy("abcg1", 2, 2);
    // Without units there is no slowest one, and -1 tells this apart from a group that has a speed
    // of 0.
    EXPECT_EQ(model.GetArmySpeed(army), -1);
    AddUnit("abcu1", "abcg1", 10)->m_nSpeed = 3;
    AddUnit("abcu2", "abcg1", 10)->m_nSpeed = 1;
    EXPECT_EQ(model.GetArmySpeed(army), 1);

    CGameFleet* fleet = Add(model.m_MapFleet, std::string("abcf1"));
    fleet->m_strId = "abcf1";
    EXPECT_EQ(model.GetFleetSpeed(fleet), -1);
}

// Units and ships.

TEST_F(OrdersTest, UnitWithColonistsArmourTakesSixFoodAndTwoMoneyPerPerson) {
    // Food passed as armour marks the unit as colonists. For 10 people the city gives 60 of its
    // 100 food and 20 of its 50 money, so 40 and 30 are left.
    CGameUnit* unit = model.CreateUnit("abcu1", "abcg1", "Settlers", 10, rome, nullptr, food, nullptr);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(rome->m_nFood, 40);
    EXPECT_EQ(rome->m_nMoney, 30);
    EXPECT_EQ(unit->m_strArmorCode, "ppppp");
}

TEST_F(OrdersTest, UnitIsRecruitedFromTheCityWithOneOfEachItemPerPerson) {
    // The stocks are chosen to show both endings: 25 swords leave 15, while 10 mails and 10 picks
    // are used up exactly.
    rome->m_ListCityResource.AddRecord(25, 0, sword);
    rome->m_ListCityResource.AddRecord(10, 0, mail);
    rome->m_ListCityResource.AddRecord(10, 0, pick);
    CGameUnit* unit = model.CreateUnit("abcu1", "abcg1", "Guard", 10, rome, sword, mail, pick);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(model.GetUnit("abcu1"), unit);
    EXPECT_EQ(unit->m_strCarrierId, "abcg1");
    EXPECT_EQ(unit->m_strSupportCityId, "abc1");
    EXPECT_EQ(unit->m_nPeople, 10);
    EXPECT_EQ(unit->m_strWeaponCode, "ws1");
    EXPECT_EQ(unit->m_strEquipmentCode, "et1");
    EXPECT_EQ(unit->m_bReady, 0);
    EXPECT_TRUE(registry->m_Ids.m_Id_Unit.IsUsed(1));
    EXPECT_EQ(rome->m_nPopulation, 990);
    // Recruits count against the limit as well as the population: 250 - 10 = 240, and the city is
    // marked as having recruited.
    EXPECT_EQ(rome->m_nRecruitLimit, 240);
    EXPECT_EQ(rome->m_bRecruited, 1);
    EXPECT_EQ(rome->GetResourceQuantity("ws1"), 15);
    // A stock that falls to 0 loses its record instead of staying in the list with a quantity of
    // 0.
    EXPECT_EQ(rome->m_ListCityResource.Find("am1"), nullptr);  // all used up
    EXPECT_EQ(rome->m_ListCityResource.Find("et1"), nullptr);
    // With ordinary armour neither food nor money is paid, in contrast to the colonists above.
    EXPECT_EQ(rome->m_nFood, 100);
    EXPECT_EQ(rome->m_nMoney, 50);
}

// The weapons follow their own count and not the crew: 4 swords are taken for 20 people, so 6 of
// 10 remain. One hull is taken whatever the crew, and the 20 people come off both the population
// and the recruit limit.
TEST_F(OrdersTest, ShipTakesItsCrewWeaponsAndOneHull) {
    rome->m_ListCityResource.AddRecord(10, 0, sword);
    rome->m_ListCityResource.AddRecord(2, 0, hull);
    CGameShip* ship = model.CreateShip("abcs1", "abcf1", "Swift", 20, rome, sword, 4, hull);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(model.GetShip("abcs1"), ship);
    EXPECT_EQ(ship->m_strFleetId, "abcf1");
    EXPECT_EQ(ship->m_strSupportCityId, "abc1");
    EXPECT_EQ(ship->m_nCrew, 20);
    EXPECT_EQ(ship->m_nWeaponCount, 4);
    EXPECT_EQ(ship->m_strHullCode, "vh1");
    EXPECT_EQ(ship->m_bReady, 0);
    EXPECT_EQ(rome->m_nPopulation, 980);
    EXPECT_EQ(rome->m_nRecruitLimit, 230);
    EXPECT_EQ(rome->m_bRecruited, 1);
    EXPECT_EQ(rome->GetResourceQuantity("ws1"), 6);
    EXPECT_EQ(rome->GetResourceQuantity("vh1"), 1);
}

// The last three fields are what the city holds afterwards, starting from 100 food, 50 money and 5
// stone.
struct CaravanCase {
    bool treasury;
    const char* cargo;
    const char* supportCity;
    std::int32_t food, money, stone;
};

TEST_F(OrdersTest, CaravanTakesItsLoadFromTheCity) {
    const CaravanCase cases[] = {
        {false, "xa1", "abc1", 100, 50, 2},
        {true, "xa1", "abc", 100, 50, 2},
        {true, "ppppp", "abc", 97, 50, 5},
        {false, "ddddd", "abc1", 100, 47, 5},
    };
    for (const CaravanCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cargo << (c.treasury ? " for the treasury" : ""));
        // Every case makes a caravan under the same id, which would be refused while the one
        // before still exists.
        model.m_MapUnit.RemoveAll();
        rome->m_nFood = 100;
        rome->m_nMoney = 50;
        rome->m_ListCityResource.RemoveAll();
        rome->m_ListCityResource.AddRecord(5, 0, stone);
        CGameUnit* caravan =
            model.CreateCaravan(c.treasury, "abcc1", "abcg1", rome, model.GetResource(c.cargo), "Cart", 3);
        ASSERT_NE(caravan, nullptr);
        // A caravan for the treasury is supported by the government, so the id of the government
        // stands where the city's id would be.
        EXPECT_EQ(caravan->m_strSupportCityId, c.supportCity);
        EXPECT_EQ(caravan->m_strArmorCode, c.cargo);
        EXPECT_EQ(caravan->m_nPeople, 3);
        EXPECT_EQ(caravan->m_bReady, 0);
        // The load of 3 comes from where the city keeps that kind of goods: food 100 - 3 = 97,
        // money 50 - 3 = 47, stone 5 - 3 = 2.
        EXPECT_EQ(rome->m_nFood, c.food);
        EXPECT_EQ(rome->m_nMoney, c.money);
        EXPECT_EQ(rome->GetResourceQuantity("xa1"), c.stone);
        // The 3 in m_nPeople is the size of the load and not a number of persons, so the
        // population stays the same.
        EXPECT_EQ(rome->m_nPopulation, 1000);
    }
}

TEST_F(OrdersTest, MoneyCaravanAndSpyBelongToTheGovernment) {
    // No city is passed in. The amount of 400 is kept in m_nPeople, as with the load of any
    // caravan, and the support goes to the government abc.
    CGameUnit* caravan = model.CreateMoneyCaravan("abcc1", "abcg1", "Gold", 400);
    ASSERT_NE(caravan, nullptr);
    EXPECT_EQ(caravan->m_strSupportCityId, "abc");
    EXPECT_EQ(caravan->m_nPeople, 400);
    EXPECT_EQ(caravan->m_strArmorCode, "ddddd");
    EXPECT_EQ(caravan->m_nWeight, 1);
    EXPECT_EQ(caravan->m_nSpeed, 2);
    EXPECT_EQ(caravan->m_bReady, 0);

    CGameUnit* spy = model.CreateSpy("abcn2", "abcn3", "Shadow", rome);
    ASSERT_NE(spy, nullptr);
    EXPECT_EQ(spy->m_strSupportCityId, "abc");
    EXPECT_EQ(spy->m_nPeople, 1);
    EXPECT_EQ(spy->m_strWeaponCode, "");
    EXPECT_EQ(spy->m_nSpeed, 3);
    EXPECT_EQ(spy->m_nProductivity, 8);
    EXPECT_EQ(spy->m_nExperience, 8);
    // The 7 is the support cost that the fixture set in the government.
    EXPECT_EQ(spy->m_nSupport, 7);
    EXPECT_EQ(spy->m_bReady, 0);
    EXPECT_EQ(rome->m_nPopulation, 1000);  // the city gives nothing

    // Both kinds need the government for their support. Without it nothing is made, and nothing is
    // left behind in the collection either.
    model.m_MapGovernment.RemoveAll();
    EXPECT_EQ(model.CreateMoneyCaravan("abcc4", "abcg1", "Gold", 400), nullptr);
    EXPECT_EQ(model.CreateSpy("abcn5", "abcn3", "Shadow", rome), nullptr);
    EXPECT_EQ(model.GetUnit("abcc4"), nullptr);
}

// The sizes of the unit before and after the upgrade, then what the city must show once it is
// done.
struct UpgradeCase {
    std::uint16_t from, to;
    std::int32_t recruitLimit, population;
    std::int32_t recruited;
};

// Only the difference in people matters to the city. Growing from 10 to 12 takes 2 from the
// population and from the recruit limit and marks the city as recruited. Shrinking from 12 to 10
// gives 2 people back but doesn't raise the limit again.
TEST_F(OrdersTest, UpgradeReturnsTheOldItemsAndPaysForTheNew) {
    const UpgradeCase cases[] = {
        {10, 12, 248, 998, 1},
        {12, 10, 250, 1002, 0},
        {10, 10, 250, 1000, 0},
    };
    for (const UpgradeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " people");
        model.m_MapUnit.RemoveAll();
        rome->m_nPopulation = 1000;
        rome->m_nRecruitLimit = 250;
        rome->m_bRecruited = 0;
        rome->m_ListCityResource.RemoveAll();
        rome->m_ListCityResource.AddRecord(100, 0, sword);
        rome->m_ListCityResource.AddRecord(100, 0, pick);
        CGameUnit* unit = AddUnit("abcu1", "abcg1", c.from);
        unit->SetWeapon(sword);
        unit->SetArmor(mail);
        unit->m_nExperience = 60;
        // The unit was supported by another city before; the upgrade moves its support to the city
        // that pays.
        unit->m_strSupportCityId = "abc9";
        EXPECT_EQ(model.UpgradeUnit(unit, c.to, rome, sword, nullptr, pick), unit);
        EXPECT_EQ(rome->m_nRecruitLimit, c.recruitLimit);
        EXPECT_EQ(rome->m_nPopulation, c.population);
        EXPECT_EQ(rome->m_bRecruited, c.recruited);
        // All the old swords come back and the new ones are taken out: from 10 to 12 people that
        // is 100 + 10 - 12 = 98.
        EXPECT_EQ(rome->GetResourceQuantity("ws1"), 100 + c.from - c.to);
        // The mail comes back with one for each of the old people, and as no new armour is asked
        // for, nothing is taken out again.
        EXPECT_EQ(rome->GetResourceQuantity("am1"), c.from);
        EXPECT_EQ(rome->GetResourceQuantity("et1"), 100 - c.to);
        EXPECT_EQ(unit->m_nPeople, c.to);
        EXPECT_EQ(unit->m_strArmorCode, "");
        EXPECT_EQ(unit->m_strEquipmentCode, "et1");
        EXPECT_EQ(unit->m_strSupportCityId, "abc1");
        EXPECT_EQ(unit->m_bReady, 0);
        // Newcomers without experience thin out the unit's own: 60 x 10 / 12 = 50. A unit that
        // shrinks or keeps its size stays at 60.
        EXPECT_EQ(unit->m_nExperience, c.to > c.from ? 60 * c.from / c.to : 60);
        // The city is recalculated: the unit's food is counted.
        EXPECT_EQ(rome->m_nFoodSupport, -c.to);
    }
}

// The return is smaller than what a disbanded unit brings: 10 people give 10 food and no money
// here, while disbanding gives six food and two money for each person.
TEST_F(OrdersTest, UpgradeGivesBackColonistsArmourAsOneFoodPerPerson) {
    CGameUnit* unit = AddUnit("abcu1", "abcg1", 10);
    unit->SetArmor(food);
    model.UpgradeUnit(unit, 10, rome, nullptr, nullptr, nullptr);
    EXPECT_EQ(rome->m_nFood, 110);
    EXPECT_EQ(rome->m_nMoney, 50);
}

// Everything the unit was made of returns: 10 people, 10 swords, 10 picks, and for the colonists'
// armour 60 food and 20 money. The government's count falls from 200 to 190. The unit is deleted
// on the way, so its pointer must not be used after the call.
TEST_F(OrdersTest, DisbandedUnitGoesBackIntoTheCity) {
    CGameUnit* unit = AddUnit("abcu1", "abcg1", 10);
    unit->SetWeapon(sword);
    unit->SetArmor(food);
    unit->SetEquipment(pick);
    model.DisbandUnitInCity(unit, rome);
    EXPECT_EQ(model.GetUnit("abcu1"), nullptr);
    EXPECT_EQ(rome->m_nPopulation, 1010);
    EXPECT_EQ(rome->m_nFood, 160);
    EXPECT_EQ(rome->m_nMoney, 70);
    EXPECT_EQ(rome->GetResourceQuantity("ws1"), 10);
    EXPECT_EQ(rome->GetResourceQuantity("et1"), 10);
    EXPECT_EQ(government->m_nPeopleInUnits, 190);
}

// What the city must hold after a caravan with a load of 25 has been unloaded; food starts at 100
// and the other two at 0.
struct UnloadCase {
    const char* cargo;
    std::int32_t moneyCaravan, food, stone;
};

TEST_F(OrdersTest, UnloadedCaravanDeliversByItsCargo) {
    const UnloadCase cases[] = {
        {"", 0, 100, 0},
        {"ddddd", 25, 100, 0},
        {"ppppp", 0, 125, 0},
        {"xa1", 0, 100, 25},
    };
    for (const UnloadCase& c : cases) {
        SCOPED_TRACE(c.cargo);
        rome->m_nMoneyCaravan = 0;
        rome->m_nFood = 100;
        rome->m_ListCityResource.RemoveAll();
        // The id can be used again in each case because unloading deletes the caravan, even the
        // one without any cargo.
        CGameUnit* caravan = AddUnit("abcc1", "abcg1", 25);
        caravan->m_strArmorCode = c.cargo;
        model.UnloadCaravan(caravan, rome);
        EXPECT_EQ(model.GetUnit("abcc1"), nullptr);
        // Money is added to m_nMoneyCaravan, and the recalculation then shows it as trade money.
        EXPECT_EQ(rome->m_nMoneyCaravan, c.moneyCaravan);
        EXPECT_EQ(rome->m_nTradeMoney, c.moneyCaravan);  // recalculated
        EXPECT_EQ(rome->m_nFood, c.food);
        EXPECT_EQ(rome->GetResourceQuantity("xa1"), c.stone);
    }
}

TEST_F(OrdersTest, GovernmentPopulationOfAnUnknownGovernmentIsIgnored) {
    government->m_nPopulation = 5000;
    model.AddGovernmentPopulation("abc", 100, -30);
    // The id belongs to no government: the call must change nothing and give no message, which
    // TearDown would report.
    model.AddGovernmentPopulation("xyz", 100, -30);
    EXPECT_EQ(government->m_nPopulation, 5100);
    EXPECT_EQ(government->m_nPeopleInUnits, 170);
}

// Buildings and cities.

TEST_F(OrdersTest, MapBuildingIsPaidByTheCityAndStandsOnItsCell) {
    SeeCell(2, 2);
    CGameBuildingType* road = AddType("r1");
    road->m_nCostOfBuild = 4;
    road->m_nMoneyCost = 30;
    road->m_strResourceForBuild = "xa1";
    road->m_nResourceQuantity = 2;
    road->m_nLevel = 9;
    rome->m_ListCityResource.AddRecord(5, 0, stone);
    CGameUnit* builder = AddUnit("abcu1", "abcg1", 10);

    CGameBuilding* building = model.CreateMapBuilding(builder, rome, "r1", "Via", 2, 2);
    ASSERT_NE(building, nullptr);
    // The caller gives no id; the model takes a free number, here 1. That Rome is also called abc1
    // does no harm, since cities and buildings are kept in separate collections.
    EXPECT_EQ(building->m_strId, "abc1");
    EXPECT_EQ(model.GetBuilding("abc1"), building);
    EXPECT_EQ(building->m_strType, "r1");
    EXPECT_EQ(building->m_strName, "Via");
    // A building on the map belongs to no city, even though Rome paid for it. It is tied to its
    // builder instead, and the link goes both ways: the building names the unit and the unit names
    // the building.
    EXPECT_EQ(building->m_strCityId, "");
    EXPECT_EQ(building->m_bFinished, 0);
    EXPECT_EQ(building->m_nBuildCost, 12);  // cost of build x the cell's defence
    EXPECT_EQ(building->m_strBuilderId, "abcu1");
    EXPECT_EQ(building->m_nLevel, 9);
    EXPECT_EQ(building->m_bReady, 1);
    EXPECT_EQ(builder->m_strBuildingId, "abc1");
    // The money cost of 30 is entered as an expense under construction, while the material leaves
    // the stock at once: 5 - 2 = 3 stone.
    EXPECT_EQ(rome->m_nConstruction, -30);
    EXPECT_EQ(rome->GetResourceQuantity("xa1"), 3);
    EXPECT_EQ(model.GetMapBuildingById(2, 2, "abc1"), building);
    EXPECT_TRUE(registry->m_Ids.m_Id_Building.IsUsed(1));
}

// The type is needed for the costs, so an unknown one must stop both operations before the builder
// is linked, the city is charged or a number is used up.
TEST_F(OrdersTest, BuildingOfAnUnknownTypeIsNotMade) {
    CGameUnit* builder = AddUnit("abcu1", "abcg1", 10);
    EXPECT_EQ(model.CreateMapBuilding(builder, rome, "q9", "Nothing", 2, 2), nullptr);
    EXPECT_EQ(model.CreateCityBuilding(rome, "abc30", "q9", 5, "Nothing"), nullptr);
    EXPECT_EQ(builder->m_strBuildingId, "");
    EXPECT_TRUE(model.m_MapBuilding.IsEmpty());
    EXPECT_FALSE(registry->m_Ids.m_Id_Building.IsUsed(1));
    EXPECT_EQ(rome->m_nConstruction, 0);
    EXPECT_EQ(rome->m_nPeopleOther, 0);
}

TEST_F(OrdersTest, CityBuildingEmploysPeopleAndStaysOffTheMap) {
    SeeCell(4, 6);
    CGameBuildingType* farm = AddType("p1");
    farm->m_nCostOfBuild = 5;
    farm->m_nMoneyCost = 20;
    farm->m_strResourceForBuild = "xb1";
    farm->m_nResourceQuantity = 3;
    farm->m_nLevel = 2;
    rome->m_ListCityResource.AddRecord(10, 0, wood);

    CGameBuilding* building = model.CreateCityBuilding(rome, "abc30", "p1", 15, "Fields");
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(model.GetBuilding("abc30"), building);
    EXPECT_EQ(building->m_strCityId, "abc1");
    EXPECT_EQ(building->m_nX, 4);
    EXPECT_EQ(building->m_nY, 6);
    // Two values of 15 meet here by chance: the cost is 5 x the defence 3 of the grass, and the
    // people are the 15 passed to the call.
    EXPECT_EQ(building->m_nBuildCost, 15);
    EXPECT_EQ(building->m_nPeople, 15u);
    EXPECT_EQ(building->m_nLevel, 2);
    EXPECT_EQ(building->m_bFinished, 0);
    // A building in a city starts with 0 here, whereas the one made on the map starts with 1.
    EXPECT_EQ(building->m_bReady, 0);
    EXPECT_EQ(building->m_pBitBuf, host.Picture("p1"));
    EXPECT_EQ(rome->m_nConstruction, -20);
    // The people employed are entered in the city's m_nPeopleOther, and the money cost becomes -20
    // under construction.
    EXPECT_EQ(rome->m_nPeopleOther, 15);
    EXPECT_EQ(rome->GetResourceQuantity("xb1"), 7);
    // The building knows the position of its city, but it isn't hung on that cell, so the lookup
    // by cell finds nothing.
    EXPECT_EQ(model.GetMapBuilding(4, 6), nullptr);
    EXPECT_TRUE(registry->m_Ids.m_Id_Building.IsUsed(30));
}

TEST_F(OrdersTest, DeletingTheRoadBuilderClearsTheBuilderLink) {
    SeeCell(2, 2);
    AddType("r1");
    CGameUnit* builder = AddUnit("abcu1", "abcg1", 10);
    CGameBuilding* road = model.CreateMapBuilding(builder, rome, "r1", "Via", 2, 2);
    ASSERT_NE(road, nullptr);
    // The building stores the builder's id. If it stayed after the unit is gone, the building
    // would refer to a unit that no longer exists; the unfinished road itself remains, both in the
    // collection and on its cell.
    model.DeleteUnit(builder);
    EXPECT_EQ(model.GetUnit("abcu1"), nullptr);
    EXPECT_EQ(road->m_strBuilderId, "");
    EXPECT_EQ(model.GetBuilding(road->m_strId), road);
    EXPECT_EQ(model.GetMapBuildingById(2, 2, road->m_strId), road);
}

TEST_F(OrdersTest, DeletingAFortificationRecountsTheDefence) {
    CGameBuilding* wall = AddCityBuilding("abc20", "f1", rome);
    wall->m_nLevel = 3;
    // The wall was set up by hand, so the defence has to be counted once before the test can see
    // it change.
    rome->RecountDefence();
    ASSERT_EQ(rome->m_nDefence, 3);
    model.DeleteBuilding(wall);
    EXPECT_EQ(model.GetBuilding("abc20"), nullptr);
    // Without the wall the defence returns to 1 and not to 0.
    EXPECT_EQ(rome->m_nDefence, 1);
}

TEST_F(OrdersTest, DeletedObjectsLeaveNoCellAndNoBuilderLink) {
    SeeCell(2, 2);
    AddType("r1");
    CGameUnit* builder = AddUnit("abcu1", "abcg1", 10);
    CGameArmy* army = model.CreateArmy(builder, 2, 2);
    CGameBuilding* road = model.CreateMapBuilding(builder, rome, "r1", "Via", 2, 2);
    CGameShip* ship = Add(model.m_MapShip, std::string("abcs1"));
    ship->m_strId = "abcs1";
    ship->m_strFleetId = "abcf1";
    CGameFleet* fleet = model.CreateFleet(ship, 3, 3);
    ASSERT_TRUE(army && road && fleet);
    // The addresses are written down as numbers while the objects still live; after the deletions
    // the pointers themselves must not be used.
    const std::uintptr_t objects[] = {Address(army), Address(road), Address(fleet)};

    // The road goes first, while the builder is still there, so that the cleared link can be read
    // from the unit.
    model.DeleteBuilding(road);
    EXPECT_EQ(builder->m_strBuildingId, "");
    model.DeleteArmy(army);
    model.DeleteShip(ship);
    model.DeleteFleet(fleet);
    EXPECT_EQ(model.GetArmy("abcg1"), nullptr);
    EXPECT_EQ(model.GetShip("abcs1"), nullptr);
    EXPECT_EQ(model.GetFleet("abcf1"), nullptr);
    // All lists of all cells are searched, not just the cells where the objects stood, as a
    // forgotten pointer in any of them would lead to a deleted object.
    for (std::uintptr_t object : objects) EXPECT_FALSE(AnyCellHolds(model, object));
    EXPECT_EQ(model.GetMapCity(4, 6), rome);  // the rest stays
}

// The place and the time left come from the army that carries the settlers, and the turn from the
// registry. The 50 people become the population, and their goods become the stock: 300 food and
// 100 money for the colonists' armour, and 50 swords. The unit is used up by this.
TEST_F(OrdersTest, EstablishedCityStartsWithTheSettlersAndTheirGoods) {
    CGameArmy* army = AddArmy("abcg1", 3, 3);
    army->m_nTimeLeft = 12;
    CGameUnit* settler = AddUnit("abcu1", "abcg1", 50);
    settler->SetArmor(food);
    settler->SetWeapon(sword);
    CGameCity* city = model.EstablishCity(settler, "abc2", "Nova");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(model.GetCity("abc2"), city);
    EXPECT_EQ(city->m_strName, "Nova");
    EXPECT_EQ(city->m_nX, 3);
    EXPECT_EQ(city->m_nY, 3);
    EXPECT_EQ(city->m_nTimeLeft, 12);
    EXPECT_EQ(city->m_nInfoTurn, 7);
    EXPECT_EQ(city->m_bEstablished, 0);
    EXPECT_EQ(city->m_nPopulation, 50);
    EXPECT_EQ(city->m_nFood, 300);
    EXPECT_EQ(city->m_nMoney, 100);
    EXPECT_EQ(city->GetResourceQuantity("ws1"), 50);
    EXPECT_EQ(model.GetUnit("abcu1"), nullptr);
    EXPECT_EQ(government->m_nPeopleInUnits, 150);
    EXPECT_EQ(model.GetMapCity(3, 3), city);
    EXPECT_TRUE(registry->m_Ids.m_Id_City.IsUsed(2));

    // The carrier abcg9 doesn't exist, so there is no place for a city. The call gives null and
    // the unit must survive it.
    CGameUnit* lost = AddUnit("abcu2", "abcg9", 5);
    EXPECT_EQ(model.EstablishCity(lost, "abc3", "Nowhere"), nullptr);
    EXPECT_EQ(model.GetUnit("abcu2"), lost);
}

// Adds a second city, Ostia, to be given up, while Rome remains as the capital.
class RemoveCityTest : public OrdersTest {
protected:
    RemoveCityTest() {
        ostia = AddCity("abc7");
        ostia->m_strName = "Ostia";
        ostia->m_nX = 5;
        ostia->m_nY = 5;
        ostia->m_nPopulation = 80;
        // 35 of the 80 people have work, yet all 80 are expected to leave as colonists.
        ostia->m_nPeopleFood = 20;
        ostia->m_nPeopleScience = 10;
        ostia->m_nPeopleOther = 5;
        model.m_GameMap.AddObject(5, 5, ostia);
    }

    // A copy of the fields that matter in a unit, so that a whole army can be compared with a list
    // in one check. GoogleTest finds PrintTo by itself and uses it to show the fields when the
    // check fails.
    struct Member {
        std::string id, name, supportCity, cargo;
        int people;
        int removedCity;
        bool operator==(const Member&) const = default;
        friend void PrintTo(const Member& m, std::ostream* os) {
            *os << "{" << m.id << ", " << m.name << ", " << m.supportCity << ", " << m.cargo << ", "
                << m.people << ", " << m.removedCity << "}";
        }
    };
    // The members come in the order in which GetUnits gives them, and the expected lists rely on
    // that order.
    std::vector<Member> Members(const CGameArmy* army) const {
        std::vector<Member> members;
        for (const CGameUnit* unit : model.m_MapUnit.GetUnits(army->m_strId))
            members.push_back({unit->m_strId, unit->m_strName, unit->m_strSupportCityId, unit->m_strArmorCode,
                               unit->m_nPeople, unit->m_bRemovedCity});
        return members;
    }

    CGameCity* ostia;
};

TEST_F(RemoveCityTest, PeopleMoneyFoodAndStockLeaveInOneArmyAndARuinStays) {
    ostia->m_nMoney = 300;
    ostia->m_nFood = 120;
    ostia->m_ListCityResource.AddRecord(5, 0, stone);
    ostia->m_ListCityResource.AddRecord(7, 0, wood);
    AddCityBuilding("abc20", "f1", ostia)->m_nLevel = 3;
    AddCityBuilding("abc21", "d1", ostia);
    // A building of the other city, to show that only those of the removed one disappear.
    AddCityBuilding("abc22", "d1", rome);

    CGameArmy* army = model.RemoveCity(ostia);
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->m_strId, "abcg1");
    EXPECT_EQ(army->m_strName, "Colonists from Ostia");
    EXPECT_EQ(army->m_nX, 5);
    EXPECT_EQ(army->m_nY, 5);
    EXPECT_EQ(army->m_nSpeed, 2);
    EXPECT_TRUE(InMoveList(model, 5, 5, army));
    // Colonists come first, then money, food and each stock. The numbers run on through both kinds
    // of id, from abcu1 to abcc5. The capital supports the colonists, the government supports the
    // caravans, and only the caravans carry the mark of a removed city.
    const std::vector<Member> expected = {
        {"abcu1", "Colonists from Ostia", "abc1", "", 80, 0},
        {"abcc2", "Money from Ostia", "abc", "ddddd", 300, 1},
        {"abcc3", "Food from Ostia", "abc", "ppppp", 120, 1},
        {"abcc4", "Stone from Ostia", "abc", "xa1", 5, 1},
        {"abcc5", "Wood from Ostia", "abc", "xb1", 7, 1},
    };
    EXPECT_EQ(Members(army), expected);

    // The city is a ruin without owner on the same cell, emptied of everything.
    EXPECT_EQ(ostia->m_strId, "***7");
    EXPECT_EQ(model.GetCity("***7"), ostia);
    EXPECT_EQ(model.GetCity("abc7"), nullptr);
    // The ruin still hangs on its cell, and now just the lookup for cities without owner may find
    // it.
    EXPECT_EQ(model.GetMapCityWithoutOwner(5, 5), ostia);
    EXPECT_EQ(model.GetMapCity(5, 5), nullptr);
    EXPECT_TRUE(CellsSummarizedAmiss(model.m_GameMap).empty());
    EXPECT_EQ(ostia->m_nPopulation, 0);
    EXPECT_EQ(ostia->GetFreePeople(), 0);
    EXPECT_EQ(ostia->m_nMoney, 0);
    EXPECT_EQ(ostia->m_nFood, 0);
    EXPECT_TRUE(ostia->m_ListCityResource.IsEmpty());
    EXPECT_EQ(model.GetBuilding("abc20"), nullptr);
    EXPECT_EQ(model.GetBuilding("abc21"), nullptr);
    EXPECT_NE(model.GetBuilding("abc22"), nullptr);

    // What the removed city left is no money the government has committed.
    model.RecalcGovernment(government);
    EXPECT_EQ(government->m_nCommittedMoney, 0);
}

// Money, food and stock are all empty, and no caravan may be made for a load of 0.
TEST_F(RemoveCityTest, EmptyCityLeavesOnlyItsColonists) {
    CGameArmy* army = model.RemoveCity(ostia);
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(Members(army), (std::vector<Member>{{"abcu1", "Colonists from Ostia", "abc1", "", 80, 0}}));
    EXPECT_EQ(model.GetMapCityWithoutOwner(5, 5), ostia);
}

TEST_F(RemoveCityTest, LoadsBeyondOneCaravanAreSplitAndNothingIsLost) {
    // A load is kept in the 16 bits of m_nPeople, so one caravan holds at most 65535. The rest
    // goes into a second one: 65535 + 4465 = 70000.
    ostia->m_nMoney = 70000;
    CGameArmy* army = model.RemoveCity(ostia);
    ASSERT_NE(army, nullptr);
    const std::vector<Member> expected = {
        {"abcu1", "Colonists from Ostia", "abc1", "", 80, 0},
        {"abcc2", "Money from Ostia", "abc", "ddddd", 65535, 1},
        {"abcc3", "Money from Ostia", "abc", "ddddd", 4465, 1},
    };
    EXPECT_EQ(Members(army), expected);
}

TEST_F(RemoveCityTest, RuinNeverTakesTheIdOfAnotherRuin) {
    // The id that Ostia would normally get as a ruin is already taken.
    CGameCity* oldRuin = AddCity("***7");
    oldRuin->m_nX = 9;
    oldRuin->m_nY = 9;
    ASSERT_NE(model.RemoveCity(ostia), nullptr);
    EXPECT_EQ(model.GetCity("***7"), oldRuin);
    EXPECT_EQ(ostia->GetOwnerId(), "***");
    // The test doesn't say which number is chosen, only that it is another one and that the city
    // can be found under it.
    EXPECT_NE(ostia->m_strId, "***7");
    EXPECT_EQ(model.GetCity(ostia->m_strId), ostia);
    // Rome and the two ruins: neither has pushed the other out of the collection.
    EXPECT_EQ(model.m_MapCity.GetCount(), 3u);
}

// The government supports the caravans, so its absence must be noticed before the first change. A
// late stop would leave a city half emptied; here the money, the people and the id are all as
// before, and no unit or army exists.
TEST_F(RemoveCityTest, WithoutTheGovernmentNothingChanges) {
    ostia->m_nMoney = 300;
    model.m_MapGovernment.RemoveAll();
    EXPECT_EQ(model.RemoveCity(ostia), nullptr);
    EXPECT_EQ(model.GetCity("abc7"), ostia);
    EXPECT_EQ(ostia->m_nMoney, 300);
    EXPECT_EQ(ostia->m_nPopulation, 80);
    EXPECT_TRUE(model.m_MapUnit.IsEmpty());
    EXPECT_TRUE(model.m_MapArmy.IsEmpty());
}

// Routes.

TEST_F(OrdersTest, ReverseRouteRunsBackWithOppositeSteps) {
    auto east = std::make_unique<CGameRoute>();
    east->m_nNumber = 1;
    east->m_strName = "East";
    east->m_nStartX = 1;
    east->m_nStartY = 1;
    east->m_nFinishX = 3;
    east->m_nFinishY = 1;
    east->m_nRouteType = 1;
    east->m_strPath = "EE";
    // The collection takes over the route, so from here on the test goes on with the pointer that
    // AddRoute returns.
    CGameRoute* route = model.m_MapRoute.AddRoute(std::move(east));
    ASSERT_NE(route, nullptr);
    CGameRoute* back = model.CreateReverseRoute(route);
    ASSERT_NE(back, nullptr);
    // The way back gets the next free number, swaps start and finish, turns each step round, so
    // that EE becomes WW, and puts an underscore before the name.
    EXPECT_EQ(back->m_nNumber, 2);
    EXPECT_EQ(model.GetRoute(2), back);
    EXPECT_EQ(back->m_strName, "_East");
    EXPECT_EQ(back->m_strPath, "WW");
    EXPECT_EQ(back->m_nStartX, 3);
    EXPECT_EQ(back->m_nStartY, 1);
    EXPECT_EQ(back->m_nFinishX, 1);
    EXPECT_EQ(back->m_nFinishY, 1);
    EXPECT_EQ(back->m_nRouteType, 1);
    // A route hangs among the fixed objects of the cell where it starts, which for the way back is
    // the old finish at 3, 1.
    const CListMapObject* start = model.m_GameMap.GetListObject(3, 1);
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->FindObject(back));
}

TEST_F(OrdersTest, CargoAndTradeRoutesAreMadeAndDeleted) {
    CGameCity* ostia = AddCity("abc7");
    CGameCargoRoute* cargo = model.CreateCargoRoute("abc3", rome, ostia, stone, 12, 4);
    ASSERT_NE(cargo, nullptr);
    EXPECT_EQ(model.GetCargoRoute("abc3"), cargo);
    EXPECT_EQ(cargo->m_strFromCity, "abc1");
    EXPECT_EQ(cargo->m_strToCity, "abc7");
    EXPECT_EQ(cargo->m_strResource, "xa1");
    EXPECT_EQ(cargo->m_nQuantity, 12);
    EXPECT_EQ(cargo->m_nRouteNumber, 4);
    EXPECT_TRUE(registry->m_Ids.m_Id_CargoRoute.IsUsed(3));
    // The id is taken by the first cargo route, so the second is refused even though its goods
    // differ.
    EXPECT_EQ(model.CreateCargoRoute("abc3", rome, ostia, wood, 1, 1), nullptr);

    // The route number 2 belongs to side A only. Side B stays at 0, and the trade route starts in
    // the state of a request.
    CGameTradeRoute* trade = model.CreateTradeRoute("abc5", rome, ostia, stone, wood, 6, 8, 2);
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(model.GetTradeRoute("abc5"), trade);
    EXPECT_EQ(trade->m_strCityA, "abc1");
    EXPECT_EQ(trade->m_strResourceA, "xa1");
    EXPECT_EQ(trade->m_nQuantityA, 6);
    EXPECT_EQ(trade->m_nRouteNumberA, 2);
    EXPECT_EQ(trade->m_strCityB, "abc7");
    EXPECT_EQ(trade->m_strResourceB, "xb1");
    EXPECT_EQ(trade->m_nQuantityB, 8);
    EXPECT_EQ(trade->m_nRouteNumberB, 0);
    EXPECT_EQ(trade->m_nState, CGameTradeRoute::STATE_REQUEST);
    EXPECT_TRUE(registry->m_Ids.m_Id_TradeRoute.IsUsed(5));

    // Both pointers are dead after these calls; the checks that follow go by id.
    model.DeleteCargoRoute(cargo);
    model.DeleteTradeRoute(trade);
    EXPECT_EQ(model.GetCargoRoute("abc3"), nullptr);
    EXPECT_EQ(model.GetTradeRoute("abc5"), nullptr);
}

// The same on a turn read from its files, with the ids the read left free.
TEST(RemoveCityReadTurnTest, GivenUpCityOfAReadTurnLeavesItsArmyAndARuin) {
    CScopedRegistry registry;
    FakeHost host(*registry);
    ScriptedMessages messages;
    TempDir tmp;
    World w;
    w.player = "abc";
    w.surfaces = {{.code = "g1", .name = "Grass"}};
    // The real map and the visible one get the same content, so both cells are known to the
    // player.
    w.map = w.visible = {.width = 8,
                         .height = 8,
                         .cells = {{.x = 3, .y = 3, .surface = "g1"}, {.x = 6, .y = 6, .surface = "g1"}}};
    w.turnGovernments = {{.id = "abc", .capital = "abc1", .relation = "1"}};
    // Money has no entry here, yet the caravan expected below is still called Money from Ostia.
    w.resources = {
        {.code = "ppppp", .name = "Food"}, {.code = "xa1", .name = "Stone"}, {.code = "xb1", .name = "Wood"}};
    w.cities = {{.id = "abc1", .name = "Rome", .x = 6, .y = 6, .population = 900},
                {.id = "abc7", .name = "Ostia", .x = 3, .y = 3, .population = 80, .money = 300, .food = 120}};
    w.cityResources = {{.city = "abc7", .resource = "xa1", .stock = 5},
                       {.city = "abc7", .resource = "xb1", .stock = 7}};
    w.buildings = {{.id = "abc5", .type = "f1", .name = "Wall", .city = "abc7", .x = 3, .y = 3, .level = 2}};
    // This unit and the army below take numbers 3 and 2, which the removal must step over.
    w.units = {{.id = "abcu3", .carrier = "abcg2", .supportCity = "abc1", .name = "Guard", .people = 10}};
    w.armies = {{.id = "abcg2", .name = "First", .speed = 2, .x = 6, .y = 6}};
    const ProgramPaths paths = WriteProgram(w, tmp.path());
    UseProgram(*registry, w, paths);
    CGameModel model;
    // The registry has to know the model before the reading starts, and the game base is read
    // before the turn base.
    registry->m_pGameModel = &model;
    ASSERT_TRUE(model.InitGameBase());
    ASSERT_TRUE(model.InitTurnBase());
    CGameCity* ostia = model.GetCity("abc7");
    ASSERT_NE(ostia, nullptr);

    CGameArmy* army = model.RemoveCity(ostia);
    ASSERT_NE(army, nullptr);
    // Army number 2 came from the file, so the first free one is 1.
    EXPECT_EQ(army->m_strId, "abcg1");
    std::vector<std::string> members;
    for (const CGameUnit* unit : model.m_MapUnit.GetUnits(army->m_strId))
        members.push_back(unit->m_strId + " " + unit->m_strName + " " + std::to_string(unit->m_nPeople));
    // Units and caravans share one row of numbers: 1 and 2 are free, 3 belongs to the guard abcu3,
    // so the food caravan gets 4 and the rest follow with 5 and 6.
    EXPECT_EQ(members, (std::vector<std::string>{"abcu1 Colonists from Ostia 80",
                                                 "abcc2 Money from Ostia 300", "abcc4 Food from Ostia 120",
                                                 "abcc5 Stone from Ostia 5", "abcc6 Wood from Ostia 7"}));
    EXPECT_EQ(model.GetMapCityWithoutOwner(3, 3), ostia);
    EXPECT_EQ(model.GetCity("***7"), ostia);
    EXPECT_EQ(model.GetBuilding("abc5"), nullptr);
    EXPECT_TRUE(InMoveList(model, 3, 3, army));
    // The people of the given-up city travel with the army and are not added to the capital.
    EXPECT_EQ(model.GetCity("abc1")->m_nPopulation, 900);
}

}  // namespace
