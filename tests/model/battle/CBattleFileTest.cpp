/*
 * Checks reading and writing of battle files by building one battle twice, once as bytes through
 * BattleFileBuilder and once as CBattleFile values, and comparing the two. The layout behind the
 * numbers is a header of 100 bytes, two sides of 78, then fighters of 120 and events of 24 bytes
 * each. Both forms must describe the same battle, so a change to one needs the same change in the
 * other. Further tests cut or falsify the bytes, overfill text fields, write single records into a
 * used buffer and go through files on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BattleFileBuilder.h"
#include "RecordBuilder.h"
#include "TempDir.h"
#include "model/battle/CBattleFile.h"

namespace {

// Reads a little-endian number; the caller must make sure that four bytes are there. The top byte
// is widened to unsigned before the shift, because 128 or more shifted by 24 does not fit a signed
// int.
std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Fields that are not passed keep the builder's defaults. Those have to agree with the defaults of
// the value record made below, or the byte comparisons fail.
BattleFileBuilder::Fighter BuilderFighter(const char* id, const char* owner, const char* name,
                                          std::int16_t people, std::int16_t attack, std::int16_t defence) {
    BattleFileBuilder::Fighter f;
    f.id = id;
    f.ownerId = owner;
    f.name = name;
    f.people = people;
    f.attack = attack;
    f.defence = defence;
    return f;
}

BattleFighterRecord ValueFighter(const char* id, const char* owner, const char* name, std::int16_t people,
                                 std::int16_t attack, std::int16_t defence) {
    BattleFighterRecord f;
    f.m_strId = id;
    f.m_strOwnerId = owner;
    f.m_strName = name;
    f.m_nPeople = people;
    f.m_nAttack = attack;
    f.m_nDefence = defence;
    return f;
}

// Every event type once and an unknown one, with values beyond the signed 16-bit range.
template <class Add>
void FortyEvents(Add add) {
    // Eight types over 40 events give each type five times. The events go out through a callback
    // so that the builder and the value form get the same list. Type '5' has no actor, and only
    // '1', '2' and '5' have a target, so empty ids are covered as well.
    const char types[] = {'1', '2', '3', '4', '5', '6', '7', '9'};
    for (int i = 0; i < 40; ++i) {
        const char type = types[i % 8];
        add(type, type == '5' ? "" : "abcu1", type == '1' || type == '2' || type == '5' ? "xyzu2" : "",
            static_cast<std::uint16_t>(40000 + i), static_cast<std::uint16_t>(i));
    }
}

// Side A has 2 combat units, side B 3, and the battle has 40 events.
BattleFileBuilder FiveFighters() {
    BattleFileBuilder b;
    BattleFileBuilder::Header& h = b.header;
    // Several values are chosen for their range: 90000 people need more than 16 bits, a turn time
    // of 65535 and a bonus of 40000 would turn negative as signed 16-bit numbers, and x = -3 must
    // keep its sign. Side A's name has 26 characters, the longest that its field keeps.
    h.result = 3;
    h.armyIdA = "abcg12";
    h.armyIdB = "xyzg7";
    h.x = -3;
    h.y = 129;
    h.combatPeopleA = 150;
    h.combatPeopleB = 90000;
    h.otherPeopleA = 7;
    h.lossesA = 150;
    h.lossesB = 12;
    h.prisonersB = 40;
    h.orderA = 'c';
    h.orderB = 'a';
    h.turnTime = 65535;
    h.bonusB = 40000;
    b.sideA = {"abcg12", "Twenty-six characters long", 8, 5, 6, "c", 65000, "attacker"};
    b.sideB = {"xyzg7", "Home Guard", -1, -5, 0, "a", 0, ""};
    // This fighter has every field filled, so one that is skipped or exchanged shows up; the
    // others leave most fields at their defaults.
    b.AddFighter({"abcu1", "abc", "abc77", "abc3", "Archers", 100, 4, 2, 3, 5, 2, 9, 6, 1200, "wbow", "ppppp",
                  "ehrse"});
    BattleFileBuilder::Fighter spears = BuilderFighter("abcu2", "abc", "Spears", 50, 6, -2);
    spears.speed = 4;
    b.AddFighter(spears);
    for (const char* id : {"xyzu1", "xyzu2", "xyzu3"})
        b.AddFighter(BuilderFighter(id, "xyz", "Militia", -1, 1, 1));
    FortyEvents([&](char type, const char* actor, const char* target, std::uint16_t a, std::uint16_t v) {
        b.AddEvent(type, actor, target, a, v);
    });
    return b;
}

// The same battle as values, with the header's length and offsets not filled in.
CBattleFile FiveFightersValues() {
    CBattleFile f;
    // Length and offsets stay unset on purpose: the writer has to work them out, and a test that
    // compares a header it has read must fill them in first.
    BattleHeader& h = f.m_Header;
    h.m_nResult = 3;
    h.m_strArmyIdA = "abcg12";
    h.m_strArmyIdB = "xyzg7";
    h.m_nX = -3;
    h.m_nY = 129;
    h.m_nCombatPeopleA = 150;
    h.m_nCombatPeopleB = 90000;
    h.m_nOtherPeopleA = 7;
    h.m_nLossesA = 150;
    h.m_nLossesB = 12;
    h.m_nPrisonersB = 40;
    h.m_cOrderA = 'c';
    h.m_cOrderB = 'a';
    h.m_nTurnTime = 65535;
    h.m_nBonusB = 40000;
    f.m_SideA = {"abcg12", "Twenty-six characters long", 8, 5, 6, "c", 65000, "attacker"};
    f.m_SideB = {"xyzg7", "Home Guard", -1, -5, 0, "a", 0, ""};
    f.m_Fighters.push_back({"abcu1", "abc", "abc77", "abc3", "Archers", 100, 4, 2, 3, 5, 2, 9, 6, 1200,
                            "wbow", "ppppp", "ehrse"});
    f.m_Fighters.push_back(ValueFighter("abcu2", "abc", "Spears", 50, 6, -2));
    f.m_Fighters.back().m_nSpeed = 4;
    for (const char* id : {"xyzu1", "xyzu2", "xyzu3"})
        f.m_Fighters.push_back(ValueFighter(id, "xyz", "Militia", -1, 1, 1));
    FortyEvents([&](char type, const char* actor, const char* target, std::uint16_t a, std::uint16_t v) {
        f.m_Events.push_back({type, actor, target, a, v});
    });
    return f;
}

TEST(BattleFileTest, TwoAgainstThreeWithFortyEventsIs1816Bytes) {
    const auto bytes = FiveFighters().Bytes();
    // The head takes 256 bytes, five fighters bring it to 256 + 5 * 120 = 856, where the events
    // start, and 40 events of 24 bytes end at 1816. The header repeats these figures at offsets 0,
    // 64 and 68.
    ASSERT_EQ(bytes.size(), 1816u);
    EXPECT_EQ(U32At(bytes, 0), 1816u);
    EXPECT_EQ(U32At(bytes, 64), 856u);
    EXPECT_EQ(U32At(bytes, 68), 1816u);

    // The writer lays out the same file from values whose offsets were never set.
    EXPECT_EQ(FiveFightersValues().Write(), bytes);
}

TEST(BattleFileTest, ReadGivesEveryFieldAndWritesTheSameBytesBack) {
    const auto bytes = FiveFighters().Bytes();
    CBattleFile read;
    std::string error;
    ASSERT_TRUE(read.Read(bytes, &error)) << error;

    CBattleFile expected = FiveFightersValues();
    // Reading keeps the length and offsets found in the file, so the expected header needs them
    // too.
    expected.m_Header.m_nFileLength = 1816;
    expected.m_Header.m_nFirstEventOffset = 856;
    expected.m_Header.m_nEndOffset = 1816;
    EXPECT_EQ(read.m_Header, expected.m_Header);
    EXPECT_EQ(read.m_SideA, expected.m_SideA);
    EXPECT_EQ(read.m_SideB, expected.m_SideB);
    EXPECT_EQ(read.m_Fighters, expected.m_Fighters);
    EXPECT_EQ(read.m_Events, expected.m_Events);
    EXPECT_EQ(read.Write(), bytes);
}

TEST(BattleFileTest, ReadHeadChecksTheWholeLayoutButKeepsOnlyTheHead) {
    const auto bytes = FiveFighters().Bytes();
    CBattleFile head;
    // Leftover events from earlier use must be gone after the head has been read.
    head.m_Events.resize(3);
    ASSERT_TRUE(head.ReadHead(bytes));
    EXPECT_EQ(head.m_Header.m_nTurnTime, 65535);
    EXPECT_EQ(head.m_SideA.m_strName, "Twenty-six characters long");
    EXPECT_EQ(head.m_SideB.m_strName, "Home Guard");
    EXPECT_TRUE(head.m_Fighters.empty());
    EXPECT_TRUE(head.m_Events.empty());

    auto cut = bytes;
    // 1000 bytes hold the head, all fighters and exactly six events, so no record is broken. The
    // file is refused because its header still says 1816.
    cut.resize(1000);
    EXPECT_FALSE(head.ReadHead(cut));
}

TEST(BattleFileTest, ABattleWithoutFightersOrEventsIsJustItsHead) {
    BattleFileBuilder b;
    b.sideA.name = "P";
    b.sideB.name = "Q";
    const auto bytes = b.Bytes();
    // Header and two sides alone: 100 + 78 + 78.
    ASSERT_EQ(bytes.size(), 256u);
    CBattleFile read;
    ASSERT_TRUE(read.Read(bytes));
    EXPECT_EQ(read.m_SideB.m_strName, "Q");
    EXPECT_TRUE(read.m_Fighters.empty());
    EXPECT_TRUE(read.m_Events.empty());
    EXPECT_EQ(read.Write(), bytes);
}

TEST(BattleFileTest, FilesWhoseLengthDisagreesWithTheHeaderAreRefused) {
    // An unset value leaves the builder's correct one in place, so each row breaks as little as
    // possible. 136 is 120 below the fighters' start and 1936 is 120 past the end, both a whole
    // number of records away, so a remainder check alone would let them through. In the last row
    // length and end agree on 1810, but 954 bytes of events are not a multiple of 24.
    const struct {
        const char* what;
        std::optional<std::size_t> keep;  // bytes kept of the file; all when unset
        std::optional<std::uint32_t> length, firstEvent, end;
    } cases[] = {
        {"shorter than the head", 255, 255, 255, 255},
        {"empty", 0, 0, 0, 0},
        {"length field not the size", {}, 1840, {}, {}},
        {"fighter records cut short", {}, {}, 857, {}},
        {"first event before the fighters", {}, {}, 136, {}},
        {"first event past the end", {}, {}, 1936, {}},
        {"end of events not the size", {}, {}, {}, 1792},
        {"a last event cut short", 1810, 1810, {}, 1810},
    };
    for (const auto& c : cases) {
        BattleFileBuilder b = FiveFighters();
        b.header.length = c.length;
        b.header.firstEventOffset = c.firstEvent;
        b.header.endOffset = c.end;
        auto bytes = b.Bytes();
        // Cut only after building, so the header keeps the values of the row.
        if (c.keep) bytes.resize(*c.keep);

        // Starts from a full battle, so that the last check can show that neither failed read
        // changed any of it.
        CBattleFile file = FiveFightersValues();
        std::string error;
        EXPECT_FALSE(file.Read(bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_FALSE(file.ReadHead(bytes)) << c.what;
        EXPECT_EQ(file.Write(), FiveFighters().Bytes()) << c.what << ": a failed read changed the object";
    }
}

TEST(BattleFileTest, LongTextsAreCutToTheirFieldLessOne) {
    CBattleFile f;
    f.m_SideA.m_strName = std::string(40, 'n');
    f.m_Header.m_strArmyIdA = "abcg123456";
    // The builder below keeps its default orders, so the values are set to match them.
    f.m_Header.m_cOrderA = f.m_Header.m_cOrderB = 'a';
    f.m_Fighters.push_back(ValueFighter("abcu1234567", "", "", 0, 0, 0));
    f.m_Fighters.back().m_strWeapon = "weapons";
    f.m_Events.push_back({'5', "", "abcu1234567", 0, 0});

    BattleFileBuilder b;
    // Nine bytes of id keep eight characters, so "abcg123456" becomes "abcg1234"; the name keeps
    // 26 of 40 and the weapon five of seven. Unlike the record builder of the world tests, this
    // writer cuts and does not throw.
    b.header.armyIdA = "abcg1234";
    b.sideA.name = std::string(26, 'n');
    BattleFileBuilder::Fighter cut = BuilderFighter("abcu1234", "", "", 0, 0, 0);
    cut.weapon = "weapo";
    b.AddFighter(cut);
    b.AddEvent('5', "", "abcu1234");
    EXPECT_EQ(f.Write(), b.Bytes());
}

TEST(BattleFileTest, ARecordWrittenOverOldBytesZeroesItsUnusedBytes) {
    const auto bytes = FiveFighters().Bytes();
    CBattleFile read;
    ASSERT_TRUE(read.Read(bytes));
    using Write = std::function<void(platform::Bytes&)>;
    const struct {
        Write write;
        std::size_t at, size;  // where the record stands in the file
    } cases[] = {
        {[&](platform::Bytes& out) { read.m_Header.Write(out, 1); }, 0, 100},
        {[&](platform::Bytes& out) { read.m_SideB.Write(out, 1); }, 178, 78},
        {[&](platform::Bytes& out) { read.m_Fighters[4].Write(out, 1); }, 256 + 4 * 120, 120},
        {[&](platform::Bytes& out) { read.m_Events[39].Write(out, 1); }, 1816 - 24, 24},
    };
    for (const auto& c : cases) {
        // Filled with 0xFF and one byte longer at each end. A byte that the record skips would
        // stay 0xFF and differ from the file, and a write outside the record would change one of
        // the end bytes.
        platform::Bytes out(c.size + 2, 0xFF);
        c.write(out);
        ASSERT_EQ(out.size(), c.size + 2);
        EXPECT_EQ(out.front(), 0xFF);
        EXPECT_EQ(out.back(), 0xFF);
        EXPECT_TRUE(std::equal(out.begin() + 1, out.end() - 1, bytes.begin() + c.at)) << c.at;
    }
}

TEST(BattleFileTest, FilesOnDisk) {
    TempDir dir;
    const auto bytes = FiveFighters().Bytes();
    CBattleFile file = FiveFightersValues();
    std::string error;
    ASSERT_TRUE(file.WriteFile(dir / "GB.btl", &error)) << error;
    EXPECT_EQ(ReadBytes(dir / "GB.btl"), bytes);

    CBattleFile read;
    ASSERT_TRUE(read.ReadFile(dir / "GB.btl", &error)) << error;
    EXPECT_EQ(read.m_Events, file.m_Events);
    ASSERT_TRUE(read.ReadHeadFile(dir / "GB.btl", &error)) << error;
    EXPECT_EQ(read.m_SideA, file.m_SideA);

    // Emptied so that the text checked next can only come from the failed read.
    error.clear();
    EXPECT_FALSE(read.ReadFile(dir / "GB3.btl", &error));
    EXPECT_FALSE(error.empty());
    // Writing does not create a missing folder, and the error text may be left out.
    EXPECT_FALSE(file.WriteFile(dir / "no folder" / "GB.btl"));
    EXPECT_FALSE(std::filesystem::exists(dir / "no folder"));
}

}  // namespace
