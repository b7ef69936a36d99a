/*
 * Reads traderts.dat from the turn folder and checks the trade routes, their copies and the table
 * of used route numbers. Routes whose id begins with the player's abc count in that table; xyz
 * routes are stored but take no number. Both reading and copying rebuild the table from the routes
 * at hand, so a number taken earlier can become free again.
 */
#include <string>
#include <vector>

#include "GameFolderFixture.h"
#include "model/collections/CIdTables.h"
#include "model/collections/CMapTradeRoute.h"

namespace {

using CMapTradeRouteTest = GameFolderFixture;

// The table takes the bare number, the 3 of abc3. It is reached through Reg() and not through the
// collection, so earlier marks stay until a read or a copy rebuilds it.
bool Used(unsigned number) {
    return Reg().m_Ids.m_Id_TradeRoute.IsUsed(number);
}

TEST_F(CMapTradeRouteTest, ReadsEveryFieldAndRegistersTheRoutesThePlayerRequested) {
    Reg().m_Ids.m_Id_TradeRoute.Mark(9);  // from an earlier turn
    WriteTurnFile<rec::TradeRoute>(
        "traderts.dat",
        {{.id = "abc3", .state = 2, .a = {"abc10", "mst", 40, 7}, .b = {"xyz4", "wsw", 12, 8}},
         {.id = "xyz2", .state = 1, .a = {"xyz4", "ppppp", 1, 0}, .b = {"abc10", "ddddd", 2, 0}}});
    ASSERT_TRUE(model.m_MapTradeRoute.InitMapTradeRoute());
    EXPECT_TRUE(messages.Empty());

    const CGameTradeRoute* route = model.GetTradeRoute("abc3");
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->m_nState, 2);
    EXPECT_EQ(route->m_strCityA, "abc10");
    EXPECT_EQ(route->m_strResourceA, "mst");
    EXPECT_EQ(route->m_nQuantityA, 40);
    EXPECT_EQ(route->m_nRouteNumberA, 7);
    EXPECT_EQ(route->m_strCityB, "xyz4");
    EXPECT_EQ(route->m_strResourceB, "wsw");
    EXPECT_EQ(route->m_nQuantityB, 12);
    EXPECT_EQ(route->m_nRouteNumberB, 8);
    EXPECT_NE(model.GetTradeRoute("xyz2"), nullptr);

    EXPECT_TRUE(Used(3));
    EXPECT_FALSE(Used(2));  // a foreign request
    EXPECT_FALSE(Used(9));
    // Only 3 is taken after the read, so the first free number is 1.
    EXPECT_EQ(NewTradeRouteId(), "abc1");
}

TEST_F(CMapTradeRouteTest, ADamagedFileKeepsWhatWasRead) {
    WriteTurnFile<rec::TradeRoute>("traderts.dat", {{.id = "abc1"}, {.id = "abc2"}}, 60);
    EXPECT_FALSE(model.m_MapTradeRoute.InitMapTradeRoute());
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Error CMapTradeRoute::InitMapTradeRoute()."}));
    EXPECT_NE(model.GetTradeRoute("abc1"), nullptr);
    EXPECT_EQ(model.GetTradeRoute("abc2"), nullptr);
}

TEST_F(CMapTradeRouteTest, CopiesAreDeepAndTheTableHoldsExactlyTheCopiedIds) {
    WriteTurnFile<rec::TradeRoute>("traderts.dat",
                                   {{.id = "abc1", .state = 3}, {.id = "abc4"}, {.id = "xyz5"}});
    ASSERT_TRUE(model.m_MapTradeRoute.InitMapTradeRoute());
    CMapTradeRoute::Copy(model.m_MapTradeRoute, model.m_StartTradeRoute);
    ASSERT_EQ(model.m_StartTradeRoute.GetCount(), 3u);
    EXPECT_NE(model.m_StartTradeRoute.Lookup("abc1"), model.GetTradeRoute("abc1"));
    EXPECT_EQ(model.m_StartTradeRoute.Lookup("abc1")->m_nState, 3);

    // 1 and 4 are taken, so 2 is handed out. Copying the start routes back drops that mark, as no
    // abc2 is among them, and brings back the removed abc4.
    EXPECT_EQ(NewTradeRouteId(), "abc2");
    ASSERT_TRUE(model.m_MapTradeRoute.Remove(model.GetTradeRoute("abc4")));
    EXPECT_FALSE(
        model.m_MapTradeRoute.Remove(model.m_StartTradeRoute.Lookup("abc1")));  // not this collection's
    CMapTradeRoute::Copy(model.m_StartTradeRoute, model.m_MapTradeRoute);
    EXPECT_EQ(model.m_MapTradeRoute.GetCount(), 3u);
    EXPECT_TRUE(Used(1));
    EXPECT_FALSE(Used(2));
    EXPECT_TRUE(Used(4));
    EXPECT_FALSE(Used(5));
}

}  // namespace
