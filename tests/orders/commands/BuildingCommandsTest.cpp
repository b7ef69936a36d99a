// The building orders on the city world: the people proposal, what each order
// records and changes as the player gives it, and what Apply refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityWorld.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameScience.h"
#include "orders/CGameOrder.h"
#include "orders/commands/CCommandBuildingChangeName.h"
#include "orders/commands/CCommandBuildingChangePeople.h"
#include "orders/commands/CCommandBuildingDestroy.h"
#include "orders/commands/CCommandBuildingSetProduction.h"
#include "orders/commands/CCommandBuildingSetScience.h"

namespace {

class BuildingCommands : public CityWorldTest {
protected:
    BuildingCommands() {
        Open();
        // Opening the world may leave view calls behind. They are dropped so that the tests can
        // compare the whole list of calls with what their own commands caused.
        views.Clear();
    }

    // Looks the building up anew on each call and gives null once it is destroyed, which the
    // destroy test checks.
    CGameBuilding* Building(const std::string& id) { return model->GetBuilding(id); }
    CGameCity& Rome() { return *model->GetCity("abc1"); }
    // The recorded items as order file lines, in list order. Each is encoded by a new command made
    // from the item's code, so a test sees just what the item itself holds.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& item : system.m_OrderList)
            lines.push_back(COrderSystem::CreateCommand(item->m_nCode)->EncodeOrderString(item.get()));
        return lines;
    }
    // Starts a command as the main frame does: only when it is enabled.
    template <class Command>
    bool Start(const std::string& id) {
        Command command(Building(id));
        // True means only that the command was offered and started. A cancelled dialog or a
        // refusal for lack of money still returns true, so tests check the recorded lines as well.
        if (!command.IsEnabled()) return false;
        command.StartCommand();
        return true;
    }
};

TEST_F(BuildingCommands, ThePeopleProposal) {
    struct Case {
        const char* what;
        const char* building;
        std::int16_t zoneScience;
        std::int16_t level;    // of the building's type
        std::int16_t points;   // the science's research points this turn
        const char* research;  // Rome's natural research
        PeopleProposal::Kind kind;
        std::int32_t maximum;  // -1: free people plus the building's own
        std::int32_t proposal;
    };
    // Lab: 5 people, natural science; Optics needs 60 more points.
    const Case cases[] = {
        {"unfinished: the build cost caps it", "abc107", 10, 5, 0, "sn001", PeopleProposal::Ask, 7, 7},
        {"finished, no science: the most it takes", "abc101", 10, 10, 0, "sn001", PeopleProposal::Ask, 50,
         50},
        // The lab's own level 1: output 1*7*5/100 = 0; need 60; 6000/5/7 = 171 gives 59, so 172.
        {"science rounded up", "abc102", 7, 5, 0, "sn001", PeopleProposal::Ask, 500, 172},
        {"science exact", "abc102", 10, 5, 0, "sn001", PeopleProposal::Ask, 500, 120},
        // output 1*20*5/100 = 1; need 1 + 60 - 11 = 50; 5000/5/20 = 50
        {"points of this turn count", "abc102", 20, 5, 11, "sn001", PeopleProposal::Ask, 500, 50},
        {"points beyond the need", "abc102", 10, 5, 200, "sn001", PeopleProposal::Ask, 500, 0},
        {"type level 0: the most", "abc102", 10, 0, 0, "sn001", PeopleProposal::Ask, 500, 500},
        {"zone science 0: the most", "abc102", 0, 5, 0, "sn001", PeopleProposal::Ask, 500, 500},
        {"branch without research", "abc102", 10, 5, 0, "", PeopleProposal::NoResearch, 500, 0},
        // The university studies "ss000": social, which Rome does not research.
        {"universal building of an unresearched branch", "abc103", 10, 4, 0, "sn001",
         PeopleProposal::NoResearch, 500, 0},
    };
    for (const Case& c : cases) {
        // Each case changes the type, the city and the science, so each begins with a newly opened
        // world.
        Open();
        CGameBuilding& building = *Building(c.building);
        CGameBuildingType& type = *model->GetBuildingType(building.m_strType);
        type.m_nLevel = c.level;
        // A maximum of 500 in the table also serves as a switch: it raises the type's limit, so
        // that the limit does not hide the number worked out from the science.
        if (c.maximum == 500) type.m_nMaxPeople = 500;
        // Zone science is a divisor in the proposal. At 10 the need of 60 gives 6000/5/10 = 120
        // people exactly; at 0 there is nothing to divide by, and the maximum is proposed.
        Rome().m_nZoneScience = c.zoneScience;
        Rome().m_strResearch[0] = c.research;
        model->GetScience("sn001")->m_nResearchPoints = c.points;
        const PeopleProposal proposal = CCommandBuildingChangePeople::Propose(building, Rome(), *model);
        EXPECT_EQ(proposal.kind, c.kind) << c.what;
        // Without research only the kind counts. The numbers such a case has in the table are not
        // compared, though its 500 still raised the type's limit above.
        if (c.kind != PeopleProposal::Ask) continue;
        EXPECT_EQ(proposal.maximum, c.maximum) << c.what;
        EXPECT_EQ(proposal.proposal, c.proposal) << c.what;
    }
    // An unfinished building never gets more than the city's free people and its own.
    Open();
    // With the cost this high it no longer limits the site, which leaves the city's free people
    // and the 2 already working there as the only bound.
    Building("abc107")->m_nBuildCost = 100000;
    const PeopleProposal site = CCommandBuildingChangePeople::Propose(*Building("abc107"), Rome(), *model);
    EXPECT_EQ(site.maximum, Rome().GetFreePeople() + 2);
    EXPECT_EQ(site.proposal, site.maximum);
}

TEST_F(BuildingCommands, PeopleChangesMoveTheCityCountsAndEachIsAnItem) {
    CGameCity& rome = Rome();
    // The counts are taken before the first change, because the checks below compare the sum of
    // all three changes with them.
    const std::int32_t food = rome.m_nPeopleFood, science = rome.m_nPeopleScience,
                       other = rome.m_nPeopleOther;
    const std::int32_t farmOutput = Building("abc101")->GetProduction();
    const std::int32_t free = rome.GetFreePeople();
    prompt.AnswerNumber(20);  // farm 10 -> 20
    ASSERT_TRUE(Start<CCommandBuildingChangePeople>("abc101"));
    prompt.AnswerNumber(3);  // tower site 2 -> 3
    ASSERT_TRUE(Start<CCommandBuildingChangePeople>("abc107"));
    prompt.AnswerNumber(4);  // farm 20 -> 4
    ASSERT_TRUE(Start<CCommandBuildingChangePeople>("abc101"));
    // Unlike a rename, a later change does not replace the earlier one: the farm has two items,
    // and the tower's stays between them in the order given.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"72#abc101#20\n", "72#abc107#3\n", "72#abc101#4\n"}));
    EXPECT_EQ(Building("abc101")->m_nPeople, 4u);
    // The farm went from 10 to 20 and then to 4, so +10 and -16 leave the food workers 6 below the
    // start. The tower's one extra person counts under other.
    EXPECT_EQ(rome.m_nPeopleFood, food - 6);
    EXPECT_EQ(rome.m_nPeopleOther, other + 1);
    EXPECT_EQ(rome.m_nPeopleScience, science);
    EXPECT_LT(Building("abc101")->GetProduction(), farmOutput);
    // The city's food from buildings must follow each change of the farm's people, or the city
    // would go on showing the old output.
    EXPECT_EQ(rome.m_nFoodBuildings, Building("abc101")->GetProduction());
    // The farm's own 10 people count as available. With 60 free, taking the proposed 50 would
    // leave 60 + 10 - 50 = 20.
    EXPECT_EQ(prompt.Questions()[0], "  Change People 50 " + std::to_string(free + 10 - 50) + " 50");
    EXPECT_EQ(std::count(views.Calls().begin(), views.Calls().end(), "PostRefresh"), 3);
    EXPECT_TRUE(messages.Empty());

    // More people than the city has free: recorded, refused by Apply.
    CGameOrder greedy(72);
    greedy.m_strParam0 = "abc101";
    // The farm now holds 4 people, so the city could give it at most its free people plus 4. This
    // asks for one more than that.
    greedy.m_nValue1 = rome.GetFreePeople() + 5;
    CCommandBuildingChangePeople command;
    EXPECT_FALSE(command.Apply(&greedy));
    greedy.m_nValue1 = -1;
    EXPECT_FALSE(command.Apply(&greedy));
    // A refused Apply must leave the building as the last accepted change left it.
    EXPECT_EQ(Building("abc101")->m_nPeople, 4u);
}

TEST_F(BuildingCommands, PeopleMessagesAndWhatRecordsNothing) {
    struct Case {
        const char* building;
        const char* research;  // Rome's natural research
        std::vector<std::int32_t> answers;
        std::vector<std::string> messages;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // No research in the branch: the people go without a dialog.
        {"abc102", "", {}, {"Don't forget to set Research"}, {"72#abc102#0\n"}},
        {"abc106",
         "sn001",
         {9},
         {"Don't forget to set the production type for this building."},
         {"72#abc106#9\n"}},
        {"abc106", "sn001", {6}, {}, {}},  // the number it has
        {"abc106", "sn001", {}, {}, {}},   // cancelled
    };
    for (const Case& c : cases) {
        Open();
        system.Clear();
        messages.Clear();
        Rome().m_strResearch[0] = c.research;
        // Each case has its own prompt, so no answer or question is carried over from the case
        // before. An empty answer list makes the dialog count as cancelled.
        ScriptedPrompt numbers;
        for (const std::int32_t answer : c.answers) numbers.AnswerNumber(answer);
        ASSERT_TRUE(Start<CCommandBuildingChangePeople>(c.building));
        EXPECT_EQ(messages.Texts(), c.messages) << c.building;
        EXPECT_EQ(Lines(), c.lines) << c.building;
    }
    // A science building of a branch without research and without people: nothing happens.
    Open();
    system.Clear();
    // In the first case above the lab still had people to send away, which gave an item with 0.
    // With none there is no change to record.
    Building("abc102")->m_nPeople = 0;
    Rome().m_strResearch[0].clear();
    ASSERT_TRUE(Start<CCommandBuildingChangePeople>("abc102"));
    EXPECT_TRUE(system.m_OrderList.empty());

    // Not offered for a finished fortification, a foreign building, or without people to move.
    Open();
    EXPECT_FALSE(CCommandBuildingChangePeople(Building("abc105")).IsEnabled());
    // Ownership goes by the building's city, so moving the farm to another player's city is enough
    // to make it foreign.
    Building("abc101")->m_strCityId = "xyz1";
    EXPECT_FALSE(CCommandBuildingChangePeople(Building("abc101")).IsEnabled());
    // Everybody in the city now has work, so no free people remain. The palace, emptied on the
    // next line, has nobody to give or receive, while abc106 can still release its own 6.
    Rome().m_nPopulation = Rome().m_nPeopleFood + Rome().m_nPeopleScience + Rome().m_nPeopleOther;
    Building("abc104")->m_nPeople = 0;
    EXPECT_FALSE(CCommandBuildingChangePeople(Building("abc104")).IsEnabled());
    EXPECT_TRUE(CCommandBuildingChangePeople(Building("abc106")).IsEnabled());
}

TEST_F(BuildingCommands, ARenameKeepsOneItemAndAnEmptyNameIsNoname) {
    prompt.AnswerName("Granary");
    ASSERT_TRUE(Start<CCommandBuildingChangeName>("abc101"));
    prompt.AnswerName("");
    ASSERT_TRUE(Start<CCommandBuildingChangeName>("abc101"));
    prompt.AnswerName("Noname Building");  // the name it has
    ASSERT_TRUE(Start<CCommandBuildingChangeName>("abc101"));
    EXPECT_EQ(Building("abc101")->m_strName, "Noname Building");
    // The empty answer replaced the item that held "Granary", so one line with the last name
    // remains.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"71#abc101#Noname Building\n"}));
    // Two refreshes for three dialogs: giving the name the building already has changes nothing
    // and refreshes nothing.
    EXPECT_EQ(views.Calls(), (std::vector<std::string>{"PostRefresh", "PostRefresh"}));
    // A building an order of this turn started is not renamed.
    Building("abc107")->m_bReady = 0;
    EXPECT_FALSE(CCommandBuildingChangeName(Building("abc107")).IsEnabled());
}

TEST_F(BuildingCommands, DestroyAsksTakesThePeopleOffAndNeverTouchesTheCapitalBuilding) {
    CGameCity& rome = Rome();
    const std::int32_t other = rome.m_nPeopleOther;
    // A declined question must leave the building, the order and the views untouched. The single
    // item and the single pair of view calls below come from the second attempt alone.
    prompt.Answer(false);
    ASSERT_TRUE(Start<CCommandBuildingDestroy>("abc106"));
    EXPECT_NE(Building("abc106"), nullptr);
    prompt.Answer(true);
    ASSERT_TRUE(Start<CCommandBuildingDestroy>("abc106"));
    EXPECT_EQ(Building("abc106"), nullptr);
    // The 6 people who worked in the building leave the city's count of other workers, so they do
    // not stay assigned to a building that is gone.
    EXPECT_EQ(rome.m_nPeopleOther, other - 6);
    EXPECT_EQ(prompt.Questions(), (std::vector<std::string>{"Destroy building?", "Destroy building?"}));
    EXPECT_EQ(views.Calls(), (std::vector<std::string>{"PostResetCity", "PostRefresh"}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"73#abc106\n"}));

    EXPECT_FALSE(CCommandBuildingDestroy(Building("abc104")).IsEnabled());  // the palace
    EXPECT_FALSE(CCommandBuildingDestroy(Building("abc107")).IsEnabled());  // not finished
    // Apply is called here without IsEnabled, so it has to refuse by itself. One of the ids is the
    // palace, another the building destroyed a moment ago.
    for (const char* id : {"abc104", "abc106", "abc199"}) {
        CGameOrder item(73);
        item.m_strParam0 = id;
        EXPECT_FALSE(CCommandBuildingDestroy().Apply(&item)) << id;
    }
    EXPECT_NE(Building("abc104"), nullptr);
}

TEST_F(BuildingCommands, ProductionIsChosenFromTheKnownItemsAndNeedsMoneyAndMaterial) {
    struct Case {
        std::int32_t money;
        std::int32_t iron;
        std::vector<int> choices;  // rows of the list: Sword, Axe in the order the sciences open them
        std::string production;
        std::vector<std::string> lines;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {5000, 40, {0}, "wa001", {"74#abc106#wa001\n"}, {}},
        {5000, 40, {0, 1}, "wa002", {"74#abc106#wa002\n"}, {}},  // one item per building
        {5000, 40, {0, 0}, "wa001", {"74#abc106#wa001\n"}, {}},  // the same item again records nothing
        {49, 40, {0}, "", {}, {"Not enough money to start production."}},
        {5000, 4, {0}, "", {}, {"Not enough resources to start production."}},
        {5000, 4, {1}, "wa002", {"74#abc106#wa002\n"}, {}},  // the axe needs no iron
    };
    for (const Case& c : cases) {
        Open();
        system.Clear();
        messages.Clear();
        Rome().m_nMoney = c.money;
        // Rome starts with 40 iron, so taking 40 - 4 = 36 away leaves the 4 of the table, and a
        // case with 40 takes nothing.
        Rome().DecreaseResource(40 - c.iron, "wa9");
        ScriptedPrompt rows;
        for (const int row : c.choices) {
            rows.Choose(row);
            // The start succeeds even when money or iron is short: both are checked after the
            // choice, not by IsEnabled.
            ASSERT_TRUE(Start<CCommandBuildingSetProduction>("abc106"));
        }
        // The list is not filtered by what the city can pay for. Both items are offered even with
        // 49 money or 4 iron.
        EXPECT_EQ(rows.Offered(), (std::vector<std::string>{"Sword", "Axe"}));
        EXPECT_EQ(rows.Questions().front(), "  Set Production||info 1");
        // After a refusal the building must still have no production item, just as the order has
        // no line.
        EXPECT_EQ(Building("abc106")->m_strProductionItem, c.production);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(messages.Texts(), c.messages);
        if (c.production == "wa001") {
            EXPECT_EQ(Building("abc106")->m_nBuildCost, 30);
        }
    }
    // Only for a finished building of the player whose kind of item a known science opens.
    Open();
    EXPECT_FALSE(CCommandBuildingSetProduction(Building("abc101")).IsEnabled());
    Building("abc106")->m_bFinished = 0;
    EXPECT_FALSE(CCommandBuildingSetProduction(Building("abc106")).IsEnabled());
}

TEST_F(BuildingCommands, TheUniversalBuildingsBranchIsRecordedEvenWhenUnchanged) {
    CGameBuilding& university = *Building("abc103");
    university.m_nLevel = 10;  // 10 * 10 * 4 / 100 = 4 points
    // Read before the order, because the university's points are added to this branch once it
    // changes over from the social one.
    const std::int16_t natural = Rome().GetBranchScience('n');
    prompt.AnswerText("sn000");
    ASSERT_TRUE(Start<CCommandBuildingSetScience>("abc103"));
    EXPECT_EQ(university.m_strProductionItem, "sn000");
    EXPECT_EQ(university.m_nBuildCost, 0);
    // The university's 4 points count for the natural branch at once, without waiting for the next
    // turn.
    EXPECT_EQ(Rome().GetBranchScience('n'), natural + 4);
    prompt.AnswerText("sn000");  // the type it has now: kept in the item, refused by Apply
    ASSERT_TRUE(Start<CCommandBuildingSetScience>("abc103"));
    // The second choice is the same branch, which Apply refuses, yet its item stays. There is
    // still one line because a building keeps a single item of this kind; production, by contrast,
    // records nothing for a repeated choice.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"75#abc103#sn000\n"}));
    EXPECT_EQ(prompt.Questions(), (std::vector<std::string>{"  Select ScienceType", "  Select ScienceType"}));
    EXPECT_FALSE(CCommandBuildingSetScience(Building("abc107")).IsEnabled());  // not finished
}

TEST_F(BuildingCommands, ForeignBuildingsAreRefused) {
    World w = CityWorld();
    // The copy keeps everything but its id and city, including the 6 people compared at the end of
    // the test.
    w.buildings.push_back(w.buildings[5]);
    w.buildings.back().id = "xyz101";
    w.buildings.back().city = "xyz1";
    Open(w);
    CGameBuilding* foreign = Building("xyz101");
    ASSERT_NE(foreign, nullptr);
    EXPECT_FALSE(CCommandBuildingChangeName(foreign).IsEnabled());
    EXPECT_FALSE(CCommandBuildingChangePeople(foreign).IsEnabled());
    EXPECT_FALSE(CCommandBuildingDestroy(foreign).IsEnabled());
    EXPECT_FALSE(CCommandBuildingSetProduction(foreign).IsEnabled());
    EXPECT_FALSE(CCommandBuildingSetScience(foreign).IsEnabled());
    struct Case {
        std::uint32_t code;
        const char* param;
        std::int32_t value;
    };
    // One item for each of the five building orders. The 2 people asked for are fewer than the 6
    // the building has, so a lack of free people cannot be the reason for that refusal.
    const Case cases[] = {{71, "Mine", 0}, {72, "", 2}, {73, "", 0}, {74, "wa002", 0}, {75, "sn000", 0}};
    for (const Case& c : cases) {
        CGameOrder item(c.code);
        item.m_strParam0 = "xyz101";
        item.m_strParam1 = c.param;
        item.m_nValue1 = c.value;
        // The command is made from the code alone and has no building of its own. Apply finds the
        // building through the item's first parameter and must check the owner there.
        EXPECT_FALSE(COrderSystem::CreateCommand(c.code)->Apply(&item)) << c.code;
    }
    EXPECT_NE(Building("xyz101"), nullptr);
    // The refused orders must have had no partial effect: the building still stands and the change
    // to 2 people was not made.
    EXPECT_EQ(Building("xyz101")->m_nPeople, 6u);
}

}  // namespace
