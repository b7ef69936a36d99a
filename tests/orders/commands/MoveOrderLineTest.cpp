// The move lines of the four move commands: what is written is read back as
// it stands, and the lines a move never writes are refused.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/CRegistry.h"
#include "orders/commands/CCommandArmyMove.h"
#include "orders/commands/CCommandArmySend.h"
#include "orders/commands/CCommandFleetMove.h"
#include "orders/commands/CCommandFleetSend.h"
#include "orders/COrderSystem.h"

namespace {

using MakeMove = std::function<std::unique_ptr<CCommand>()>;

struct MoveCodec {
    const char* name;
    std::uint32_t code;
    MakeMove make;
};

const MoveCodec kCodecs[] = {
    {"ArmyMove", 2, [] { return std::make_unique<CCommandArmyMove>(); }},
    {"FleetMove", 12, [] { return std::make_unique<CCommandFleetMove>(); }},
    {"ArmySend", 2, [] { return std::make_unique<CCommandArmySend>(); }},
    {"FleetSend", 12, [] { return std::make_unique<CCommandFleetSend>(); }},
};

class MoveLine : public ::testing::TestWithParam<MoveCodec> {};

TEST_P(MoveLine, WrittenLinesReadBackAsTheyStand) {
    const std::string code = std::to_string(GetParam().code);
    for (const char* rest : {"abcg1#N#0#0", "abcg1#NRETSQWK#20#65535", "abcg12#EEU#7#3", "abcf2#W#13#12"}) {
        std::unique_ptr<CCommand> command = GetParam().make();
        std::unique_ptr<CGameOrder> item = command->DecodeOrderString(rest);
        ASSERT_NE(item, nullptr) << rest;
        EXPECT_EQ(item->m_nCode, GetParam().code);
        // The replay starts at the first letter, from the time stamp.
        EXPECT_EQ(item->m_nValue1, 0);
        EXPECT_EQ(item->m_nValue2, item->m_nTime);
        EXPECT_EQ(command->EncodeOrderString(item.get()), code + "#" + rest + "\n");
    }
}

TEST_P(MoveLine, LinesAMoveNeverWritesAreRefused) {
    for (const char* rest : {
             "abcg1",             // no separator
             "abcg1#NE#3",        // one missing
             "abcg1#NE#3#",       // separator last
             "abcg1#NE##",        // separator last after an empty field
             "abcg12345#NE#0#0",  // id of 9 characters
             "abcg1#NE#21#0",     // time past the turn
             "abcg1#NE#-1#0",     // time before it
             "abcg1#NE#0#-1",     // negative route
             "abcg1#NE#0#65536",  // route past 16 bits
             "abcg1##0#0",        // no step
         }) {
        EXPECT_EQ(GetParam().make()->DecodeOrderString(rest), nullptr) << rest;
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveLine, ::testing::ValuesIn(kCodecs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoveFactory, MakesTheMovesByCode) {
    for (std::uint32_t code : {2u, 12u, 32u}) {
        std::unique_ptr<CCommand> command = COrderSystem::CreateCommand(code);
        ASSERT_NE(command, nullptr) << code;
        EXPECT_EQ(command->m_nCode, code);
        EXPECT_EQ(command->m_strTitle, COrderSystem::GetCommandName(code));
    }
}

TEST(MoveStepCost, IsTheCostOverTheSpeedRoundedUp) {
    struct Case {
        int cost, speed, units;
    };
    for (const Case& c :
         {Case{12, 5, 3}, Case{12, 4, 3}, Case{12, 12, 1}, Case{12, 13, 1}, Case{1, 3, 1}, Case{10, 4, 3},
          Case{0, 3, 0}, Case{12, 0, -1}, Case{12, -2, -1}, Case{-1, 3, -1}, Case{-7, 3, -1}})
        EXPECT_EQ(CCommandGroupMove::StepCost(c.cost, c.speed), c.units) << c.cost << "/" << c.speed;
}

}  // namespace
