// The turn's automatic route moves and its roll-back on the move world, with
// the real order system behind the host: orders given live, saved, rolled back
// and replayed from the file leave the model as the player left it.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "MapSummaries.h"
#include "MoveWorld.h"
#include "OrderFileBuilder.h"
#include "model/collections/CIdTables.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameUnit.h"
#include "orders/commands/CCommandArmyMove.h"
#include "orders/commands/CCommandFleetMove.h"

namespace {

// Move publishes the command it is driving through current, and the hook on the views reaches it
// there. This lets one fixture serve army and fleet commands alike, and the orders land in the
// same system that the tests count and replay.
class GameModelTurn : public MoveWorldTest {
protected:
    GameModelTurn() {
        // Reaching an end point has to record the order at once, so the hook calls AddOrder on the
        // running command. The null test covers an end point reported while no command is being
        // driven.
        views.m_OnEndPointMode = [this] {
            if (current != nullptr) current->AddOrder(0);
        };
    }

    // A move of the group, started, clicked along the letters and ended as the player does.
    template <class Command, class Group>
    void Move(Group* group, const std::string& letters, bool stepBackFirst = false) {
        // The id and the kind are copied before the first step, because a step can remove the
        // group from the model. After that the pointer must not be followed, and the copies are
        // what the lookup below works with.
        const std::string id = group->GetId();
        const bool fleet = group->m_nKind == KIND_FLEET;
        Command command(group);
        current = &command;
        ASSERT_TRUE(command.IsEnabled()) << group->GetId();
        command.StartCommand();
        if (stepBackFirst) Click(command, group->m_nX, group->m_nY, true);
        // The position is read again for each letter, so a step starts from where the last one
        // left the group. A letter that makes the army vanish must therefore be the last of its
        // string.
        for (char letter : letters) EXPECT_TRUE(Step(command, group->m_nX, group->m_nY, letter)) << letter;
        // An army that unloaded all its caravans is gone, its move recorded already.
        const CGameObject* still =
            fleet ? static_cast<const CGameObject*>(model->GetFleet(id)) : model->GetArmy(id);
        // Only the pointer values are compared, which needs no access to a group that may be gone.
        // A surviving group gets a click on its own cell, which ends the move.
        if (still == group) Click(command, group->m_nX, group->m_nY);
        // The command is a local of this call, so the pointer is cleared before the command is
        // destroyed and the hook can't reach a dead object.
        current = nullptr;
    }

    CCommand* current = nullptr;
};

TEST_F(GameModelTurn, MoveByRoutesMovesTheGroupsOnRoutesAndDropsWhatIsNoLongerTheirs) {
    World world = MoveWorld();
    world.armies[0].route = 1;  // abcg1 off its route
    world.armies[2].route = 8;  // abcg3: a route that is missing
    world.fleets[0].route = 8;  // abcf1: likewise
    Open(world);
    EXPECT_TRUE(CellsSummarizedAmiss(model->m_GameMap).empty()) << "as the turn was read";
    CGameCity* city = model->GetCity("abc1");
    // The stock is noted before the moves, so the check below measures only what the caravan
    // brought.
    const std::int32_t stone = city->GetResourceQuantity("xa1");

    model->MoveByRoutes();
    EXPECT_TRUE(CellsSummarizedAmiss(model->m_GameMap).empty()) << "after the moves";

    std::vector<std::string> moves;
    for (const FakeHost::RouteMove& m : host.RouteMoves())
        moves.push_back(m.id + " " + std::to_string(m.route) + " " + m.steps);
    // Each entry is id, route number and the steps made. Armies come before the fleet, and the
    // groups with a foreign or missing route don't appear at all.
    EXPECT_EQ(moves, (std::vector<std::string>{"abcg4 2 WWU", "abcg5 1 EEE", "abcf2 3 EEE"}));
    EXPECT_EQ(host.Calls().back(), "ApplyMoveOrders");

    // Route 1 at speed 4 over grass: steps at 3, 6 and 9.
    CGameArmy* rover = model->GetArmy("abcg5");
    EXPECT_EQ(rover->m_nX, 9);
    // The third step ends at 9, and 9 spent out of 20 leaves 11.
    EXPECT_EQ(rover->m_nTimeLeft, 11);
    EXPECT_EQ(rover->m_nRouteNumber, 1);
    EXPECT_EQ(rover->m_strLabel, "R");
    EXPECT_EQ(model->GetFleet("abcf2")->m_nX, 3);
    // The lone caravan went home and unloaded.
    EXPECT_EQ(model->GetArmy("abcg4"), nullptr);
    EXPECT_EQ(model->GetUnit("abcc4"), nullptr);
    EXPECT_EQ(city->GetResourceQuantity("xa1"), stone + 30);

    // A route the army doesn't stand on is dropped to 0. A missing route is treated differently by
    // kind: the army abcg3 keeps its 8, while the fleet abcf1 loses it.
    EXPECT_EQ(model->GetArmy("abcg1")->m_nRouteNumber, 0);
    EXPECT_EQ(model->GetArmy("abcg3")->m_nRouteNumber, 8);
    EXPECT_EQ(model->GetFleet("abcf1")->m_nRouteNumber, 0);
    EXPECT_EQ(model->GetArmy("xyzg1")->m_nRouteNumber, 0);
    EXPECT_EQ(model->GetFleet("xyzf1")->m_nRouteNumber, 0);
    EXPECT_EQ(model->GetArmy("abcg6")->m_nX, 10);  // two caravans: no way home by themselves

    // One order for each of the three route moves, and they count as given in this turn, not as
    // loaded from a file.
    ASSERT_EQ(system.m_OrderList.size(), 3u);
    EXPECT_TRUE(system.m_LoadedList.empty());
    EXPECT_TRUE(messages.Empty());
}

TEST_F(GameModelTurn, MoveByRoutesWithoutGroupsOnlyAppliesTheMoves) {
    World world = MoveWorld();
    world.armies.clear();
    world.fleets.clear();
    world.units.clear();
    world.ships.clear();
    Open(world);
    model->MoveByRoutes();
    // ApplyMoveOrders is called even with nothing to move, and it is the sole call the host sees.
    EXPECT_EQ(host.Calls(), (std::vector<std::string>{"ApplyMoveOrders"}));
}

TEST_F(GameModelTurn, OrdersGivenLiveAreTheSameAfterSavingRollingBackAndLoading) {
    Open();
    model->MoveByRoutes();
    CGameArmy* first = model->GetArmy("abcg1");
    first->m_nTimeLeft = 17;
    Move<CCommandArmyMove>(first, "ETR");
    Move<CCommandArmyMove>(first, "T", true);  // back into the earlier move and on
    Move<CCommandArmyMove>(model->GetArmy("abcg3"), "EE");
    // The answer must be waiting before the move starts, since Move runs to its end without giving
    // the test another chance to reply.
    prompt.Answer(true);
    Move<CCommandArmyMove>(model->GetArmy("abcg6"), "N");  // onto the city: caravans unloaded
    Move<CCommandFleetMove>(model->GetFleet("abcf1"), "EE");
    // Three orders come from the routes. The five moves above add six, so at least one of them
    // records more than one order.
    ASSERT_EQ(system.m_OrderList.size(), 3u + 6u);
    ExpectReplayKeepsTheTurn();
}

TEST_F(GameModelTurn, RollBackWithoutOrderRestoresTheTurnAndMakesTheRouteMovesAgain) {
    Open();
    model->MoveByRoutes();
    // This snapshot is taken after the route moves and before the player's order, so it is the
    // state the roll-back must reach.
    const std::string routesOnly = Describe();
    Move<CCommandArmyMove>(model->GetArmy("abcg1"), "EE");
    CGameGovernment* own = model->GetGovernment("abc");
    own->m_nMoney = 1;
    own->m_strDiplomacyStatus = "4";
    model->GetGovernment("xyz")->m_strDiplomacyStatus = "2";
    // Calls made by the set-up are forgotten, so that the list below holds only those of
    // RecalculateTurn.
    host.ClearCalls();

    // An empty path means that no order file is replayed: the turn is restored and the route moves
    // are made again.
    ASSERT_TRUE(model->RecalculateTurn(""));

    EXPECT_EQ(Describe(), routesOnly);
    EXPECT_EQ(own->m_nMoney, model->m_MyGovernment.m_nMoney);
    // The statuses were set to "4" and "2" above, so "1" and "4" show that both governments were
    // restored, not just the player's.
    EXPECT_EQ(own->m_strDiplomacyStatus, "1");
    EXPECT_EQ(model->GetGovernment("xyz")->m_strDiplomacyStatus, "4");
    std::vector<std::string> calls = host.Calls();
    // The calls starting with "Add" are left out, so the comparison fixes the order of the
    // remaining steps: the old orders are cleared before the new moves are applied, and the wait
    // cursor encloses it all.
    calls.erase(
        std::remove_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("Add"); }),
        calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"BeginWaitCursor", "DestroyInfoSheet", "CloseCityWindow",
                                               "ClearOrders", "ApplyMoveOrders", "CenterOverviewOn",
                                               "InitViewInfo", "EndWaitCursor"}));
    EXPECT_EQ(host.Centres(), (std::vector<FakeHost::Cell>{{10, 4}}));
}

TEST_F(GameModelTurn, RollBackCentresOnCellZeroWithoutCities) {
    World world = MoveWorld();
    world.cities.clear();
    Open(world);
    ASSERT_TRUE(model->RecalculateTurn(""));
    EXPECT_EQ(host.Centres(), (std::vector<FakeHost::Cell>{{0, 0}}));
}

TEST_F(GameModelTurn, AFileThatIsNoOrderIsRefusedBeforeAnythingIsRolledBack) {
    Open();
    Move<CCommandArmyMove>(model->GetArmy("abcg1"), "EE");
    // The snapshot includes the live order, so a refused file must leave both the model and that
    // order untouched.
    const std::string live = Describe();
    OrderFileBuilder().Line("no#such#order").Write(tmp / "bad.txt");
    std::filesystem::create_directories(tmp / "none");
    for (const std::filesystem::path& file : {tmp / "bad.txt", tmp / "missing.txt"}) {
        // Clearing the messages in each round makes every refused file report its own error.
        messages.Clear();
        EXPECT_FALSE(model->RecalculateTurn(file));
        EXPECT_FALSE(messages.Empty());
        EXPECT_EQ(Describe(), live);
    }
}

TEST_F(GameModelTurn, RollBackFreesTheIdsOrdersTookAndRestoresNames) {
    Open();
    model->GetArmy("abcg1")->m_strName = "Renamed";
    const std::string id = NewArmyId();
    CGameUnit* unit = model->GetUnit("abcu1");
    // The unit is pointed at the new id before the army is created from it. The roll-back has to
    // undo both, the army and the unit's carrier.
    unit->m_strCarrierId = id;
    ASSERT_NE(model->CreateArmy(unit, 6, 6), nullptr);

    model->ReinitTurnBase();

    EXPECT_EQ(model->GetArmy("abcg1")->m_strName, "First");
    EXPECT_EQ(model->GetArmy(id), nullptr);
    EXPECT_EQ(model->GetUnit("abcu1")->m_strCarrierId, "abcg1");
    // Getting the same id again proves that the removed army no longer occupies it.
    EXPECT_EQ(NewArmyId(), id);
    EXPECT_TRUE(messages.Empty());
}

TEST_F(GameModelTurn, RollBackWithoutThePlayersGovernmentSaysSoAndGoesOn) {
    Open();
    // A changed value serves as a probe: if it is back at 20 afterwards, the roll-back went on
    // past the missing government.
    model->GetArmy("abcg1")->m_nTimeLeft = 3;
    model->m_MapGovernment.RemoveAll();
    model->ReinitTurnBase();
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"Error, CGameModel::ReinitTurnBase() - your Government is wrong"}));
    EXPECT_EQ(model->GetArmy("abcg1")->m_nTimeLeft, 20);
}

}  // namespace
