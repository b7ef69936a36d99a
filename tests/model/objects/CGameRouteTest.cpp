/*
 * Checks how a route stores a start, a walking point, a finish and a string of step letters, and
 * how it replays those letters. The same replay finds the rest of a path from a cell and enters
 * the route into the map's cell lists. Steps wrap at the map edges, so these tests need a registry
 * for the map size, and the map tests also a model.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model/map/CGameMap.h"
#include "model/CGameModel.h"
#include "model/objects/CGameRoute.h"
#include "model/map/CListMapObject.h"
#include "model/CRegistry.h"

namespace {

// On a new route SetLastPoint sets both start and walking point, so the result is ready to be
// replayed from (x, y).
CGameRoute Route(std::uint16_t x, std::uint16_t y, const std::string& path) {
    CGameRoute route;
    route.SetLastPoint(x, y);
    route.m_strPath = path;
    return route;
}

// 0xFFFF marks a coordinate as unset and -1 a missing route type; IsStartSet is false in this
// state.
TEST(GameRoute, NewRouteIsCleared) {
    CGameRoute route;
    EXPECT_EQ(route.m_nKind, KIND_ROUTE);
    EXPECT_EQ(route.m_nNumber, 0);
    EXPECT_FALSE(route.IsStartSet());
    EXPECT_EQ(route.m_nWalkX, 0xFFFF);
    EXPECT_EQ(route.m_nWalkY, 0xFFFF);
    EXPECT_EQ(route.m_nFinishX, 0xFFFF);
    EXPECT_EQ(route.m_nFinishY, 0xFFFF);
    EXPECT_EQ(route.m_nRouteType, -1);
    EXPECT_EQ(route.m_strPath, "");
}

TEST(GameRoute, ClearRouteForgetsEverythingButTheNumber) {
    CGameRoute route = Route(5, 6, "EES");
    route.m_nNumber = 4;
    route.m_strName = "North";
    route.m_nRouteType = 1;
    route.SetFinishPoint(7, 8);
    route.ClearRoute();
    EXPECT_EQ(route.m_nNumber, 4);
    EXPECT_EQ(route.m_strName, "");
    EXPECT_EQ(route.m_strPath, "");
    EXPECT_FALSE(route.IsStartSet());
    EXPECT_EQ(route.m_nWalkX, 0xFFFF);
    EXPECT_EQ(route.m_nFinishY, 0xFFFF);
    EXPECT_EQ(route.m_nRouteType, -1);
}

// The start is taken from the first call, while the walking point moves with each one. ResetWalk
// then copies the start back: after (5,6) and (7,8) the walk returns to (5,6).
TEST(GameRoute, SetLastPointFixesTheStartOnlyOnce) {
    CGameRoute route;
    route.SetLastPoint(5, 6);
    EXPECT_EQ(route.m_nStartX, 5);
    EXPECT_EQ(route.m_nStartY, 6);
    EXPECT_EQ(route.m_nWalkX, 5);
    EXPECT_EQ(route.m_nWalkY, 6);
    route.SetLastPoint(7, 8);
    EXPECT_EQ(route.m_nStartX, 5);
    EXPECT_EQ(route.m_nStartY, 6);
    EXPECT_EQ(route.m_nWalkX, 7);
    EXPECT_EQ(route.m_nWalkY, 8);
    route.ResetWalk();
    EXPECT_EQ(route.m_nWalkX, 5);
    EXPECT_EQ(route.m_nWalkY, 6);
}

// Each coordinate is tested for being unset on its own: x keeps its 3, while y is still 0xFFFF and
// takes the 6.
TEST(GameRoute, SetLastPointFillsOnlyTheUnsetCoordinate) {
    CGameRoute route;
    route.m_nStartX = 3;
    route.SetLastPoint(5, 6);
    EXPECT_EQ(route.m_nStartX, 3);
    EXPECT_EQ(route.m_nStartY, 6);
}

// E moves one column, but N and S move two rows, which is why the last step goes from y 6 to y 8.
// The cell (7,7) in between is never visited.
TEST(GameRoute, PathFromACellIsWhatRemainsAfterIt) {
    CScopedRegistry registry;  // 130 x 130
    // (5,6) -E-> (6,6) -E-> (7,6) -S-> (7,8)
    CGameRoute route = Route(5, 6, "EES");
    route.SetFinishPoint(7, 8);
    const struct {
        short x;
        short y;
        const char* rest;
    } cases[] = {
        {5, 6, "EES"},                           // the start: the whole path
        {6, 6, "ES"},  {7, 6, "S"}, {7, 8, ""},  // the finish
        {9, 9, ""},                              // off the path
        {-1, -1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(route.GetPathFrom(c.x, c.y), c.rest) << c.x << "," << c.y;
    }
}

// The last cell comes from replaying the letters, so the answer does not depend on a finish point
// being set.
TEST(GameRoute, PathFromTheLastCellIsEmptyEvenWithoutAFinish) {
    CScopedRegistry registry;
    CGameRoute route = Route(5, 6, "EES");
    EXPECT_EQ(route.GetPathFrom(7, 8), "");
    EXPECT_EQ(route.GetPathFrom(6, 6), "ES");
}

// The search stops at the first match. (6,6) is reached after one letter and again after five, and
// the rest is cut after the first, leaving "WWEEN".
TEST(GameRoute, PathFromACellVisitedTwiceFollowsTheFirstVisit) {
    CScopedRegistry registry;
    // (5,6) -E-> (6,6) -W-> (5,6) -W-> (4,6) -E-> (5,6) -E-> (6,6) -N-> (6,4)
    CGameRoute route = Route(5, 6, "EWWEEN");
    route.SetFinishPoint(6, 4);
    EXPECT_EQ(route.GetPathFrom(6, 6), "WWEEN");
    EXPECT_EQ(route.GetPathFrom(4, 6), "EEN");
}

TEST(GameRoute, PathFromFollowsTheWrapAtTheMapEdge) {
    CScopedRegistry registry;
    // A small map brings the edge within one step: x 9 + 1 becomes 0, and y 0 - 2 becomes 8.
    registry->m_nMapWidth = 10;
    registry->m_nMapHeight = 10;
    CGameRoute route = Route(9, 0, "EN");  // (9,0) -E-> (0,0) -N-> (0,8)
    EXPECT_EQ(route.GetPathFrom(0, 0), "N");
    EXPECT_EQ(route.GetPathFrom(0, 8), "");
}

// The path is read from its end and each letter swapped for its opposite: N with S, E with W, R
// with Q, T with K. "NRE" is read as E, R, N and becomes "WQS".
TEST(GameRoute, ReversePathRunsBackwardsWithOppositeLetters) {
    const struct {
        const char* path;
        const char* reverse;
    } cases[] = {
        {"NRE", "WQS"},
        {"NRETSQWK", "TERNKWQS"},
        {"", ""},
        {"NxE", "WS"},  // a letter that makes no step has no way back
    };
    for (const auto& c : cases) {
        CGameRoute route;
        route.m_strPath = c.path;
        EXPECT_EQ(route.GetReversePath(), c.reverse) << c.path;
    }
}

TEST(GameRoute, ReverseNameAndRootAnswers) {
    CGameRoute route;
    route.m_strName = "Coast";
    EXPECT_EQ(route.GetReverseName(), "_Coast");
    EXPECT_EQ(route.GetName(), "Coast");
    EXPECT_EQ(route.GetId(), "");
    EXPECT_EQ(route.GetOwnerId(), "");
    EXPECT_EQ(route.GetX(), 0);
}

// Gives each test an empty 10 by 10 map, reachable through the registry as the route code expects.
class RouteOnMapTest : public ::testing::Test {
protected:
    CScopedRegistry registry;
    CGameModel model;

    void SetUp() override {
        registry->m_pGameModel = &model;
        model.m_GameMap.SetMapSize(10, 10);
    }

    // How often the route hangs in the fixed list of the cell.
    int Count(int x, int y, const CGameRoute& route) const {
        // A cell with nothing in it has no list at all, so null counts as zero. Entries are
        // compared by address, so the route passed in must be the very object that was put on the
        // map, not a copy.
        CListMapObject* list = model.m_GameMap.GetListObject(x, y);
        return list ? static_cast<int>(std::count(list->begin(), list->end(), &route)) : 0;
    }
};

TEST_F(RouteOnMapTest, HangsIntoEveryCellItCrossesAndLeavesThemAgain) {
    CGameRoute route = Route(9, 2, "ENS");  // (9,2) -E-> (0,2) -N-> (0,0) -S-> (0,2)
    // A stale walking point must not matter: PutOnMap has to begin at the start (9,2), not at x 4.
    route.m_nWalkX = 4;
    route.PutOnMap();
    EXPECT_EQ(Count(9, 2, route), 1);
    EXPECT_EQ(Count(0, 2, route), 2);  // crossed twice
    EXPECT_EQ(Count(0, 0, route), 1);
    EXPECT_EQ(Count(1, 2, route), 0);
    // The walk ends on the last cell.
    EXPECT_EQ(route.m_nWalkX, 0);
    EXPECT_EQ(route.m_nWalkY, 2);

    // Removal must take out both entries in (0,2); one left behind would keep that cell's list
    // from being null.
    route.RemoveFromMap();
    for (auto [x, y] : {std::pair{9, 2}, {0, 2}, {0, 0}}) {
        EXPECT_EQ(model.m_GameMap.GetListObject(x, y), nullptr) << x << "," << y;
    }
}

TEST_F(RouteOnMapTest, RouteWithoutStartStaysOffTheMap) {
    CGameRoute route;
    route.m_strPath = "EE";
    route.PutOnMap();
    // The walking point stays unset, which shows that the path was not walked.
    EXPECT_EQ(route.m_nWalkX, 0xFFFF);
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) EXPECT_EQ(model.m_GameMap.GetListObject(x, y), nullptr);
    }
}

// Column 600 lies beyond the 10 columns, so neither putting the route on the map nor removing it
// may create a list in a real cell.
TEST_F(RouteOnMapTest, StartOutsideTheGridTouchesNoCell) {
    CGameRoute route = Route(600, 3, "WWW");
    route.PutOnMap();
    route.RemoveFromMap();
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) EXPECT_EQ(model.m_GameMap.GetListObject(x, y), nullptr);
    }
}

}  // namespace
