// The army, fleet and route orders given live, saved, rolled back and replayed
// from the file leave the model as the player left it.

#include <gtest/gtest.h>

#include <string>

#include "GroupOrderWorld.h"
#include "MoveWorld.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameFleet.h"
#include "orders/commands/CCommandArmyAddPrisoners.h"
#include "orders/commands/CCommandArmyBattleOrder.h"
#include "orders/commands/CCommandArmyChangeBuildingName.h"
#include "orders/commands/CCommandArmyChangeName.h"
#include "orders/commands/CCommandArmyOrder.h"
#include "orders/commands/CCommandCargoRouteDelete.h"
#include "orders/commands/CCommandCargoRouteSet.h"
#include "orders/commands/CCommandFleetBattleOrder.h"
#include "orders/commands/CCommandFleetChangeName.h"
#include "orders/commands/CCommandGovernmentTrainSpy.h"
#include "orders/commands/CCommandTradeRouteAccept.h"
#include "orders/commands/CCommandTradeRouteDelete.h"
#include "orders/commands/CCommandTradeRouteRequest.h"

namespace {

// Gives army, fleet, route and spy orders on one open world, then hands over to
// ExpectReplayKeepsTheTurn for the save and replay. Orders bound to an object go through Start,
// while the route and spy commands are filled with ids and numbers first. Answers are queued on
// the prompt ahead of the commands that use them, so moving a Start call without its answer gives
// the wrong command that answer.
class GroupRouteReplay : public MoveWorldTest {
protected:
    template <class Command, class Object>
    void Start(Object* object) {
        Command command(object);
        // A failed ASSERT leaves only this helper, not the test that called it. The item count
        // near the end of the test is what notices an order that was not given.
        ASSERT_TRUE(command.IsEnabled()) << object->GetId();
        command.StartCommand();
    }
};

TEST_F(GroupRouteReplay, OrdersGivenLiveAreTheSameAfterSavingRollingBackAndLoading) {
    Open(GroupOrderWorld());
    model->MoveByRoutes();
    // Taken after MoveByRoutes, so the moves it may have put in the list do not count among the
    // player's items below.
    const std::size_t routeMoves = system.m_OrderList.size();

    prompt.AnswerName("Legion");
    prompt.AnswerName("Cohort");
    Start<CCommandArmyChangeName>(model->GetArmy("abcg1"));
    Start<CCommandArmyChangeName>(model->GetArmy("abcg1"));
    prompt.AnswerLetter("c");
    Start<CCommandArmyBattleOrder>(model->GetArmy("abcg3"));
    // The two letters are used in the order queued: k for abcn1, then a for abcg8.
    prompt.AnswerLetter("k");
    prompt.AnswerLetter("a");
    Start<CCommandArmyOrder>(model->GetArmy("abcn1"));
    Start<CCommandArmyOrder>(model->GetArmy("abcg8"));
    prompt.Answer(true);
    Start<CCommandArmyAddPrisoners>(model->GetArmy("abcg7"));
    prompt.AnswerName("Old Mill");
    Start<CCommandArmyChangeBuildingName>(model->GetArmy("abcg2"));
    prompt.AnswerName("Armada");
    Start<CCommandFleetChangeName>(model->GetFleet("abcf1"));
    prompt.AnswerLetter("e");
    Start<CCommandFleetBattleOrder>(model->GetFleet("abcf1"));

    CCommandCargoRouteSet set;
    set.SetParams("abc2", "abc1", "xa2", 3, 1);
    set.StartCommand();
    CCommandCargoRouteDelete stop;
    stop.SetCargoRouteId("abc7");
    stop.StartCommand();
    CCommandTradeRouteRequest own;
    own.SetParams("abc1", "abc2", "xa1", "xa2", 5, 6, 1);
    own.StartCommand();
    CCommandTradeRouteAccept accept;
    // The request's StartCommand fills in the id read here, so the accept can only be prepared
    // after it.
    accept.SetParams(own.m_strTradeRouteId, 2);
    accept.StartCommand();
    CCommandTradeRouteRequest foreign;
    foreign.SetParams("abc2", "xyz1", "xa2", "xa1", 2, 2, 3);
    foreign.StartCommand();
    CCommandTradeRouteAccept late;
    late.SetParams("xyz4", 1);
    late.StartCommand();
    CCommandTradeRouteDelete drop;
    drop.SetTradeRouteId("abc5");
    drop.StartCommand();
    CCommandGovernmentTrainSpy spy;
    spy.SetParams("abc2", "Shadow");
    spy.StartCommand();

    // Seventeen commands were started, nine through Start and eight filled by hand. Only the
    // rename of abcg1 repeats both command and target, and its two runs share one item, which
    // gives 16.
    ASSERT_EQ(system.m_OrderList.size(), routeMoves + 16u);
    ExpectReplayKeepsTheTurn();
}

}  // namespace
