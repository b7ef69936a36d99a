// The game model's lifecycle on worlds written by the world builder: a new
// game, a game and a turn with every kind of object, the next turn, the id
// tables after a read, damaged files, the credit warning and the game-level
// writers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BattleFileBuilder.h"
#include "FakeHost.h"
#include "RecordBuilder.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "WorldBuilder.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Coordinates run from 0 to 23. A fixture object placed at 24 or more would lie off the map.
constexpr int kSize = 24;  // the map of the fixtures
// The whole text is compared, so it has to match the model's message letter for letter. One test
// expects it in turn 1, and the new game test expects it to be absent in turn 0.
const std::string kGovernmentWrong = "Error, CGameModel::InitTurnBase() - your Government is wrong";

// Every cell of a kSize x kSize map, land except the first column.
rec::MapFile WholeMap() {
    // The cells are pushed column by column, x in the outer loop, which gives 24 * 24 = 576
    // records.
    rec::MapFile map{.width = kSize, .height = kSize};
    // Column x = 0 gets the sea code "-0" and the columns 1 to 23 get "g1". That is why the fleets
    // in these tests stand at x = 0 and the armies at higher x.
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y)
            map.cells.push_back({.x = static_cast<std::int16_t>(x),
                                 .y = static_cast<std::int16_t>(y),
                                 .surface = x ? "g1" : "-0"});
    return map;
}

// The game level of the fixtures: player "abc", a foreign government "xyz",
// one path route, one design of each kind, and the whole map seen.
World GameWorld() {
    World w;
    w.player = "abc";
    // The two move costs mirror each other: grass has -1 for the navy and sea has -1 for ground
    // movement. The codes must be the ones that WholeMap() gives to its cells.
    w.surfaces = {{.code = "g1", .groundMoveCost = 2, .navyMoveCost = -1, .name = "Grass"},
                  {.code = "-0", .groundMoveCost = -1, .navyMoveCost = 1, .name = "Sea"}};
    w.baseBuildingTypes = {{.code = "p1", .name = "Farm"}, {.code = "r1", .name = "Road"}};
    w.baseResources = {{.code = "xa1", .name = "Stone"}};
    w.map = WholeMap();
    // All cells count as seen, so a city that a later turn leaves out is really gone. The id table
    // test takes one cell out of this list to get the opposite case.
    w.visible = WholeMap();
    w.minerals = {{.code = "xa1", .x = 3, .y = 3, .amount = 10}};
    // Only the foreign government belongs to the game level. The player's own comes with the turn,
    // so two governments are counted only after InitTurnBase().
    w.governments = {{.id = "xyz", .nation = "Far", .relation = "4"}};
    // The path agrees with the end points: two steps "E" lead from (10, 10) over (11, 10) to (12,
    // 10). The tests look the route up on the middle cell, which is neither its start nor its
    // finish.
    w.routes = {{.number = 1,
                 .name = "East",
                 .startX = 10,
                 .startY = 10,
                 .finishX = 12,
                 .finishY = 10,
                 .path = "EE"}};
    w.unitTypes = {{.name = "Guard", .people = 100, .weapon = "w1"}};
    w.shipTypes = {{.name = "Boat", .hull = "v1", .weaponCount = 1, .weapon = "c1"}};
    return w;
}

// A turn with one or more objects of every kind: own, foreign and ownerless.
World RichWorld() {
    World w = GameWorld();
    w.turnGovernments = {
        {.id = "abc", .nation = "Home", .capital = "abc1", .governmentMoney = 900, .relation = "1"}};
    w.sciences = {{.code = "sn1", .name = "Fire", .costOfResearch = 10}};
    // The codes repeat those of the short base list, so reading the turn must fill in the existing
    // types. The 10 people of "p1" appear only here and show that it did.
    w.buildingTypes = {{.code = "p1", .name = "Farm", .maxPeople = 10},
                       {.code = "r1", .name = "Road", .level = 9}};
    w.resources = {{.code = "xa1", .name = "Stone", .costOfProduction = 3}};
    // The prefix of the id names the owner: "abc" is the player, "xyz" the foreign government, and
    // "***" stands for no owner. All three share the number 1, so a table that counted foreign ids
    // would show wrong entries.
    w.cities = {{.id = "abc1", .name = "Rome", .x = 4, .y = 6, .population = 1000},
                {.id = "xyz1", .name = "Far", .x = 14, .y = 14, .population = 500},
                {.id = "***1", .name = "Ruin", .x = 18, .y = 2}};
    w.cityResources = {{.city = "abc1", .resource = "xa1", .stock = 5}};
    w.cityTrades = {{.city = "abc1", .resource = "xa1", .quantity = 2, .price = 1.5f}};
    // The farm belongs to city "abc1" and has the city's cell (4, 6). The road names no city and
    // stands alone at (8, 8), where it is looked up as an object of the map.
    w.buildings = {{.id = "abc5", .type = "p1", .name = "Farm", .city = "abc1", .x = 4, .y = 6},
                   {.id = "abc6", .type = "r1", .name = "Road", .x = 8, .y = 8}};
    // Each unit names an army of this world as its carrier. The ids "abcu1" and "abcc2" have
    // different letters but take their numbers from one table, so no two own units may share a
    // number across the letters.
    w.units = {{.id = "abcu1",
                .carrier = "abcg2",
                .supportCity = "abc1",
                .name = "Guard",
                .people = 10,
                .attack = 1},
               {.id = "abcc2", .carrier = "abcg2", .supportCity = "abc1", .name = "Caravan", .people = 30},
               {.id = "xyzu1", .carrier = "xyzg1", .name = "Raider", .people = 5}};
    w.ships = {{.id = "abcs1", .fleet = "abcf1", .hull = "v1", .supportCity = "abc1", .name = "Boat"}};
    w.armies = {{.id = "abcg2", .name = "First", .speed = 2, .x = 5, .y = 7},
                {.id = "xyzg1", .name = "Raiders", .speed = 2, .x = 15, .y = 14}};
    w.fleets = {{.id = "abcf1", .name = "Navy", .speed = 3, .x = 0, .y = 4}};
    w.cargoRoutes = {{.id = "abc1", .fromCity = "abc1", .toCity = "abc1", .resource = "xa1", .quantity = 1}};
    // One end is the player's city with a resource, the other a foreign city without one, so the
    // route refers to cities of two owners.
    w.tradeRoutes = {{.id = "abc1", .a = {.city = "abc1", .resource = "xa1"}, .b = {.city = "xyz1"}}};
    return w;
}

// The numbers in use, found by asking the table for each n from 1 to Entries() - 1. Number 0 is
// not asked for, so it never shows up in the result.
std::set<unsigned> UsedNumbers(const CIdTable& table) {
    std::set<unsigned> used;
    for (unsigned n = 1; n < table.Entries(); ++n)
        if (table.IsUsed(n)) used.insert(n);
    return used;
}

// The keys of a collection.
template <class Map>
std::set<std::string> Ids(const Map& map) {
    // A sorted set makes the comparison independent of the order in which the collection hands out
    // its entries.
    std::set<std::string> ids;
    for (auto it = map.begin(); it != map.end(); ++it) ids.insert(it.key());
    return ids;
}

// Gives each test a registry, a fake host, a message recorder and an empty folder. The usual order
// is Write(), NewModel(), InitGameBase(), InitTurnBase(), and Open() does all four. For a later
// turn a test writes the new folder, calls UseTurn() and ClearTurnBase(), and then InitTurnBase()
// again on the same model.
class GameModelTest : public ::testing::Test {
protected:
    // Writes the program folder of the world and points the registry at its turn.
    ProgramPaths Write(const World& world) {
        ProgramPaths paths = WriteProgram(world, tmp.path());
        reg->m_strExeDir = paths.exeDir;
        reg->m_strGameName = world.game;
        // Must follow the two assignments above, because UseTurn() builds its folders from the
        // program folder and the game name in the registry.
        UseTurn(world.turn);
        reg->m_strIDPlayer = world.player;
        return paths;
    }
    // Only changes the registry: for turn 2 the turn folder becomes <program>/<game>/Turn2. It
    // neither creates the folder nor loads anything, so the files must be written separately and
    // the model told to read them.
    void UseTurn(std::uint32_t turn) {
        reg->m_strGameDir = reg->m_strExeDir / reg->m_strGameName;
        reg->m_strTurnDir = reg->m_strGameDir / ("Turn" + std::to_string(turn));
        reg->m_nTurnNumber = turn;
    }
    // Replaces the model of the test and registers the new one. The old model is deleted here, so
    // references returned by an earlier call must not be used any more.
    CGameModel& NewModel() {
        model = std::make_unique<CGameModel>();
        reg->m_pGameModel = model.get();
        return *model;
    }
    CGameModel& Open(const World& world) {
        Write(world);
        CGameModel& m = NewModel();
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that returns a reference. A failed load is recorded and the test goes
        // on with the model as it is.
        EXPECT_TRUE(m.InitGameBase());
        EXPECT_TRUE(m.InitTurnBase());
        return m;
    }

    // Every object that a cell lists is the live object of its collection.
    void ExpectCellsHoldLiveObjects() const {
        // Walks both lists of every cell, the fixed and the moving one. An object left behind by a
        // cleared turn, or a start-of-turn copy put on the map by mistake, fails the check even if
        // its id is right.
        const CGameModel& m = *model;
        for (int x = 0; x < m.m_GameMap.GetWidth(); ++x) {
            for (int y = 0; y < m.m_GameMap.GetHeight(); ++y) {
                for (const CListMapObject* list :
                     {m.m_GameMap.GetListObject(x, y), m.m_GameMap.GetListMoveObject(x, y)}) {
                    if (!list) continue;
                    // A cell without objects has a null list. A list that exists must therefore
                    // hold something, and removing the last object has to remove the list too.
                    EXPECT_FALSE(list->IsEmpty()) << x << "," << y;
                    for (const CGameObject* object : *list) EXPECT_TRUE(IsLive(object)) << x << "," << y;
                }
            }
        }
    }
    // Looks the object up by its id and compares addresses, so another object with the same id
    // does not count as live. The id and the kind are read from the object itself, which must
    // therefore still exist in memory.
    bool IsLive(const CGameObject* object) const {
        const CGameModel& m = *model;
        const std::string id = object->GetId();
        switch (object->m_nKind) {
            case KIND_CITY:
                return m.GetCity(id) == object;
            case KIND_BUILDING:
                return m.GetBuilding(id) == object;
            case KIND_ARMY:
                return m.GetArmy(id) == object;
            case KIND_FLEET:
                return m.GetFleet(id) == object;
            case KIND_ROUTE: {
                // Routes are found by number and not by id. The cast is allowed because the kind
                // has just been tested.
                auto* route = static_cast<const CGameRoute*>(object);
                return m.GetRoute(route->m_nNumber) == object;
            }
            case KIND_PATH_MARK:
                // The two marks are members of the model and stand in no collection, so their
                // addresses are compared directly.
                return object == &m.m_PathMarkA || object == &m.m_PathMarkB;
            case KIND_BATTLE:
                // Battles are kept in a list without a lookup by id, so it is searched for the
                // address.
                for (const CGameBattle* battle : m.m_ListBattle)
                    if (battle == object) return true;
                return false;
            default:
                // Other kinds have no place in a cell. Units and ships, for example, hang on their
                // army or fleet, and finding one in a cell list fails the test.
                return false;
        }
    }

    // The order of these members matters. The host is built from the registry, so the registry
    // comes first. Destruction runs backwards: the model goes first, while the folder, the
    // messages, the host and the registry still exist.
    CScopedRegistry reg;
    FakeHost host{*reg};
    ScriptedMessages messages;
    TempDir tmp;
    std::unique_ptr<CGameModel> model;
};

TEST_F(GameModelTest, NewGameStartsWithAnEmptyDefaultMapAndEmptyLists) {
    World w = GameWorld();
    // CreateGameBase() copies from the Template folder below the program folder, so this must be
    // there before the call.
    WriteTemplate(w, tmp.path());
    // A game made before: its map, governments and designs go, its routes stay.
    World old = GameWorld();
    old.game = "NEW";
    WriteGameBase(old, tmp / "NEW");
    reg->m_strExeDir = tmp.path();
    reg->m_strGameName = "NEW";
    UseTurn(0);

    // A static function that needs the registry's program folder but no model. It runs on a folder
    // that already holds a game, so both copying and cleaning up are tested.
    ASSERT_TRUE(CGameModel::CreateGameBase("NEW"));
    for (const char* folder : {"Battle", "BattleSim", "Bitmaps", "Order", "Report"})
        EXPECT_TRUE(fs::is_directory(tmp / "NEW" / folder)) << folder;
    for (const char* file : {"bitmaps.dat", "buildtp.dat", "resource.dat", "surface.dat", "routes.dat",
                             "Bitmaps/00ct.bmp", "Bitmaps/sys9.bmp"})
        EXPECT_TRUE(fs::is_regular_file(tmp / "NEW" / file)) << file;
    for (const char* file : {"map.dat", "minerals.dat", "gvrnmnts.dat", "shiptps.dat", "unittps.dat"})
        EXPECT_FALSE(fs::exists(tmp / "NEW" / file)) << file;
    // The routes of the old game survive CreateGameBase(). Without this line InitGameBase() would
    // read the route "East" and the check for an empty route map below would fail.
    fs::remove(tmp / "NEW" / "routes.dat");

    CGameModel& m = NewModel();
    ASSERT_TRUE(m.InitGameBase());
    // With map.dat gone the model falls back to a map of 130 x 130 cells. The size is known, also
    // to the registry, but the cells have no points yet, so GetMapPoint() gives null even inside
    // the map.
    EXPECT_EQ(m.m_GameMap.GetWidth(), 130);
    EXPECT_EQ(m.m_GameMap.GetHeight(), 130);
    EXPECT_EQ(reg->m_nMapWidth, 130);
    EXPECT_EQ(m.GetMapPoint(0, 0), nullptr);
    EXPECT_EQ(m.m_MapSurfaceType.GetCount(), 2u);
    EXPECT_TRUE(m.m_MapGovernment.IsEmpty());
    EXPECT_TRUE(m.m_MapRoute.IsEmpty());
    EXPECT_TRUE(m.m_ListUnitType.IsEmpty());
    EXPECT_TRUE(m.m_ListShipType.IsEmpty());
    EXPECT_THAT(messages.Texts(), IsEmpty());

    // Turn 0 has no folder yet: nothing is read and the missing government is no error.
    ASSERT_TRUE(m.InitTurnBase());
    EXPECT_TRUE(m.m_MapCity.IsEmpty());
    EXPECT_TRUE(m.m_MapArmy.IsEmpty());
    EXPECT_TRUE(m.m_MapScience.IsEmpty());
    EXPECT_EQ(m.m_MapBuildingType.GetCount(), 2u);  // the short list of the game folder
    EXPECT_TRUE(m.m_StartCity.IsEmpty());
    // Looks for this one text only. Other messages of the turn 0 load would not fail the test.
    EXPECT_THAT(messages.Texts(), Not(Contains(kGovernmentWrong)));
}

TEST_F(GameModelTest, CreateGameBaseRefusesNamesThatAreNoSingleFolderName) {
    // The program folder lies one level below the temporary folder, so that the name "../OUT"
    // would end up inside the temporary folder, where the check after the loop can see it.
    WriteTemplate(GameWorld(), tmp / "exe");
    reg->m_strExeDir = tmp / "exe";
    // Covers an empty name, the parent folder, separators, a dot, nine letters, a space and a byte
    // outside ASCII. The escape \xC4 ends before the R because R is no hex digit.
    for (const char* name : {"", "..", "../OUT", "a/b", "a.b", "NINECHARS", "A B", "\xC4RGER"}) {
        messages.Clear();
        EXPECT_FALSE(CGameModel::CreateGameBase(name)) << name;
        // Exactly one message per name, ending in the refused name. For the empty name the text
        // ends with the blank.
        EXPECT_THAT(messages.Texts(),
                    ElementsAre(std::string("Error CGameModel::CreateGameBase() - wrong game name ") + name));
    }
    EXPECT_FALSE(fs::exists(tmp / "OUT"));
    // Nothing but the template was made.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp / "exe"), fs::directory_iterator()), 1);
}

TEST_F(GameModelTest, CreateGameBaseReportsWhatItCannotMake) {
    reg->m_strExeDir = tmp.path();
    World w = GameWorld();

    // A file where the game folder should be.
    WriteTemplate(w, tmp.path());
    { std::ofstream(tmp / "FILE") << "x"; }
    EXPECT_FALSE(CGameModel::CreateGameBase("FILE"));
    EXPECT_THAT(messages.Texts(), ElementsAre("Error CGameModel::CreateGameBase() - Can't create directory " +
                                              (tmp / "FILE").string()));

    // A template without one of its pictures.
    messages.Clear();
    fs::remove(tmp / "Template" / "Bitmaps" / "sys4.bmp");
    // Uses a fresh name, because "FILE" is still taken by the plain file. The message names the
    // source that could not be copied, not the target.
    EXPECT_FALSE(CGameModel::CreateGameBase("G2"));
    EXPECT_THAT(messages.Texts(), ElementsAre("Error CGameModel::CreateGameBase() - Can't copy " +
                                              (tmp / "Template" / "Bitmaps" / "sys4.bmp").string()));
}

TEST_F(GameModelTest, CreateGameBaseFindsTemplateFilesWhateverTheirLetterCase) {
    reg->m_strExeDir = tmp.path();
    WriteTemplate(GameWorld(), tmp.path());
    // One file and one folder are renamed, so both steps of the search must ignore case. The
    // copies are still expected under the usual names "surface.dat" and "Bitmaps", whatever the
    // template calls them.
    fs::rename(tmp / "Template" / "surface.dat", tmp / "Template" / "SURFACE.DAT");
    fs::rename(tmp / "Template" / "Bitmaps", tmp / "Template" / "BITMAPS");
    ASSERT_TRUE(CGameModel::CreateGameBase("G"));
    EXPECT_TRUE(fs::is_regular_file(tmp / "G" / "surface.dat"));
    EXPECT_TRUE(fs::is_regular_file(tmp / "G" / "Bitmaps" / "00arm.bmp"));
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

TEST_F(GameModelTest, ReadsAGameAndATurnWithEveryKindOfObject) {
    CGameModel& m = Open(RichWorld());
    EXPECT_THAT(messages.Texts(), IsEmpty());

    EXPECT_EQ(m.m_GameMap.GetWidth(), kSize);
    EXPECT_NE(m.GetMapSurfaceType(5, 5), nullptr);
    // "xyz" from the game level and "abc" from the turn.
    EXPECT_EQ(m.m_MapGovernment.GetCount(), 2u);
    EXPECT_EQ(GetIDPlayer(), "abc");
    ASSERT_NE(m.GetRoute(1), nullptr);
    EXPECT_EQ(m.GetMapRoute(11, 10), m.GetRoute(1));
    EXPECT_EQ(m.m_ListUnitType.GetCount(), 1u);
    EXPECT_EQ(m.m_ListShipType.GetCount(), 1u);

    EXPECT_EQ(Ids(m.m_MapScience), (std::set<std::string>{"sn1"}));
    EXPECT_EQ(Ids(m.m_MapBuildingType), (std::set<std::string>{"p1", "r1"}));
    EXPECT_EQ(m.GetBuildingType("p1")->m_nMaxPeople, 10);  // the turn completes the short list
    EXPECT_EQ(Ids(m.m_MapResource), (std::set<std::string>{"xa1"}));
    EXPECT_EQ(Ids(m.m_MapCity), (std::set<std::string>{"abc1", "xyz1", "***1"}));
    EXPECT_EQ(Ids(m.m_MapBuilding), (std::set<std::string>{"abc5", "abc6"}));
    EXPECT_EQ(Ids(m.m_MapUnit), (std::set<std::string>{"abcu1", "abcc2", "xyzu1"}));
    EXPECT_EQ(Ids(m.m_MapShip), (std::set<std::string>{"abcs1"}));
    EXPECT_EQ(Ids(m.m_MapArmy), (std::set<std::string>{"abcg2", "xyzg1"}));
    EXPECT_EQ(Ids(m.m_MapFleet), (std::set<std::string>{"abcf1"}));
    EXPECT_EQ(Ids(m.m_MapCargoRoute), (std::set<std::string>{"abc1"}));
    EXPECT_EQ(Ids(m.m_MapTradeRoute), (std::set<std::string>{"abc1"}));
    EXPECT_EQ(m.GetCity("abc1")->m_ListCityResource.GetCount(), 1u);
    EXPECT_EQ(m.GetCity("abc1")->m_ListCityTrade.GetCount(), 1u);

    // Cities and roads stand in the fixed lists, groups in the moving lists.
    EXPECT_EQ(m.GetMapCity(4, 6), m.GetCity("abc1"));
    EXPECT_EQ(m.GetMapCityWithoutOwner(18, 2), m.GetCity("***1"));
    EXPECT_EQ(m.GetMapBuilding(8, 8), m.GetBuilding("abc6"));
    ASSERT_NE(m.m_GameMap.GetListMoveObject(5, 7), nullptr);
    EXPECT_EQ(m.m_GameMap.GetListMoveObject(5, 7)->GetHead(), m.GetArmy("abcg2"));
    ASSERT_NE(m.m_GameMap.GetListMoveObject(0, 4), nullptr);
    EXPECT_EQ(m.m_GameMap.GetListMoveObject(0, 4)->GetHead(), m.GetFleet("abcf1"));
    ExpectCellsHoldLiveObjects();

    // The start-of-turn copies hold other objects with the same ids and fields.
    EXPECT_EQ(Ids(m.m_StartCity), Ids(m.m_MapCity));
    EXPECT_EQ(Ids(m.m_StartUnit), Ids(m.m_MapUnit));
    EXPECT_EQ(Ids(m.m_StartShip), Ids(m.m_MapShip));
    EXPECT_EQ(Ids(m.m_StartArmy), Ids(m.m_MapArmy));
    EXPECT_EQ(Ids(m.m_StartFleet), Ids(m.m_MapFleet));
    EXPECT_EQ(Ids(m.m_StartBuilding), Ids(m.m_MapBuilding));
    EXPECT_EQ(Ids(m.m_StartCargoRoute), Ids(m.m_MapCargoRoute));
    EXPECT_EQ(Ids(m.m_StartTradeRoute), Ids(m.m_MapTradeRoute));
    ASSERT_NE(m.m_StartCity.Lookup("abc1"), nullptr);
    // A different address with the same population and a filled resource list shows that the copy
    // is a deep one. Changes the player makes to the live city must leave the start of the turn as
    // it was.
    EXPECT_NE(m.m_StartCity.Lookup("abc1"), m.GetCity("abc1"));
    EXPECT_EQ(m.m_StartCity.Lookup("abc1")->m_nPopulation, 1000);
    EXPECT_EQ(m.m_StartCity.Lookup("abc1")->m_ListCityResource.GetCount(), 1u);
    EXPECT_NE(m.m_StartArmy.Lookup("abcg2"), m.GetArmy("abcg2"));
    EXPECT_EQ(m.m_MyGovernment.m_strId, "abc");
    // The 900 comes from the player's record in the turn's government file.
    EXPECT_EQ(m.m_MyGovernment.m_nMoney, 900);
}

TEST_F(GameModelTest, PlayerGovernmentMissingWarnsFromTurnOneOn) {
    // The same world without gvrnmnt.dat is loaded twice. Turn 0 stays silent and turn 1 gives
    // exactly one warning. In both cases InitTurnBase() succeeds and the id of m_MyGovernment
    // stays empty.
    for (std::uint32_t turn : {0u, 1u}) {
        World w = GameWorld();
        w.turn = turn;
        w.missingTurnFiles = {"gvrnmnt.dat"};
        messages.Clear();
        CGameModel& m = Open(w);
        if (turn == 0)
            EXPECT_THAT(messages.Texts(), IsEmpty());
        else
            EXPECT_THAT(messages.Texts(), ElementsAre(kGovernmentWrong));
        EXPECT_EQ(m.m_MyGovernment.m_strId, "");
    }
}

// The turn's events: a war with "xyz" and a battle at (6, 6) with its file.
void WriteEventsWithBattle(const fs::path& turnDir) {
    // The offsets 36 and 38 hold the cell of an event: 6 and 6 for the battle, 0xFFFF twice for
    // the war, which has no place on the map.
    RecordBuilder events(56);
    events.Record().U32(0, 1).Text(4, "xyz").U16(36, 0xFFFF).U16(38, 0xFFFF);
    events.Record().U32(0, 801).U16(36, 6).U16(38, 6);
    events.WriteTo(turnDir / "events_t.dat");
    BattleFileBuilder battle;
    // Repeats the cell of the event, so that the event and the battle file speak of the same
    // place. The two sides are armies that RichWorld() puts elsewhere on the map.
    battle.header.x = 6;
    battle.header.y = 6;
    battle.sideA = {.id = "abcg2", .name = "First"};
    battle.sideB = {.id = "xyzg1", .name = "Raiders"};
    battle.WriteTo(turnDir / "GB1.btl");
}

TEST_F(GameModelTest, NextTurnKeepsGovernmentsAndRoutesAndReplacesTheTurnCollections) {
    World first = RichWorld();
    Write(first);
    // Comes after Write(), which makes the turn folder, and before InitTurnBase(), which reads the
    // events and the battle.
    WriteEventsWithBattle(reg->m_strTurnDir);
    CGameModel& m = NewModel();
    ASSERT_TRUE(m.InitGameBase());
    ASSERT_TRUE(m.InitTurnBase());
    ASSERT_EQ(m.m_ListEvent.GetCount(), 2u);
    ASSERT_EQ(m.m_ListBattle.GetCount(), 1u);
    // The battle is put into the moving list of its cell. The same cell must have no list after
    // ClearTurnBase().
    ASSERT_NE(m.m_GameMap.GetListMoveObject(6, 6), nullptr);
    // The request is made with a resource and two cities of this turn. Since ClearTurnBase()
    // empties those collections, the request has to go with them.
    m.m_ListBuyRequest.SetBuyRequest(1, 2.0f, m.GetResource("xa1"), m.GetCity("xyz1"), m.GetCity("abc1"));
    m.SetPathMarks(5, 7, "EE", false);

    // The cities, armies and cargo routes get ids that the first turn did not use, so anything
    // left over shows up as an extra id. The foreign government is missing from the turn's own
    // list and must come from what the model kept.
    World second = GameWorld();
    second.turn = 2;
    second.turnGovernments = {{.id = "abc", .nation = "Home", .governmentMoney = 50, .relation = "1"}};
    second.resources = {{.code = "xa1", .name = "Stone"}};
    second.cities = {{.id = "abc3", .name = "Nova", .x = 20, .y = 20}};
    second.armies = {{.id = "abcg9", .name = "Ninth", .x = 21, .y = 20}};
    second.cargoRoutes = {{.id = "abc7", .fromCity = "abc3", .toCity = "abc3"}};
    // Writes only the folder of the new turn. InitGameBase() is not called again, so the map,
    // surfaces, routes and designs checked below are the ones already in memory.
    WriteTurn(second, reg->m_strGameDir / "Turn2");
    UseTurn(2);

    // Has to come before the next InitTurnBase(), which fills the same collections. The checks
    // after it show the state between the turns: turn data empty, game level untouched.
    m.ClearTurnBase();
    EXPECT_TRUE(m.m_ListBuyRequest.IsEmpty());
    EXPECT_TRUE(m.m_ListEvent.IsEmpty());
    EXPECT_TRUE(m.m_ListBattle.IsEmpty());
    EXPECT_EQ(m.m_GameMap.GetListMoveObject(6, 6), nullptr);
    EXPECT_TRUE(m.m_StartCity.IsEmpty());
    EXPECT_TRUE(m.m_StartArmy.IsEmpty());
    EXPECT_TRUE(m.m_MapCity.IsEmpty());
    EXPECT_TRUE(m.m_MapResource.IsEmpty());
    // The cell itself stays and only its visible flag is taken back. The next turn says anew what
    // the player sees.
    EXPECT_FALSE(m.GetMapPoint(5, 5)->m_bVisible);
    EXPECT_EQ(m.m_MapGovernment.GetCount(), 2u);
    EXPECT_EQ(m.m_MapSurfaceType.GetCount(), 2u);
    EXPECT_EQ(m.m_ListUnitType.GetCount(), 1u);
    ExpectCellsHoldLiveObjects();  // only the route is left on the map
    EXPECT_EQ(m.GetMapRoute(11, 10), m.GetRoute(1));

    ASSERT_TRUE(m.InitTurnBase());
    EXPECT_THAT(messages.Texts(), IsEmpty());
    EXPECT_EQ(Ids(m.m_MapCity), (std::set<std::string>{"abc3"}));
    EXPECT_EQ(Ids(m.m_MapArmy), (std::set<std::string>{"abcg9"}));
    EXPECT_EQ(Ids(m.m_MapCargoRoute), (std::set<std::string>{"abc7"}));
    EXPECT_TRUE(m.m_MapTradeRoute.IsEmpty());
    EXPECT_TRUE(m.m_MapUnit.IsEmpty());
    EXPECT_TRUE(m.m_MapBuilding.IsEmpty());
    EXPECT_TRUE(m.m_MapScience.IsEmpty());
    EXPECT_EQ(Ids(m.m_MapGovernment), (std::set<std::string>{"abc", "xyz"}));
    EXPECT_EQ(m.GetRoute(1)->m_strPath, "EE");
    EXPECT_EQ(Ids(m.m_StartCity), (std::set<std::string>{"abc3"}));
    // The player's government was kept over the change of turn, but its values are those of the
    // new file: 50 and no longer 900.
    EXPECT_EQ(m.m_MyGovernment.m_nMoney, 50);
    EXPECT_EQ(m.GetMapCity(20, 20), m.GetCity("abc3"));
    EXPECT_EQ(m.GetMapCity(4, 6), nullptr);
    ExpectCellsHoldLiveObjects();
}

TEST_F(GameModelTest, AfterAReadTheIdTablesHoldExactlyTheLiveIds) {
    World first = RichWorld();
    // Leaves a gap between the army numbers 2 and 7, so a table that merely marked everything up
    // to the highest number would be found out.
    first.armies.push_back({.id = "abcg7", .x = 9, .y = 9});
    first.cities.push_back({.id = "abc9", .name = "Old", .x = 20, .y = 3});
    CGameModel& m = Open(first);
    // A reference to the registry's tables and not a copy, so the checks after the second read see
    // the new state.
    const CIdTables& ids = reg->m_Ids;
    // From "abcg2" and "abcg7". The foreign army "xyzg1" must not occupy number 1 in the player's
    // table.
    EXPECT_EQ(UsedNumbers(ids.m_Id_Army), (std::set<unsigned>{2, 7}));
    EXPECT_EQ(UsedNumbers(ids.m_Id_Fleet), (std::set<unsigned>{1}));
    EXPECT_EQ(UsedNumbers(ids.m_Id_Ship), (std::set<unsigned>{1}));
    EXPECT_EQ(UsedNumbers(ids.m_Id_Unit), (std::set<unsigned>{1, 2}));
    EXPECT_EQ(UsedNumbers(ids.m_Id_City), (std::set<unsigned>{1, 9}));
    EXPECT_EQ(UsedNumbers(ids.m_Id_Building), (std::set<unsigned>{5, 6}));  // in a city or not
    EXPECT_EQ(UsedNumbers(ids.m_Id_CargoRoute), (std::set<unsigned>{1}));
    EXPECT_EQ(UsedNumbers(ids.m_Id_TradeRoute), (std::set<unsigned>{1}));

    // The next turn: the first turn's numbers are free again, and a city the
    // player remembers on a cell he does not see keeps its number.
    World second = GameWorld();
    second.turn = 2;
    // Takes the cell (20, 3) of the city "abc9" out of the seen cells. The new turn does not list
    // that city, yet it must stay, because the player has not seen that it is gone. The city
    // "abc1" stands on a seen cell and disappears.
    second.visible.cells.erase(std::remove_if(second.visible.cells.begin(), second.visible.cells.end(),
                                              [](const rec::MapCell& c) { return c.x == 20 && c.y == 3; }),
                               second.visible.cells.end());
    second.armies = {{.id = "abcg4", .x = 9, .y = 9}};
    second.cities = {{.id = "abc3", .name = "Nova", .x = 20, .y = 20}};
    WriteTurn(second, reg->m_strGameDir / "Turn2");
    UseTurn(2);
    m.ClearTurnBase();
    ASSERT_TRUE(m.InitTurnBase());
    EXPECT_EQ(Ids(m.m_MapCity), (std::set<std::string>{"abc3", "abc9"}));
    EXPECT_EQ(UsedNumbers(ids.m_Id_Army), (std::set<unsigned>{4}));
    EXPECT_EQ(UsedNumbers(ids.m_Id_City), (std::set<unsigned>{3, 9}));
    EXPECT_THAT(UsedNumbers(ids.m_Id_Fleet), IsEmpty());
    EXPECT_THAT(UsedNumbers(ids.m_Id_Unit), IsEmpty());
    EXPECT_THAT(UsedNumbers(ids.m_Id_CargoRoute), IsEmpty());
    // The cities use 3 and 9, so the lowest free number is 1. It can be given out again although a
    // city of the first turn had it.
    EXPECT_EQ(NewCityId(), "abc1");
}

// A file of the turn folder and the one message expected when its end is damaged.
struct DamagedTurnFile {
    const char* file;
    const char* message;
};

TEST_F(GameModelTest, DamagedTurnFileShowsItsMessageAndTheTurnLoadsWithWhatWasRead) {
    const DamagedTurnFile cases[] = {
        {"science.dat", "Error CMapScience::InitMapScience()."},
        {"buildtp.dat", "Error CMapBuildingType::InitMapBuildingType()."},
        {"resource.dat", "Error CMapResource::InitMapResource()."},
        {"gvrnmnt.dat", "Error CMapGovernment::InitMapGovernment()."},
        {"builds.dat", "Error CMapBuilding::InitMapBuilding()."},
        {"cities.dat", "Error CMapCity::InitMapCity() - Wrong data in cities.dat."},
        {"units.dat", "Error CMapUnit::InitMapUnit()."},
        {"ships.dat", "Error CMapShip::InitMapShip()."},
        {"armies.dat", "Error CMapArmy::InitMapArmy()."},
        {"fleets.dat", "Error CMapFleet::InitMapFleet()."},
        {"cargorts.dat", "Error CMapCargoRoute::InitMapCargoRoute()."},
        {"traderts.dat", "Error CMapTradeRoute::InitMapTradeRoute()."},
    };
    // Every pass damages one file of an otherwise whole turn. Unlike a damaged game file, this
    // does not stop the load: InitTurnBase() still returns true.
    for (const DamagedTurnFile& c : cases) {
        SCOPED_TRACE(c.file);
        World w = RichWorld();
        // The address difference is the index of the case, so the games are called G0 to G11 and
        // no pass finds files of an earlier one.
        w.game = std::string("G") + std::to_string(&c - cases);
        // A second whole record before the damaged one, so that something was read.
        w.turnGovernments.insert(w.turnGovernments.begin(), rec::Government{.id = "abc", .relation = "1"});
        w.sciences.push_back({.code = "sn2"});
        w.buildingTypes.push_back({.code = "p2"});
        w.resources.push_back({.code = "xa2"});
        w.buildings.push_back({.id = "abc8", .type = "r1", .x = 2, .y = 2});
        w.units.push_back({.id = "abcu3"});
        w.ships.push_back({.id = "abcs2"});
        w.armies.push_back({.id = "abcg3", .x = 2, .y = 9});
        w.fleets.push_back({.id = "abcf2", .x = 0, .y = 9});
        w.cargoRoutes.push_back({.id = "abc2"});
        w.tradeRoutes.push_back({.id = "abc2"});
        ProgramPaths paths = Write(w);
        // One byte off the end spoils the last record and leaves those before it whole.
        CutFile(paths.turnDir / c.file, 1);
        messages.Clear();
        CGameModel& m = NewModel();
        ASSERT_TRUE(m.InitGameBase());
        EXPECT_TRUE(m.InitTurnBase());
        // Exactly one message: the damaged file is reported once, and neither the other files nor
        // references to the lost record add another.
        EXPECT_THAT(messages.Texts(), ElementsAre(c.message));
        // The whole records of the damaged file were kept, and every other file read.
        EXPECT_NE(m.GetScience("sn1"), nullptr);
        EXPECT_NE(m.GetCity("abc1"), nullptr);
        EXPECT_NE(m.GetUnit("abcu1"), nullptr);
        EXPECT_NE(m.GetShip("abcs1"), nullptr);
        EXPECT_NE(m.GetArmy("abcg2"), nullptr);
        EXPECT_NE(m.GetFleet("abcf1"), nullptr);
        EXPECT_NE(m.GetCargoRoute("abc1"), nullptr);
        EXPECT_NE(m.GetTradeRoute("abc1"), nullptr);
        EXPECT_NE(m.GetBuilding("abc5"), nullptr);
        EXPECT_EQ(m.m_MyGovernment.m_strId, "abc");
        // The copies are made even after a damaged file, and from what was really read.
        EXPECT_EQ(Ids(m.m_StartArmy), Ids(m.m_MapArmy));
        ExpectCellsHoldLiveObjects();
        model.reset();
    }
}

// A file of the game folder, the way it is damaged, and the message expected. Only surface.dat is
// tested as missing, because the load cannot do without it.
struct DamagedGameFile {
    const char* file;
    bool missing;  // else cut short
    const char* message;
};

TEST_F(GameModelTest, InitGameBaseStopsAtTheFirstFailingFile) {
    const DamagedGameFile cases[] = {
        {"surface.dat", true, "CMapSurfaceType::InitMapSurfaceType() - Error. Can't open surface.dat"},
        {"surface.dat", false, "Error CMapSurfaceType::InitMapSurfaceType()."},
        {"minerals.dat", false, "CCGameMap::ReadMap() - Error. Wrong data in minerals.dat file."},
        {"gvrnmnts.dat", false, "Error CMapGovernment::InitMapGovernment() - wrong data in gvrnmnts.dat."},
        {"routes.dat", false, "Error CMapRoute::InitMapRoute()."},
        {"shiptps.dat", false, "Error CListShipType::InitListShipType()."},
        {"unittps.dat", false, "Error CListUnitType::InitListUnitType()."},
    };
    for (const DamagedGameFile& c : cases) {
        SCOPED_TRACE(c.file);
        World w = GameWorld();
        w.game = std::string("G") + std::to_string(&c - cases);
        w.governments.push_back({.id = "qqq"});
        if (c.missing) w.missingGameFiles = {c.file};
        ProgramPaths paths = Write(w);
        if (!c.missing) CutFile(paths.gameDir / c.file, 1);
        messages.Clear();
        CGameModel& m = NewModel();
        // Here a damaged file makes the whole load fail. The single message also shows that no
        // later file was tried and reported.
        EXPECT_FALSE(m.InitGameBase());
        EXPECT_THAT(messages.Texts(), ElementsAre(c.message));
        // The designs are the last step: a failure before them leaves them unread.
        if (std::string(c.file) != "unittps.dat") {
            EXPECT_TRUE(m.m_ListUnitType.IsEmpty());
        }
    }
}

TEST_F(GameModelTest, GameLevelFilesMissingAreEmptyLists) {
    World w = GameWorld();
    // surface.dat is not in this list because its absence is an error. For the files named here a
    // missing file counts as an empty one and gives no message.
    w.missingGameFiles = {"map.dat",    "minerals.dat", "gvrnmnts.dat",
                          "routes.dat", "shiptps.dat",  "unittps.dat"};
    Write(w);
    CGameModel& m = NewModel();
    EXPECT_TRUE(m.InitGameBase());
    EXPECT_TRUE(m.m_MapRoute.IsEmpty());
    EXPECT_TRUE(m.m_ListShipType.IsEmpty());
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

TEST_F(GameModelTest, CreditWarningNeedsALimitedCreditThatIsUsedUp) {
    struct Case {
        const char* name;
        std::string currency;
        std::int32_t credit;
        // Counted from the start of the trailing text: 1 removes the whole text and one byte of
        // the header before it. 0 leaves the file alone.
        std::size_t cut;  // bytes taken off the end
        bool warns;
    } cases[] = {
        {"no currency, negative credit", "", -500, 0, false},
        {"currency, credit 0", "EUR", 0, 0, true},
        {"currency, credit negative", "EUR", -1, 0, true},
        {"currency, credit positive", "EUR", 1, 0, false},
        {"header cut short", "EUR", -1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        w.summary.currency = c.currency;
        w.summary.credit = c.credit;
        w.game = std::string("G") + std::to_string(&c - cases);
        ProgramPaths paths = Write(w);
        // The text stands at the end of the file, so its length has to be cut off before the
        // header is reached. The credit of -1 is then not trusted and no warning appears.
        if (c.cut) CutFile(paths.turnDir / "summary.dat", w.summary.text.size() + c.cut);
        messages.Clear();
        // A static function that finds the file through the turn folder in the registry, so no
        // model is made in this test.
        CGameModel::CheckGameCredit();
        if (c.warns)
            EXPECT_THAT(messages.Texts(), ElementsAre("You have a negative game credit."));
        else
            EXPECT_THAT(messages.Texts(), IsEmpty());
    }
    messages.Clear();
    UseTurn(99);  // no such turn folder
    CGameModel::CheckGameCredit();
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

TEST_F(GameModelTest, ClearMoveObjectsKeepsOnlyBattles) {
    CGameModel& m = Open(RichWorld());
    // A bare object with the kind of a battle is enough, as the kind decides what
    // ClearMoveObjects() keeps. It lives on the stack and belongs to the test, not to the model.
    CGameObject battle(KIND_BATTLE);
    // The cell already holds the army "abcg2", so the list has to shrink from two objects to one
    // and not vanish.
    m.AddMoveObject(5, 7, &battle);
    m.SetPathMarks(9, 9, "EE", false);
    m.ClearMoveObjects();
    ASSERT_NE(m.m_GameMap.GetListMoveObject(5, 7), nullptr);
    EXPECT_EQ(m.m_GameMap.GetListMoveObject(5, 7)->GetCount(), 1u);
    EXPECT_EQ(m.m_GameMap.GetListMoveObject(5, 7)->GetHead(), &battle);
    // Every other list is gone, the lists of the armies, the fleet and the marks with them.
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) {
            if (x == 5 && y == 7) continue;
            EXPECT_EQ(m.m_GameMap.GetListMoveObject(x, y), nullptr) << x << "," << y;
        }
    }
    // The local battle dies before the model, which belongs to the fixture. Without this line the
    // cell would keep a pointer to a dead object while the model is destroyed.
    m.DeleteMoveObject(5, 7, &battle);
}

TEST_F(GameModelTest, WriteGameBaseWritesWhatItReadAndReportsAnyFailedFile) {
    World w = GameWorld();
    w.governments.push_back({.id = "qqq", .nation = "Q"});
    ProgramPaths paths = Write(w);
    {
        CGameModel& m = NewModel();
        ASSERT_TRUE(m.InitGameBase());
        ASSERT_TRUE(m.InitTurnBase());
        // With the files gone, the second model can only read what WriteGameBase() wrote. A file
        // that was not written would load silently as an empty list, so the checks below look at
        // the contents and not just at the result.
        for (const char* file : {"map.dat", "minerals.dat", "gvrnmnts.dat", "shiptps.dat", "unittps.dat"})
            fs::remove(paths.gameDir / file);
        EXPECT_TRUE(m.WriteGameBase());
    }
    // Deletes the first model. The block above keeps its reference m from being used after this
    // point.
    CGameModel& again = NewModel();
    ASSERT_TRUE(again.InitGameBase());
    // Without a written map.dat this would be the default width of 130.
    EXPECT_EQ(again.m_GameMap.GetWidth(), kSize);
    EXPECT_NE(again.GetMapPoint(3, 3)->m_pMineral, nullptr);
    EXPECT_EQ(Ids(again.m_MapGovernment), (std::set<std::string>{"xyz", "qqq"}));
    EXPECT_EQ(again.m_ListUnitType.GetCount(), 1u);
    EXPECT_EQ(again.m_ListShipType.GetCount(), 1u);
    EXPECT_THAT(messages.Texts(), IsEmpty());

    // map.dat cannot be replaced: the other files are still written, and the write failed.
    fs::remove(paths.gameDir / "map.dat");
    // A folder that is not empty stands where the file belongs, so it can be neither opened as a
    // file nor removed by a plain delete.
    fs::create_directories(paths.gameDir / "map.dat" / "in-the-way");
    // Removed so that its return proves that writing went on after map.dat had failed.
    fs::remove(paths.gameDir / "unittps.dat");
    EXPECT_FALSE(again.WriteGameBase());
    EXPECT_THAT(messages.Texts(), ElementsAre("CGameMap::WriteMap()."));
    EXPECT_TRUE(fs::is_regular_file(paths.gameDir / "unittps.dat"));
}

TEST_F(GameModelTest, ModelOperationsRunWithoutAHost) {
    // With no host registered, Host() must still return an object that can be called: reading an
    // order gives false, centring the overview does nothing, and a picture is null. Loading a
    // whole turn must work as well.
    reg->m_pHost = nullptr;
    EXPECT_EQ(GetPicture("00ct"), nullptr);
    EXPECT_FALSE(Host().ReadOrder("Order.txt"));
    Host().CenterOverviewOn(1, 2);
    CGameModel& m = Open(RichWorld());
    EXPECT_NE(m.GetCity("abc1"), nullptr);
}

}  // namespace
