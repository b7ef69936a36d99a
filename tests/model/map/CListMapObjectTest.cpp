/*
 * Checks the object list of a map cell on short hand-built lists: queries search from the head,
 * removal from the tail, and a summary kept with the list has to agree with its contents. The
 * lists hold plain pointers to objects on the test's stack, so the objects are declared first and
 * outlive them, and results are compared by address. WalkedSummary gives the expected summary for
 * a list, and it is compared after single changes as well as after copies and moves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "MapSummaries.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGamePathMark.h"
#include "model/objects/CGameRoute.h"

namespace {

// Builds a list whose head is the first object named (objects are added at the head).
CListMapObject ListOf(std::initializer_list<CGameObject*> headFirst) {
    CListMapObject list;
    // Adding at the tail keeps the written order, so in ListOf({&army, &fleet}) the army is the
    // head.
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
    // The two counts differ in battles: objects leaves out marks and battles, nonMarks leaves out
    // marks alone.
    struct Case {
        const char* what;
        CListMapObject list;
        int objects, nonMarks;
        bool several;
        CGameObject* first;
        CGameObject* firstNonMark;
    };
    // With a mark, a battle and a fleet from the head, CountObjects gives 1 for the fleet and
    // CountNonMarks 2. The first object is then the fleet, but the first non-mark is the battle
    // lying above it.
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
    // Two marks are on this list, and GetPathMark has to give markB, the one nearer the head.
    const CListMapObject list = ListOf({&army, &markB, &battle, &markA});
    EXPECT_EQ(list.GetBattle(), &battle);
    EXPECT_EQ(list.GetPathMark(), &markB);
    EXPECT_EQ(ListOf({&army}).GetBattle(), nullptr);
}

TEST(ListMapObjectTest, CitiesBuildingsAndRoutesAreFoundFromTheHead) {
    // An id starting with "***" marks a city without an owner; the other two count as owned.
    CGameCity ruin = City("***07"), owned = City("abc01"), other = City("xyz02");
    // The type's first letter and the finished flag decide what a query sees: "r3" and "b1" are
    // finished and count as roads, "r2" is unfinished and does not, and "gxa" is no road although
    // it is finished.
    CGameBuilding roadBuilt = Building("abc5", "r3", true), roadUnbuilt = Building("abc6", "r2", false);
    CGameBuilding bridge = Building("abc7", "b1", true), mine = Building("abc8", "gxa", true);
    CGameBuilding tower = Building("abc9", "yt", false);
    CGameRoute route;
    CGameObject army(KIND_ARMY);

    // The ruin lies above both owned cities, so GetOwnedCity has to pass over it and then stop at
    // the first owned one.
    const CListMapObject cell = ListOf({&army, &ruin, &owned, &other});
    EXPECT_EQ(cell.GetOwnedCity(), &owned);
    EXPECT_EQ(cell.GetCityWithoutOwner(), &ruin);
    EXPECT_EQ(cell.GetCityOrRoad(), &ruin) << "a city of any owner";
    EXPECT_EQ(cell.GetBuilding(), nullptr);
    EXPECT_EQ(ListOf({&ruin}).GetOwnedCity(), nullptr);

    // GetRoad passes the route, the unfinished "r2", "gxa" and "yt" and stops at the bridge,
    // before it gets to the finished "r3" at the tail.
    const CListMapObject roads = ListOf({&route, &roadUnbuilt, &mine, &tower, &bridge, &roadBuilt});
    EXPECT_EQ(roads.GetRoad(), &bridge) << "an unfinished road does not count";
    EXPECT_EQ(roads.GetCityOrRoad(), &bridge);
    // GetBuilding doesn't ask for the finished flag, so the unfinished road nearest the head is
    // the answer.
    EXPECT_EQ(roads.GetBuilding(), &roadUnbuilt);
    EXPECT_EQ(roads.GetBuildingByType("r3"), &roadBuilt);
    // Types and ids have to match whole; a beginning such as "r" or "abc" finds nothing.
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
    // With army, fleet, army a search from the head would have left the fleet in front. Removing
    // from the tail leaves army, fleet.
    EXPECT_EQ(list.GetHead(), &army) << "the earliest added occurrence goes first";
    // Removing an object that isn't on the list changes nothing.
    list.RemoveObject(&battle);
    EXPECT_EQ(list.GetCount(), 2u);

    // The same battle is on the list twice, and both entries survive, so two non-marks and no
    // objects remain.
    CListMapObject cell = ListOf({&mark, &battle, &army, &battle, &fleet});
    cell.RemoveAllButBattles();
    ASSERT_EQ(cell.GetCount(), 2u);
    EXPECT_EQ(cell.CountNonMarks(), 2);
    EXPECT_EQ(cell.CountObjects(), 0);
}

// The summary answers as a walk of the list does after every kind of change.
TEST(ListMapObjectTest, SummaryAnswersAsTheListAfterEveryChange) {
    CGameObject battle(KIND_BATTLE), army(KIND_ARMY), fleet(KIND_FLEET);
    CGamePathMark mark;
    CGameCity owned = City("abc01"), ruin = City("***07");
    CGameBuilding road = Building("abc5", "r3", true), unbuilt = Building("abc6", "r2", false);
    using Change = std::function<void(CListMapObject&)>;
    struct Case {
        const char* what;
        std::vector<Change> changes;
    };
    // The lambdas capture the object's pointer by value, so a stored change stays usable after the
    // helper has returned, as long as the object lives.
    const auto head = [](CGameObject* o) { return Change([o](CListMapObject& l) { l.AddHead(o); }); };
    const auto tail = [](CGameObject* o) { return Change([o](CListMapObject& l) { l.AddTail(o); }); };
    const auto remove = [](CGameObject* o) { return Change([o](CListMapObject& l) { l.RemoveObject(o); }); };
    const Change allButBattles = [](CListMapObject& l) { l.RemoveAllButBattles(); };
    const Change all = [](CListMapObject& l) { l.RemoveAll(); };
    // Several sequences add again after a removal, so a summary that keeps a stale entry or misses
    // a new one shows up. In the last one neither the city nor the finished road may remain after
    // RemoveAll.
    const Case cases[] = {
        {"armies come and go", {head(&army), head(&fleet), head(&battle), remove(&fleet), tail(&fleet)}},
        {"marks and battles are no occupants", {head(&mark), head(&army), head(&battle), head(&mark)}},
        {"cities of both kinds", {head(&ruin), head(&owned), remove(&owned), tail(&owned), remove(&ruin)}},
        {"roads finished or not",
         {head(&unbuilt), tail(&road), remove(&road), head(&road), remove(&unbuilt)}},
        {"cleared but for battles", {head(&army), head(&battle), head(&fleet), allButBattles, head(&army)}},
        {"cleared", {head(&owned), head(&road), head(&army), all, head(&unbuilt)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CListMapObject list;
        for (std::size_t i = 0; i < c.changes.size(); ++i) {
            c.changes[i](list);
            // Comparing after each step, and not just at the end, catches an error that a later
            // change would cover up.
            EXPECT_EQ(list.GetSummary(), WalkedSummary(list)) << "after change " << i;
        }
    }
    // A city that loses its owner while on the list is told again.
    CGameCity lost = City("abc02");
    CListMapObject cell = ListOf({&lost});
    // The id changes behind the list's back, so the summary is not brought up to date until
    // Resummarize is called.
    lost.m_strId = "***02";
    cell.Resummarize();
    EXPECT_EQ(cell.GetSummary().ownedCity, nullptr);
    // The city still counts here, because this flag asks for a city of any owner.
    EXPECT_TRUE(cell.GetSummary().cityOrRoad);
}

// One object is kept in the list itself, more in a block of the pool: copies
// and moves keep the objects and their order on both sides of that line.
TEST(ListMapObjectTest, CopiesAndMovesKeepTheObjectsInOrder) {
    CGameObject a(KIND_ARMY), b(KIND_FLEET), c(KIND_ARMY), d(KIND_BATTLE), e(KIND_FLEET);
    const std::vector<CGameObject*> all = {&a, &b, &c, &d, &e};
    const auto objects = [](const CListMapObject& list) { return std::vector<CGameObject*>(list.begin(), list.end()); };
    // The lengths run from 0 to 5, which covers the empty list, the single object kept in place
    // and the larger ones in a block.
    for (std::size_t n = 0; n <= all.size(); ++n) {
        SCOPED_TRACE(n);
        const std::vector<CGameObject*> expected(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
        CListMapObject list;
        for (CGameObject* object : expected) list.AddTail(object);
        CListMapObject copy(list);
        EXPECT_EQ(objects(copy), expected);
        EXPECT_EQ(copy.GetSummary(), WalkedSummary(copy));
        // The target already holds three objects, so assignment also has to drop old contents,
        // even when the source is empty or has a single object.
        CListMapObject assigned = ListOf({&e, &d, &c});
        assigned = list;
        EXPECT_EQ(objects(assigned), expected);
        CListMapObject moved(std::move(copy));
        EXPECT_EQ(objects(moved), expected);
        // The list moved from has to be empty with a matching summary, so it can't still point at
        // objects it gave away.
        EXPECT_TRUE(copy.IsEmpty());
        EXPECT_EQ(copy.GetSummary(), WalkedSummary(copy));
        CListMapObject taken = ListOf({&a});
        taken = std::move(moved);
        EXPECT_EQ(objects(taken), expected);
        EXPECT_EQ(taken.GetSummary(), WalkedSummary(taken));
        // For a length of 1 this step takes the list from the object kept in place to a block. The
        // original is compared afterwards to show that it doesn't see the added head.
        taken.AddHead(&e);
        EXPECT_EQ(taken.GetHead(), &e);
        EXPECT_EQ(objects(list), expected) << "the copies share nothing";
    }
}

}  // namespace
