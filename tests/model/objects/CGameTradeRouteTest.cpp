/*
 * Exercises a trade route's accept step, its state names and its defaults by setting the public
 * fields directly and reading them back.
 */
#include <gtest/gtest.h>

#include "model/objects/CGameTradeRoute.h"

namespace {

// Accepting moves state 1 to 2 and fills in a route number when exactly one side has 0. With 12
// accepting, A 7 and B 0 become 7 and 12, while 7 and 9 stay as they are.
TEST(GameTradeRoute, SetAcceptGivesTheRouteToTheSideWithoutOne) {
    const struct {
        std::uint16_t state;
        std::uint16_t routeA;
        std::uint16_t routeB;
        std::uint16_t stateAfter;
        std::uint16_t routeAAfter;
        std::uint16_t routeBAfter;
    } cases[] = {
        // A request: the side without a route takes the accepting side's.
        {1, 7, 0, 2, 7, 12},
        {1, 0, 7, 2, 12, 7},
        // Both or neither have one: only the state changes.
        {1, 7, 9, 2, 7, 9},
        {1, 0, 0, 2, 0, 0},
        // Any other state ignores it, the old request state 0 as well.
        {0, 7, 0, 0, 7, 0},
        {2, 7, 0, 2, 7, 0},
        {3, 0, 7, 3, 0, 7},
        {9, 7, 0, 9, 7, 0},
    };
    for (const auto& c : cases) {
        CGameTradeRoute route;
        route.m_nState = c.state;
        route.m_nRouteNumberA = c.routeA;
        route.m_nRouteNumberB = c.routeB;
        route.SetAccept(12);
        SCOPED_TRACE(testing::Message() << "state " << c.state << " A " << c.routeA << " B " << c.routeB);
        EXPECT_EQ(route.m_nState, c.stateAfter);
        EXPECT_EQ(route.m_nRouteNumberA, c.routeAAfter);
        EXPECT_EQ(route.m_nRouteNumberB, c.routeBAfter);
    }
}

TEST(GameTradeRoute, StateNames) {
    const struct {
        std::uint16_t state;
        const char* name;
    } cases[] = {{0, "Request"}, {1, "Request"}, {2, "Set Accept"}, {3, "Accepted"}, {4, ""}, {0xFFFF, ""}};
    // State 0 shares the name of state 1 although SetAccept ignores it; numbers past 3 give an
    // empty name.
    for (const auto& c : cases) {
        CGameTradeRoute route;
        route.m_nState = c.state;
        EXPECT_EQ(route.GetStateName(), c.name) << c.state;
    }
}

TEST(GameTradeRoute, NewRouteIsARequestOwnedByTheRequestingGovernment) {
    CGameTradeRoute route;
    EXPECT_EQ(route.m_nKind, KIND_TRADE_ROUTE);
    EXPECT_EQ(route.m_nState, 1);
    // The owner is the leading "abc" of the id, while GetId stays empty even with an id set.
    route.m_strId = "abc17";
    EXPECT_EQ(route.GetOwnerId(), "abc");
    EXPECT_EQ(route.GetId(), "");
    EXPECT_EQ(route.GetName(), "");
}

}  // namespace
