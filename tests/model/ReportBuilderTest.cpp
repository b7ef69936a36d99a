/*
 * Checks the byte layout of a built report against offsets worked out by hand. ReportBytes writes
 * a header, a table of section starts and then the sections, and ReportTable gives the computed
 * starts alone. The fixture's small world and report feed both, and single tests alter them to
 * damage the result or provoke an exception. A change in the size of any record moves all the
 * offsets after it, so the table and the literal positions must be changed together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "ReportBuilder.h"

namespace {

// Reads the lowest byte first. The top byte is widened before its shift, because 0x80 or more
// shifted by 24 doesn't fit a signed int. An offset beyond the end throws through at().
std::uint32_t U32At(const rec::Bytes& b, std::size_t at) {
    return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | static_cast<std::uint32_t>(b.at(at + 3)) << 24;
}

std::uint16_t U16At(const rec::Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}

// Zero bytes are kept, so comparisons cover the padding too. The caller must keep at + n within
// the bytes.
std::string TextAt(const rec::Bytes& b, std::size_t at, std::size_t n) {
    return std::string(b.begin() + at, b.begin() + at + n);
}

// A small world whose every section size is worked out by hand below.
struct ReportBuilder : ::testing::Test {
    ReportBuilder() {
        w.game = "GAME";
        w.turn = 7;
        w.player = "abc";
        w.visible = {.width = 20, .height = 10, .cells = {{.x = 1}, {.x = 2}, {.x = 3}}};
        w.summary.text = "Hello";
        w.sciences = {{.code = "sn1", .newResource = "r1", .newBuildingType = "b1", .description = "Fire"}};
        w.buildingTypes = {{.code = "b1", .description = "Hut", .picture = rec::Bytes(10, 0xAB)}};
        w.resources = {{.code = "r1", .picture = rec::Bytes(6, 0xCD)}};
        w.armies = {{.id = "abcg1"}, {.id = "abcg2"}};
        w.cities = {{.id = "abc1"}};
        w.governments = {{.id = "def", .legend = "Story", .banner = rec::Bytes(8, 0xEF)}};
        r.battles.emplace_back();
        r.unread[0] = {1, 2, 3};
        r.events = {{.code = 42, .id1 = "abc", .id3 = "xyz", .x = 5}, {.code = 43}};
    }
    World w;
    Report r;
};

// summary 52+5; sciences 84+4 + (84+3+10) + (84+6); visible 3x8; armies 2x78;
// cities 144; governments 196 + 196+5+8; one empty battle 256; section 16
// three bytes; events 2x56.
constexpr std::array<std::uint32_t, Report::kSectionCount> kTable = {
    156,  213,  488,  512,  512,  668,  668,  668,  812,  812,  812,  812,  812,
    1217, 1217, 1217, 1473, 1476, 1476, 1476, 1476, 1476, 1476, 1476, 1476, 1476};
// The events start at 1476 and take 2x56 bytes, which gives 1588 in all.
constexpr std::size_t kLength = 1476 + 112;

TEST_F(ReportBuilder, HeaderAndTableFollowTheSections) {
    const rec::Bytes b = ReportBytes(w, r);
    ASSERT_EQ(b.size(), kLength);
    // The explicit length keeps the closing zero in the expected text; without it the string would
    // end before that byte.
    EXPECT_EQ(TextAt(b, 0, 10), std::string("Varnu 1.0\0", 10));
    EXPECT_EQ(TextAt(b, 10, 6), std::string("GAME\0\0", 6));
    EXPECT_EQ(U32At(b, 16), 7u);
    EXPECT_EQ(TextAt(b, 20, 4), std::string("abc\0", 4));
    EXPECT_EQ(U32At(b, 24), 20u);
    EXPECT_EQ(U32At(b, 28), 10u);
    EXPECT_EQ(TextAt(b, 32, 20), std::string(20, '\0'));
    // The table starts at 52, and its 26 entries of four bytes end at 156, where the first section
    // begins. An empty section has the same start as the one after it.
    for (std::size_t k = 0; k < Report::kSectionCount; ++k) EXPECT_EQ(U32At(b, 52 + 4 * k), kTable[k]) << k;
    EXPECT_EQ(ReportTable(w, r), kTable);
}

TEST_F(ReportBuilder, BlobsFollowTheirRecordsWithTheirLengthsInIt) {
    const rec::Bytes b = ReportBytes(w, r);
    // Science, its description, the building type and then the resource.
    EXPECT_EQ(TextAt(b, 213, 4), std::string("sn1\0", 4));
    // A science is 84 bytes with its description length at 64, so the text begins at 213 + 84 =
    // 297 and the next record at 301.
    EXPECT_EQ(U32At(b, 213 + 64), 4u);
    EXPECT_EQ(TextAt(b, 297, 4), "Fire");
    EXPECT_EQ(TextAt(b, 301, 3), std::string("b1\0", 3));
    // Here the description length is at 60 and the picture length at 64. The record ends at 385,
    // three letters reach 388, and ten picture bytes reach 398.
    EXPECT_EQ(U32At(b, 301 + 60), 3u);
    EXPECT_EQ(U32At(b, 301 + 64), 10u);
    EXPECT_EQ(TextAt(b, 385, 3), "Hut");
    EXPECT_EQ(b[388], 0xAB);
    EXPECT_EQ(b[397], 0xAB);
    EXPECT_EQ(TextAt(b, 398, 3), std::string("r1\0", 3));
    EXPECT_EQ(U32At(b, 398 + 60), 0u);
    EXPECT_EQ(U32At(b, 398 + 64), 6u);
    EXPECT_EQ(b[482], 0xCD);
    EXPECT_EQ(b[487], 0xCD);
    // The player's government first, then the others with legend and banner.
    EXPECT_EQ(TextAt(b, 812, 4), std::string("abc\0", 4));
    // Without legend and banner the record is just its 196 bytes, so the next government starts at
    // 812 + 196 = 1008.
    EXPECT_EQ(U32At(b, 812 + 188), 0u);
    EXPECT_EQ(TextAt(b, 1008, 4), std::string("def\0", 4));
    EXPECT_EQ(U32At(b, 1008 + 188), 5u);
    EXPECT_EQ(U32At(b, 1008 + 192), 8u);
    EXPECT_EQ(TextAt(b, 1204, 5), "Story");
    EXPECT_EQ(b[1209], 0xEF);
    EXPECT_EQ(b[1216], 0xEF);
    // The battle's own length, the unread bytes, the events.
    EXPECT_EQ(U32At(b, 1217), 256u);
    EXPECT_EQ(b[1473], 1);
    EXPECT_EQ(b[1475], 3);
    EXPECT_EQ(U32At(b, 1476), 42u);
    EXPECT_EQ(TextAt(b, 1480, 4), std::string("abc\0", 4));
    EXPECT_EQ(TextAt(b, 1498, 4), std::string("xyz\0", 4));
    EXPECT_EQ(U16At(b, 1476 + 36), 5u);
    // The event gave no y, and an unset coordinate is written as 0xFFFF.
    EXPECT_EQ(U16At(b, 1476 + 38), 0xFFFF);
    EXPECT_EQ(U32At(b, 1532), 43u);
}

TEST_F(ReportBuilder, DamageIsAppliedAfterTheLayout) {
    // Ten bytes less in the armies leave their own start at 512 but pull later sections forward,
    // so 668 becomes 658 and 1476 becomes 1466.
    r.cutSections = {{Report::kArmies, 10}};
    r.tableEntries = {{Report::kFleets, 9999}};
    r.magic = "Varnu 1.0X";
    // Six letters fill the field completely and leave no closing zero.
    r.game = "gamexy";
    r.mapWidth = 0;
    r.headerUnread = {9};
    w.governments[0].legendLength = 0xFFFFFFFF;
    rec::Bytes b = ReportBytes(w, r);
    EXPECT_EQ(b.size(), kLength - 10);
    EXPECT_EQ(TextAt(b, 0, 10), "Varnu 1.0X");
    EXPECT_EQ(TextAt(b, 10, 6), "gamexy");
    EXPECT_EQ(U32At(b, 24), 0u);
    EXPECT_EQ(U32At(b, 28), 10u);
    EXPECT_EQ(b[32], 9);
    EXPECT_EQ(U32At(b, 52 + 4 * Report::kArmies), 512u);
    EXPECT_EQ(U32At(b, 52 + 4 * Report::kFleets), 9999u);
    EXPECT_EQ(U32At(b, 52 + 4 * Report::kBuildings), 658u);
    EXPECT_EQ(U32At(b, 52 + 4 * Report::kEvents), 1466u);
    // The forced entry changes only the written table; ReportTable still gives the computed start.
    EXPECT_EQ(ReportTable(w, r)[Report::kFleets], 658u);
    // An announced length changes the record, not the blob behind it.
    EXPECT_EQ(U32At(b, 998 + 188), 0xFFFFFFFFu);
    EXPECT_EQ(TextAt(b, 1194, 5), "Story");

    // The length limit applies to the finished file, here cutting it off inside the table.
    r.fileLength = 100;
    EXPECT_EQ(ReportBytes(w, r).size(), 100u);
}

// Three mistakes are refused: a science naming a ship type the world lacks, a cut larger than its
// empty section, and a game name of seven letters for six bytes.
TEST_F(ReportBuilder, FixtureMistakesThrow) {
    World unknown = w;
    unknown.sciences[0].newShipType = "v9";
    EXPECT_THROW(ReportBytes(unknown, r), std::invalid_argument);
    Report cut = r;
    cut.cutSections = {{Report::kFleets, 1}};
    EXPECT_THROW(ReportBytes(w, cut), std::invalid_argument);
    Report longName = r;
    longName.game = "GAME123";
    EXPECT_THROW(ReportBytes(w, longName), std::invalid_argument);
}

}  // namespace
