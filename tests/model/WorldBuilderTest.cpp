// The world builder is the fixture that catches reader faults, so its own
// faults are caught here against bytes worked out by hand from the record
// tables.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "RecordBuilder.h"
#include "TempDir.h"
#include "WorldBuilder.h"

namespace fs = std::filesystem;
using rec::Bytes;

namespace {

// Takes ints so that hex values and character literals can stand in one list; each one is
// converted to a byte. Numbers are spelled low byte first, so a 16-bit -2 is written 0xFE, 0xFF.
Bytes B(std::initializer_list<int> bytes) {
    return Bytes(bytes.begin(), bytes.end());
}

// A text field as it lies in a record: the text, then zeros to the width.
Bytes T(const std::string& text, std::size_t width) {
    // The resize pads a short text with zeros, but it would also cut a text longer than the width
    // without an error, so an expected text must fit the width it is given.
    Bytes b(text.begin(), text.end());
    b.resize(width, 0);
    return b;
}

// One row of the offset table. The length of the expected bytes decides how much of the record is
// compared, so a row may cover a single field or a run of neighbours, padding included.
struct FieldCase {
    const char* field;
    // The whole encoded record, held by value, so a row stays valid after the sample function has
    // returned.
    Bytes record;
    std::size_t offset;
    Bytes expected;
};

// The numbers are picked so that byte order and sign show in the bytes: 300 is 0x012C and lies as
// 2C 01, 511 is 0x01FF and lies as FF 01, and -2 lies as FE FF. 0xBEEF is above 32767, so all 16
// bits of the prisoners field must survive.
Bytes ArmySample() {
    return rec::RecordBytes(rec::Army{.id = "abcg12",
                                      .name = "First",
                                      .speed = -2,
                                      .x = 300,
                                      .y = 7,
                                      .battleOrder = "c",
                                      .prisoners = 0xBEEF,
                                      .sideText = "xyz",
                                      .mission = "j",
                                      .route = 511});
}

// Every figure differs from the others, so two swapped fields cannot pass unnoticed. This matters
// for the carrying capacity of 7, which lies before the weight of 6 in the record, at offsets 42
// and 44. The support cost of -10 shows the sign as F6 FF.
Bytes ResourceSample() {
    return rec::RecordBytes(rec::Resource{.code = "xs1",
                                          .name = "Stone",
                                          .attack = 1,
                                          .range = 2,
                                          .ammo = 3,
                                          .defence = 4,
                                          .speed = 5,
                                          .carryingCapacity = 7,
                                          .weight = 6,
                                          .costOfProduction = 8,
                                          .moneyCost = 9,
                                          .supportCost = -10,
                                          .componentCode = "xi2",
                                          .componentQuantity = 11});
}

// The turn takes the first four bytes and a whole building record follows it, so each building
// field lies four bytes further on than it does in a plain building record: the id is at 4, not 0.
// The four further values differ from one another, so their order is checked too.
Bytes BuildingMemorySample() {
    return rec::RecordBytes(rec::BuildingMemory{.infoTurn = 3,
                                                .building = {.id = "abc7",
                                                             .type = "r1",
                                                             .name = "Road",
                                                             .city = "abc2",
                                                             .production = "xs1",
                                                             .people = 12,
                                                             .x = 9,
                                                             .y = -1,
                                                             .finished = 1,
                                                             .buildCost = 40,
                                                             .builder = "abcu3",
                                                             .level = 9,
                                                             .further = {1, 2, 3, 4}}});
}

// As with the remembered building, a four-byte turn comes before the government record and moves
// its fields by four. The population needs more than 16 bits: 70000 is 0x00011170 and lies as 70
// 11 01 00. 258 is 0x0102, so its two bytes differ and a swapped order would show.
Bytes IntelligenceSample() {
    return rec::RecordBytes(rec::Intelligence{.turn = 6,
                                              .government = {.id = "xyz",
                                                             .email = "a@b",
                                                             .capital = "xyz1",
                                                             .population = 70000,
                                                             .relation = "4",
                                                             .spySupportCost = 3,
                                                             .furtherValue = 0x01020304,
                                                             .units = 258}});
}

// The two sides have the same layout of 20 bytes: a city of 9, a resource of 7, a quantity of 2
// and a route of 2. Side A starts at 12 and side B at 32. Different values on each side show an
// exchange, and 600 is 0x0258, stored as 58 02.
Bytes TradeRouteSample() {
    return rec::RecordBytes(
        rec::TradeRoute{.id = "abc12",
                        .state = 2,
                        .a = {.city = "abc1", .resource = "xs1", .quantity = 5, .route = 7},
                        .b = {.city = "xyz3", .resource = "ppppp", .quantity = 600, .route = 0}});
}

// The price is a 32-bit float: 1.5 is 0x3FC00000 and lies as 00 00 C0 3F. Its row in the table
// starts two bytes early, at 98, so it also proves that the gap before the float at offset 100 is
// zero.
Bytes UnitSample() {
    return rec::RecordBytes(rec::Unit{.id = "abcc4",
                                      .carrier = "abcg1",
                                      .supportCity = "abc1",
                                      .people = 30,
                                      .speed = 2,
                                      .experience = -3,
                                      .armor = "xs1",
                                      .price = 1.5f});
}

// The summary ends in a text of free length: four bytes of length at offset 48, then the
// characters with no terminator. "Hi" therefore gives 2, 0, 0, 0, 'H', 'i'. The credit of -5 fills
// its four bytes as FB FF FF FF.
Bytes SummarySample() {
    return rec::RecordBytes(
        rec::Summary{.score = 5, .credit = -5, .currency = "EUR", .place = 2, .text = "Hi"});
}

// This sample is a whole file, not one record: a width and a height of four bytes each, then cells
// of eight bytes. 512 lies as 00 02 00 00, so a width cut to one byte would read as zero, and x =
// -1 shows that cell coordinates are signed.
Bytes VisibleSample() {
    return rec::FileBytes(
        rec::MapFile{.width = 512, .height = 3, .cells = {{.x = -1, .y = 2, .surface = "-0a"}}});
}

// A surface is a fixed part of 64 bytes followed by its description. The last four bytes of the
// fixed part, at offset 60, hold the length of that text, so the record's size changes with the
// description.
Bytes SurfaceSample() {
    return rec::RecordBytes(rec::SurfaceType{.code = "g1",
                                             .groundMoveCost = -1,
                                             .navyMoveCost = 2,
                                             .defence = 3,
                                             .name = "Grass",
                                             .science = 9,
                                             .description = "Wide"});
}

// The negative quantity lies at 16 as FE FF. Two zero bytes follow it and bring the float to
// offset 20, where 2.0 is 0x40000000, stored as 00 00 00 40.
Bytes CityTradeSample() {
    return rec::RecordBytes(
        rec::CityTrade{.city = "abc1", .resource = "ppppp", .quantity = -2, .price = 2.0f});
}

// After the code, x and y there are six zero bytes before the amount at offset 16. The table
// compares the head of the record in one piece, so a value strayed into that gap would be caught.
Bytes MineralSample() {
    return rec::RecordBytes(rec::Mineral{.code = "xs1", .x = 2, .y = 3, .amount = -4});
}

// Offsets and bytes are typed in as literals instead of being taken from the encoder, because an
// expectation computed by the code under test would agree with its mistakes. The rows for unread
// parts and tails expect zeros, which shows that nothing spills into them. When a record layout
// changes, its rows here must be worked out again by hand.
const std::vector<FieldCase>& FieldCases() {
    static const std::vector<FieldCase> cases = {
        {"army id", ArmySample(), 0, T("abcg12", 9)},
        {"army name", ArmySample(), 9, T("First", 27)},
        {"army speed", ArmySample(), 36, B({0xFE, 0xFF})},
        {"army x", ArmySample(), 38, B({0x2C, 0x01})},
        {"army y", ArmySample(), 40, B({7, 0})},
        {"army battle order", ArmySample(), 42, T("c", 2)},
        {"army prisoners", ArmySample(), 44, B({0xEF, 0xBE})},
        {"army side text", ArmySample(), 46, T("xyz", 9)},
        {"army mission", ArmySample(), 55, T("j", 3)},
        {"army route", ArmySample(), 58, B({0xFF, 0x01})},
        {"army unread tail", ArmySample(), 60, Bytes(18, 0)},
        {"resource figures 1 to 5", ResourceSample(), 32, B({1, 0, 2, 0, 3, 0, 4, 0, 5, 0})},
        {"resource carrying before weight", ResourceSample(), 42, B({7, 0, 6, 0})},
        {"resource figures 8 to 10", ResourceSample(), 46, B({8, 0, 9, 0, 0xF6, 0xFF})},
        {"resource component", ResourceSample(), 52, T("xi2", 6)},
        {"resource component quantity", ResourceSample(), 58, B({11, 0})},
        {"building memory turn", BuildingMemorySample(), 0, B({3, 0, 0, 0})},
        {"building memory id", BuildingMemorySample(), 4, T("abc7", 9)},
        {"building memory type", BuildingMemorySample(), 13, T("r1", 6)},
        {"building memory name", BuildingMemorySample(), 19, T("Road", 26)},
        {"building memory city", BuildingMemorySample(), 45, T("abc2", 9)},
        {"building memory people, x, y", BuildingMemorySample(), 60, B({12, 0, 9, 0, 0xFF, 0xFF})},
        {"building memory finished, cost", BuildingMemorySample(), 66, B({1, 0, 40, 0})},
        {"building memory builder", BuildingMemorySample(), 70, T("abcu3", 10)},
        {"building memory level and further", BuildingMemorySample(), 80, B({9, 0, 1, 0, 2, 0, 3, 0, 4, 0})},
        {"building memory tail", BuildingMemorySample(), 90, Bytes(18, 0)},
        {"intelligence turn and id", IntelligenceSample(), 0, B({6, 0, 0, 0, 'x', 'y', 'z', 0})},
        {"intelligence e-mail", IntelligenceSample(), 8, T("a@b", 65)},
        {"intelligence capital", IntelligenceSample(), 127, T("xyz1", 9)},
        {"intelligence population", IntelligenceSample(), 144, B({0x70, 0x11, 0x01, 0x00})},
        {"intelligence relation", IntelligenceSample(), 152, T("4", 2)},
        {"intelligence spy support, unread", IntelligenceSample(), 160, B({3, 0, 0, 0})},
        {"intelligence further value", IntelligenceSample(), 164, B({4, 3, 2, 1})},
        {"intelligence units, tail", IntelligenceSample(), 174, B({2, 1, 0, 0})},
        {"trade route id and state", TradeRouteSample(), 0,
         B({'a', 'b', 'c', '1', '2', 0, 0, 0, 0, 0, 2, 0})},
        {"trade route side A", TradeRouteSample(), 12,
         B({'a', 'b', 'c', '1', 0, 0, 0, 0, 0, 'x', 's', '1', 0, 0, 0, 0, 5, 0, 7, 0})},
        {"trade route side B city", TradeRouteSample(), 32, T("xyz3", 9)},
        {"trade route side B resource", TradeRouteSample(), 41, T("ppppp", 7)},
        {"trade route side B numbers", TradeRouteSample(), 48, B({0x58, 0x02, 0, 0})},
        {"unit carrier", UnitSample(), 9, T("abcg1", 9)},
        {"unit support city", UnitSample(), 27, T("abc1", 9)},
        {"unit people", UnitSample(), 62, B({30, 0})},
        {"unit speed, experience", UnitSample(), 76, B({2, 0, 0xFD, 0xFF})},
        {"unit cargo", UnitSample(), 86, T("xs1", 6)},
        {"unit price", UnitSample(), 98, B({0, 0, 0x00, 0x00, 0xC0, 0x3F})},
        {"summary score", SummarySample(), 0, B({5, 0, 0, 0})},
        {"summary credit and currency", SummarySample(), 32, B({0xFB, 0xFF, 0xFF, 0xFF, 'E', 'U', 'R', 0})},
        {"summary place", SummarySample(), 44, B({2, 0, 0, 0})},
        {"summary text", SummarySample(), 48, B({2, 0, 0, 0, 'H', 'i'})},
        {"visible header and cell", VisibleSample(), 0,
         B({0x00, 0x02, 0, 0, 3, 0, 0, 0, 0xFF, 0xFF, 2, 0, '-', '0', 'a', 0})},
        {"surface head", SurfaceSample(), 0,
         B({'g', '1', 0, 0, 0xFF, 0xFF, 2, 0, 3, 0, 'G', 'r', 'a', 's', 's'})},
        {"surface science", SurfaceSample(), 42, B({9, 0})},
        {"surface text", SurfaceSample(), 60, B({4, 0, 0, 0, 'W', 'i', 'd', 'e'})},
        {"mineral", MineralSample(), 0,
         B({'x', 's', '1', 0, 0, 0, 2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0xFC, 0xFF, 0})},
        {"city trade", CityTradeSample(), 9,
         B({'p', 'p', 'p', 'p', 'p', 0, 0, 0xFE, 0xFF, 0, 0, 0x00, 0x00, 0x00, 0x40})},
    };
    return cases;
}

TEST(WorldRecords, FieldsLieAtTheirOffsets) {
    for (const FieldCase& c : FieldCases()) {
        // All rows share the same two checks, so the trace is what tells which field failed.
        SCOPED_TRACE(c.field);
        // Must come before the comparison, whose iterators would otherwise run past the end of a
        // record that is too short. A field may end exactly at the record's end: the army tail has
        // 60 + 18 = 78, the full record size.
        ASSERT_LE(c.offset + c.expected.size(), c.record.size());
        EXPECT_EQ(Bytes(c.record.begin() + c.offset, c.record.begin() + c.offset + c.expected.size()),
                  c.expected);
    }
}

TEST(WorldRecords, TextFillsItsFieldAtMostAndNeverSpills) {
    // Exactly the width: no terminator, the next field untouched.
    Bytes record = rec::RecordBytes(rec::Army{.id = "abcg12345", .name = "N"});
    // The id has nine characters for a field of nine bytes, so the name's 'N' must follow directly
    // as the tenth byte.
    EXPECT_EQ(Bytes(record.begin(), record.begin() + 10),
              B({'a', 'b', 'c', 'g', '1', '2', '3', '4', '5', 'N'}));
    // One character too many is refused with an exception, not cut, so a test that gives an
    // overlong id or surface fails at once instead of running on different data. The id here has
    // ten characters for nine bytes, the surface five for four.
    EXPECT_THROW(rec::RecordBytes(rec::Army{.id = "abcg123456"}), std::invalid_argument);
    EXPECT_THROW(rec::RecordBytes(rec::MapCell{.surface = "abcde"}), std::invalid_argument);
}

TEST(WorldRecords, PictureIsABottomUpBitmapWithTheKeyTopLeft) {
    // The key colour and the picture colour differ in every channel, so both the place of a pixel
    // and the order of its three bytes can be told from the result.
    Bytes bmp =
        rec::PictureBytes({.name = "p", .width = 3, .height = 2, .keyRgb = 0x112233, .rgb = 0x445566});
    // Rows of 3 pixels take 9 bytes, padded to 12.
    ASSERT_EQ(bmp.size(), 54u + 2 * 12);
    // The size field of the file header must be the whole file: 54 header bytes and two rows of 12
    // make 78.
    EXPECT_EQ(Bytes(bmp.begin(), bmp.begin() + 6), B({'B', 'M', 78, 0, 0, 0}));
    // In order: the pixel data starts at 54, the info header has 40 bytes, width 3, height 2, one
    // plane, 24 bits a pixel. The height is positive, which in this format means that the bottom
    // row is stored first.
    EXPECT_EQ(Bytes(bmp.begin() + 10, bmp.begin() + 30),
              B({54, 0, 0, 0, 40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0}));
    // The top row is stored last; blue, green, red.
    EXPECT_EQ(Bytes(bmp.begin() + 66, bmp.begin() + 72), B({0x33, 0x22, 0x11, 0x66, 0x55, 0x44}));
    // The bottom row, first in the file, starts with the picture colour. A key pixel here would
    // mean that the rows were stored top down.
    EXPECT_EQ(Bytes(bmp.begin() + 54, bmp.begin() + 57), B({0x66, 0x55, 0x44}));
}

// Two or three of every record, so that a length off by a record shows.
World SmallWorld() {
    // The counts here are repeated as factors in the size table of the test below, so adding or
    // removing a record means changing the table as well.
    World w;
    w.game = "ROME";
    w.turn = 3;
    w.baseBuildingTypes = {{.code = "p1", .name = "Farm"}, {.code = "s1", .name = "School"}};
    w.baseResources = {{.code = "xs1", .name = "Stone"}};
    // One description with three characters and one without any: the file must take 64 + 3 + 64
    // bytes, which shows that an empty text adds nothing beyond its length field.
    w.surfaces = {{.code = "g1", .description = "abc"}, {.code = "-0", .description = ""}};
    w.map = {.width = 20, .height = 10, .cells = {{.x = 1}, {.x = 2}, {.x = 3}}};
    w.minerals = {{.code = "xs1"}, {.code = "xs1", .x = 1}};
    w.governments = {{.id = "xyz"}, {.id = "def"}};
    w.intelligence = {{.turn = 2, .government = {.id = "xyz"}}};
    w.routes = {{.number = 1}, {.number = 2}, {.number = 4}};
    w.unitTypes = {{.name = "Foot"}, {.name = "Horse"}};
    w.shipTypes = {{.name = "Boat"}};
    w.visible = {.width = 20, .height = 10, .cells = {{.x = 1}, {.x = 2}}};
    w.turnMinerals = {{.code = "xs1"}};
    w.sciences = {{.code = "sn1"}, {.code = "se1"}, {.code = "si1"}};
    w.buildingTypes = {{.code = "p1"}, {.code = "s1"}};
    w.resources = {{.code = "xs1"}, {.code = "wa1"}, {.code = "aa1"}};
    w.buildings = {{.id = "abc1"}, {.id = "abc2"}};
    w.cities = {{.id = "abc1"}, {.id = "abc2"}, {.id = "***3"}};
    w.cityResources = {{.city = "abc1"}, {.city = "abc2"}};
    w.cityTrades = {{.city = "abc1"}};
    w.units = {{.id = "abcu1"}, {.id = "abcu2"}, {.id = "abcu3"}};
    w.ships = {{.id = "abcs1"}, {.id = "abcs2"}};
    w.armies = {{.id = "abcg1"}, {.id = "abcg2"}, {.id = "abcg3"}};
    w.fleets = {{.id = "abcf1"}};
    w.cargoRoutes = {{.id = "abc1"}, {.id = "abc2"}};
    w.tradeRoutes = {{.id = "abc1"}, {.id = "abc2"}, {.id = "xyz1"}};
    w.summary.text = "Turn three.";
    // Remembered objects are written to the folder of the turn before this world's turn 3, not
    // beside the other turn files.
    w.cityMemory = {{.id = "xyz5"}, {.id = "xyz6"}};
    w.buildingMemory = {{.infoTurn = 2}};
    return w;
}

TEST(WorldBuilder, EveryFileHoldsItsRecordsAndNothingElse) {
    TempDir tmp;
    const World w = SmallWorld();
    const ProgramPaths paths = WriteProgram(w, tmp.path());
    EXPECT_EQ(paths.gameDir, tmp / "ROME");
    EXPECT_EQ(paths.turnDir, tmp / "ROME" / "Turn3");

    // Each size is written as record count times record size, plus any header or free text, so a
    // wrong count can be told from a wrong record length. The base tables appear twice because
    // they are written both to the template and to the game folder. The government file of the
    // turn has one record although the world lists none: the player's own stands in.
    const struct {
        fs::path file;
        std::uintmax_t size;
    } files[] = {
        {"Template/buildtp.dat", 2 * 32},
        {"Template/resource.dat", 1 * 32},
        {"Template/surface.dat", 64 + 3 + 64},
        {"Template/bitmaps.dat", 9 * 15},
        {"Template/Bitmaps/sys9.bmp", 54 + 36 * 144},
        {"ROME/buildtp.dat", 2 * 32},
        {"ROME/resource.dat", 1 * 32},
        {"ROME/surface.dat", 64 + 3 + 64},
        {"ROME/bitmaps.dat", 9 * 15},
        {"ROME/Bitmaps/00wpn.bmp", 54 + 36 * 144},
        {"ROME/map.dat", 8 + 3 * 8},
        {"ROME/minerals.dat", 2 * 36},
        {"ROME/gvrnmnts.dat", 2 * 196},
        {"ROME/intgvrn.dat", 1 * 200},
        {"ROME/routes.dat", 3 * 108},
        {"ROME/unittps.dat", 2 * 62},
        {"ROME/shiptps.dat", 1 * 56},
        {"ROME/Turn3/visible.dat", 8 + 2 * 8},
        {"ROME/Turn3/minerals.dat", 1 * 36},
        {"ROME/Turn3/science.dat", 3 * 84},
        {"ROME/Turn3/buildtp.dat", 2 * 84},
        {"ROME/Turn3/resource.dat", 3 * 84},
        {"ROME/Turn3/gvrnmnt.dat", 1 * 196},
        {"ROME/Turn3/builds.dat", 2 * 102},
        {"ROME/Turn3/cities.dat", 3 * 144},
        {"ROME/Turn3/cityres.dat", 2 * 34},
        {"ROME/Turn3/citytrd.dat", 1 * 40},
        {"ROME/Turn3/units.dat", 3 * 120},
        {"ROME/Turn3/ships.dat", 2 * 104},
        {"ROME/Turn3/armies.dat", 3 * 78},
        {"ROME/Turn3/fleets.dat", 1 * 64},
        {"ROME/Turn3/cargorts.dat", 2 * 54},
        {"ROME/Turn3/traderts.dat", 3 * 68},
        {"ROME/Turn3/summary.dat", 52 + 11},
        // Remembered objects lie where the next turn reads them.
        {"ROME/Turn2/cityall.dat", 2 * 68},
        {"ROME/Turn2/ncbuilds.dat", 1 * 108},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.file.string());
        // Stops the test when a file is absent, since asking for the size of a missing file would
        // throw.
        ASSERT_TRUE(fs::is_regular_file(tmp / f.file));
        EXPECT_EQ(fs::file_size(tmp / f.file), f.size);
    }
    // These folders must exist even when the world puts nothing in them.
    for (const char* folder : {"Battle", "BattleSim", "Bitmaps", "Order", "Report"})
        EXPECT_TRUE(fs::is_directory(paths.gameDir / folder)) << folder;
    // The other half of the rule on remembered objects: they are absent from the current turn's
    // folder, and the earlier turn's folder does not get the current armies.
    EXPECT_FALSE(fs::exists(paths.turnDir / "cityall.dat"));
    EXPECT_FALSE(fs::exists(paths.gameDir / "Turn2" / "armies.dat"));
}

TEST(WorldBuilder, PlayerGovernmentStandsInForAnEmptyTurnList) {
    TempDir tmp;
    World w;
    w.player = "qrs";
    WriteTurn(w, tmp.path());
    Bytes own = ReadBytes(tmp / "gvrnmnt.dat");
    ASSERT_EQ(own.size(), 196u);
    // Four bytes of id at the start, and the relation "1" at offset 148 of the government record.
    // Inside an intelligence record the same relation lies at 152, after the turn.
    EXPECT_EQ(Bytes(own.begin(), own.begin() + 4), T("qrs", 4));
    EXPECT_EQ(Bytes(own.begin() + 148, own.begin() + 150), T("1", 2));

    // A list given by the test is written as it is. The player "qrs" is not added to it, so the
    // file has two records and the second starts at 196. Writing into the same folder again must
    // replace the earlier file and not append to it.
    w.turnGovernments = {{.id = "abc"}, {.id = "def"}};
    WriteTurn(w, tmp.path());
    own = ReadBytes(tmp / "gvrnmnt.dat");
    ASSERT_EQ(own.size(), 2 * 196u);
    EXPECT_EQ(Bytes(own.begin() + 196, own.begin() + 200), T("def", 4));

    // With neither a list nor a player the file is still created, but holds no record.
    w.turnGovernments.clear();
    w.player = "";
    WriteTurn(w, tmp.path());
    EXPECT_EQ(fs::file_size(tmp / "gvrnmnt.dat"), 0u);
}

TEST(WorldBuilder, MissingFilesAreLeftOutOfTheirLayerOnly) {
    TempDir tmp;
    World w;
    // Each name is left out of one layer while the other layer keeps its own file of that name.
    // The surface table and the picture are missing from the template only, and the minerals from
    // the turn only, so a list applied to the wrong folder would fail one of the checks below.
    w.missingTemplateFiles = {"surface.dat", "sys3.bmp"};
    w.missingGameFiles = {"map.dat"};
    w.missingTurnFiles = {"fleets.dat", "minerals.dat"};
    const ProgramPaths paths = WriteProgram(w, tmp.path());
    EXPECT_FALSE(fs::exists(tmp / "Template" / "surface.dat"));
    EXPECT_FALSE(fs::exists(tmp / "Template" / "Bitmaps" / "sys3.bmp"));
    EXPECT_TRUE(fs::exists(paths.gameDir / "surface.dat"));
    EXPECT_TRUE(fs::exists(paths.gameDir / "Bitmaps" / "sys3.bmp"));
    EXPECT_FALSE(fs::exists(paths.gameDir / "map.dat"));
    EXPECT_TRUE(fs::exists(paths.gameDir / "minerals.dat"));
    EXPECT_FALSE(fs::exists(paths.turnDir / "fleets.dat"));
    EXPECT_FALSE(fs::exists(paths.turnDir / "minerals.dat"));
    EXPECT_TRUE(fs::exists(paths.turnDir / "armies.dat"));
    // An empty map is its header alone.
    EXPECT_EQ(ReadBytes(paths.turnDir / "visible.dat"), B({130, 0, 0, 0, 130, 0, 0, 0}));
}

TEST(WorldBuilder, CutFileDropsTheTail) {
    TempDir tmp;
    World w;
    w.armies = {{.id = "abcg1"}, {.id = "abcg2"}};
    WriteTurn(w, tmp.path());
    // Two armies take 2 * 78 = 156 bytes. Dropping 56 leaves 100: the first record whole and 22
    // bytes of the second, a file that ends inside a record.
    CutFile(tmp / "armies.dat", 56);
    EXPECT_EQ(fs::file_size(tmp / "armies.dat"), 100u);
    // Comparing with the start of the full encoding proves that the bytes went from the end and
    // that the rest is untouched.
    const Bytes whole = rec::FileBytes(w.armies);
    EXPECT_EQ(ReadBytes(tmp / "armies.dat"), Bytes(whole.begin(), whole.begin() + 100));
}

TEST(LargeWorld, ObjectsFitTheGridTheirFieldsAndTheIdTables) {
    const std::uint32_t width = 16, height = 8;
    // 1200 objects on 128 cells force many of them to share a cell.
    const World w = LargeWorld(width, height, 1200);
    EXPECT_EQ(w.map.cells.size(), std::size_t{width} * height);
    EXPECT_EQ(w.armies.size(), 1200u);
    EXPECT_EQ(w.cityMemory.size(), 1200u);
    // Building the world twice from the same arguments must give the same bytes, so a test that
    // uses it can be repeated.
    EXPECT_EQ(rec::FileBytes(w.units), rec::FileBytes(LargeWorld(width, height, 1200).units));

    // The casts keep the comparison with the unsigned sizes signed, and the test against zero
    // refuses a negative coordinate.
    auto onGrid = [&](std::int16_t x, std::int16_t y) {
        return x >= 0 && x < static_cast<int>(width) && y >= 0 && y < static_cast<int>(height);
    };
    for (const auto& a : w.armies) ASSERT_TRUE(onGrid(a.x, a.y)) << a.id;
    for (const auto& c : w.cities) ASSERT_TRUE(onGrid(c.x, c.y)) << c.id;
    for (const auto& m : w.minerals) ASSERT_TRUE(onGrid(m.x, m.y));
    // Remembered objects stand on cells that are not seen this turn.
    std::set<std::pair<int, int>> seen;
    // Cells are kept as pairs of x and y, so that each remembered object can be looked up by its
    // place.
    for (const auto& c : w.visible.cells) seen.insert({c.x, c.y});
    for (const auto& c : w.cityMemory) ASSERT_FALSE(seen.contains({c.x, c.y})) << c.id;
    for (const auto& b : w.buildingMemory) ASSERT_FALSE(seen.contains({b.building.x, b.building.y}));

    // Ids are unique per kind and their numbers fit the smallest id tables
    // (255 entries), since cargo routes are registered whoever owns them.
    auto checkIds = [&](const auto& records, std::size_t numberAt) {
        // A fresh set for each call, so ids need to be unique within one kind only: a city and a
        // building may share "abc1". The second argument is where the number starts, 4 after an
        // owner and a kind letter as in "abcu1", and 3 after the owner alone.
        std::set<std::string> ids;
        for (const auto& r : records) {
            ASSERT_TRUE(ids.insert(r.id).second) << r.id;
            // Eight characters leave room for a zero byte in the nine-byte id field.
            ASSERT_LE(r.id.size(), 8u);
            // Throws when no digits stand at that place, so an id of another shape also fails the
            // test. With numbers from 1 to 255, 1200 unique ids need at least five different
            // prefixes.
            const int number = std::stoi(r.id.substr(numberAt));
            ASSERT_GE(number, 1) << r.id;
            ASSERT_LE(number, 255) << r.id;
        }
    };
    checkIds(w.armies, 4);
    checkIds(w.units, 4);
    checkIds(w.cities, 3);
    checkIds(w.buildings, 3);
    checkIds(w.cargoRoutes, 3);
    checkIds(w.tradeRoutes, 3);
    // Every encoder accepts the generated texts.
    EXPECT_NO_THROW({
        rec::FileBytes(w.cities);
        rec::FileBytes(w.ships);
        rec::FileBytes(w.buildingMemory);
        rec::FileBytes(w.tradeRoutes);
        rec::FileBytes(w.routes);
        rec::FileBytes(w.surfaces);
        rec::FileBytes(w.governments);
    });
}

}  // namespace
