// The army and fleet commands on the group-order world: what each records and
// changes as the player gives it, and what Apply refuses.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GroupOrderWorld.h"
#include "MoveWorld.h"
#include "model/map/CListMapObject.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "orders/commands/CCommandArmyAddPrisoners.h"
#include "orders/commands/CCommandArmyBattleOrder.h"
#include "orders/commands/CCommandArmyChangeBuildingName.h"
#include "orders/commands/CCommandArmyChangeName.h"
#include "orders/commands/CCommandArmyOrder.h"
#include "orders/commands/CCommandFleetBattleOrder.h"
#include "orders/commands/CCommandFleetChangeName.h"

namespace {

// Gives army and fleet commands through Start(), which passes over a disabled command, and checks
// the recorded lines, the model and the calls to the views. Items built by hand go to Apply
// directly, so its refusals are tested apart from those of IsEnabled. Tests that change the same
// group in several cases reopen the world for each, so the changes do not add up.
class GroupCommands : public MoveWorldTest {
protected:
    GroupCommands() { Open(GroupOrderWorld()); }

    CGameArmy* Army(const std::string& id) { return model->GetArmy(id); }
    CGameFleet* Fleet(const std::string& id) { return model->GetFleet(id); }
    // Starts a command as the main frame does: only when it is enabled.
    template <class Command, class Object>
    bool Start(Object* object) {
        Command command(object);
        if (!command.IsEnabled()) return false;
        command.StartCommand();
        return true;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        // Each item is encoded by a new command made from its code alone, so the line shows what
        // the item holds and nothing kept by the command that recorded it.
        for (const auto& item : system.m_OrderList)
            lines.push_back(COrderSystem::CreateCommand(item->m_nCode)->EncodeOrderString(item.get()));
        return lines;
    }
    bool OnMap(const CGameArmy* army) const { return model->IsArmyOnMap(army); }
};

TEST_F(GroupCommands, ARenameKeepsOneItemWithTheLatestNameAndAnEmptyNameIsNoname) {
    struct Case {
        bool fleet;
        std::vector<std::optional<std::string>> answers;
        std::string name;                // the group's name after all answers
        std::vector<std::string> lines;  // the order
        std::vector<std::string> views;
    };
    // In the first case Legion and Cohort share one item, which ends as Cohort, but each change
    // still reaches the views. First and Navy are the names these groups already have, so those
    // answers record nothing.
    const Case cases[] = {
        {false, {"Legion", "Cohort"}, "Cohort", {"1#abcg1#Cohort\n"}, {"ChangeName abcg1", "ChangeName abcg1"}},
        {false, {""}, "Noname Army", {"1#abcg1#Noname Army\n"}, {"ChangeName abcg1"}},
        {false, {"First", std::nullopt}, "First", {}, {}},  // unchanged, then cancelled
        {true, {"Armada", "Fleet"}, "Fleet", {"11#abcf1#Fleet\n"}, {"ChangeName abcf1", "ChangeName abcf1"}},
        {true, {""}, "Noname Fleet", {"11#abcf1#Noname Fleet\n"}, {"ChangeName abcf1"}},
        {true, {"Navy"}, "Navy", {}, {}},
    };
    for (const Case& c : cases) {
        Open(GroupOrderWorld());
        system.Clear();
        views.Clear();
        // A prompt of its own for the case, so an answer left unused cannot reach the next one.
        ScriptedPrompt names;
        for (const auto& answer : c.answers) {
            names.AnswerName(answer);
            if (c.fleet)
                EXPECT_TRUE(Start<CCommandFleetChangeName>(Fleet("abcf1")));
            else
                EXPECT_TRUE(Start<CCommandArmyChangeName>(Army("abcg1")));
        }
        const std::string name = c.fleet ? Fleet("abcf1")->m_strName : Army("abcg1")->m_strName;
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(Lines(), c.lines) << c.name;
        EXPECT_EQ(views.Calls(), c.views) << c.name;
        // Recording an order clears m_bSaved; an unchanged name or a cancel leaves it set.
        EXPECT_EQ(system.m_bSaved, c.lines.empty());
    }
}

TEST_F(GroupCommands, ARenameReusesTheItemTheReplayAppliesLast) {
    // Two items for one army, as an order file may hold them.
    for (const char* name : {"Early", "Late"}) {
        auto item = std::make_unique<CGameOrder>(1);
        item->m_strParam0 = "abcg1";
        item->m_strParam1 = name;
        system.AppendOrder(std::move(item));
    }
    prompt.AnswerName("Newest");
    EXPECT_TRUE(Start<CCommandArmyChangeName>(Army("abcg1")));
    // The last item is rewritten and the first is left alone. Had Early been changed instead, Late
    // would be applied after it and the new name would be lost.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1#abcg1#Early\n", "1#abcg1#Newest\n"}));
}

TEST_F(GroupCommands, ABattleOrderIsRecordedOnlyWhenItChangesWithTheTimeUsed) {
    // The line gets 20 minus the time left, so 14 left is written as 6. In the tests further down
    // 15 left gives 5 and 12 left gives 8.
    Army("abcg1")->m_nTimeLeft = 14;
    prompt.AnswerLetter("b");  // the army's own
    prompt.AnswerLetter(std::nullopt);
    prompt.AnswerLetter("c");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Start<CCommandArmyBattleOrder>(Army("abcg1")));
    prompt.AnswerLetter("a");  // the fleet's own
    prompt.AnswerLetter("e");
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Start<CCommandFleetBattleOrder>(Fleet("abcf1")));
    // Five starts leave two lines: choosing the letter already set and cancelling record nothing.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"3#abcg1#c#6\n", "13#abcf1#e#0\n"}));
    EXPECT_EQ(Army("abcg1")->m_strBattleOrder, "c");
    EXPECT_EQ(Fleet("abcf1")->m_strBattleOrder, "e");
    EXPECT_EQ(views.Calls(), (std::vector<std::string>{"InvalidateGroupPage", "InvalidateGroupPage"}));
    EXPECT_EQ(prompt.Questions(), std::vector<std::string>(5, "  Battle Order"));
}

TEST_F(GroupCommands, ForeignGroupsAndSpyGroupsAreRefused) {
    ScriptedPrompt none;
    EXPECT_FALSE(CCommandArmyChangeName(Army("xyzg1")).IsEnabled());
    EXPECT_FALSE(CCommandArmyBattleOrder(Army("xyzg1")).IsEnabled());
    EXPECT_FALSE(CCommandArmyBattleOrder(Army("abcn1")).IsEnabled());  // spies have no battle order
    EXPECT_FALSE(CCommandArmyOrder(Army("xyzg1")).IsEnabled());
    EXPECT_FALSE(CCommandFleetChangeName(Fleet("xyzf1")).IsEnabled());
    EXPECT_FALSE(CCommandFleetBattleOrder(Fleet("xyzf1")).IsEnabled());
    Army("abcg1")->m_bReady = 0;
    EXPECT_FALSE(CCommandArmyChangeName(Army("abcg1")).IsEnabled());
    EXPECT_TRUE(CCommandArmyOrder(Army("abcg3")).IsEnabled());

    // Items naming foreign groups, as a file may hold them, change nothing.
    const struct {
        std::uint32_t code;
        const char* id;
    } items[] = {{1, "xyzg1"}, {3, "xyzg1"}, {4, "xyzg1"}, {5, "xyzg1"}, {6, "xyzg1"}, {11, "xyzf1"}, {13, "xyzf1"},
                 {3, "abcg9"}, {13, "abcf9"}};
    for (const auto& i : items) {
        CGameOrder item(i.code);
        item.m_strParam0 = i.id;
        // A battle order accepts the letter c, so for code 3 the refusal comes from the group,
        // foreign or unknown, and not from the value.
        item.m_strParam1 = "c";
        item.m_nTime = 0;
        EXPECT_FALSE(COrderSystem::CreateCommand(i.code)->Apply(&item)) << i.code << " " << i.id;
    }
    EXPECT_EQ(Army("xyzg1")->m_strName, "Raiders");
    EXPECT_EQ(Army("xyzg1")->m_strBattleOrder, "b");
    EXPECT_EQ(Fleet("xyzf1")->m_strBattleOrder, "a");
}

TEST_F(GroupCommands, AGuardOffTheMapComesBackWithAnotherMissionAndLeavesWithItsOwn) {
    // Spies on Security and an army on Defence city stay off the city's moving list.
    const struct {
        const char* army;
        const char* away;
        const char* guard;
    } cases[] = {{"abcn1", "k", "j"}, {"abcg8", "a", "d"}};
    for (const auto& c : cases) {
        CGameArmy* army = Army(c.army);
        ASSERT_FALSE(OnMap(army)) << c.army;
        views.Clear();
        prompt.AnswerLetter(c.away);
        EXPECT_TRUE(Start<CCommandArmyOrder>(army));
        EXPECT_EQ(army->m_strMission, c.away);
        EXPECT_TRUE(OnMap(army)) << c.army;
        EXPECT_EQ(views.Calls(), (std::vector<std::string>{"PostRefresh", "InvalidateGroupPage"}));
        prompt.AnswerLetter(c.guard);
        EXPECT_TRUE(Start<CCommandArmyOrder>(army));
        EXPECT_FALSE(OnMap(army)) << c.army;
        EXPECT_EQ(army->m_strMission, c.guard);
        prompt.AnswerLetter(c.guard);  // unchanged: nothing recorded
        EXPECT_TRUE(Start<CCommandArmyOrder>(army));
    }
    // A mission is not rewritten in place as a name is: both changes of an army keep their own
    // line, in the order given. Two armies with three answers each leave four lines, not six,
    // because the third answer repeats the second.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"4#abcn1#k#0\n", "4#abcn1#j#0\n", "4#abcg8#a#0\n",
                                                 "4#abcg8#d#0\n"}));
    // Outside a city only the letter changes.
    CGameArmy* first = Army("abcg1");
    // SetOrder and AddOrder skip the question. The letter d is the one that took abcg8 off the map
    // above; abcg1 stands outside a city and stays on it.
    CCommandArmyOrder drop(first);
    drop.SetOrder("d");
    drop.AddOrder(0);
    EXPECT_EQ(first->m_strMission, "d");
    EXPECT_TRUE(OnMap(first));
}

TEST_F(GroupCommands, PrisonersJoinTheCityOnceAndOnlyWhereTheyMay) {
    CGameArmy* captors = Army("abcg7");
    CGameCity* ostia = model->GetCity("abc2");
    captors->m_nTimeLeft = 15;
    // A no leaves the prisoners with the army, so the same command can be started again.
    prompt.Answer(false);
    EXPECT_TRUE(Start<CCommandArmyAddPrisoners>(captors));
    EXPECT_TRUE(system.m_OrderList.empty());
    prompt.Answer(true);
    EXPECT_TRUE(Start<CCommandArmyAddPrisoners>(captors));
    EXPECT_EQ(ostia->m_nPopulation, 127);
    EXPECT_EQ(captors->m_nPrisoners, 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{"5#abcg7#5\n"});
    EXPECT_EQ(prompt.Questions(), std::vector<std::string>(2, "Add Prisoners to City?"));
    EXPECT_FALSE(CCommandArmyAddPrisoners(captors).IsEnabled());
    CCommandArmyAddPrisoners again(captors);
    // AddOrder is called past IsEnabled. The army has no prisoners by now, so the city stays at
    // 127 and they are not counted twice.
    again.AddOrder(0);
    EXPECT_EQ(ostia->m_nPopulation, 127);

    // Where the prisoners may not go.
    struct Case {
        const char* what;
        void (*change)(CGameModel&);
    };
    // Each case spoils a single condition of a world in which the command is otherwise enabled, as
    // the first half of the test shows. The owner is read from the city's id: changing abc2 to
    // xyz2 is enough to make it foreign.
    const Case cases[] = {
        {"outside a city", [](CGameModel& m) { m.GetArmy("abcg7")->m_nX = 11; }},
        {"a city not yet established", [](CGameModel& m) { m.GetCity("abc2")->m_bEstablished = 0; }},
        {"a foreign city", [](CGameModel& m) { m.GetCity("abc2")->m_strId = "xyz2"; }},
        {"no prisoners", [](CGameModel& m) { m.GetArmy("abcg7")->m_nPrisoners = 0; }},
    };
    for (const Case& c : cases) {
        Open(GroupOrderWorld());
        c.change(*model);
        EXPECT_FALSE(CCommandArmyAddPrisoners(Army("abcg7")).IsEnabled()) << c.what;
        CGameOrder item(5);
        item.m_strParam0 = "abcg7";
        // This command is built without an army, so Apply has only the item to go by and must
        // reach the same refusal from the model.
        EXPECT_FALSE(CCommandArmyAddPrisoners().Apply(&item)) << c.what;
    }
    // A spy group's count is its spy's experience.
    Open(GroupOrderWorld());
    Army("abcn1")->m_nPrisoners = 3;
    EXPECT_FALSE(CCommandArmyAddPrisoners(Army("abcn1")).IsEnabled());
}

TEST_F(GroupCommands, ABuildingIsRenamedAtOnceWhenItIsAloneAndChosenFirstWhenItIsNot) {
    struct Case {
        const char* army;
        std::vector<int> choices;
        std::optional<std::string> name;
        std::vector<std::string> questions;
        const char* building;
        const char* after;
        bool recorded;
    };
    // A lone building leads straight to the name question. abcg3 stands on a cell with several:
    // choice 1 takes abc52, while -1 cancels the list, so the name Never is not asked for. An
    // empty or unchanged name is asked for but not recorded.
    const Case cases[] = {
        {"abcg2", {}, "Old Mill", {"  New name"}, "abc51", "Old Mill", true},
        {"abcg5", {}, "Ferry", {"  New name"}, "abc54", "Ferry", true},  // a path route passes the cell
        {"abcg3", {1}, "Well Two", {"Select Building", "  New name"}, "abc52", "Well Two", true},
        {"abcg3", {-1}, "Never", {"Select Building"}, "abc53", "Well", false},
        {"abcg2", {}, "", {"  New name"}, "abc51", "Mill", false},      // an empty name
        {"abcg2", {}, "Mill", {"  New name"}, "abc51", "Mill", false},  // unchanged
    };
    for (const Case& c : cases) {
        Open(GroupOrderWorld());
        system.Clear();
        ScriptedPrompt asked;
        for (int choice : c.choices) asked.Choose(choice);
        asked.AnswerName(c.name);
        EXPECT_TRUE(Start<CCommandArmyChangeBuildingName>(Army(c.army))) << c.army;
        EXPECT_EQ(asked.Questions(), c.questions) << c.army;
        const CGameBuilding* building = model->GetBuilding(c.building);
        EXPECT_EQ(building->m_strName, c.after);
        EXPECT_EQ(system.m_OrderList.size(), c.recorded ? 1u : 0u) << c.army;
    }
    // The list offers the cell's buildings only, in the cell's order.
    Open(GroupOrderWorld());
    ScriptedPrompt asked;
    asked.Choose(0);
    asked.AnswerName("First Choice");
    Army("abcg3")->m_nTimeLeft = 12;
    EXPECT_TRUE(Start<CCommandArmyChangeBuildingName>(Army("abcg3")));
    ASSERT_EQ(system.m_OrderList.size(), 1u);
    const CGameOrder& item = *system.m_OrderList.front();
    // The building id is taken from the item itself, so this line checks the format, the name and
    // the time (20 - 12 = 8), not which building came first.
    EXPECT_EQ(Lines(), std::vector<std::string>{"6#abcg3#" + item.m_strParam1 + "#First Choice#8\n"});
    EXPECT_EQ(asked.FirstObjects(), std::vector<CGameObject*>{nullptr});
}

TEST_F(GroupCommands, ABuildingInACityOrAwayFromTheArmyIsNotRenamed) {
    // An army in Rome stands where a city is: nothing to rename there.
    CGameArmy* first = Army("abcg1");
    const auto moveTo = [&](int x, int y) {
        // The army must leave its old cell's list while m_nX and m_nY still point there. With the
        // fields changed first, DeleteMoveObject would be given the new cell and the old one would
        // keep the army.
        model->DeleteMoveObject(first->m_nX, first->m_nY, first);
        first->m_nX = static_cast<std::int16_t>(x);
        first->m_nY = static_cast<std::int16_t>(y);
        model->AddMoveObject(x, y, first);
    };
    moveTo(10, 4);
    // The cell does have a building, so the refusal that follows comes from the city and not from
    // an empty cell.
    ASSERT_NE(model->GetMapBuilding(10, 4), nullptr);
    EXPECT_FALSE(CCommandArmyChangeBuildingName(first).IsEnabled());
    EXPECT_TRUE(CCommandArmyChangeBuildingName(Army("abcg2")).IsEnabled());
    // In turn: a building inside the city, one on another cell than the army's, a foreign army and
    // an id that names no building.
    const struct {
        const char* army;
        const char* building;
    } refused[] = {{"abcg1", "abc55"}, {"abcg2", "abc52"}, {"xyzg1", "abc54"}, {"abcg2", "abc99"}};
    for (const auto& r : refused) {
        CGameOrder item(6);
        item.m_strParam0 = r.army;
        item.m_strParam1 = r.building;
        item.m_strParam2 = "Renamed";
        EXPECT_FALSE(CCommandArmyChangeBuildingName().Apply(&item)) << r.army << " " << r.building;
    }
    EXPECT_EQ(model->GetBuilding("abc55")->m_strName, "Gate");

    // A cell with a path route and no building: the message and nothing more.
    moveTo(8, 10);
    // The cell's list is not empty, so the command has to tell a path route from a building and
    // not just look for an empty cell.
    ASSERT_NE(model->m_GameMap.GetListObject(8, 10), nullptr);
    EXPECT_FALSE(CCommandArmyChangeBuildingName(first).IsEnabled());
    // Started without the check that Start() makes: StartCommand tests again for itself, reports
    // the error and returns before it asks or records.
    CCommandArmyChangeBuildingName(first).StartCommand();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error,CCommandArmyChangeBuildingName::StartCommand()"});
    EXPECT_TRUE(prompt.Questions().empty());
    EXPECT_TRUE(system.m_OrderList.empty());
}

}  // namespace
