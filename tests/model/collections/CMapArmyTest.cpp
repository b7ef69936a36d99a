/*
 * Checks how armies.dat becomes the model's army map, and how armies are then placed, copied and
 * removed. For each record the reader makes an army, gives it banner, label and picture, puts it
 * into the list of moving objects of its map cell and registers its id if it is the player's own.
 * Three places must therefore agree: the army map, the cell lists and the id table, and many tests
 * check more than one of them. Cities, buildings and units have to be there before the armies are
 * read, because placement and picture depend on them.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "CMapGroupFixture.h"
#include "model/collections/CIdTables.h"
#include "model/collections/CMapArmy.h"

namespace {

// The reader shows this one text both for a cut file and for armies outside the map.
const char* const kArmyError = "Error CMapArmy::InitMapArmy().";

using CMapArmyTest = CMapGroupFixture;

bool Contains(const std::vector<CGameObject*>& objects, const CGameObject* object) {
    // Compares addresses, so a copy with the same id does not count as contained.
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

TEST_F(CMapArmyTest, ReadsEveryFieldHangsTheArmyAndRegistersOwnIds) {
    // The two armies share a cell but differ in owner, which is what sets banner and registration
    // apart.
    const std::vector<rec::Army> armies = {
        {.id = "abcg2",
         .name = "First Legion",
         .speed = 3,
         .x = 10,
         .y = 12,
         .battleOrder = "c",
         .prisoners = 7,
         .sideText = "side",
         .mission = "a",
         .route = 9},
        {.id = "xyzg1", .name = "Raiders", .x = 10, .y = 12},
    };
    WriteTurnFile("armies.dat", armies);
    ASSERT_TRUE(model.m_MapArmy.InitMapArmy());
    EXPECT_TRUE(messages.Empty());

    const CGameArmy* army = model.GetArmy("abcg2");
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->m_strName, "First Legion");
    EXPECT_EQ(army->m_nSpeed, 3);
    EXPECT_EQ(army->m_nX, 10);
    EXPECT_EQ(army->m_nY, 12);
    EXPECT_EQ(army->m_strBattleOrder, "c");
    EXPECT_EQ(army->m_nPrisoners, 7);
    EXPECT_EQ(army->m_strSide, "side");
    EXPECT_EQ(army->m_strMission, "a");
    EXPECT_EQ(army->m_nRouteNumber, 9);
    EXPECT_EQ(army->m_nTimeLeft, 20);
    // Route 9 gives the label "R"; the foreign army below has no route and shows "20".
    EXPECT_EQ(army->m_strLabel, "R");  // on a route
    EXPECT_EQ(army->m_nBannerOffset, 0);
    EXPECT_EQ(army->m_nBannerColour, 0xFFFF00u);

    const CGameArmy* foreign = model.GetArmy("xyzg1");
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(foreign->m_nBannerOffset, 144);  // relation "4"
    EXPECT_EQ(foreign->m_nBannerColour, 0x0000FFu);
    EXPECT_EQ(foreign->m_strLabel, "20");

    // File order; the later record stands at the head of the cell's list.
    EXPECT_EQ(model.m_MapArmy.GetFirst(), army);
    EXPECT_EQ(MovingAt(10, 12), (std::vector<CGameObject*>{model.GetArmy("xyzg1"), model.GetArmy("abcg2")}));
    // Only the player's own numbers are taken.
    EXPECT_EQ(NewArmyId(), "abcg1");
    // The load took number 2 for "abcg2", so 1 is followed by 3. Had "xyzg1" been registered, 1
    // would be gone as well.
    EXPECT_EQ(NewArmyId(), "abcg3");
}

TEST_F(CMapArmyTest, ArmyOfAnUnknownGovernmentKeepsItsBannerAfterTheMessage) {
    const std::vector<rec::Army> armies = {{.id = "qqqg1", .x = 1, .y = 1}};
    WriteTurnFile("armies.dat", armies);
    // An owner without a government is no reason to fail: the banner step shows its message, and
    // the army is kept with the colour 0xFFFF00.
    EXPECT_TRUE(model.m_MapArmy.InitMapArmy());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error, CGameArmy::SetBunnerBitBuf()"});
    ASSERT_NE(model.GetArmy("qqqg1"), nullptr);
    EXPECT_EQ(model.GetArmy("qqqg1")->m_nBannerColour, 0xFFFF00u);
}

TEST_F(CMapArmyTest, MissingFileIsAnEmptyTurn) {
    EXPECT_TRUE(model.m_MapArmy.InitMapArmy());
    EXPECT_TRUE(model.m_MapArmy.IsEmpty());
    EXPECT_TRUE(messages.Empty());
}

TEST_F(CMapArmyTest, FileNameIsMatchedWithoutRegardToCase) {
    const std::vector<rec::Army> armies = {{.id = "abcg1", .x = 1, .y = 1}};
    // The reader is expected to find this file under its lower-case name, also where the file
    // system tells the cases apart.
    WriteTurnFile("ARMIES.DAT", armies);
    EXPECT_TRUE(model.m_MapArmy.InitMapArmy());
    EXPECT_NE(model.GetArmy("abcg1"), nullptr);
}

TEST_F(CMapArmyTest, RecordCutShortKeepsTheWholeRecordsBeforeIt) {
    // 100 bytes: one whole record and 22 bytes of the next.
    const std::vector<rec::Army> armies = {{.id = "abcg1", .x = 1, .y = 1}, {.id = "abcg2", .x = 2, .y = 2}};
    // Two records of 78 bytes make 156, and the last argument takes 56 off the end, which leaves
    // the 100.
    WriteTurnFile("armies.dat", armies, 56);
    EXPECT_FALSE(model.m_MapArmy.InitMapArmy());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kArmyError});
    EXPECT_EQ(model.m_MapArmy.GetCount(), 1u);
    EXPECT_NE(model.GetArmy("abcg1"), nullptr);
}

TEST_F(CMapArmyTest, ArmyOutsideTheMapIsDroppedWithTheReadersMessage) {
    // The bad records stand before and after a good one, so the reader has to go on after a drop.
    // x = 130 is too far right and y = -1 is above the map.
    const std::vector<rec::Army> armies = {
        {.id = "abcg1", .x = 130, .y = 5},
        {.id = "abcg2", .x = 4, .y = 5},
        {.id = "abcg3", .x = 5, .y = -1},
    };
    WriteTurnFile("armies.dat", armies);
    EXPECT_FALSE(model.m_MapArmy.InitMapArmy());
    // Two armies are dropped, yet the message comes once.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kArmyError});
    EXPECT_EQ(model.m_MapArmy.GetCount(), 1u);
    EXPECT_NE(model.GetArmy("abcg2"), nullptr);
    // A dropped army takes no number.
    EXPECT_EQ(NewArmyId(), "abcg1");
}

TEST_F(CMapArmyTest, RepeatedIdReplacesTheEarlierArmyOnItsCell) {
    const std::vector<rec::Army> armies = {
        {.id = "abcg1", .name = "old", .x = 3, .y = 3},
        {.id = "abcg2", .x = 4, .y = 4},
        {.id = "abcg1", .name = "new", .x = 8, .y = 8},
    };
    WriteTurnFile("armies.dat", armies);
    EXPECT_TRUE(model.m_MapArmy.InitMapArmy());
    ASSERT_EQ(model.m_MapArmy.GetCount(), 2u);
    CGameArmy* army = model.GetArmy("abcg1");
    EXPECT_EQ(army->m_strName, "new");
    // The replaced army must leave its old cell, or the cell would point to an object that is
    // gone. With nobody left there, the cell has no list at all, hence null.
    EXPECT_EQ(model.m_GameMap.GetListMoveObject(3, 3), nullptr);
    EXPECT_EQ(MovingAt(8, 8), std::vector<CGameObject*>{army});
}

TEST_F(CMapArmyTest, CityDefendersStayOffTheMapAndOnlySpiesOnSecurityAfterARestore) {
    // The cities come first because the reader has to know whether an army stands in a city of its
    // own owner.
    AddCity("abc1", 6, 6);
    AddCity("xyz1", 9, 9);
    // The two flags tell whether the army is in its cell's list after InitMapArmy and after
    // PlaceArmies. The load leaves out defenders in their own city, by "d" for armies and by "j"
    // for spies. A restore looks at no city: it leaves out spy groups on "j" and places the rest,
    // so "abcg1" appears only then.
    const struct {
        const char* id;
        const char* mission;
        short x, y;
        bool afterLoad, afterRestore;
    } cases[] = {
        {"abcn1", "j", 6, 6, false, false},  // spy group on Security in its own city
        {"abcg1", "d", 6, 6, false, true},   // army on Defence city in its own city
        {"abcg2", "a", 6, 6, true, true},
        {"abcn2", "d", 6, 6, true, true},   // spies do not defend on "d"
        {"xyzn1", "j", 6, 6, true, false},  // not its own city; a restore leaves out every spy on Security
        {"abcg3", "d", 9, 9, true, true},
        {"abcn3", "j", 9, 9, true, false},  // Security outside its city: placed at load, not on a restore
    };
    std::vector<rec::Army> records;
    for (const auto& c : cases) records.push_back({.id = c.id, .x = c.x, .y = c.y, .mission = c.mission});
    WriteTurnFile("armies.dat", records);
    ASSERT_TRUE(model.m_MapArmy.InitMapArmy());
    for (const auto& c : cases)
        EXPECT_EQ(Contains(MovingAt(c.x, c.y), model.GetArmy(c.id)), c.afterLoad)
            << c.id << " after the load";

    // Empties both cells used by the cases, so what is found afterwards was put there by
    // PlaceArmies.
    for (short cell : {6, 9}) model.m_GameMap.GetCell(cell, cell)->m_pListMoveObject.reset();
    model.m_MapArmy.PlaceArmies();
    for (const auto& c : cases)
        EXPECT_EQ(Contains(MovingAt(c.x, c.y), model.GetArmy(c.id)), c.afterRestore)
            << c.id << " after a restore";
}

TEST_F(CMapArmyTest, PicturesComeFromTheUnitsReadBefore) {
    // The third unit below names this building, and that gives its army a picture of its own.
    AddBuilding("abc7", "r01", 2, 2, false);
    const std::vector<rec::Unit> units = {
        {.id = "abcu1", .carrier = "abcg1", .attack = 4},
        {.id = "abcc1", .carrier = "abcg2"},
        {.id = "abcu2", .carrier = "abcg3", .building = "abc7"},
    };
    WriteTurnFile("units.dat", units);
    const std::vector<rec::Army> armies = {
        {.id = "abcg1", .x = 2, .y = 2}, {.id = "abcg2", .x = 2, .y = 2}, {.id = "abcg3", .x = 2, .y = 2},
        {.id = "abcg4", .x = 2, .y = 2}, {.id = "abcn1", .x = 2, .y = 2},
    };
    WriteTurnFile("armies.dat", armies);
    // Units go first: the picture row of an army is worked out from the units it carries while the
    // armies are read.
    ASSERT_TRUE(model.m_MapUnit.InitMapUnit());
    ASSERT_TRUE(model.m_MapArmy.InitMapArmy());
    // In order: a unit with attack 4 gives row 0, a caravan alone 36, a unit at a building 144, an
    // army without units 0, and a spy group 252.
    const std::pair<const char*, int> rows[] = {
        {"abcg1", 0}, {"abcg2", 36}, {"abcg3", 144}, {"abcg4", 0}, {"abcn1", 252}};
    for (auto [id, row] : rows) {
        EXPECT_EQ(model.GetArmy(id)->m_nPictureY, row) << id;
        // The same rows as the model gives an army on its own.
        CGameArmy alone = *model.GetArmy(id);
        model.SetArmyPicture(&alone);
        EXPECT_EQ(alone.m_nPictureY, row) << id;
    }
    // An army whose unit is at a building has an empty label.
    EXPECT_EQ(model.GetArmy("abcg3")->m_strLabel, "");
}

TEST_F(CMapArmyTest, CopyIsDeepAndTheIdTableHoldsExactlyTheCopiedIds) {
    // The gap at 2 is the point of this test: the foreign "xyzg2" must not fill it.
    const std::vector<rec::Army> armies = {
        {.id = "abcg1", .name = "one", .x = 3, .y = 3},
        {.id = "abcg3", .name = "three", .x = 3, .y = 3},
        {.id = "xyzg2", .x = 3, .y = 3},
    };
    WriteTurnFile("armies.dat", armies);
    ASSERT_TRUE(model.m_MapArmy.InitMapArmy());
    CMapArmy start;
    start.Put("abcg9", std::make_unique<CGameArmy>());  // emptied by the copy
    NewArmyId();                                        // abcg2, given by an order: freed by the copy
    // The source comes first and the target second. The id table is rebuilt from the copied
    // armies, so only the own numbers 1 and 3 stay taken, and the next ids are 2 and 4.
    CMapArmy::Copy(model.m_MapArmy, start);

    ASSERT_EQ(start.GetCount(), 3u);
    EXPECT_EQ(start.Lookup("abcg9"), nullptr);
    // Walks both maps in step, which works because the copy keeps the order of the source.
    auto live = model.m_MapArmy.begin();
    for (const CGameArmy* copy : start) {
        EXPECT_NE(copy, *live);
        EXPECT_EQ(copy->m_strId, (*live)->m_strId);
        EXPECT_EQ(copy->m_strName, (*live)->m_strName);
        ++live;
    }
    EXPECT_EQ(NewArmyId(), "abcg2");
    EXPECT_EQ(NewArmyId(), "abcg4");
    // The copies stand in no cell.
    EXPECT_EQ(MovingAt(3, 3).size(), 3u);
}

TEST_F(CMapArmyTest, RemoveTakesTheArmyOffItsCellAndRefusesAnArmyItDoesNotHold) {
    const std::vector<rec::Army> armies = {{.id = "abcg1", .x = 3, .y = 3}, {.id = "abcg2", .x = 3, .y = 3}};
    WriteTurnFile("armies.dat", armies);
    ASSERT_TRUE(model.m_MapArmy.InitMapArmy());
    CMapArmy start;
    CMapArmy::Copy(model.m_MapArmy, start);

    // The copy has the same id as an army in the map but is another object. Remove must compare
    // the object itself, or it would delete the live army here.
    EXPECT_FALSE(model.m_MapArmy.Remove(start.Lookup("abcg1")));
    EXPECT_EQ(model.m_MapArmy.GetCount(), 2u);
    EXPECT_TRUE(model.m_MapArmy.Remove(model.GetArmy("abcg1")));
    EXPECT_EQ(model.GetArmy("abcg1"), nullptr);
    // The other army on the cell stays in the list.
    EXPECT_EQ(MovingAt(3, 3), std::vector<CGameObject*>{model.GetArmy("abcg2")});
    EXPECT_TRUE(model.m_MapArmy.Remove(model.GetArmy("abcg2")));
    // When the last army leaves, the list of the cell goes too, so the answer is null instead of
    // an empty list.
    EXPECT_EQ(model.m_GameMap.GetListMoveObject(3, 3), nullptr);
}

}  // namespace
