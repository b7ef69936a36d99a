// Train Spy on the move world: the spy group made in the city, the money it
// commits, the refusals of Apply and the order line.

#include <gtest/gtest.h>

#include "MoveWorld.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameUnit.h"
#include "orders/CGameOrder.h"
#include "orders/commands/CCommandGovernmentTrainSpy.h"

namespace {

// Tests the spy training order in three ways: given as a player gives it, applied from a handmade
// item, and written to its text line and read back. Train starts a command and returns the newest
// recorded order, whose Param1 and Param2 then lead to the new unit and to the army that carries
// it. The tests that depend on money set the training cost first and call RecalcGovernment before
// going on.
class TrainSpy : public MoveWorldTest {
protected:
    TrainSpy() { Open(); }

    CGameGovernment& Home() { return *model->GetGovernment("abc"); }
    // If nothing was recorded this returns the previous order, or null on an empty list, so a
    // caller training a second spy must compare the pointers to see that a new order was added.
    const CGameOrder* Train(const std::string& city, const std::string& name) {
        CCommandGovernmentTrainSpy command;
        command.SetParams(city, name);
        command.StartCommand();
        return system.m_OrderList.empty() ? nullptr : system.m_OrderList.back().get();
    }
};

TEST_F(TrainSpy, TheSpyHidesInTheCityAsAGroupOfItsOwnAndItsCostIsCommitted) {
    Home().m_nSpyTrainingCost = 100;
    model->RecalcGovernment(&Home());
    const std::int32_t before = Home().m_nAvailableMoney;
    // Two spies at 100 each are trained below, so less than 200 would have the second refused for
    // lack of money.
    ASSERT_GE(before, 200);
    const CGameOrder* item = Train("abc1", "Shadow");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_strParam0, "abc1");
    ASSERT_EQ(item->m_strParam1.substr(0, 4), "abcn");
    ASSERT_EQ(item->m_strParam2.substr(0, 4), "abcn");
    EXPECT_EQ(item->m_strParam3, "Shadow");
    EXPECT_FALSE(system.m_bSaved);

    const CGameUnit* spy = model->GetUnit(item->m_strParam1);
    const CGameArmy* army = model->GetArmy(item->m_strParam2);
    ASSERT_NE(spy, nullptr);
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(spy->m_strCarrierId, army->m_strId);
    EXPECT_EQ(army->m_strName, "Shadow");
    EXPECT_EQ(army->m_strMission, "k");
    EXPECT_EQ(army->m_strBattleOrder, "");
    EXPECT_EQ(army->m_nX, 10);
    EXPECT_EQ(army->m_nY, 4);
    EXPECT_EQ(Home().m_nAvailableMoney, before - 100);
    // The army is announced before the unit it carries, and the whole list is compared, so an
    // extra call fails too.
    EXPECT_EQ(views.Calls(), (std::vector<std::string>{"AddObject " + army->m_strId, "AddObject " + spy->m_strId}));

    const CGameOrder* second = Train("abc1", "Shade");
    ASSERT_NE(second, item);
    EXPECT_NE(second->m_strParam1, item->m_strParam1);
    EXPECT_NE(second->m_strParam2, item->m_strParam2);
    EXPECT_EQ(Home().m_nAvailableMoney, before - 200);
}

TEST_F(TrainSpy, ApplyRefusesAnUnknownCityTakenIdsAndTooLittleMoney) {
    struct Case {
        const char* city;
        const char* unit;
        const char* army;
        std::int16_t cost;  // against the money available
        bool applied;
    };
    Open();
    model->RecalcGovernment(&Home());
    const std::int32_t money = Home().m_nAvailableMoney;
    // The table needs money + 1 as a 16-bit cost; this bound keeps both casts from overflowing.
    ASSERT_LT(money, 30000);
    const auto equal = static_cast<std::int16_t>(money);
    const Case cases[] = {
        {"abc1", "abcn9", "abcn9", equal, true},  // money equal to the cost is enough here
        {"abc1", "abcn9", "abcn9", static_cast<std::int16_t>(money + 1), false},
        {"abc7", "abcn9", "abcn9", 0, false},
        {"abc1", "abcu1", "abcn9", 0, false},
        {"abc1", "abcn9", "abcg1", 0, false},
    };
    for (const Case& c : cases) {
        // The accepted case creates abcn9, which would then be a taken id for the later cases, so
        // each case gets a fresh world.
        Open();
        Home().m_nSpyTrainingCost = c.cost;
        model->RecalcGovernment(&Home());
        CGameOrder item(86);
        item.m_strParam0 = c.city;
        item.m_strParam1 = c.unit;
        item.m_strParam2 = c.army;
        item.m_strParam3 = "Spy";
        CCommandGovernmentTrainSpy command;
        EXPECT_EQ(command.Apply(&item), c.applied) << c.city << " " << c.unit << " " << c.army << " " << c.cost;
        EXPECT_EQ(model->GetUnit("abcn9") != nullptr, c.applied);
    }
    Open();
    Home().m_strCapitalId = "abc9";
    CGameOrder item(86);
    item.m_strParam0 = "abc1";
    item.m_strParam1 = item.m_strParam2 = "abcn9";
    CCommandGovernmentTrainSpy command;
    // The capital is looked up at the time of the call: the same command object is disabled while
    // the id is abc9 and enabled once it is abc1 again.
    EXPECT_FALSE(command.IsEnabled());
    EXPECT_FALSE(command.Apply(&item));
    Home().m_strCapitalId = "abc1";
    EXPECT_TRUE(command.IsEnabled());
}

TEST_F(TrainSpy, LineCarriesCityBothIdsAndTheNameCutTo25) {
    CCommandGovernmentTrainSpy command;
    CGameOrder item(86);
    item.m_strParam0 = "abc1";
    item.m_strParam1 = "abcn3";
    item.m_strParam2 = "abcn4";
    item.m_strParam3 = std::string(30, 'q');
    const std::string line = command.EncodeOrderString(&item);
    EXPECT_EQ(line, "86#abc1#abcn3#abcn4#" + std::string(25, 'q') + "\n");
    // The decoder takes the line without its code and newline: the offset 3 skips "86#", and the
    // length size - 4 also leaves out the final newline.
    std::unique_ptr<CGameOrder> back = command.DecodeOrderString(line.substr(3, line.size() - 4));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_strParam3, std::string(25, 'q'));
    EXPECT_EQ(back->m_strParam2, "abcn4");
    // In turn: no name field, an empty name, a city id of nine characters, a field too many, an
    // army id of ten characters.
    for (const char* refused : {"abc1#abcn3#abcn4", "abc1#abcn3#abcn4#", "abc123456#abcn3#abcn4#Spy",
                                "abc1#abcn3#abcn4#Spy#x", "abc1#abcn3#abcn456789#Spy"})
        EXPECT_EQ(command.DecodeOrderString(refused), nullptr) << refused;
}

}  // namespace
