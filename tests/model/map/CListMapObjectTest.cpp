#include <gtest/gtest.h>

#include <initializer_list>

#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGamePathMark.h"
#include "model/objects/CGameRoute.h"
#include "model/map/CListMapObject.h"

namespace {

// Builds a list whose head is the first object named (objects are added at the head).
CListMapObject ListOf(std::initializer_list<CGameObject*> headFirst) {
    CListMapObject list;
    for (CGameObject* object : headFirst) list.AddTail(object);
    return list;
}

CGameBuilding Building(const char* id, const char* type, bool finished) {
    CGameBuilding building;
    building.m_strId = id;
    building.m_strType = type;
    building.m_bFinished = finished ? 1 : 0;
    return building;
}

CGameCity City(const char* id) {
    CGameCity city;
    city.m_strId = id;
    return city;
}

TEST(ListMapObjectTest, BattlesAndPathMarksAreNoOccupants) {
    CGameObject battle(KIND_BATTLE), army(KIND_ARMY), fleet(KIND_FLEET);
    CGamePathMark markA, markB;
    struct Case {
        const char* what;
        CListMapObject list;
        int objects, nonMarks;
        bool several;
        CGameObject* first;
        CGameObject* firstNonMark;
    };
    const Case cases[] = {
        {"a battle only", ListOf({&battle}), 0, 1, false, nullptr, &battle},
        {"an army under two marks", ListOf({&markA, &markB, &army}), 1, 1, false, &army, &army},
        {"an army and a fleet", ListOf({&army, &fleet}), 2, 2, true, &army, &army},
        {"a fleet under a battle and a mark", ListOf({&markA, &battle, &fleet}), 1, 2, false, &fleet,
         &battle},
        {"empty", ListOf({}), 0, 0, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.list.CountObjects(), c.objects);
        EXPECT_EQ(c.list.CountNonMarks(), c.nonMarks);
        EXPECT_EQ(c.list.HasSeveralObjects(), c.several);
        EXPECT_EQ(c.list.GetFirstObject(), c.first);
        EXPECT_EQ(c.list.GetFirstNonMark(), c.firstNonMark);
    }
    const CListMapObject list = ListOf({&army, &markB, &battle, &markA});
    EXPECT_EQ(list.GetBattle(), &battle);
    EXPECT_EQ(list.GetPathMark(), &markB);
    EXPECT_EQ(ListOf({&army}).GetBattle(), nullptr);
}

TEST(ListMapObjectTest, CitiesBuildingsAndRoutesAreFoundFromTheHead) {
    CGameCity ruin = City("***07"), owned = City("abc01"), other = City("xyz02");
    CGameBuilding roadBuilt = Building("abc5", "r3", true), roadUnbuilt = Building("abc6", "r2", false);
    CGameBuilding bridge = Building("abc7", "b1", true), mine = Building("abc8", "gxa", true);
    CGameBuilding tower = Building("abc9", "yt", false);
    CGameRoute route;
    CGameObject army(KIND_ARMY);

    const CListMapObject cell = ListOf({&army, &ruin, &owned, &other});
    EXPECT_EQ(cell.GetOwnedCity(), &owned);
    EXPECT_EQ(cell.GetCityWithoutOwner(), &ruin);
    EXPECT_EQ(cell.GetCityOrRoad(), &ruin) << "a city of any owner";
    EXPECT_EQ(cell.GetBuilding(), nullptr);
    EXPECT_EQ(ListOf({&ruin}).GetOwnedCity(), nullptr);

    const CListMapObject roads = ListOf({&route, &roadUnbuilt, &mine, &tower, &bridge, &roadBuilt});
    EXPECT_EQ(roads.GetRoad(), &bridge) << "an unfinished road does not count";
    EXPECT_EQ(roads.GetCityOrRoad(), &bridge);
    EXPECT_EQ(roads.GetBuilding(), &roadUnbuilt);
    EXPECT_EQ(roads.GetBuildingByType("r3"), &roadBuilt);
    EXPECT_EQ(roads.GetBuildingByType("r"), nullptr);
    EXPECT_EQ(roads.GetBuildingById("abc8"), &mine);
    EXPECT_EQ(roads.GetBuildingById("abc"), nullptr);
    EXPECT_EQ(roads.GetBuildingY(), &tower);
    EXPECT_EQ(roads.GetRoute(), &route);
    EXPECT_EQ(roads.GetOwnedCity(), nullptr);
    EXPECT_EQ(ListOf({&roadUnbuilt, &mine}).GetCityOrRoad(), nullptr);
    EXPECT_EQ(roads.FindObject(&mine), &mine);
    EXPECT_EQ(roads.FindObject(&army), nullptr);
}

TEST(ListMapObjectTest, RemovalStartsAtTheTail) {
    CGameObject battle(KIND_BATTLE), army(KIND_ARMY), fleet(KIND_FLEET);
    CGamePathMark mark;

    CListMapObject list;
    list.AddHead(&army);
    list.AddHead(&fleet);
    list.AddHead(&army);  // army, fleet, army
    list.RemoveObject(&army);
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetHead(), &army) << "the earliest added occurrence goes first";
    list.RemoveObject(&battle);
    EXPECT_EQ(list.GetCount(), 2u);

    CListMapObject cell = ListOf({&mark, &battle, &army, &battle, &fleet});
    cell.RemoveAllButBattles();
    ASSERT_EQ(cell.GetCount(), 2u);
    EXPECT_EQ(cell.CountNonMarks(), 2);
    EXPECT_EQ(cell.CountObjects(), 0);
}

}  // namespace
