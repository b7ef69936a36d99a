/*
 * Covers the loading of cargo routes from the turn's cargorts.dat and the copying used to keep and
 * restore the state at the start of a turn. Both operations also rebuild the table of used route
 * numbers, which lives in the registry and not in the collection. The tests therefore look at the
 * routes and the table together.
 */
#include <string>
#include <vector>

#include "GameFolderFixture.h"
#include "model/collections/CIdTables.h"
#include "model/collections/CMapCargoRoute.h"

namespace {

using CMapCargoRouteTest = GameFolderFixture;

// Looks into the shared table directly, which shows a used number without taking one as
// NewCargoRouteId() does.
bool Used(unsigned number) {
    return Reg().m_Ids.m_Id_CargoRoute.IsUsed(number);
}

TEST_F(CMapCargoRouteTest, ReadsEveryFieldAndRegistersEveryId) {
    // The load has to clear this mark before it enters the ids it reads.
    Reg().m_Ids.m_Id_CargoRoute.Mark(9);  // from an earlier turn
    WriteTurnFile<rec::CargoRoute>(
        "cargorts.dat", {{.id = "abc2",
                          .fromCity = "abc10",
                          .toCity = "abc11",
                          .resource = "mst",
                          .quantity = 300,
                          .route = 17},
                         {.id = "xyz5", .fromCity = "xyz1", .toCity = "xyz2", .resource = "ppppp"}});
    ASSERT_TRUE(model.m_MapCargoRoute.InitMapCargoRoute());
    EXPECT_TRUE(messages.Empty());

    const CGameCargoRoute* route = model.GetCargoRoute("abc2");
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->m_strFromCity, "abc10");
    EXPECT_EQ(route->m_strToCity, "abc11");
    EXPECT_EQ(route->m_strResource, "mst");
    EXPECT_EQ(route->m_nQuantity, 300);
    EXPECT_EQ(route->m_nRouteNumber, 17);
    EXPECT_NE(model.GetCargoRoute("xyz5"), nullptr);
    // Every cargo route counts, whoever's it is; the earlier turn's number is free again.
    EXPECT_TRUE(Used(2));
    EXPECT_TRUE(Used(5));
    EXPECT_FALSE(Used(9));
    // With 2 and 5 in use, 1 is the lowest free number.
    EXPECT_EQ(NewCargoRouteId(), "abc1");
}

TEST_F(CMapCargoRouteTest, ARepeatedIdKeepsTheLaterRecordAndADamagedFileWhatWasRead) {
    // The cut damages the third record, so abc3 is lost. The two whole records share one id and
    // leave a single route with quantity 2.
    WriteTurnFile<rec::CargoRoute>(
        "cargorts.dat", {{.id = "abc1", .quantity = 1}, {.id = "abc1", .quantity = 2}, {.id = "abc3"}}, 53);
    EXPECT_FALSE(model.m_MapCargoRoute.InitMapCargoRoute());
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Error CMapCargoRoute::InitMapCargoRoute()."}));
    EXPECT_EQ(model.m_MapCargoRoute.GetCount(), 1u);
    EXPECT_EQ(model.GetCargoRoute("abc1")->m_nQuantity, 2);
}

TEST_F(CMapCargoRouteTest, CopiesAreDeepAndTheTableHoldsExactlyTheCopiedIds) {
    WriteTurnFile<rec::CargoRoute>("cargorts.dat", {{.id = "abc1", .quantity = 5}, {.id = "abc4"}});
    ASSERT_TRUE(model.m_MapCargoRoute.InitMapCargoRoute());
    CMapCargoRoute::Copy(model.m_MapCargoRoute, model.m_StartCargoRoute);
    ASSERT_EQ(model.m_StartCargoRoute.GetCount(), 2u);
    EXPECT_NE(model.m_StartCargoRoute.Lookup("abc1"), model.GetCargoRoute("abc1"));
    EXPECT_EQ(model.m_StartCargoRoute.Lookup("abc1")->m_nQuantity, 5);

    // 1 and 4 are in use, so this takes 2 without adding a route.
    EXPECT_EQ(NewCargoRouteId(), "abc2");  // used by an order of the turn
    ASSERT_TRUE(model.m_MapCargoRoute.Remove(model.GetCargoRoute("abc4")));
    // Restoring brings abc4 back and fills the table from the copied ids alone: 1 and 4 are used
    // again, and the 2 handed out meanwhile is free.
    CMapCargoRoute::Copy(model.m_StartCargoRoute, model.m_MapCargoRoute);  // the turn restored
    EXPECT_NE(model.GetCargoRoute("abc4"), nullptr);
    EXPECT_TRUE(Used(1));
    EXPECT_FALSE(Used(2));
    EXPECT_TRUE(Used(4));
}

}  // namespace
