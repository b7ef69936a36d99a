/*
 * Runs the route collection of the fixture's model against a routes.dat written by the test, then
 * checks the stored routes, the object lists of the map cells, the numbers given by NewRouteNumber
 * and the messages shown. Reading, replacing, deleting and clearing must keep routes and cells in
 * step, since the cell lists refer to the same objects. The number table follows rules of its own.
 * Asking for a number also takes it, so the order of those calls matters.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameFolderFixture.h"
#include "model/collections/CMapRoute.h"

namespace {

const char* const kReadError = "Error CMapRoute::InitMapRoute().";
const char* const kWriteError = "CMapRoute::WriteRoute().";
const char* const kNumberError = "Error in nNum Route";

class CMapRouteTest : public GameFolderFixture {
protected:
    CMapRoute& routes = model.m_MapRoute;

    // With the defaults a route starts at (5,6) and follows "EES", so routes that differ only in
    // number share the same cells. The finish stays (0,0), whatever the path does.
    static rec::Route Route(std::uint16_t number, std::uint16_t x = 5, std::uint16_t y = 6,
                            const std::string& path = "EES") {
        return {.number = number,
                .name = "Route " + std::to_string(number),
                .startX = x,
                .startY = y,
                .finishX = 0,
                .finishY = 0,
                .type = 1,
                .path = path};
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // after a failed read.
    void ReadRoutes(const std::vector<rec::Route>& records) {
        WriteGameFile("routes.dat", records);
        ASSERT_TRUE(routes.InitMapRoute());
    }
    // A cell without objects has no list, so null counts as not hanging there. The search compares
    // addresses: another route with the same number does not match.
    bool HangsIn(int x, int y, const CGameObject* route) const {
        const CListMapObject* list = model.m_GameMap.GetListObject(x, y);
        return list && std::find(list->begin(), list->end(), route) != list->end();
    }
    // Builds a route outside the collection, to be handed over to AddRoute. The point given to
    // SetLastPoint is where the path begins: (20,20) with "S" is later expected in cells (20,20)
    // and (20,22).
    std::unique_ptr<CGameRoute> NewRoute(std::uint16_t number, std::uint16_t x, std::uint16_t y,
                                         const std::string& path) {
        auto route = std::make_unique<CGameRoute>();
        route->m_nNumber = number;
        route->SetLastPoint(x, y);
        route->m_strPath = path;
        return route;
    }
};

TEST_F(CMapRouteTest, ReadsEveryFieldAndHangsTheRouteIntoTheCellsItCrosses) {
    WriteGameFile<rec::Route>("routes.dat", {{.number = 7,
                                              .name = "Coast",
                                              .startX = 5,
                                              .startY = 6,
                                              .finishX = 7,
                                              .finishY = 8,
                                              .type = 3,
                                              .path = "EES"}});
    ASSERT_TRUE(routes.InitMapRoute());
    EXPECT_TRUE(messages.Empty());
    const CGameRoute* route = model.GetRoute(7);
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->m_strName, "Coast");
    EXPECT_EQ(route->m_nStartX, 5);
    EXPECT_EQ(route->m_nStartY, 6);
    EXPECT_EQ(route->m_nFinishX, 7);
    EXPECT_EQ(route->m_nFinishY, 8);
    EXPECT_EQ(route->m_nRouteType, 3);
    EXPECT_EQ(route->m_strPath, "EES");
    // (5,6) E (6,6) E (7,6) S (7,8); the walk ends on the last cell.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{5, 6}, {6, 6}, {7, 6}, {7, 8}}) {
        EXPECT_TRUE(HangsIn(x, y, route)) << x << "," << y;
    }
    EXPECT_EQ(route->m_nWalkX, 7);
    EXPECT_EQ(route->m_nWalkY, 8);
}

TEST_F(CMapRouteTest, NumbersAreHandedOutFromTheFirstFreeOne) {
    EXPECT_TRUE(routes.InitMapRoute());  // no routes.dat
    EXPECT_TRUE(routes.IsEmpty());
    EXPECT_EQ(routes.NewRouteNumber(), 1);

    // The file takes 1, 2 and 4, so 3 is the first gap. Handing it out marks it, and the next call
    // passes over 4 and gives 5.
    ReadRoutes({Route(1), Route(2), Route(4)});
    EXPECT_EQ(routes.NewRouteNumber(), 3);
    EXPECT_EQ(routes.NewRouteNumber(), 5);

    CGameRoute* second = model.GetRoute(2);
    ASSERT_TRUE(routes.DeleteRoute(second));
    EXPECT_EQ(model.GetRoute(2), nullptr);
    EXPECT_EQ(routes.NewRouteNumber(), 2);

    // 1 to 5 are taken by now. 511 is the last number there is; after it the answer is 0, without
    // a message.
    for (std::uint16_t n = 6; n <= 511; ++n) EXPECT_EQ(routes.NewRouteNumber(), n);
    EXPECT_EQ(routes.NewRouteNumber(), 0);
    EXPECT_TRUE(messages.Empty());
}

TEST_F(CMapRouteTest, NumbersOutsideTheTableShowTheMessage) {
    // Both 600 and 0 bring up the message, yet the read as a whole succeeds. Route 0 starts at
    // (9,9), away from the others, so that its absence from the map can be seen.
    WriteGameFile<rec::Route>("routes.dat", {Route(600), Route(0, 9, 9), Route(1)});
    ASSERT_TRUE(routes.InitMapRoute());
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kNumberError, kNumberError}));
    // Past the table: kept and on the map, the number not marked.
    const CGameRoute* far = model.GetRoute(600);
    ASSERT_NE(far, nullptr);
    EXPECT_TRUE(HangsIn(5, 6, far));
    // Number 0 means "no route": never stored, nothing hangs in its cells.
    EXPECT_EQ(model.GetRoute(0), nullptr);
    EXPECT_EQ(model.m_GameMap.GetListObject(9, 9), nullptr);
    EXPECT_EQ(routes.GetCount(), 2u);
    EXPECT_EQ(routes.NewRouteNumber(), 2);
}

TEST_F(CMapRouteTest, ARouteStoredAgainUnderItsNumberReplacesTheEarlierOneOnTheMap) {
    // "EE" from (5,6) covers (5,6), (6,6) and (7,6). The replacement must clear all three, or the
    // cells would still refer to a route that has left the collection.
    ReadRoutes({Route(3, 5, 6, "EE")});
    CGameRoute* later = routes.AddRoute(NewRoute(3, 20, 20, "S"));
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(model.GetRoute(3), later);
    EXPECT_EQ(routes.GetCount(), 1u);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{5, 6}, {6, 6}, {7, 6}}) {
        EXPECT_EQ(model.m_GameMap.GetListObject(x, y), nullptr) << x << "," << y;
    }
    EXPECT_TRUE(HangsIn(20, 20, later));
    EXPECT_TRUE(HangsIn(20, 22, later));
}

TEST_F(CMapRouteTest, DeletingAndClearingTakeTheRoutesOffTheMap) {
    ReadRoutes({Route(1, 5, 6, "E"), Route(2, 30, 30, "N")});
    // Deletion goes by the object, not by its number: this route also carries 1 but is not in the
    // collection, so the call is refused and the stored route 1 stays.
    CGameRoute stranger;
    stranger.m_nNumber = 1;
    EXPECT_FALSE(routes.DeleteRoute(&stranger));
    EXPECT_NE(model.GetRoute(1), nullptr);

    ASSERT_TRUE(routes.DeleteRoute(model.GetRoute(1)));
    EXPECT_EQ(model.m_GameMap.GetListObject(5, 6), nullptr);
    EXPECT_EQ(model.m_GameMap.GetListObject(6, 6), nullptr);

    routes.Clear();
    EXPECT_TRUE(routes.IsEmpty());
    EXPECT_EQ(model.m_GameMap.GetListObject(30, 30), nullptr);
    EXPECT_EQ(model.m_GameMap.GetListObject(30, 28), nullptr);
    // The numbers stay as they were: 1 was freed, 2 is still taken.
    EXPECT_EQ(routes.NewRouteNumber(), 1);
    EXPECT_EQ(routes.NewRouteNumber(), 3);
}

TEST_F(CMapRouteTest, WritesTheRoutesBackAsTheyWereRead) {
    // Number 4 stands before 2 to show that writing keeps the order of the file. The second record
    // holds extremes: a finish of 0xFFFF, a negative type and a path of 67 characters, the longest
    // that fits.
    const std::vector<rec::Route> records = {{.number = 4,
                                              .name = "North",
                                              .startX = 1,
                                              .startY = 2,
                                              .finishX = 1,
                                              .finishY = 0,
                                              .type = 0,
                                              .path = "N"},
                                             {.number = 2,
                                              .name = "Long",
                                              .startX = 9,
                                              .startY = 9,
                                              .finishX = 0xFFFF,
                                              .finishY = 0xFFFF,
                                              .type = -1,
                                              .path = std::string(67, 'E')}};
    ReadRoutes(records);
    // With the old file gone, the bytes compared below can only come from WriteRoute.
    std::filesystem::remove(GameFile("routes.dat"));
    ASSERT_TRUE(routes.WriteRoute());
    EXPECT_EQ(ReadBytes(GameFile("routes.dat")), rec::FileBytes(records));

    routes.DeleteRoute(model.GetRoute(4));
    routes.DeleteRoute(model.GetRoute(2));
    ASSERT_TRUE(routes.WriteRoute());
    EXPECT_TRUE(ReadBytes(GameFile("routes.dat")).empty());
    EXPECT_TRUE(messages.Empty());
}

TEST_F(CMapRouteTest, APathLongerThanItsFieldIsNotCutButKeepsTheOldFile) {
    ReadRoutes({Route(1)});
    const rec::Bytes old = ReadBytes(GameFile("routes.dat"));
    // 68 characters are one more than the field takes. The write fails as a whole, leaving both
    // the bytes on disk and the path in memory as they were.
    routes.AddRoute(NewRoute(2, 10, 10, std::string(68, 'E')));
    EXPECT_FALSE(routes.WriteRoute());
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kWriteError}));
    EXPECT_EQ(ReadBytes(GameFile("routes.dat")), old);
    EXPECT_EQ(model.GetRoute(2)->m_strPath.size(), 68u);
}

TEST_F(CMapRouteTest, DamagedFilesKeepTheRoutesBeforeTheDamage) {
    struct Case {
        const char* what;
        std::vector<rec::Route> records;
        // Number of bytes taken off the end of the file; 0 leaves it whole.
        std::size_t cut;
        std::size_t kept;
    };
    // The second case has two bad starts, x = 130 and y = 200, but expects one message: reading
    // stops at route 2 and does not get to route 3.
    const Case cases[] = {
        {"record cut short", {Route(1), Route(2)}, 1, 1},
        {"start outside the map", {Route(1), Route(2, 130, 6), Route(3, 5, 200)}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        routes.Clear();
        messages.Clear();
        WriteGameFile("routes.dat", c.records, c.cut);
        EXPECT_FALSE(routes.InitMapRoute());
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kReadError}));
        EXPECT_EQ(routes.GetCount(), c.kept);
        EXPECT_NE(model.GetRoute(1), nullptr);
    }
}

}  // namespace
