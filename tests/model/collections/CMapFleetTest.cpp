/*
 * Checks how fleets are read from fleets.dat, hung on map cells and kept in step with them. The
 * tests write records into the turn folder, call InitMapFleet() and compare the collection, the
 * moving objects on a cell and the ids NewFleetId() hands out. Ships are loaded first where a
 * fleet's picture is checked, since the picture depends on them. Damage makes the load return
 * false with one message, while fleets read before it stay.
 */
#include <string>
#include <vector>

#include "CMapGroupFixture.h"
#include "model/collections/CIdTables.h"
#include "model/collections/CMapFleet.h"

namespace {

const char* const kFleetError = "Error CMapFleet::InitMapFleet().";

using CMapFleetTest = CMapGroupFixture;

TEST_F(CMapFleetTest, ReadsEveryFieldHangsTheFleetAndRegistersOwnIds) {
    const std::vector<rec::Ship> ships = {{.id = "abcs1", .fleet = "abcf2", .attack = 3}};
    WriteTurnFile("ships.dat", ships);
    const std::vector<rec::Fleet> fleets = {
        {.id = "abcf2", .name = "Home Fleet", .speed = 4, .x = 20, .y = 21, .battleOrder = "d", .route = 0},
        {.id = "xyzf1", .x = 20, .y = 21, .route = 3},
    };
    WriteTurnFile("fleets.dat", fleets);
    ASSERT_TRUE(model.m_MapShip.InitMapShip());
    ASSERT_TRUE(model.m_MapFleet.InitMapFleet());
    EXPECT_TRUE(messages.Empty());

    const CGameFleet* fleet = model.GetFleet("abcf2");
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(fleet->m_strName, "Home Fleet");
    EXPECT_EQ(fleet->m_nSpeed, 4);
    EXPECT_EQ(fleet->m_nX, 20);
    EXPECT_EQ(fleet->m_nY, 21);
    EXPECT_EQ(fleet->m_strBattleOrder, "d");
    EXPECT_EQ(fleet->m_nTimeLeft, 20);
    EXPECT_EQ(fleet->m_strLabel, "20");
    EXPECT_EQ(fleet->m_nPictureY, 180);  // an armed ship

    const CGameFleet* foreign = model.GetFleet("xyzf1");
    EXPECT_EQ(foreign->m_nRouteNumber, 3);
    EXPECT_EQ(foreign->m_strLabel, "R");
    EXPECT_EQ(foreign->m_nPictureY, 72);  // no ships
    EXPECT_EQ(foreign->m_nBannerOffset, 144);

    // The fleet read last comes first in the cell's list.
    EXPECT_EQ(MovingAt(20, 21),
              (std::vector<CGameObject*>{model.GetFleet("xyzf1"), model.GetFleet("abcf2")}));
    // The lowest free number wins: abcf2 was read from the file, so 1 is given, then 3. The
    // foreign xyzf1 does not use up number 1.
    EXPECT_EQ(NewFleetId(), "abcf1");
    EXPECT_EQ(NewFleetId(), "abcf3");
}

TEST_F(CMapFleetTest, TurnWithoutFleetsFileHasNoFleetsAndNoMessage) {
    EXPECT_TRUE(model.m_MapFleet.InitMapFleet());
    EXPECT_TRUE(model.m_MapFleet.IsEmpty());
    EXPECT_TRUE(messages.Empty());
}

TEST_F(CMapFleetTest, DamagedFileKeepsWhatWasRead) {
    const struct {
        const char* what;
        std::vector<rec::Fleet> fleets;
        // Bytes dropped from the end of the file; 1 is enough to spoil the second record and leave
        // the first whole.
        std::size_t cut;
        std::vector<std::string> kept;
    } cases[] = {
        {"cut short", {{.id = "abcf1", .x = 1, .y = 1}, {.id = "abcf2", .x = 1, .y = 1}}, 1, {"abcf1"}},
        {"outside the map",
         {{.id = "abcf1", .x = 1, .y = 1}, {.id = "abcf2", .x = 1, .y = 130}},
         0,
         {"abcf1"}},
    };
    for (const auto& c : cases) {
        // Both cases put abcf1 on cell (1, 1), so its list is emptied along with the collection
        // before each load.
        model.m_GameMap.GetCell(1, 1)->m_pListMoveObject.reset();
        model.m_MapFleet.Clear();
        messages.Clear();
        WriteTurnFile("fleets.dat", c.fleets, c.cut);
        EXPECT_FALSE(model.m_MapFleet.InitMapFleet()) << c.what;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{kFleetError}) << c.what;
        std::vector<std::string> kept;
        for (const CGameFleet* fleet : model.m_MapFleet) kept.push_back(fleet->m_strId);
        EXPECT_EQ(kept, c.kept) << c.what;
    }
}

TEST_F(CMapFleetTest, RepeatedIdReplacesTheEarlierFleetOnItsCell) {
    const std::vector<rec::Fleet> fleets = {
        {.id = "abcf1", .name = "old", .x = 3, .y = 3},
        {.id = "abcf1", .name = "new", .x = 3, .y = 4},
    };
    WriteTurnFile("fleets.dat", fleets);
    EXPECT_TRUE(model.m_MapFleet.InitMapFleet());
    ASSERT_EQ(model.m_MapFleet.GetCount(), 1u);
    EXPECT_EQ(model.GetFleet("abcf1")->m_strName, "new");
    // The replaced fleet must leave its old cell, or the list there would still name an object the
    // collection no longer holds.
    EXPECT_EQ(model.m_GameMap.GetListMoveObject(3, 3), nullptr);
    EXPECT_EQ(MovingAt(3, 4), std::vector<CGameObject*>{model.GetFleet("abcf1")});
}

TEST_F(CMapFleetTest, CopyRemoveAndPlace) {
    const std::vector<rec::Fleet> fleets = {{.id = "abcf1", .x = 3, .y = 3}, {.id = "abcf4", .x = 5, .y = 5}};
    WriteTurnFile("fleets.dat", fleets);
    ASSERT_TRUE(model.m_MapFleet.InitMapFleet());
    CMapFleet start;
    CMapFleet::Copy(model.m_MapFleet, start);
    ASSERT_EQ(start.GetCount(), 2u);
    EXPECT_NE(start.Lookup("abcf1"), model.GetFleet("abcf1"));
    // abcf1 and abcf4 are taken, so the gap at 2 is filled rather than continuing with 5.
    EXPECT_EQ(NewFleetId(), "abcf2");

    // Remove() goes by the object, not the id: the copy in start has the id abcf1 too, yet is
    // refused.
    EXPECT_FALSE(model.m_MapFleet.Remove(start.Lookup("abcf1")));
    EXPECT_TRUE(model.m_MapFleet.Remove(model.GetFleet("abcf1")));
    EXPECT_EQ(model.m_GameMap.GetListMoveObject(3, 3), nullptr);

    // With the cell emptied by hand, only PlaceFleets() can bring abcf4 back to it.
    model.m_GameMap.GetCell(5, 5)->m_pListMoveObject.reset();
    model.m_MapFleet.PlaceFleets();
    EXPECT_EQ(MovingAt(5, 5), std::vector<CGameObject*>{model.GetFleet("abcf4")});
}

}  // namespace
