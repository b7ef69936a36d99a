// Fleet moves and the sends along path routes on the move world: sea costs and
// labels, the walk as far as the time allows, the route's number in the item,
// the refusals and the caravans at the end of a route.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MoveWorld.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameRoute.h"
#include "orders/commands/CCommandArmySend.h"
#include "orders/commands/CCommandFleetMove.h"
#include "orders/commands/CCommandFleetSend.h"

namespace {

const std::string kNoTime = "Not enough time for move";

class SendMove : public MoveWorldTest {
protected:
    SendMove() {
        Open();
        views.m_OnEndPointMode = [this] {
            if (current != nullptr) current->AddOrder(0);
        };
    }
    template <class Command, class Group>
    Command& Start(Group* group) {
        auto command = std::make_unique<Command>(group);
        Command& started = *command;
        current = command.get();
        owned = std::move(command);
        started.StartCommand();
        return started;
    }
    // A route through the cell of the group, walked from there.
    void AddRoute(std::uint16_t number, int x, int y, const std::string& path) {
        World w = MoveWorld();
        w.routes.push_back({.number = number,
                            .name = "Extra",
                            .startX = static_cast<std::uint16_t>(x),
                            .startY = static_cast<std::uint16_t>(y),
                            .finishX = 0,
                            .finishY = 0,
                            .path = path});
        Open(w);
    }

    std::unique_ptr<CCommandGroupMove> owned;
    CCommandGroupMove* current = nullptr;
};

TEST_F(SendMove, FleetStepsOnSeaCostsAndShowsItsTimeLeft) {
    CGameFleet* fleet = model->GetFleet("abcf1");
    CCommandFleetMove& move = Start<CCommandFleetMove>(fleet);
    EXPECT_TRUE(Step(move, 1, 6, 'E'));  // (2, 6) is sea: 4 at speed 2
    EXPECT_EQ(fleet->m_nTimeLeft, 18);
    EXPECT_EQ(fleet->m_strLabel, "18");
    EXPECT_FALSE(Click(move, 2, 6));  // its own cell ends the planning
    ASSERT_EQ(system.m_OrderList.size(), 1u);
    EXPECT_EQ(system.m_OrderList.front()->m_nCode, 12u);
    EXPECT_EQ(system.m_OrderList.front()->m_strParam1, "E");
    // Land is impassable at sea.
    EXPECT_FALSE(CCommandFleetMove(model->GetFleet("xyzf1")).IsEnabled());
}

TEST_F(SendMove, ASendWalksAsFarAsTheTimeAllowsAndKeepsTheRouteNumber) {
    // Speed 3 on grass of cost 12: 4 units a step, five steps in a turn.
    AddRoute(9, 6, 6, "EEEEEEE");
    CGameArmy* army = model->GetArmy("abcg1");
    army->m_nSpeed = 3;
    prompt.Choose(0);
    CCommandArmySend& send = Start<CCommandArmySend>(army);
    EXPECT_EQ(prompt.Questions(), (std::vector<std::string>{"Select Route"}));
    EXPECT_EQ(send.m_strSteps, "EEEEE");
    EXPECT_EQ(army->m_nX, 11);
    EXPECT_EQ(army->m_nTimeLeft, 0);
    EXPECT_EQ(Marks(6, 6, true), 1);
    // The point mode follows; further steps find no time.
    EXPECT_NE(std::find(views.Calls().begin(), views.Calls().end(), "StartPointMode abcg1"),
              views.Calls().end());
    EXPECT_FALSE(Step(send, 11, 6, 'E'));
    Click(send, 11, 6);

    ASSERT_EQ(system.m_OrderList.size(), 1u);
    const CGameOrder& item = *system.m_OrderList.front();
    EXPECT_EQ(item.m_strParam1, "EEEEE");
    EXPECT_EQ(item.m_nRoute, 9);
    EXPECT_EQ(army->m_nRouteNumber, 9);
    EXPECT_EQ(army->m_strLabel, "R");
    EXPECT_EQ(Marks(6, 6), 1);
    EXPECT_EQ(Marks(6, 6, true), 0);
}

TEST_F(SendMove, AStepBackClearsTheRouteNumber) {
    AddRoute(9, 6, 6, "EE");
    CGameArmy* army = model->GetArmy("abcg1");
    prompt.Choose(0);
    CCommandArmySend& send = Start<CCommandArmySend>(army);
    ASSERT_EQ(send.m_strSteps, "EE");
    EXPECT_TRUE(Click(send, 8, 6, true));
    Click(send, 7, 6);
    ASSERT_EQ(system.m_OrderList.size(), 1u);
    EXPECT_EQ(system.m_OrderList.front()->m_strParam1, "E");
    EXPECT_EQ(system.m_OrderList.front()->m_nRoute, 0);
    EXPECT_EQ(army->m_nRouteNumber, 0);
}

TEST_F(SendMove, NoStepThatFitsChangesNothing) {
    struct Case {
        std::int16_t timeLeft;
        int x;  // where the army stands on route 1 (start 6, finish 9)
    };
    // A first step of 3 units (speed 4, grass 12) with 2 units left; the route's finish, with no step left.
    for (const Case& c : {Case{2, 6}, Case{20, 9}}) {
        Open();
        system.Clear();
        messages.Clear();
        CGameArmy* army = model->GetArmy("abcg5");
        army->m_nTimeLeft = c.timeLeft;
        army->m_nX = static_cast<std::int16_t>(c.x);
        prompt.Choose(0);
        Start<CCommandArmySend>(army);
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kNoTime})) << c.timeLeft;
        EXPECT_EQ(army->m_nX, c.x);
        EXPECT_EQ(army->m_nTimeLeft, c.timeLeft);
        EXPECT_TRUE(system.m_OrderList.empty());
    }
}

TEST_F(SendMove, CancelledRouteChoiceAndCellsWithoutRouteDoNothing) {
    CGameArmy* army = model->GetArmy("abcg5");
    EXPECT_TRUE(CCommandArmySend(army).IsEnabled());
    EXPECT_FALSE(CCommandArmySend(model->GetArmy("abcg1")).IsEnabled());
    army->m_nTimeLeft = 0;
    EXPECT_FALSE(CCommandArmySend(army).IsEnabled());
    army->m_nTimeLeft = 20;
    Start<CCommandArmySend>(army);  // no choice: Cancel
    EXPECT_EQ(army->m_nX, 6);
    EXPECT_TRUE(system.m_OrderList.empty());
    EXPECT_TRUE(messages.Empty());
}

TEST_F(SendMove, FleetSendFollowsTheSeaRoute) {
    CGameFleet* fleet = model->GetFleet("abcf2");
    ASSERT_TRUE(CCommandFleetSend(fleet).IsEnabled());
    prompt.Choose(0);
    CCommandFleetSend& send = Start<CCommandFleetSend>(fleet);
    // Speed 1 on sea of cost 4: four units a step, all three steps fit.
    EXPECT_EQ(send.m_strSteps, "EEE");
    EXPECT_EQ(fleet->m_nX, 3);
    EXPECT_EQ(fleet->m_nTimeLeft, 8);
    Click(send, 3, 2);
    ASSERT_EQ(system.m_OrderList.size(), 1u);
    EXPECT_EQ(system.m_OrderList.front()->m_nRoute, 3);
}

TEST_F(SendMove, CaravansAtTheEndOfTheRouteUnloadWithOneItemEndingInU) {
    for (bool yes : {true, false}) {
        Open();
        system.Clear();
        prompt.Answer(yes);
        prompt.Choose(0);
        CGameArmy* army = model->GetArmy("abcg4");
        ASSERT_EQ(army->m_nPictureY, CGameModel::kCaravanArmyRow);
        Start<CCommandArmySend>(army);
        if (yes) {
            ASSERT_EQ(system.m_OrderList.size(), 1u);
            EXPECT_EQ(system.m_OrderList.front()->m_strParam1, "WWU");
            EXPECT_EQ(system.m_OrderList.front()->m_nRoute, 2);
            EXPECT_EQ(model->GetArmy("abcg4"), nullptr);
            EXPECT_EQ(model->GetUnit("abcc4"), nullptr);
            EXPECT_NE(std::find(views.Calls().begin(), views.Calls().end(), "DeleteObject abcg4"),
                      views.Calls().end());
        } else {
            EXPECT_TRUE(system.m_OrderList.empty());
            ASSERT_NE(model->GetArmy("abcg4"), nullptr);
            EXPECT_EQ(army->m_nX, 10);
            EXPECT_EQ(current->m_strSteps, "WW");
        }
    }
}

}  // namespace
