/*
 * Builds map files in temporary folders, reads them into a CGameMap and checks the outcome through
 * cell queries, registry sizes, recorded messages and the bytes written back. ReadMap takes the
 * game folder and the turn folder and lays the turn's visible.dat and minerals.dat over the game's
 * map.dat and minerals.dat, while ReadVisiblePoint takes the turn folder alone. The grid size is
 * held both in the map and in the registry, and the two have to move together, so many tests check
 * both. Messages pile up in the fixture's recorder, so a test clears it right before the call
 * whose messages it counts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RecordBuilder.h"
#include "ScriptedMessages.h"
#include "TempDir.h"
#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/map/CGameMap.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameSurfaceType.h"

namespace fs = std::filesystem;

namespace {

// The texts are compared in full, so the doubled C of "CCGameMap" has to match the model's
// wording. This one reports a refused header as well as cells outside the grid.
const char* const kMapSize = "CCGameMap::ReadMap() - Error. Wrong mapsize in map.dat file.";
const char* const kMapMinerals = "CCGameMap::ReadMap() - Error. Wrong data in minerals.dat file.";
const char* const kVisibleSize = "CCGameMap::ReadVisiblePoint() - Error. Wrong mapsize in visible.dat file.";
// Reported for a cut visible.dat and for faults in the turn's minerals.dat, while size faults of
// visible.dat use kVisibleSize.
const char* const kVisibleError = "Error CGameMap::ReadVisiblePoint().";
const char* const kWriteError = "CGameMap::WriteMap().";
const char* const kAllocError = "Error - CGameMap::AllocMemoryForMap()";

// The code is a borrowed pointer, so the text behind it has to live until MapFile has copied it
// into the record, where it has the four bytes from offset 4.
struct Cell {
    short x, y;
    const char* code;
};

struct Deposit {
    const char* code;
    short x, y;
    short amount;
};

// map.dat and visible.dat: an 8-byte header {width, height}, then 8-byte cell records.
RecordBuilder MapFile(std::uint32_t width, std::uint32_t height, const std::vector<Cell>& cells) {
    // The header goes in as the first record, which works because it is as long as a cell record.
    // Nothing compares the size with the cells here, so a test can build a header that its own
    // records contradict.
    RecordBuilder file(8);
    file.Record().U32(0, width).U32(4, height);
    for (const Cell& c : cells) file.Record().I16(0, c.x).I16(2, c.y).Text(4, c.code);
    return file;
}

// minerals.dat: 36-byte records {code[6], x, y, 6 unused, amount, 18 unused}.
RecordBuilder MineralFile(const std::vector<Deposit>& deposits) {
    // There is no header, so an empty deposit list gives a file without records, which ReadMap
    // takes without complaint.
    RecordBuilder file(36);
    for (const Deposit& d : deposits) file.Record().Text(0, d.code).I16(6, d.x).I16(8, d.y).I16(16, d.amount);
    return file;
}

// Members are built in the order declared and destroyed in reverse, so the registry outlives the
// model whose address it is given. The same order matters for root, from which the two paths are
// derived.
class GameMapTest : public ::testing::Test {
protected:
    CScopedRegistry registry;
    CGameModel model;
    CGameMap& map = model.m_GameMap;
    ScriptedMessages messages;
    TempDir root;
    fs::path game = root / "game";
    // The turn folder lies inside the game folder, so removing game with its contents removes turn
    // too.
    fs::path turn = root / "game" / "Turn3";

    void SetUp() override {
        registry->m_pGameModel = &model;
        fs::create_directories(turn);
        // Codes outside these four, such as "zz", serve as unknown terrain in the tests. The key
        // and m_strCode have to agree, because SetPointType works from the type's own m_strCode.
        for (const char* code : {"-0a", "p1", "l2", "a0"}) {
            auto type = std::make_unique<CGameSurfaceType>();
            type->m_strCode = code;
            model.m_MapSurfaceType.Put(code, std::move(type));
        }
    }

    // Cells are compared with this pointer by identity, so a cell has to refer to the model's own
    // object and not to an equal copy.
    CGameSurfaceType* Type(const char* code) { return model.GetSurfaceType(code); }
};

TEST_F(GameMapTest, WriteThenReadReproducesCellsDepositsAndSize) {
    // Cells in the writer's order (column by column), so the written files can be
    // compared byte for byte; "zz" names no surface type and is kept as it was read.
    MapFile(6, 4, {{0, 1, "p1"}, {0, 3, "-0a"}, {2, 0, "zz"}, {5, 3, "l2"}}).WriteTo(game / "map.dat");
    // One deposit lies on a cell that map.dat names, (0, 3), the other on a cell it doesn't, (4,
    // 2). The negative amount shows that the sign survives the round trip.
    MineralFile({{"xam", 0, 3, 40}, {"xpf", 4, 2, -7}}).WriteTo(game / "minerals.dat");

    // The turn folder is empty, so the cells, the deposits and the 6 x 4 size can come from the
    // game's files alone.
    ASSERT_TRUE(map.ReadMap(game, turn));
    EXPECT_TRUE(messages.Empty());
    EXPECT_EQ(registry->m_nMapWidth, 6);
    EXPECT_EQ(registry->m_nMapHeight, 4);

    // Writing to a second folder leaves the game's files untouched as the reference for the
    // comparison.
    TempDir other;
    ASSERT_TRUE(map.WriteMap(other.path()));
    // The deposit at (4, 2) is a known cell without terrain: it has no cell record.
    EXPECT_EQ(ReadBytes(other / "map.dat"), ReadBytes(game / "map.dat"));
    EXPECT_EQ(ReadBytes(other / "minerals.dat"), MineralFile({{"xam", 0, 3, 40}, {"xpf", 4, 2, -7}}).Bytes());

    // The second read gets its own registry scope and model, so the 6 x 4 found there has to come
    // from the written header and not from the first read.
    CScopedRegistry again;
    CGameModel copy;
    again->m_pGameModel = &copy;
    for (CGameSurfaceType* type : model.m_MapSurfaceType) {
        // The copy owns its own type objects, so the checks below compare with pointers from copy
        // and not with those of the fixture's model.
        auto clone = std::make_unique<CGameSurfaceType>(*type);
        copy.m_MapSurfaceType.Put(type->m_strCode, std::move(clone));
    }
    ASSERT_TRUE(copy.m_GameMap.ReadMap(other.path(), turn));
    EXPECT_EQ(again->m_nMapWidth, 6);
    EXPECT_EQ(again->m_nMapHeight, 4);
    const CGameMap& read = copy.m_GameMap;
    EXPECT_EQ(read.GetSurfaceType(0, 1), copy.GetSurfaceType("p1"));
    EXPECT_EQ(read.GetSurfaceType(0, 3), copy.GetSurfaceType("-0a"));
    EXPECT_EQ(read.GetSurfaceType(5, 3), copy.GetSurfaceType("l2"));
    ASSERT_NE(read.GetPoint(2, 0), nullptr);
    // The code stays with the point although no type was found for it, which is what lets WriteMap
    // put "zz" back into the file.
    EXPECT_EQ(read.GetPoint(2, 0)->GetSurfaceCode(), "zz");
    EXPECT_EQ(read.GetPoint(0, 3)->GetMineralQuantity(), 40);
    ASSERT_NE(read.GetPoint(4, 2), nullptr);
    EXPECT_EQ(read.GetPoint(4, 2)->m_pMineral->GetCode(), "xpf");
    EXPECT_EQ(read.GetPoint(4, 2)->GetMineralQuantity(), -7);
    // A cell that no record names has no point at all, rather than an empty one.
    EXPECT_EQ(read.GetPoint(1, 1), nullptr);
}

TEST_F(GameMapTest, TurnVisibilityOverlaysTheKnownMap) {
    // Together with the turn's file this gives three outcomes: (1, 1) is only remembered, (2, 2)
    // is in both files and takes the turn's code, and (3, 3) is new this turn.
    MapFile(8, 8, {{1, 1, "p1"}, {2, 2, "l2"}}).WriteTo(game / "map.dat");
    MineralFile({}).WriteTo(game / "minerals.dat");
    MapFile(8, 8, {{2, 2, "a0"}, {3, 3, "p1"}}).WriteTo(turn / "visible.dat");
    // A second record for the same cell replaces the first.
    MineralFile({{"xam", 3, 3, 10}, {"xdg", 3, 3, 25}}).WriteTo(turn / "minerals.dat");

    ASSERT_TRUE(map.ReadMap(game, turn));
    EXPECT_TRUE(messages.Empty());

    EXPECT_EQ(map.GetSurfaceType(1, 1), Type("p1"));
    // Being known is not being visible: a record in map.dat creates the point, but the flag comes
    // from visible.dat.
    EXPECT_EQ(map.GetPoint(1, 1)->m_bVisible, 0);
    EXPECT_EQ(map.GetSurfaceType(2, 2), Type("a0"));
    EXPECT_EQ(map.GetPoint(2, 2)->m_bVisible, 1);
    EXPECT_EQ(map.GetSurfaceType(3, 3), Type("p1"));
    EXPECT_EQ(map.GetPoint(3, 3)->m_bVisible, 1);
    EXPECT_EQ(map.GetPoint(3, 3)->m_pMineral->GetCode(), "xdg");
    EXPECT_EQ(map.GetPoint(3, 3)->GetMineralQuantity(), 25);

    // The cell seen only this turn becomes part of the game's map.
    ASSERT_TRUE(map.WriteMap(game));
    EXPECT_EQ(ReadBytes(game / "map.dat"), MapFile(8, 8, {{1, 1, "p1"}, {2, 2, "a0"}, {3, 3, "p1"}}).Bytes());

    // Clearing takes back the flag and keeps the points, so both cells can still be dereferenced
    // afterwards.
    map.ClearVisiblePoints();
    EXPECT_EQ(map.GetPoint(2, 2)->m_bVisible, 0);
    EXPECT_EQ(map.GetPoint(3, 3)->m_bVisible, 0);
}

TEST_F(GameMapTest, GridSizeFollowsTheTurnOnlyWhenItBringsOne) {
    map.SetMapSize(10, 6);
    // The path mark serves as a tracer. Object lists belong to the grid, so finding the list later
    // shows that the grid was kept, and missing it shows that the grid was replaced.
    map.AddObject(4, 4, &model.m_PathMarkA);
    MapFile(10, 6, {{4, 4, "p1"}}).WriteTo(turn / "visible.dat");
    ASSERT_TRUE(map.ReadVisiblePoint(turn));
    EXPECT_NE(map.GetListObject(4, 4), nullptr) << "same sizes keep the grid and its lists";

    // No visible.dat: the game's grid stays, so writing it back loses nothing.
    fs::remove(turn / "visible.dat");
    ASSERT_TRUE(map.ReadVisiblePoint(turn));
    EXPECT_EQ(map.GetWidth(), 10);
    EXPECT_EQ(registry->m_nMapWidth, 10);
    EXPECT_EQ(map.GetSurfaceType(4, 4), Type("p1"));
    ASSERT_TRUE(map.WriteMap(game));
    EXPECT_EQ(ReadBytes(game / "map.dat"), MapFile(10, 6, {{4, 4, "p1"}}).Bytes());

    // Other sizes replace the grid whole; a header alone sees nothing.
    MapFile(12, 12, {}).WriteTo(turn / "visible.dat");
    ASSERT_TRUE(map.ReadVisiblePoint(turn));
    EXPECT_EQ(map.GetWidth(), 12);
    EXPECT_EQ(map.GetHeight(), 12);
    EXPECT_EQ(registry->m_nMapHeight, 12);
    // (4, 4) also fits into 12 x 12, so the null shows that nothing was carried over from the old
    // grid.
    EXPECT_EQ(map.GetPoint(4, 4), nullptr);
    EXPECT_EQ(map.GetListObject(4, 4), nullptr);
    EXPECT_TRUE(messages.Empty());
}

TEST_F(GameMapTest, NewGameWithoutAnyMapFileGetsTheDefaultGrid) {
    // A leftover width in the registry must not shape the new grid: without files both sides
    // become 130 and the 40 is overwritten.
    registry->m_nMapWidth = 40;
    ASSERT_TRUE(map.ReadMap(game, turn));
    EXPECT_EQ(map.GetWidth(), 130);
    EXPECT_EQ(map.GetHeight(), 130);
    EXPECT_EQ(registry->m_nMapWidth, 130);
    EXPECT_EQ(map.GetPoint(0, 0), nullptr);
    EXPECT_TRUE(messages.Empty());
}

TEST_F(GameMapTest, BadHeaderIsRefusedAndTheGridStays) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Two sizes sit right at a limit: 32768 is one more than a signed 16-bit coordinate can hold,
    // and 4097 x 4096 = 16,781,312 cells is one row of 4096 above the 16,777,216 that are
    // accepted. The case with too many records has three for 2 x 1 = 2 cells.
    std::vector<Case> cases = {
        {"cut short", RecordBuilder(8).Record().U32(0, 5).U32(4, 5).Cut(3).Bytes()},
        {"width 0", MapFile(0, 5, {}).Bytes()},
        {"height 0", MapFile(5, 0, {}).Bytes()},
        {"width above 32767", MapFile(32768, 5, {}).Bytes()},
        {"height above 32767", MapFile(5, 0x80000000u, {}).Bytes()},
        {"more records than cells", MapFile(2, 1, {{0, 0, "p1"}, {1, 0, "p1"}, {0, 0, "l2"}}).Bytes()},
        {"0 x 0", MapFile(0, 0, {}).Bytes()},
        // Each side fits, the cells in all do not; nothing may be allocated for them.
        {"4097 x 4096", MapFile(4097, 4096, {}).Bytes()},
        {"32767 x 32767", MapFile(32767, 32767, {}).Bytes()},
        {"9487 x 9487 without a record", MapFile(9487, 9487, {}).Bytes()},
    };
    // Both files obey the same header limits; they differ in the call that reads them and in the
    // message.
    for (const char* file : {"map.dat", "visible.dat"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(file) + ": " + c.what);
            // None of the headers says 7 x 9, so these sizes together with the object at (3, 3)
            // identify the grid that has to survive the refusal.
            map.SetMapSize(7, 9);
            map.AddObject(3, 3, &model.m_PathMarkA);
            // Both go before each round, so the file written next is the one map file present,
            // whatever the round before left behind.
            fs::remove(game / "map.dat");
            fs::remove(turn / "visible.dat");
            WriteBytes((std::string(file) == "map.dat" ? game : turn) / file, c.bytes);
            messages.Clear();

            bool ok = std::string(file) == "map.dat" ? map.ReadMap(game, turn) : map.ReadVisiblePoint(turn);

            EXPECT_FALSE(ok);
            // Comparing the whole list also demands that a refused header is reported once and
            // that nothing after it adds a message.
            EXPECT_EQ(messages.Texts(),
                      std::vector<std::string>{std::string(file) == "map.dat" ? kMapSize : kVisibleSize});
            EXPECT_EQ(map.GetWidth(), 7);
            EXPECT_EQ(map.GetHeight(), 9);
            EXPECT_EQ(registry->m_nMapWidth, 7);
            EXPECT_EQ(registry->m_nMapHeight, 9);
            EXPECT_NE(map.GetListObject(3, 3), nullptr);
        }
    }
}

TEST_F(GameMapTest, HeadersUpToTheLargestGridAreTaken) {
    // These are the accepted counterparts of the refused sizes: 1 x 32767 has the longest side,
    // and 4096 x 4096 gives 16,777,216 cells. A header without records is enough for the size to
    // be taken.
    struct Case {
        std::uint32_t width, height;
    } cases[] = {{1, 1}, {1, 32767}, {4096, 4096}};
    for (const char* file : {"map.dat", "visible.dat"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(file) + ": " + std::to_string(c.width) + " x " +
                         std::to_string(c.height));
            map.SetMapSize(7, 9);
            fs::remove(game / "map.dat");
            fs::remove(turn / "visible.dat");
            WriteBytes((std::string(file) == "map.dat" ? game : turn) / file,
                       MapFile(c.width, c.height, {}).Bytes());
            messages.Clear();

            EXPECT_TRUE(std::string(file) == "map.dat" ? map.ReadMap(game, turn)
                                                       : map.ReadVisiblePoint(turn));
            EXPECT_TRUE(messages.Empty());
            EXPECT_EQ(map.GetWidth(), static_cast<int>(c.width));
            EXPECT_EQ(map.GetHeight(), static_cast<int>(c.height));
            EXPECT_EQ(registry->m_nMapWidth, static_cast<int>(c.width));
            EXPECT_EQ(registry->m_nMapHeight, static_cast<int>(c.height));
        }
    }
    // The last round leaves a grid of 16,777,216 cells, which is let go here instead of staying
    // until the fixture ends.
    map.FreeMemoryForMap();
}

TEST_F(GameMapTest, RecordsOutsideTheGridAreSkippedWithOneMessage) {
    struct Case {
        const char* file;
        const char* message;
    };
    // The two minerals entries are labels and not file names: the first word tells the folder, and
    // the file on disk is minerals.dat in both.
    const Case cases[] = {
        {"map.dat", kMapSize},
        {"visible.dat", kVisibleSize},
        {"game minerals.dat", kMapMinerals},
        {"turn minerals.dat", kVisibleError},
    };
    // On a 4 x 4 grid valid coordinates run from 0 to 3, so these cells miss it once on each side
    // and only (1, 1) remains. Five records are fewer than the 16 cells, so the header itself is
    // not refused.
    const std::vector<Cell> cells = {{-1, 0, "p1"}, {4, 0, "p1"}, {1, 1, "l2"}, {0, 4, "p1"}, {0, -2, "p1"}};
    const std::vector<Deposit> deposits = {{"xam", 4, 1, 5}, {"xdg", 1, 1, 6}, {"xam", 1, -1, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        for (const fs::path& dir : {game, turn}) fs::remove_all(dir);
        fs::create_directories(turn);
        // Without a grid from the round before, the width of 4 checked below has to come from the
        // file.
        map.FreeMemoryForMap();
        const std::string file = c.file;
        const bool cellFile = file == "map.dat" || file == "visible.dat";
        const bool turnSide = file == "visible.dat" || file == "turn minerals.dat";
        // A minerals round still needs a good cell file beside it, here with (1, 1) alone.
        // Turn-side rounds have no map.dat, so there the size has to come from visible.dat.
        MapFile(4, 4, cellFile ? cells : std::vector<Cell>{{1, 1, "l2"}})
            .WriteTo(turnSide ? turn / "visible.dat" : game / "map.dat");
        MineralFile(cellFile ? std::vector<Deposit>{} : deposits)
            .WriteTo((turnSide ? turn : game) / "minerals.dat");
        messages.Clear();

        // Skipping a record outside the grid is no failure, unlike a record cut short, which makes
        // the read return false in the next test.
        EXPECT_TRUE(map.ReadMap(game, turn));

        // Four bad cells or two bad deposits still give a single message, as the vector has
        // exactly one entry.
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(map.GetWidth(), 4);
        EXPECT_EQ(map.GetSurfaceType(1, 1), Type("l2"));
        if (!cellFile) {
            EXPECT_EQ(map.GetPoint(1, 1)->GetMineralQuantity(), 6);
        }
        // Counting the points over the whole grid shows that a skipped record wasn't moved onto
        // some other cell, such as (3, 0) for (4, 0).
        int known = 0;
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y) known += map.GetPoint(x, y) != nullptr;
        EXPECT_EQ(known, 1);
    }
}

TEST_F(GameMapTest, RecordCutShortKeepsWhatWasReadBefore) {
    struct Case {
        const char* file;
        std::vector<std::string> messages;
    };
    // A cut map.dat fails without a message, while the other three are reported. The return value
    // alone covers all four cases.
    const Case cases[] = {
        {"map.dat", {}},
        {"visible.dat", {kVisibleError}},
        {"game minerals.dat", {kMapMinerals}},
        {"turn minerals.dat", {kVisibleError}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        for (const fs::path& dir : {game, turn}) fs::remove_all(dir);
        fs::create_directories(turn);
        map.FreeMemoryForMap();
        const std::string file = c.file;
        const bool turnSide = file == "visible.dat" || file == "turn minerals.dat";
        // Both files hold two records, and the cut hits the end of the last one, so the record for
        // (1, 1) is still whole.
        RecordBuilder cells = MapFile(4, 4, {{1, 1, "l2"}, {2, 2, "p1"}});
        RecordBuilder deposits = MineralFile({{"xam", 1, 1, 5}, {"xdg", 2, 2, 6}});
        if (file == "map.dat" || file == "visible.dat")
            cells.Cut(1);
        else
            deposits.Cut(1);
        cells.WriteTo(turnSide ? turn / "visible.dat" : game / "map.dat");
        deposits.WriteTo((turnSide ? turn : game) / "minerals.dat");
        messages.Clear();

        bool ok = turnSide ? map.ReadVisiblePoint(turn) : map.ReadMap(game, turn);

        EXPECT_FALSE(ok);
        EXPECT_EQ(messages.Texts(), c.messages);
        // Nothing is rolled back after the failure: the cell read before the cut keeps its
        // terrain, and below likewise its deposit.
        EXPECT_EQ(map.GetSurfaceType(1, 1), Type("l2"));
        if (file == "game minerals.dat" || file == "turn minerals.dat") {
            EXPECT_EQ(map.GetPoint(1, 1)->GetMineralQuantity(), 5);
        }
    }
}

TEST_F(GameMapTest, PointTypeComesFromTheSurfaceCode) {
    struct Case {
        const char* code;
        int river, terrain;
    };
    // The cases fit one rule: a leading "-" sets the river, and a "0" as second character gives
    // terrain 3, anything else 2. So "-0a" is a river with 3, "a0" has 3 without a river, and "-",
    // which has no second character, still gets 2.
    const Case cases[] = {
        {"-0a", 1, 3}, {"p1", 0, 2}, {"a0", 0, 3}, {"-1", 1, 2}, {"-", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CGameSurfaceType type;
        type.m_strCode = c.code;
        CGameMapPoint point;
        point.m_pSurfaceType = &type;
        CGameMap::SetPointType(&point);
        EXPECT_EQ(point.m_bRiver, c.river);
        EXPECT_EQ(point.m_nTerrainType, c.terrain);
    }
    // Without a surface type both values are 0, which keeps unknown terrain apart from the 2 and 3
    // of known types.
    CGameMapPoint unknown;
    CGameMap::SetPointType(&unknown);
    EXPECT_EQ(unknown.m_bRiver, 0);
    EXPECT_EQ(unknown.m_nTerrainType, 0);

    // The river flag, once set, stays while the point lives.
    map.SetMapSize(4, 4);
    MapFile(4, 4, {{1, 1, "-0a"}}).WriteTo(turn / "visible.dat");
    ASSERT_TRUE(map.ReadVisiblePoint(turn));
    // The second read turns the cell from "-0a" into "p1". The terrain follows from 3 to 2, but
    // the river flag is kept, so a point's values can depend on what was read earlier.
    MapFile(4, 4, {{1, 1, "p1"}}).WriteTo(turn / "visible.dat");
    ASSERT_TRUE(map.ReadVisiblePoint(turn));
    EXPECT_EQ(map.GetPoint(1, 1)->m_bRiver, 1);
    EXPECT_EQ(map.GetPoint(1, 1)->m_nTerrainType, 2);
}

TEST_F(GameMapTest, SeenCellOfUnknownTerrainHasNoSurfaceType) {
    MapFile(4, 4, {{1, 1, "zz"}, {2, 2, "p1"}}).WriteTo(turn / "visible.dat");
    // (3, 3) is missing from visible.dat, so its point exists because of the deposit alone.
    MineralFile({{"xam", 3, 3, 9}}).WriteTo(turn / "minerals.dat");
    ASSERT_TRUE(map.ReadVisiblePoint(turn));

    // Seen this turn, yet of unknown terrain: it answers like a cell never seen.
    ASSERT_NE(model.GetMapPoint(1, 1), nullptr);
    EXPECT_EQ(model.GetMapPoint(1, 1)->m_bVisible, 1);
    EXPECT_EQ(model.GetMapSurfaceType(1, 1), nullptr);
    EXPECT_EQ(model.GetMapPoint(1, 1)->m_nTerrainType, 0);
    // Known only from a deposit.
    ASSERT_NE(model.GetMapPoint(3, 3), nullptr);
    EXPECT_EQ(model.GetMapSurfaceType(3, 3), nullptr);
    EXPECT_EQ(model.GetMapSurfaceType(2, 2), Type("p1"));
    // Outside the grid nothing is known.
    EXPECT_EQ(model.GetMapPoint(4, 0), nullptr);
    EXPECT_EQ(model.GetMapSurfaceType(-1, 2), nullptr);
}

TEST_F(GameMapTest, EveryDistinctTerrainCodeFindsItsOwnSurfaceType) {
    // More codes than a map usually has, known and unknown ones mixed, each on
    // several cells, so that the codes are looked up in every order.
    std::vector<std::string> codes;
    for (int i = 1; i <= 150; ++i) codes.push_back("t" + std::to_string(i));  // land: no "0" second
    // Types go to the even indexes, that is t1, t3 and so on up to t149, so t2, t4 and the others
    // between them stay unknown.
    for (std::size_t i = 0; i < codes.size(); i += 2) {
        auto type = std::make_unique<CGameSurfaceType>();
        type->m_strCode = codes[i];
        model.m_MapSurfaceType.Put(codes[i], std::move(type));
    }
    std::vector<Cell> cells;
    // Neighbouring cells get codes far apart: (1, 2) gives 7 + 26 = 33 and so "t34", which is
    // unknown, while (2, 12) gives 170 % 150 = 20 and so "t21", which is known. The cells point
    // into the strings of codes, so that vector must not change from here on.
    for (short x = 0; x < 30; ++x)
        for (short y = 0; y < 30; ++y)
            cells.push_back({x, y, codes[static_cast<std::size_t>(x * 7 + y * 13) % codes.size()].c_str()});
    // With 900 records for 900 cells the file is as full as the limit of one record per cell
    // allows.
    MapFile(30, 30, cells).WriteTo(turn / "visible.dat");
    ASSERT_TRUE(map.ReadVisiblePoint(turn));
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.code);
        const CGameMapPoint* point = map.GetPoint(c.x, c.y);
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->GetSurfaceCode(), c.code);
        EXPECT_EQ(point->m_pSurfaceType, model.GetSurfaceType(c.code));
        // The second character of these codes is never "0", so a known type always gives terrain
        // 2, and an unknown one leaves 0.
        EXPECT_EQ(point->m_nTerrainType, point->m_pSurfaceType ? 2 : 0);
    }
}

TEST_F(GameMapTest, FailedWriteKeepsTheOldFiles) {
    map.SetMapSize(4, 4);
    MapFile(4, 4, {{1, 1, "p1"}}).WriteTo(turn / "visible.dat");
    ASSERT_TRUE(map.ReadVisiblePoint(turn));

    // map.dat cannot be replaced (a folder stands in its place): nothing is written.
    fs::create_directories(game / "map.dat" / "x");
    // Three bytes are no whole deposit record. They are never read as one, just compared, to show
    // that the failure at map.dat also spared this file.
    const std::vector<std::uint8_t> oldMinerals = {1, 2, 3};
    WriteBytes(game / "minerals.dat", oldMinerals);
    EXPECT_FALSE(map.WriteMap(game));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kWriteError});
    EXPECT_EQ(ReadBytes(game / "minerals.dat"), oldMinerals);

    // The game folder is missing under a regular file.
    messages.Clear();
    WriteBytes(root / "file", {});
    EXPECT_FALSE(map.WriteMap(root / "file"));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kWriteError});

    // Without a grid there is nothing to write, and the old files stay.
    messages.Clear();
    // The folder from the first part has to go before a regular file can take the name map.dat.
    fs::remove_all(game / "map.dat");
    WriteBytes(game / "map.dat", {9, 9});
    map.FreeMemoryForMap();
    EXPECT_FALSE(map.WriteMap(game));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kWriteError});
    // The extra parentheses keep the preprocessor from splitting the braced list into two macro
    // arguments at its comma.
    EXPECT_EQ(ReadBytes(game / "map.dat"), (std::vector<std::uint8_t>{9, 9}));
}

TEST_F(GameMapTest, GridIsAllocatedOnceAndOnlyForValidSizes) {
    map.SetMapSize(0, 5);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kAllocError});
    EXPECT_FALSE(map.IsAllocated());
    // Every cell access on a missing grid is harmless.
    map.AddObject(0, 0, &model.m_PathMarkA);
    map.DeleteMoveObject(0, 0, &model.m_PathMarkA);
    map.ClearVisiblePoints();
    EXPECT_EQ(map.GetPoint(0, 0), nullptr);
    EXPECT_EQ(map.GetSurfaceType(0, 0), nullptr);

    messages.Clear();
    map.SetMapSize(3, 2);
    EXPECT_TRUE(messages.Empty());
    // Allocating while a grid exists is refused with the same message as a bad size, and the
    // existing 3 x 2 grid stays.
    map.AllocMemoryForMap();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kAllocError});
    EXPECT_EQ(map.GetWidth(), 3);
    EXPECT_EQ(map.GetHeight(), 2);

    // A refused size leaves the grid and the process-wide size as they were.
    map.AddObject(1, 1, &model.m_PathMarkA);
    // The object at (1, 1) is the tracer here: a size has to be refused before the old grid is
    // released, or the list would be gone.
    for (auto [width, height] : {std::pair{4097, 4096}, std::pair{32767, 32767}, std::pair{0, 2}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        messages.Clear();
        map.SetMapSize(width, height);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{kAllocError});
        EXPECT_EQ(map.GetWidth(), 3);
        EXPECT_EQ(map.GetHeight(), 2);
        EXPECT_EQ(registry->m_nMapWidth, 3);
        EXPECT_EQ(registry->m_nMapHeight, 2);
        EXPECT_NE(map.GetListObject(1, 1), nullptr);
    }
}

TEST_F(GameMapTest, CellListsComeAndGoWithTheirObjects) {
    map.SetMapSize(5, 5);
    CGameObject army(KIND_ARMY), fleet(KIND_FLEET);
    CGameCity city;

    map.AddMoveObject(2, 3, &army);
    map.AddMoveObject(2, 3, &fleet);
    ASSERT_NE(map.GetListMoveObject(2, 3), nullptr);
    EXPECT_EQ(map.GetListMoveObject(2, 3)->GetHead(), &fleet) << "the later one first";
    EXPECT_EQ(map.GetListObject(2, 3), nullptr) << "the fixed list is a separate one";

    // The city was never on this cell, so removing it must leave both objects in place.
    map.DeleteMoveObject(2, 3, &city);
    EXPECT_EQ(map.GetListMoveObject(2, 3)->GetCount(), 2u);
    map.DeleteMoveObject(2, 3, &fleet);
    map.DeleteMoveObject(2, 3, &army);
    // Removing the last object takes the list away too: the query gives null, not an empty list,
    // so callers have to check for it.
    EXPECT_EQ(map.GetListMoveObject(2, 3), nullptr);

    map.AddObject(4, 4, &city);
    map.DeleteObject(4, 4, &city);
    EXPECT_EQ(map.GetListObject(4, 4), nullptr);
    // The second removal meets a cell that no longer has a list.
    map.DeleteObject(4, 4, &city);

    // Cells outside the grid hold nothing and take nothing.
    map.AddObject(5, 0, &city);
    map.AddMoveObject(0, -1, &army);
    EXPECT_EQ(map.GetListObject(5, 0), nullptr);
    EXPECT_EQ(map.GetListMoveObject(0, -1), nullptr);
}

TEST_F(GameMapTest, DepositsAnswerTheirResource) {
    for (const char* code : {"xam", "xpf", "00nct"}) {
        auto resource = std::make_unique<CGameResource>();
        resource->m_strCode = code;
        model.m_MapResource.Put(code, std::move(resource));
    }
    struct Case {
        const char* code;
        const char* resource;  // null: none
        bool minable;
    };
    const Case cases[] = {
        {"xam", "xam", true},
        {"xpf", "xpf", false},    // food is not mined
        {"xqq", "00nct", false},  // an unknown natural resource stands for its department
        {"", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CGameMineral mineral(c.code, 3);
        // The first pass asks before FindIn and the second after it, and both must agree, so
        // finding a resource in advance never changes an answer. The order matters because the
        // same deposit serves both passes.
        for (bool found : {false, true}) {
            if (found) mineral.FindIn(model.m_MapResource);
            EXPECT_EQ(mineral.GetResource(), c.resource ? model.GetResource(c.resource) : nullptr);
            EXPECT_EQ(mineral.IsMinable(), c.minable);
        }
    }
    CGameMapPoint point;
    EXPECT_EQ(point.GetMineralResource(), nullptr);
    EXPECT_EQ(point.GetMineralQuantity(), 0);
    // This deposit never went through FindIn, so its resource is looked up by the code.
    point.m_pMineral = std::make_unique<CGameMineral>("xam", 12);
    EXPECT_EQ(point.GetMineralResource(), model.GetResource("xam"));
    EXPECT_EQ(point.GetMineralQuantity(), 12);
}

// The resource a deposit found once is the answer only while the resources
// and its code stay as they were; then it asks by the code again.
TEST_F(GameMapTest, AFoundDepositFollowsItsResourcesAndCode) {
    // Returns the stored object through Put's out-parameter. The map owns it, so the pointer holds
    // until the same code is put again or the map is cleared.
    const auto put = [&](const char* code) {
        CGameResource* stored = nullptr;
        auto resource = std::make_unique<CGameResource>();
        resource->m_strCode = code;
        model.m_MapResource.Put(code, std::move(resource), &stored);
        return stored;
    };
    put("xam");
    put("xpf");
    map.SetMapSize(8, 8);
    // Know() makes the cell known, so GetPoint finds a point there although no file was read.
    map.GetCell(2, 3)->Know().m_pMineral = std::make_unique<CGameMineral>("xam", 5);
    const CGameMapPoint& point = *map.GetPoint(2, 3);
    map.FindMineralsIn(model.m_MapResource);
    EXPECT_EQ(point.GetMineralResource(), model.GetResource("xam"));

    CGameResource* replaced = put("xam");  // the old one is freed
    EXPECT_EQ(point.GetMineralResource(), replaced);
    // Finding again before the code changes means the deposit holds a fresh result for "xam",
    // which the new code then has to override.
    map.FindMineralsIn(model.m_MapResource);
    point.m_pMineral->SetCode("xpf");
    EXPECT_EQ(point.GetMineralResource(), model.GetResource("xpf"));
    map.FindMineralsIn(model.m_MapResource);
    // Frees the resource that was just found, so an answer still relying on it would refer to a
    // destroyed object.
    model.m_MapResource.Clear();
    EXPECT_EQ(point.GetMineralResource(), nullptr);

    // An unknown department is not found quietly: the drawing's question still says so.
    point.m_pMineral->SetCode("q1");
    map.FindMineralsIn(model.m_MapResource);
    // This also covers the lookup after Clear(): the missing "xpf" gave null without a message,
    // unlike the unknown department of "q1" below.
    EXPECT_TRUE(messages.Empty());
    EXPECT_EQ(point.GetMineralResource(), nullptr);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{
                                    "Error,CMapResource::GetResource() - unknown department of resource q1"});
}

}  // namespace
