/*
 * Exercises the loading of buildings from a turn's builds.dat, their merging with those remembered
 * in the previous turn's ncbuilds.dat, and the writing of this turn's ncbuilds.dat. The fuller
 * tests describe a World, make it the current turn with OpenTurn() and then call
 * InitMapBuilding(); the shorter ones push single records in through Add(). Results are checked in
 * the collection, on the map cells, in the messages shown and in the bytes written. The id table
 * and the map cells are state outside the collection, so NewBuildingId() and FixedEntries() show
 * whether they were kept in step with it.
 */
#include "model/collections/CMapBuilding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TurnMemoryFixture.h"
#include "model/objects/CGameBuildingType.h"
#include "model/collections/CIdTables.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class CMapBuildingTest : public TurnMemoryFixture {
protected:
    // Encodes the record as file bytes and sends it through AddBuilding(), so a test can add one
    // building without a turn file. The bytes sit in a named local so that they outlive the
    // reader. The building belongs to the model's collection; the pointer is for looking at it or
    // handing it back to Remove().
    CGameBuilding* Add(const rec::Building& building) {
        rec::Bytes bytes = rec::RecordBytes(building);
        return model.m_MapBuilding.AddBuilding(platform::ByteReader(bytes));
    }

    // Registers a type that has a code and nothing else, which is enough for the picture lookup.
    // The key and m_strCode must agree, and the collection takes over ownership.
    void AddType(const std::string& code) {
        auto type = std::make_unique<CGameBuildingType>();
        type->m_strCode = code;
        model.m_MapBuildingType.Put(code, std::move(type));
    }

    // Gives the ids in the collection's own order. ElementsAre() is strict about order, so tests
    // that use this also pin down where replaced and remembered buildings end up.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const CGameBuilding* building : model.m_MapBuilding) ids.push_back(building->GetId());
        return ids;
    }
};

TEST_F(CMapBuildingTest, BuildingTakesEveryFieldOfItsRecord) {
    World world = TurnWorld(4, {});
    // The first record fills every field with a value that differs from its neighbours, so that
    // two fields read in the wrong order would show. The second is there for its negative head
    // count.
    world.buildings = {{.id = "abc7",
                        .type = "ifor",
                        .name = "Forge",
                        .city = "abc1",
                        .production = "wsw",
                        .people = 25,
                        .x = 3,
                        .y = 2,
                        .finished = 0,
                        .buildCost = 120,
                        .builder = "abcu9",
                        .level = 6,
                        .further = {1, 2, 3, 65535}},
                       {.id = "abc8", .type = "pfarm", .city = "abc1", .people = -5}};
    OpenTurn(world);

    ASSERT_TRUE(model.m_MapBuilding.InitMapBuilding());

    const CGameBuilding* forge = model.GetBuilding("abc7");
    // Stops the test here when the building is missing, since the checks below dereference the
    // pointer.
    ASSERT_NE(forge, nullptr);
    EXPECT_EQ(forge->m_strType, "ifor");
    EXPECT_EQ(forge->m_strName, "Forge");
    EXPECT_EQ(forge->m_strCityId, "abc1");
    EXPECT_EQ(forge->m_strProductionItem, "wsw");
    EXPECT_EQ(forge->m_nPeople, 25u);
    EXPECT_EQ(forge->m_nX, 3);
    EXPECT_EQ(forge->m_nY, 2);
    EXPECT_EQ(forge->m_bFinished, 0);
    EXPECT_EQ(forge->m_nBuildCost, 120);
    EXPECT_EQ(forge->m_strBuilderId, "abcu9");
    EXPECT_EQ(forge->m_nLevel, 6);
    EXPECT_EQ(forge->m_nValue1, 1);
    EXPECT_EQ(forge->m_nValue2, 2);
    EXPECT_EQ(forge->m_nValue3, 3);
    // 65535 has all 16 bits set; it must come back as that number and not as -1.
    EXPECT_EQ(forge->m_nValue4, 65535);
    EXPECT_EQ(forge->m_bReady, 1);
    // Comes from the turn being read, here 4, and not from the record.
    EXPECT_EQ(forge->m_nInfoTurn, 4);
    // A negative count of people reads as nobody.
    EXPECT_EQ(model.GetBuilding("abc8")->m_nPeople, 0u);
    // City buildings are reached through their city, not their cell.
    EXPECT_EQ(FixedEntries(), 0u);
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

// Without a usable type the fallback picture depends on whether the building has a city: 00ct
// inside, 00nct outside. Outside a city, the first letters r, b and y get no picture at all.
TEST_F(CMapBuildingTest, PictureComesFromTheTypeCodeOrTheFallbackOfItsPlace) {
    OpenTurn(TurnWorld(1, {}));
    // The one type known during the loop; neither placeholder is registered yet, so the fallback
    // pictures must be found without a type object.
    AddType("pfarm");
    struct Case {
        const char* type;
        const char* city;
        const char* picture;  // null: none
    };
    const Case cases[] = {
        {"pfarm", "abc1", "pfarm"},                          // a known type
        {"pxxx", "abc1", "00ct"},                            // no type, not even the placeholder
        {"gxxx", "", "00nct"},      {"rroad", "", nullptr},  // roads, bridges and 'y' buildings have none
        {"bbrid", "", nullptr},     {"ywall", "", nullptr},
    };
    int number = 1;
    // The running number gives the six cases the ids abc1 to abc6. With a shared id each building
    // would replace the one before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const CGameBuilding* building =
            Add({.id = "abc" + std::to_string(number++), .type = c.type, .city = c.city});
        ASSERT_NE(building, nullptr);
        // Compares pointers, so the building must hold the host's own picture object for that
        // name.
        EXPECT_EQ(building->m_pBitBuf, c.picture ? host.Picture(c.picture) : nullptr);
    }
    // With the placeholder types every type is found, and its own code names the picture.
    AddType("00ct");
    EXPECT_EQ(Add({.id = "abc9", .type = "pxxx", .city = "abc1"})->m_pBitBuf, host.Picture("pxxx"));
}

// What decides is the building's city id: abc1 and abc2 name the same cell, but abc2 belongs to a
// city and gets no entry there. The owner does not matter, as xyz3 is placed as well.
TEST_F(CMapBuildingTest, BuildingsOutsideCitiesStandOnTheirCells) {
    World world = TurnWorld(1, {});
    world.buildings = {{.id = "abc1", .type = "rroad", .x = 2, .y = 2},
                       {.id = "abc2", .type = "pfarm", .city = "abc9", .x = 2, .y = 2},
                       {.id = "xyz3", .type = "girr", .x = 5, .y = 1}};
    OpenTurn(world);

    ASSERT_TRUE(model.m_MapBuilding.InitMapBuilding());

    EXPECT_THAT(FixedAt(2, 2), ElementsAre(model.GetBuilding("abc1")));
    EXPECT_THAT(FixedAt(5, 1), ElementsAre(model.GetBuilding("xyz3")));

    // Empties the cells but leaves the buildings in the collection with their coordinates, from
    // which PlaceBuildings() then restores the same entries.
    model.m_MapBuilding.RemoveBuildingsFromMap();
    EXPECT_EQ(FixedEntries(), 0u);
    model.m_MapBuilding.PlaceBuildings();
    EXPECT_THAT(FixedAt(2, 2), ElementsAre(model.GetBuilding("abc1")));
    // Two entries again, abc1 and xyz3: placing anew must skip the city building just as loading
    // did.
    EXPECT_EQ(FixedEntries(), 2u);
}

// A building uses up a number when its id carries the player's prefix, whether it stands in a city
// or not. Foreign ids with the same numbers leave them free.
TEST_F(CMapBuildingTest, ThePlayersBuildingsInAndOutsideCitiesTakeNumbers) {
    OpenTurn(TurnWorld(1, {}));
    Add({.id = "abc1", .type = "pfarm", .city = "abc5"});
    Add({.id = "abc2", .type = "rroad", .x = 1, .y = 1});  // the player's road: his id, no city
    Add({.id = "xyz3", .type = "pfarm", .city = "xyz1"});
    Add({.id = "abc4", .type = "rroad", .city = "", .x = 2, .y = 2});
    Add({.id = "xyz5", .type = "rroad", .x = 3, .y = 3});

    // The lowest free number is handed out and taken at once. Used are 1, 2 and 4, so the first
    // call gives 3 although xyz3 exists; the second passes over 4 and gives 5 although xyz5
    // exists.
    EXPECT_EQ(NewBuildingId(), "abc3");
    EXPECT_EQ(NewBuildingId(), "abc5");
}

// A repeated id is no error: loading succeeds and the later record wins. The earlier building must
// leave its cell first, or (1,1) would keep an entry for a building the collection no longer
// holds.
TEST_F(CMapBuildingTest, RepeatedIdReplacesTheEarlierBuildingOnItsCell) {
    World world = TurnWorld(1, {});
    world.buildings = {{.id = "abc1", .type = "rroad", .name = "Old", .x = 1, .y = 1},
                       {.id = "abc1", .type = "rroad", .name = "New", .x = 4, .y = 4}};
    OpenTurn(world);

    ASSERT_TRUE(model.m_MapBuilding.InitMapBuilding());

    EXPECT_THAT(Ids(), ElementsAre("abc1"));
    EXPECT_EQ(model.GetBuilding("abc1")->m_strName, "New");
    EXPECT_THAT(FixedAt(1, 1), IsEmpty());
    EXPECT_THAT(FixedAt(4, 4), ElementsAre(model.GetBuilding("abc1")));
}

TEST_F(CMapBuildingTest, BuildingOutsideTheGridIsDroppedWithTheReadersMessage) {
    World world = TurnWorld(1, {});
    // Cells run from 0 to kGridSize - 1, so x = -1 and y = kGridSize are the nearest values
    // outside on either side. The last record comes after both bad ones to show that reading goes
    // on past them.
    world.buildings = {{.id = "abc1", .type = "rroad", .x = 1, .y = 1},
                       {.id = "abc2", .type = "rroad", .x = -1, .y = 1},
                       {.id = "abc3", .type = "girr", .x = 1, .y = kGridSize},
                       {.id = "abc4", .type = "pfarm", .city = "abc1", .x = 300, .y = 300}};
    OpenTurn(world);

    // False reports that something was dropped; it does not mean that nothing was loaded.
    EXPECT_FALSE(model.m_MapBuilding.InitMapBuilding());

    // A city building's cell is its city's; its own position is not used.
    EXPECT_THAT(Ids(), ElementsAre("abc1", "abc4"));
    EXPECT_EQ(FixedEntries(), 1u);
    // One message for the whole read, although two records were refused.
    EXPECT_THAT(messages.Texts(), ElementsAre("Error CMapBuilding::InitMapBuilding()."));
}

// Damages one of the two input files per case. A record that is cut short is lost, the whole ones
// before it stay, and this turn's memory is not written.
TEST_F(CMapBuildingTest, DamagedFileKeepsTheWholeRecordsAndShowsItsMessage) {
    struct Case {
        bool previousTurn;
        const char* message;
        const char* kept;
    };
    // In the second case builds.dat is intact, so the damage lies in turn 1's memory, whose first
    // whole record becomes <-0.
    const Case cases[] = {
        {false, "Error CMapBuilding::InitMapBuilding().", "abc1"},
        {true, "Error CMapBuilding::InitBuildingCity() - Wrong data in ncbuilds.dat.", "<-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        World previous = TurnWorld(1, {});
        previous.buildingMemory = {{.infoTurn = 1, .building = {.type = "rroad", .x = 5, .y = 5}},
                                   {.infoTurn = 1, .building = {.type = "rroad", .x = 6, .y = 6}}};
        WriteTurnMemory(previous, TurnDir(1));
        World world = TurnWorld(2, {});
        world.buildings = {{.id = "abc1", .type = "rroad", .x = 1, .y = 1},
                           {.id = "abc2", .type = "rroad", .x = 2, .y = 2}};
        OpenTurn(world);
        // Taking one byte off the end is enough to make the second and last record incomplete.
        CutFile(c.previousTurn ? TurnDir(1) / "ncbuilds.dat" : TurnDir(2) / "builds.dat", 1);
        // Removes any copy already in the folder, so that finding the file after the load could
        // only mean that InitMapBuilding() had written it.
        std::filesystem::remove(TurnDir(2) / "ncbuilds.dat");
        messages.Clear();

        EXPECT_FALSE(model.m_MapBuilding.InitMapBuilding());

        EXPECT_NE(model.GetBuilding(c.kept), nullptr);
        EXPECT_THAT(messages.Texts(), ElementsAre(c.message));
        EXPECT_FALSE(std::filesystem::exists(TurnDir(2) / "ncbuilds.dat"));
        // Closes the turn so that the next case can write and open its own in the same folders.
        CloseTurn();
    }
}

// Turn 1 has no predecessor: a memory file lying in turn 0's folder is ignored, and the building
// at (9,9) must not appear. What gets written comes from this turn alone, without abc2, which
// belongs to a city.
TEST_F(CMapBuildingTest, FirstTurnReadsNoMemoryAndRemembersItsOwnBuildingsOutsideCities) {
    World before = TurnWorld(0, {});
    before.buildingMemory = {{.infoTurn = 0, .building = {.type = "rroad", .x = 9, .y = 9}}};
    WriteTurnMemory(before, TurnDir(0));
    World world = TurnWorld(1, {});
    // Also fills the fields that are not remembered, such as production, people, builder and the
    // further values. If one of them leaked into the memory file, the byte comparison below would
    // fail.
    world.buildings = {{.id = "abc1",
                        .type = "girr",
                        .name = "Canal",
                        .city = "",
                        .production = "xfood",
                        .people = 4,
                        .x = 3,
                        .y = 4,
                        .finished = 0,
                        .buildCost = 40,
                        .builder = "abcu2",
                        .level = 5,
                        .further = {7, 7, 7, 7}},
                       {.id = "abc2", .type = "pfarm", .city = "abc9", .x = 3, .y = 4}};
    OpenTurn(world);

    ASSERT_TRUE(model.m_MapBuilding.InitMapBuilding());

    EXPECT_THAT(Ids(), ElementsAre("abc1", "abc2"));
    // Only the type, name, cell, state, cost and level are remembered.
    EXPECT_EQ(ReadBytes(TurnDir(1) / "ncbuilds.dat"),
              rec::FileBytes(std::vector<rec::BuildingMemory>{{.infoTurn = 1,
                                                               .building = {.type = "girr",
                                                                            .name = "Canal",
                                                                            .x = 3,
                                                                            .y = 4,
                                                                            .finished = 0,
                                                                            .buildCost = 40,
                                                                            .level = 5}}}));
}

// Follows the memory over two turns. A remembered building is added when its cell is not seen in
// the new turn; on a seen cell the turn's own records are the whole truth.
TEST_F(CMapBuildingTest, MemoryAddsTheBuildingsOfUnseenCellsUnderSyntheticIds) {
    World first = TurnWorld(1, {});
    // Of these four, abc3 is in a city and never reaches the memory. The other three are written
    // in this order, without their ids.
    first.buildings = {{.id = "abc1", .type = "rroad", .name = "Seen", .x = 1, .y = 1, .level = 2},
                       {.id = "abc2", .type = "rroad", .name = "Road", .x = 2, .y = 2, .level = 3},
                       {.id = "abc3", .type = "pfarm", .city = "abc9", .x = 2, .y = 2},
                       {.id = "xyz4",
                        .type = "girr",
                        .name = "Canal",
                        .x = 6,
                        .y = 6,
                        .finished = 0,
                        .buildCost = 40,
                        .level = 2}};
    OpenTurn(first);
    // This call also writes turn 1's ncbuilds.dat, which the second turn reads back.
    ASSERT_TRUE(model.m_MapBuilding.InitMapBuilding());
    CloseTurn();

    // The one seen cell is (1,1). The road remembered there is therefore dropped, and the bridge
    // listed by this turn takes its place.
    World second = TurnWorld(2, {{.x = 1, .y = 1}});
    second.buildings = {{.id = "abc5", .type = "bbrid", .name = "Bridge", .x = 1, .y = 1, .level = 1}};
    OpenTurn(second);
    ASSERT_TRUE(model.m_MapBuilding.InitMapBuilding());

    // This turn's buildings come first, then the remembered ones in file order. The dropped road
    // at (1,1) was first in the file yet used no number, so the road at (2,2) is <-0.
    EXPECT_THAT(Ids(), ElementsAre("abc5", "<-0", "<-1"));
    const CGameBuilding* road = model.GetBuilding("<-0");
    EXPECT_EQ(road->m_strType, "rroad");
    EXPECT_EQ(road->m_strName, "Road");
    EXPECT_EQ(road->m_nLevel, 3);
    // Keeps the turn in which the building was last seen. As 1 is not the current turn 2,
    // IsCurrentInfo() is false.
    EXPECT_EQ(road->m_nInfoTurn, 1);
    EXPECT_FALSE(road->IsCurrentInfo());
    EXPECT_THAT(FixedAt(2, 2), ElementsAre(road));
    const CGameBuilding* canal = model.GetBuilding("<-1");
    EXPECT_EQ(canal->m_bFinished, 0);
    EXPECT_EQ(canal->m_nBuildCost, 40);
    // Remembered buildings go through the same picture fallback: the type girr is not registered
    // and the building has no city.
    EXPECT_EQ(canal->m_pBitBuf, host.Picture("00nct"));
    EXPECT_THAT(FixedAt(6, 6), ElementsAre(canal));
    EXPECT_THAT(FixedAt(1, 1), ElementsAre(model.GetBuilding("abc5")));
    // Remembered buildings take no number.
    EXPECT_EQ(NewBuildingId(), "abc1");

    // Remembered buildings are written on with their old turn 1 and the current one with turn 2.
    // That is how a building stays known, with its true age, over many unseen turns.
    EXPECT_EQ(
        ReadBytes(TurnDir(2) / "ncbuilds.dat"),
        rec::FileBytes(std::vector<rec::BuildingMemory>{
            {.infoTurn = 2, .building = {.type = "bbrid", .name = "Bridge", .x = 1, .y = 1, .level = 1}},
            {.infoTurn = 1, .building = {.type = "rroad", .name = "Road", .x = 2, .y = 2, .level = 3}},
            {.infoTurn = 1,
             .building = {.type = "girr",
                          .name = "Canal",
                          .x = 6,
                          .y = 6,
                          .finished = 0,
                          .buildCost = 40,
                          .level = 2}}}));

    // Every read numbers its remembered buildings from 0 again.
    CloseTurn();
    // Loads the same turn a second time from turn 1's memory. A counter that ran on would give <-2
    // and <-3 here.
    OpenTurn(second);
    ASSERT_TRUE(model.m_MapBuilding.InitMapBuilding());
    EXPECT_THAT(Ids(), ElementsAre("abc5", "<-0", "<-1"));
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

TEST_F(CMapBuildingTest, RememberedBuildingOutsideTheGridIsDroppedWithTheReadersMessage) {
    World previous = TurnWorld(1, {});
    // The bad record stands first on purpose: the good one after it must still be read, and it
    // becomes <-0, so a refused record uses no number.
    previous.buildingMemory = {{.infoTurn = 1, .building = {.type = "rroad", .x = kGridSize, .y = 0}},
                               {.infoTurn = 1, .building = {.type = "rroad", .x = 5, .y = 5}}};
    WriteTurnMemory(previous, TurnDir(1));
    OpenTurn(TurnWorld(2, {}));

    EXPECT_FALSE(model.m_MapBuilding.InitMapBuilding());

    EXPECT_THAT(Ids(), ElementsAre("<-0"));
    EXPECT_THAT(FixedAt(5, 5), ElementsAre(model.GetBuilding("<-0")));
    EXPECT_THAT(messages.Texts(),
                ElementsAre("Error CMapBuilding::InitBuildingCity() - Wrong data in ncbuilds.dat."));
}

TEST_F(CMapBuildingTest, FailedMemoryWriteIsReported) {
    registry->m_nTurnNumber = 1;
    // The folder does not exist, so the memory file cannot be created. builds.dat is missing too,
    // yet the write error is the sole message: an absent builds.dat counts as no buildings.
    registry->m_strTurnDir = dir / "GAME" / "NoSuchTurn";

    EXPECT_FALSE(model.m_MapBuilding.InitMapBuilding());

    EXPECT_THAT(messages.Texts(),
                ElementsAre("CMapBuilding::WriteBuildingMemory() - Error. Can't create ncbuilds.dat"));
}

// Copying duplicates the buildings, then fills the id table again from the ids copied. Numbers
// handed out without a building behind them become free.
TEST_F(CMapBuildingTest, CopyIsDeepAndRebuildsTheIdTableWithoutTheRememberedBuildings) {
    OpenTurn(TurnWorld(1, {}));
    CGameBuilding* farm = Add({.id = "abc2", .type = "pfarm", .city = "abc1", .people = 10});
    Add({.id = "abc4", .type = "rroad", .x = 1, .y = 1});
    rec::Bytes remembered =
        rec::RecordBytes(rec::BuildingMemory{.building = {.type = "rroad", .x = 2, .y = 2}});
    model.m_MapBuilding.AddBuildingMemory(platform::ByteReader(remembered), "<-0");
    // Takes number 1 without adding a building, so that the rebuild after the copy has something
    // to release.
    ASSERT_EQ(NewBuildingId(), "abc1");
    CMapBuilding copy;

    CMapBuilding::Copy(model.m_MapBuilding, copy);
    // Changed after the copy; the 10 found in the copy below proves that the two buildings share
    // no data.
    farm->m_nPeople = 99;

    ASSERT_EQ(copy.GetCount(), 3u);
    EXPECT_NE(copy.Lookup("abc2"), farm);
    EXPECT_EQ(copy.Lookup("abc2")->m_nPeople, 10u);
    // Used after the copy are 2 and 4, so the next three ids are 1, 3 and 5. The remembered <-0
    // takes no number.
    EXPECT_EQ(NewBuildingId(), "abc1");
    EXPECT_EQ(NewBuildingId(), "abc3");
    EXPECT_EQ(NewBuildingId(), "abc5");
    // The road and the remembered building of the source. The copies put no entries of their own
    // on the cells.
    EXPECT_EQ(FixedEntries(), 2u);
}

TEST_F(CMapBuildingTest, RemoveTakesTheBuildingOffItsCell) {
    OpenTurn(TurnWorld(1, {}));
    CGameBuilding* road = Add({.id = "abc1", .type = "rroad", .x = 1, .y = 1});
    Add({.id = "abc2", .type = "girr", .x = 1, .y = 1});
    CMapBuilding copy;
    CMapBuilding::Copy(model.m_MapBuilding, copy);

    // The copy's building has the same id but is a different object. Removing by pointer must
    // compare the object, or the model would lose its own abc1.
    EXPECT_FALSE(model.m_MapBuilding.Remove(copy.Lookup("abc1")));
    EXPECT_TRUE(model.m_MapBuilding.Remove(road));
    EXPECT_TRUE(model.m_MapBuilding.Remove("abc2"));

    EXPECT_TRUE(model.m_MapBuilding.IsEmpty());
    // Removing by pointer and by id must both clear the cell; two buildings shared it, so one
    // forgotten entry would still be counted.
    EXPECT_EQ(FixedEntries(), 0u);
}

}  // namespace
