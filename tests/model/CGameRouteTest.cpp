/*
 * Checks how a route keeps its start, walk and finish points and how it reads its path of step
 * letters. SetLastPoint moves the walk point on each call but fixes the start just once, and
 * ResetWalk brings the walk back to that start. GetPathFrom follows the letters from the start
 * across the map, so the tests that use it first set up a registry with the map size. The reverse
 * path works on the letters alone and needs no map.
 */
#include <gtest/gtest.h>

#include "model/CGameRoute.h"
#include "model/CRegistry.h"

namespace {

// On a new route SetLastPoint sets both start and walk to (x, y). The finish stays unset until a
// test gives one.
CGameRoute Route(std::uint16_t x, std::uint16_t y, const std::string& path) {
    CGameRoute route;
    route.SetLastPoint(x, y);
    route.m_strPath = path;
    return route;
}

// An unset coordinate is 0xFFFF, because 0 is a real column or row. The route type uses -1 for the
// same purpose.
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

// The number survives clearing, while the name, path, points and type go back to their values in a
// new route.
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

// Start x and y are tested for being unset separately: x keeps its 3, and only y takes the 6 of
// the call.
TEST(GameRoute, SetLastPointFillsOnlyTheUnsetCoordinate) {
    CGameRoute route;
    route.m_nStartX = 3;
    route.SetLastPoint(5, 6);
    EXPECT_EQ(route.m_nStartX, 3);
    EXPECT_EQ(route.m_nStartY, 6);
}

TEST(GameRoute, PathFromACellIsWhatRemainsAfterIt) {
    CScopedRegistry registry;  // 130 x 130
    // (5,6) -E-> (6,6) -E-> (7,6) -S-> (7,8)
    CGameRoute route = Route(5, 6, "EES");
    // S and N change the row by two, which is why the step from (7,6) ends at (7,8).
    route.SetFinishPoint(7, 8);
    const struct {
        short x;
        short y;
        const char* rest;
    } cases[] = {
        {5, 6, "EES"},  // the start: the whole path
        {6, 6, "ES"},
        {7, 6, "S"},
        {7, 8, ""},     // the finish
        {9, 9, ""},     // off the path
        {-1, -1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(route.GetPathFrom(c.x, c.y), c.rest) << c.x << "," << c.y;
    }
}

// With no finish to compare against, the end is found by walking: after the last letter nothing
// remains.
TEST(GameRoute, PathFromTheLastCellIsEmptyEvenWithoutAFinish) {
    CScopedRegistry registry;
    CGameRoute route = Route(5, 6, "EES");
    EXPECT_EQ(route.GetPathFrom(7, 8), "");
    EXPECT_EQ(route.GetPathFrom(6, 6), "ES");
}

TEST(GameRoute, PathFromACellVisitedTwiceFollowsTheFirstVisit) {
    CScopedRegistry registry;
    // (5,6) -E-> (6,6) -W-> (5,6) -W-> (4,6) -E-> (5,6) -E-> (6,6) -N-> (6,4)
    CGameRoute route = Route(5, 6, "EWWEEN");
    route.SetFinishPoint(6, 4);
    // (6,6) is reached after one letter and again after five. The first visit counts, so five
    // letters remain and not just "N".
    EXPECT_EQ(route.GetPathFrom(6, 6), "WWEEN");
    EXPECT_EQ(route.GetPathFrom(4, 6), "EEN");
}

TEST(GameRoute, PathFromFollowsTheWrapAtTheMapEdge) {
    CScopedRegistry registry;
    // With ten columns and rows, E from column 9 lands on 0, and N from row 0 goes two up to row
    // 8.
    registry->m_nMapWidth = 10;
    registry->m_nMapHeight = 10;
    CGameRoute route = Route(9, 0, "EN");  // (9,0) -E-> (0,0) -N-> (0,8)
    EXPECT_EQ(route.GetPathFrom(0, 0), "N");
    EXPECT_EQ(route.GetPathFrom(0, 8), "");
}

// The path is read from its end and each letter swapped for its opposite: N with S, E with W, R
// with Q, T with K. So "NRE" gives W, Q, S.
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
    // The leading underscore sets the name of the way back apart from that of the way out.
    EXPECT_EQ(route.GetReverseName(), "_Coast");
    EXPECT_EQ(route.GetName(), "Coast");
    EXPECT_EQ(route.GetId(), "");
    EXPECT_EQ(route.GetOwnerId(), "");
    EXPECT_EQ(route.GetX(), 0);
}

}  // namespace
