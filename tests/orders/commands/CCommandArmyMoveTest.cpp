// Army moves on the move world: the time a step costs, time stamps, the step
// back into the earlier move, path marks, the caravans question, and a replay
// that makes the same steps at the same times as the player's clicks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MoveWorld.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameUnit.h"
#include "orders/commands/CCommandArmyMove.h"
#include "orders/commands/CCommandUnitUnloadCaravan.h"

namespace {

struct Visit {
    int x, y, timeLeft;
    bool operator==(const Visit&) const = default;
};

class ArmyMove : public MoveWorldTest {
protected:
    ArmyMove() {
        Open();
        views.m_OnEndPointMode = [this] {
            if (current != nullptr) current->AddOrder(0);
        };
    }

    CGameArmy* Army(const std::string& id) { return model->GetArmy(id); }

    // Starts a move of the army as the main frame does.
    CCommandArmyMove& Start(const std::string& id) {
        command = std::make_unique<CCommandArmyMove>(Army(id));
        current = command.get();
        EXPECT_TRUE(command->IsEnabled());
        command->StartCommand();
        return *command;
    }
    // Clicks along the letters and records where the army stood after each.
    // A step that unloads the last caravans of the army ends the walk with the army.
    std::vector<Visit> Walk(const std::string& letters) {
        std::vector<Visit> visits;
        const std::string id = command->m_pArmy->m_strId;
        for (char letter : letters) {
            const CGameArmy* army = Army(id);
            if (!army) break;
            EXPECT_TRUE(Step(*command, army->m_nX, army->m_nY, letter)) << letter;
            if ((army = Army(id)) != nullptr) visits.push_back({army->m_nX, army->m_nY, army->m_nTimeLeft});
        }
        return visits;
    }
    void End() { Click(*command, command->m_pArmy->m_nX, command->m_pArmy->m_nY); }

    std::unique_ptr<CCommandArmyMove> command;
    CCommandArmyMove* current = nullptr;
};

TEST_F(ArmyMove, AStepCostsTheCellCostOverTheSpeedRoundedUp) {
    struct Case {
        const char* army;
        char letter;
        std::int16_t speed, timeLeft, after;  // after == timeLeft: refused
    };
    const Case cases[] = {
        {"abcg1", 'E', 5, 20, 17},  // grass 12 at speed 5: 3 units
        {"abcg1", 'E', 5, 2, 2},    // 2 units left do not suffice
        {"abcg1", 'E', 12, 20, 19}, {"abcg1", 'E', 13, 20, 19},
        {"abcg1", 'E', 1, 20, 8},   {"abcg1", 'E', 0, 20, 20},  // no speed: no step
        {"abcg3", 'E', 3, 20, 19},                              // the city's cell costs 1
    };
    for (const Case& c : cases) {
        Open();
        CGameArmy* army = Army(c.army);
        army->m_nSpeed = c.speed;
        army->m_nTimeLeft = c.timeLeft;
        const int x = army->m_nX, y = army->m_nY;
        CCommandArmyMove& move = Start(c.army);
        views.Clear();
        const bool stepped = Step(move, x, y, c.letter);
        EXPECT_EQ(stepped, c.after != c.timeLeft) << c.army << " speed " << c.speed;
        EXPECT_EQ(army->m_nTimeLeft, c.after) << c.army << " speed " << c.speed;
        EXPECT_EQ(move.m_strSteps, stepped ? std::string(1, c.letter) : std::string());
        // A step that does not fit keeps the point mode.
        if (!stepped) {
            EXPECT_TRUE(views.Calls().empty());
        }
    }
}

TEST_F(ArmyMove, ArmyWithoutSpeedStaysInThePointModeUntilThePlayerEndsIt) {
    CCommandArmyMove& move = Start("abcg2");
    for (char letter : std::string("NRETSQWK")) EXPECT_FALSE(Step(move, 6, 8, letter));
    EXPECT_EQ(Army("abcg2")->m_nTimeLeft, 20);
    End();
    EXPECT_TRUE(system.m_OrderList.empty());
}

TEST_F(ArmyMove, RecordedMoveCarriesTheTimeUsedBeforeItAndHasMarkA) {
    for (std::int16_t used : {0, 7}) {
        Open();
        system.Clear();
        Army("abcg1")->m_nTimeLeft = static_cast<std::int16_t>(20 - used);
        Start("abcg1");
        Walk("ET");
        End();
        command->AddOrder(0);  // a second end of the point mode records nothing more
        ASSERT_EQ(system.m_OrderList.size(), 1u);
        const CGameOrder& item = *system.m_OrderList.front();
        EXPECT_EQ(item.m_strParam0, "abcg1");
        EXPECT_EQ(item.m_strParam1, "ET");
        EXPECT_EQ(item.m_nTime, used);
        EXPECT_FALSE(system.m_bSaved);
        EXPECT_EQ(Marks(6, 6), 1);
        EXPECT_EQ(Marks(7, 6), 1);
        EXPECT_EQ(Marks(6, 6, true) + Marks(7, 6, true), 0);
    }
}

TEST_F(ArmyMove, EndingWithoutAStepLeavesTheEarlierMoveAsItWas) {
    Start("abcg1");
    Walk("EE");
    End();
    Start("abcg1");
    // The earlier path is planned again while the new move has no step.
    EXPECT_EQ(Marks(6, 6, true), 1);
    End();
    ASSERT_EQ(system.m_OrderList.size(), 1u);
    EXPECT_EQ(Marks(6, 6), 1);
    EXPECT_EQ(Marks(6, 6, true), 0);

    // A step forward and back again shows it once, not twice.
    Start("abcg1");
    Walk("E");
    EXPECT_TRUE(Click(*command, 9, 6, true));
    End();
    EXPECT_EQ(Marks(6, 6), 1);
    EXPECT_EQ(Marks(7, 6), 1);
    EXPECT_EQ(Marks(8, 6), 0);
}

TEST_F(ArmyMove, StepBackIntoTheEarlierMoveGivesOneItemWithItsTimeStamp) {
    Army("abcg1")->m_nTimeLeft = 16;
    Start("abcg1");
    Walk("EE");
    End();
    CGameArmy* army = Army("abcg1");
    ASSERT_EQ(army->m_nX, 8);
    Start("abcg1");
    // Back over the earlier move's last step: its item leaves the order.
    EXPECT_TRUE(Click(*command, 8, 6, true));
    EXPECT_TRUE(system.m_OrderList.empty());
    EXPECT_EQ(army->m_nX, 7);
    EXPECT_EQ(army->m_nTimeLeft, 16 - 3);
    EXPECT_EQ(Marks(7, 6, true), 0);
    Walk("T");
    End();

    ASSERT_EQ(system.m_OrderList.size(), 1u);
    const CGameOrder& item = *system.m_OrderList.front();
    EXPECT_EQ(item.m_strParam1, "ET");
    EXPECT_EQ(item.m_nTime, 4);
    EXPECT_EQ(item.m_nRoute, 0);
    auto [x, y] = Next(7, 6, 'T');
    EXPECT_EQ(army->m_nX, x);
    EXPECT_EQ(army->m_nY, y);
    EXPECT_EQ(Marks(6, 6), 1);
    EXPECT_EQ(Marks(7, 6), 1);
    EXPECT_EQ(Marks(8, 6), 0);
}

TEST_F(ArmyMove, StepBackNeedsTheOwnCellAndRefundsNoMoreThanTheTurn) {
    Start("abcg1");
    EXPECT_FALSE(Click(*command, 6, 6, true));  // nothing to take back at full time
    Walk("E");
    EXPECT_FALSE(Click(*command, 6, 6, true));  // not the army's cell
    EXPECT_TRUE(Click(*command, 7, 6, true));
    EXPECT_EQ(Army("abcg1")->m_nTimeLeft, 20);
    EXPECT_EQ(Army("abcg1")->m_strLabel, "20");
    EXPECT_EQ(views.Calls().back(), "InvalidateTactic");
    EXPECT_EQ(Marks(6, 6, true), 0);
}

TEST_F(ArmyMove, AClickOnNoNeighbourEndsThePlanningWithThePathWalked) {
    Start("abcg1");
    Walk("E");
    Click(*command, 12, 12);
    ASSERT_EQ(system.m_OrderList.size(), 1u);
    EXPECT_EQ(system.m_OrderList.front()->m_strParam1, "E");
}

TEST_F(ArmyMove, ReplayedMoveReachesTheSameCellsAtTheSameTimes) {
    Army("abcg1")->m_nTimeLeft = 17;
    Start("abcg1");
    const std::vector<Visit> live = Walk("ETR");
    End();
    ASSERT_EQ(system.m_OrderList.size(), 1u);
    auto item = std::make_unique<CGameOrder>(*system.m_OrderList.front());

    model->ReinitTurnBase();
    system.Clear();
    CGameOrder* loaded = system.AppendLoaded(std::move(item));
    std::vector<Visit> replayed;
    CCommandArmyMove replay;
    bool done = false;
    for (int step = 0; step <= 21 && !done; ++step) {
        loaded->m_nStep = step;
        const int before = loaded->m_nValue1;
        done = replay.Apply(loaded);
        CGameArmy* army = Army("abcg1");
        if (loaded->m_nValue1 != before) replayed.push_back({army->m_nX, army->m_nY, army->m_nTimeLeft});
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(replayed, live);
    for (const Visit& v : live) EXPECT_TRUE(model->m_GameMap.GetListMoveObject(v.x, v.y) != nullptr);
    EXPECT_EQ(Marks(6, 6), 1);
}

TEST_F(ArmyMove, ReplayStepsWaitUntilTheArmyCouldHaveReachedTheCell) {
    // Time stamp 3, speed 4, hills of cost 10: steps at 6 and 9, 11 units left.
    World world = MoveWorld();
    world.armies[0].x = 5;
    world.armies[0].y = 12;
    world.armies[0].speed = 4;
    Open(world);
    CGameOrder item(2);
    item.m_strParam0 = "abcg1";
    item.m_strParam1 = "EE";
    item.m_nTime = item.m_nValue2 = 3;
    CCommandArmyMove replay;
    std::vector<int> moved;
    for (int step = 3; step <= 21; ++step) {
        item.m_nStep = step;
        const int before = item.m_nValue1;
        const bool done = replay.Apply(&item);
        if (item.m_nValue1 != before) moved.push_back(step);
        if (done) break;
    }
    EXPECT_EQ(moved, (std::vector<int>{6, 9}));
    EXPECT_EQ(Army("abcg1")->m_nTimeLeft, 11);
    EXPECT_EQ(Army("abcg1")->m_nX, 7);
}

TEST_F(ArmyMove, ReplayRefusesWhatTheMoveCannotDo) {
    struct Case {
        const char* army;
        const char* path;
    };
    // No such army; a foreign one; one formed this turn; a letter that is no
    // direction; the sea; an army without speed.
    Army("abcg3")->m_bReady = 0;
    for (const Case& c : {Case{"abcg9", "E"}, Case{"xyzg1", "E"}, Case{"abcg3", "E"}, Case{"abcg1", "X"},
                          Case{"abcg1", "WWW"}, Case{"abcg2", "E"}}) {
        CGameOrder item(2);
        item.m_strParam0 = c.army;
        item.m_strParam1 = c.path;
        item.m_nTime = item.m_nValue2 = 0;
        CCommandArmyMove replay;
        bool done = false;
        for (int step = 0; step <= 21; ++step) {
            item.m_nStep = step;
            done = done || replay.Apply(&item);
        }
        EXPECT_FALSE(done) << c.army << " " << c.path;
    }
    // The first two steps onto land are made before the sea stops the army.
    EXPECT_EQ(Army("abcg1")->m_nX, 4);
    EXPECT_EQ(Army("xyzg1")->m_nX, 6);
    EXPECT_EQ(Army("abcg3")->m_nX, 9);
}

TEST_F(ArmyMove, CaravansOnACityAskAndUnloadAfterTheMoveIsRecorded) {
    CGameCity* city = model->GetCity("abc1");
    Start("abcg6");
    prompt.Answer(true);
    Walk("N");
    EXPECT_EQ(prompt.Questions(), (std::vector<std::string>{"Unload all caravans of the army?"}));
    // The move first, then one unload per caravan at the army's time.
    ASSERT_EQ(system.m_OrderList.size(), 3u);
    auto it = system.m_OrderList.begin();
    EXPECT_EQ((*it)->m_nCode, 2u);
    EXPECT_EQ((*it)->m_strParam1, "N");
    for (const char* caravan : {"abcc6", "abcc7"}) {
        ++it;
        EXPECT_EQ((*it)->m_nCode, 32u);
        EXPECT_EQ((*it)->m_strParam0, caravan);
        EXPECT_EQ((*it)->m_nTime, 1);
    }
    EXPECT_EQ(model->GetUnit("abcc6"), nullptr);
    EXPECT_EQ(Army("abcg6"), nullptr);
    EXPECT_NE(city, nullptr);
}

TEST_F(ArmyMove, CaravansStayWhenThePlayerSaysNo) {
    Start("abcg6");
    Walk("N");
    EXPECT_EQ(prompt.Questions().size(), 1u);
    EXPECT_TRUE(system.m_OrderList.empty());
    ASSERT_NE(Army("abcg6"), nullptr);
    EXPECT_EQ(Army("abcg6")->m_nY, 4);
    EXPECT_NE(model->GetUnit("abcc6"), nullptr);
}

TEST_F(ArmyMove, ReplayedUnloadLetterEmptiesTheCaravansIntoTheCity) {
    CGameOrder item(2);
    item.m_strParam0 = "abcg6";
    item.m_strParam1 = "NU";
    item.m_nTime = item.m_nValue2 = 0;
    CCommandArmyMove replay;
    bool done = false;
    for (int step = 0; step <= 21 && !done; ++step) {
        item.m_nStep = step;
        done = replay.Apply(&item);
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(item.m_nValue1, 2);
    EXPECT_EQ(Army("abcg6"), nullptr);
    EXPECT_EQ(model->GetUnit("abcc7"), nullptr);
}

}  // namespace

namespace {

TEST_F(ArmyMove, UnloadCaravanLinesNameAnOwnCaravanInAnArmy) {
    CCommandUnitUnloadCaravan codec;
    std::unique_ptr<CGameOrder> item = codec.DecodeOrderString("abcc6#1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(codec.EncodeOrderString(item.get()), "32#abcc6#1\n");
    for (const char* rest : {"abcc6", "abcc6#", "abcc6#21", "abcc6#-1", "abcc9#1", "abcu1#1", "xyzu1#1"})
        EXPECT_EQ(codec.DecodeOrderString(rest), nullptr) << rest;
}

TEST_F(ArmyMove, UnloadCaravanNeedsACityOfItsOwnerOrAnAlly) {
    // The caravans stand next to the city, not on it.
    EXPECT_FALSE(CCommandUnitUnloadCaravan(model->GetUnit("abcc6")).IsEnabled());
    CGameOrder item(32);
    item.m_strParam0 = "abcc6";
    EXPECT_FALSE(CCommandUnitUnloadCaravan().Apply(&item));
    EXPECT_NE(model->GetUnit("abcc6"), nullptr);
}

}  // namespace
