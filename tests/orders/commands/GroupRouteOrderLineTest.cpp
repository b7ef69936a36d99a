// The order lines of the army, fleet and route commands: every code read and
// written back unchanged, and the lines each decoder refuses.

#include <gtest/gtest.h>

#include <string>

#include "GroupOrderWorld.h"
#include "MoveWorld.h"
#include "orders/CGameOrder.h"

namespace {

class GroupRouteOrderLine : public MoveWorldTest {
protected:
    GroupRouteOrderLine() { Open(GroupOrderWorld()); }

    // The line's code and what follows its '#', without the line end.
    static std::pair<std::uint32_t, std::string> Split(const std::string& line) {
        const std::size_t hash = line.find('#');
        std::string rest = line.substr(hash + 1);
        if (!rest.empty() && rest.back() == '\n') rest.pop_back();
        return {static_cast<std::uint32_t>(std::stoul(line.substr(0, hash))), rest};
    }
    std::unique_ptr<CGameOrder> Decode(const std::string& line) {
        const auto [code, rest] = Split(line);
        return COrderSystem::CreateCommand(code)->DecodeOrderString(rest);
    }
};

TEST_F(GroupRouteOrderLine, EveryCodeIsReadAndWrittenBackUnchanged) {
    const std::string name25(25, 'n');
    const char* lines[] = {
        "1#abcg1#Legion\n",
        "3#abcg1#c#6\n",
        "3#abcg1#a#0\n",
        "4#abcn1#k#20\n",
        "4#abcg1#s#3\n",
        "5#abcg7#3\n",
        "6#abcg3#abc52#Tower Two#0\n",
        "11#abcf1#Armada\n",
        "13#abcf1#d#1\n",
        "13#abcf1#e#0\n",
        "121#abc3#abc1#abc2#xa1#65535#1\n",
        "121#abc3#abc1#abc9#xa1#1#1\n",  // the cities are Apply's to check
        "122#abc99\n",
        "111#abc9#abc1#xyz1#xa1#xa2#1#65535#3\n",
        "112#xyz4#0\n",
        "112#abc5#65535\n",
        "113#abc5\n",
    };
    for (const std::string line : lines) {
        std::unique_ptr<CGameOrder> item = Decode(line);
        ASSERT_NE(item, nullptr) << line;
        EXPECT_EQ(COrderSystem::CreateCommand(item->m_nCode)->EncodeOrderString(item.get()), line);
    }
    for (const std::string& line : {"1#abcg1#" + name25 + "\n", "6#abcg3#abc52#" + name25 + "#0\n"}) {
        std::unique_ptr<CGameOrder> item = Decode(line);
        ASSERT_NE(item, nullptr) << line;
        EXPECT_EQ(COrderSystem::CreateCommand(item->m_nCode)->EncodeOrderString(item.get()), line);
    }
    // A longer name in the model is written cut.
    for (std::uint32_t code : {1u, 11u}) {
        CGameOrder item(code);
        item.m_strParam0 = "abcg1";
        item.m_strParam1 = name25 + "tail";
        EXPECT_EQ(COrderSystem::CreateCommand(code)->EncodeOrderString(&item),
                  std::to_string(code) + "#abcg1#" + name25 + "\n");
    }
}

TEST_F(GroupRouteOrderLine, LinesThatFailTheirDecoderAreRefused) {
    const std::string name26(26, 'n');
    const std::string refused[] = {
        // a separator missing or last
        "1#abcg1", "1#abcg1#", "3#abcg1#c", "3#abcg1#c#", "4#abcg1#a", "5#abcg7", "5#abcg7#", "6#abcg3#abc52#Name",
        "11#abcf1", "13#abcf1#d#", "121#abc3#abc1#abc2#xa1#4", "111#abc9#abc1#xyz1#xa1#xa2#1#2", "112#abc5",
        "112#abc5#",
        // ids over 8 bytes or with a separator
        "1#abcg12345#Legion", "3#abcg12345#c#0", "4#abcg12345#a#0", "5#abcg12345#3", "6#abcg12345#abc52#N#0",
        "6#abcg3#abc123456#N#0", "11#abcf12345#Armada", "13#abcf12345#a#0", "121#abc123456#abc1#abc2#xa1#4#1",
        "121#abc3#abc123456#abc2#xa1#4#1", "111#abc123456#abc1#xyz1#xa1#xa2#1#2#3",
        "111#abc9#abc1#xyz123456#xa1#xa2#1#2#3", "112#abc123456#1", "113#abc123456", "122#abc123456", "122#abc#1",
        // names over 25 bytes
        "1#abcg1#" + name26, "11#abcf1#" + name26, "6#abcg3#abc52#" + name26 + "#0",
        // letters
        "3#abcg1#b9#0", "3#abcg1#d#0", "3#abcg1##0", "13#abcf1#dx#0", "13#abcf1#f#0", "4#abcg1#t#0", "4#abcg1#ab#0",
        // time stamps
        "3#abcg1#c#21", "4#abcg1#a#-1", "5#abcg7#21", "6#abcg3#abc52#N#-1", "13#abcf1#a#21",
        // quantities and route numbers
        "121#abc3#abc1#abc2#xa1#0#1", "121#abc3#abc1#abc2#xa1#-1#1", "121#abc3#abc1#abc2#xa1#70000#1",
        "121#abc3#abc1#abc2#xa1#4#70001", "111#abc9#abc1#xyz1#xa1#xa2#0#2#3", "111#abc9#abc1#xyz1#xa1#xa2#1#70000#3",
        "111#abc9#abc1#xyz1#xa1#xa2#1#-2#3", "112#abc5#-1", "112#abc5#70000",
        // what the model must have or must not have yet
        "5#abcg99#3", "121#abc7#abc1#abc2#xa1#4#1", "121#abc3#abc1#abc2#qq1#4#1", "121#abc3#abc1#abc2#xa1#4#9",
        "111#abc5#abc1#xyz1#xa1#xa2#1#2#3", "111#abc9#abc1#xyz1#xa1#qq2#1#2#3", "111#abc9#abc1#xyz1#xa1#xa2#1#2#9",
        "113#abc99",
        // one field too many
        "111#abc9#abc1#xyz1#xa1#xa2#1#2#3#4", "3#abcg1#c#6#1", "5#abcg7#3#1", "121#abc3#abc1#abc2#xa1#4#1#1",
        "112#abc5#1#1",
    };
    for (const std::string& line : refused) EXPECT_EQ(Decode(line), nullptr) << line;
}

}  // namespace
