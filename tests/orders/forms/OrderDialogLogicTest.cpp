// The logic of the battle-order, army-order and spy-training dialogs on the
// group-order world: what they offer, what they open on, what OK answers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GroupOrderWorld.h"
#include "MoveWorld.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameFleet.h"
#include "model/objects/CGameGovernment.h"
#include "orders/forms/CDlgBattleOrderLogic.h"
#include "orders/forms/CDlgSelectOrderLogic.h"
#include "orders/forms/CDlgTrainSpiesLogic.h"

namespace {

// Opens the group-order world and asks each dialog what it lists, which entry it starts on and
// what OK answers. The battle-order and mission dialogs turn a stored letter into a list index on
// opening and an index back into a letter in m_strResult on OK. The spy dialog works differently:
// each Train call places an order at once and lowers the money it shows. The logic reads its army,
// fleet or government from the model, so a test must set those fields before calling OnInitDialog.
class OrderDialogLogic : public MoveWorldTest {
protected:
    OrderDialogLogic() { Open(GroupOrderWorld()); }

    CGameArmy* Army(const std::string& id) { return model->GetArmy(id); }
    CGameGovernment& Home() { return *model->GetGovernment("abc"); }
    // Writes the coordinates straight onto the army without any move order. The mission dialog
    // bases part of its list on where the group stands.
    void Place(CGameArmy* army, int x, int y) {
        army->m_nX = static_cast<std::int16_t>(x);
        army->m_nY = static_cast<std::int16_t>(y);
    }
    // Joins name and letter, as in "Hide k", so one comparison covers the order, the names and the
    // codes.
    std::vector<std::string> Missions(const CDlgSelectOrderLogic& logic) {
        std::vector<std::string> names;
        for (const auto& entry : logic.Entries()) names.push_back(entry.strName + " " + entry.letter);
        return names;
    }
};

TEST_F(OrderDialogLogic, BattleOrderOffersTheGroupsOrdersOnItsOwnAndOkAnswersTheLetter) {
    const std::vector<std::string> army{"Defence", "Advance", "Attack"};
    const std::vector<std::string> fleet{"Defence", "Advance", "Attack", "Boarding", "Run"};
    struct Case {
        bool isFleet;
        const char* order;
        std::vector<std::string> entries;
        int selected;
    };
    // Letters count from a, so "d" is index 3 in a fleet's list. An army has only three entries,
    // so "d" and "e" fall back to index 0 there, as unknown and empty letters do for a fleet.
    const Case cases[] = {
        {true, "e", fleet, 4}, {true, "d", fleet, 3}, {true, "x", fleet, 0}, {true, "", fleet, 0},
        {false, "d", army, 0}, {false, "b", army, 1}, {false, "c", army, 2}, {false, "e", army, 0},
    };
    for (const Case& c : cases) {
        CDlgBattleOrderLogic logic;
        if (c.isFleet) {
            model->GetFleet("abcf1")->m_strBattleOrder = c.order;
            logic.m_pObject = model->GetFleet("abcf1");
        } else {
            Army("abcg1")->m_strBattleOrder = c.order;
            logic.m_pObject = Army("abcg1");
        }
        logic.OnInitDialog();
        EXPECT_EQ(logic.Entries(), c.entries) << c.order;
        EXPECT_EQ(logic.Selected(), c.selected) << c.order;
    }
    const struct {
        int selected;
        const char* letter;
    } answers[] = {{4, "e"}, {3, "d"}, {1, "b"}, {0, "a"}, {-1, "a"}};
    for (const auto& a : answers) {
        CDlgBattleOrderLogic logic;
        logic.m_pObject = model->GetFleet("abcf1");
        logic.OnInitDialog();
        // OK without a selection (-1) answers "a", the same as the first entry.
        logic.OnOK(a.selected);
        EXPECT_EQ(logic.m_strResult, a.letter) << a.selected;
    }
    // An object that is neither army nor fleet gets an empty list.
    CDlgBattleOrderLogic city;
    city.m_pObject = model->GetCity("abc1");
    city.OnInitDialog();
    EXPECT_TRUE(city.Entries().empty());
}

TEST_F(OrderDialogLogic, MissionsOfArmiesAndSpiesSelectedByTheirLetter) {
    const std::vector<std::string> army{"no order s", "Occupy city a", "Pillage city b", "Destroy c",
                                        "Defence city d"};
    std::vector<std::string> spies{"Hide k",     "Kill enemy spy l", "Steal info m", "Steal science n",
                                   "Sabotage o", "Destroy p",        "Poison q",     "Revolution r"};
    std::vector<std::string> spiesAtHome = spies;
    // Security is added at the end, so the other spy missions keep the same index at home and
    // away.
    spiesAtHome.push_back("Security j");
    struct Case {
        const char* army;
        const char* mission;
        int x, y;  // where the group stands
        std::vector<std::string> entries;
        int selected;
    };
    // A letter the list doesn't know can end in two ways. An army with the spy letter l, or a spy
    // with the army letter s, opens on entry 0. A spy with j away from home opens on nothing (-1),
    // because Security is missing from its list there.
    const Case cases[] = {
        {"abcg1", "s", 6, 6, army, 0},       {"abcg1", "c", 6, 6, army, 3},
        {"abcg1", "d", 10, 4, army, 4},      {"abcg1", "l", 6, 6, army, 0},  // by letter, not by place
        {"abcn1", "j", 10, 4, spiesAtHome, 8}, {"abcn1", "m", 10, 4, spiesAtHome, 2},
        {"abcn1", "s", 10, 4, spiesAtHome, 0}, {"abcn1", "m", 14, 14, spies, 2},  // a foreign city
        {"abcn1", "j", 14, 14, spies, -1},   {"abcn1", "j", 6, 6, spies, -1},
    };
    for (const Case& c : cases) {
        CGameArmy* group = Army(c.army);
        Place(group, c.x, c.y);
        // The same army object serves several cases, so both place and mission are set again
        // before each new dialog reads them.
        group->m_strMission = c.mission;
        CDlgSelectOrderLogic logic;
        logic.m_pArmy = group;
        logic.OnInitDialog();
        EXPECT_EQ(Missions(logic), c.entries) << c.army << " " << c.mission << " at " << c.x << "," << c.y;
        EXPECT_EQ(logic.Selected(), c.selected) << c.army << " " << c.mission << " at " << c.x << "," << c.y;
    }
}

TEST_F(OrderDialogLogic, MissionOkAnswersTheEntrysLetterAndWithoutASelectionAsksForOne) {
    CDlgSelectOrderLogic logic;
    logic.m_pArmy = Army("abcn1");
    logic.OnInitDialog();
    EXPECT_FALSE(logic.OnOK(-1));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Select Item"});
    // A refused OK leaves the result empty, so a caller can't mistake it for a mission.
    EXPECT_EQ(logic.m_strResult, "");
    // Index 8 exists only in the longer list, so this spy group starts out at home in this world.
    EXPECT_TRUE(logic.OnOK(8));
    EXPECT_EQ(logic.m_strResult, "j");
    // A later OK replaces the earlier letter.
    EXPECT_TRUE(logic.OnOK(0));
    EXPECT_EQ(logic.m_strResult, "k");
}

TEST_F(OrderDialogLogic, SpiesAreTrainedOnlyWithMoneyAboveTheCostAndOneAfterAnother) {
    Home().m_nSpySupportCost = 3;
    // The support cost is changed first and the government recalculated after it, so the money
    // read next belongs to the new state.
    model->RecalcGovernment(&Home());
    const std::int32_t money = Home().m_nAvailableMoney;
    ASSERT_GT(money, 40);
    CDlgTrainSpiesLogic logic;
    // The cost field has 16 bits, so the money must not exceed 32767. A larger amount would be
    // altered by the cast and the comparison with m_nTrainingCost below would fail.
    Home().m_nSpyTrainingCost = static_cast<std::int16_t>(money);
    logic.OnInitDialog();
    ASSERT_EQ(logic.m_Cities.size(), 2u);
    EXPECT_EQ(logic.m_Cities[0]->m_strName, "Ostia");  // sorted by name
    EXPECT_EQ(logic.m_Cities[1]->m_strName, "Rome");
    EXPECT_EQ(logic.m_nMoney, money);
    EXPECT_EQ(logic.m_nTrainingCost, money);
    EXPECT_EQ(logic.m_nSupportCost, 3);
    EXPECT_EQ(logic.m_strName, "Spy");

    EXPECT_FALSE(logic.Train(1, "Shadow"));  // money equal to the cost is not enough here
    // The city is checked before the money: the cost still equals the money here, yet the message
    // asks for a city.
    EXPECT_FALSE(logic.Train(-1, "Shadow"));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Not enough money to train spy.", "Select City"}));
    EXPECT_EQ(messages.Requests()[0].caption, "Train Spy");
    EXPECT_TRUE(system.m_OrderList.empty());

    messages.Clear();
    // The dialog isn't initialised again, so Train has to take the cost from the government at
    // each call and not from m_nTrainingCost.
    Home().m_nSpyTrainingCost = 20;
    EXPECT_TRUE(logic.Train(1, "Shadow"));
    EXPECT_EQ(logic.m_nMoney, money - 20);
    EXPECT_TRUE(logic.Train(0, "Shade"));
    // The shown money is a running balance: two spies at 20 each take 40 off it.
    EXPECT_EQ(logic.m_nMoney, money - 40);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"New spy created in Rome", "New spy created in Ostia"}));
    ASSERT_EQ(system.m_OrderList.size(), 2u);
    // The first parameter is the city id and the fourth the spy's name. Rows are sorted by name,
    // so row 1 is Rome (abc1) and row 0 is Ostia (abc2).
    EXPECT_EQ(system.m_OrderList.front()->m_strParam0, "abc1");
    EXPECT_EQ(system.m_OrderList.back()->m_strParam0, "abc2");
    EXPECT_EQ(system.m_OrderList.back()->m_strParam3, "Shade");

    // A name that cannot stand in the order line trains nothing.
    messages.Clear();
    EXPECT_FALSE(logic.Train(0, "Sha#de"));
    // A missing name is refused with the same message as one that contains '#'.
    EXPECT_FALSE(logic.Train(0, std::nullopt));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(2, "A name can't hold '#', line breaks or characters "
                                                            "outside Windows-1252."));
    EXPECT_EQ(system.m_OrderList.size(), 2u);
}

TEST_F(OrderDialogLogic, APlayerWithoutCitiesHasAnEmptyListAndIsAskedForACity) {
    World world = GroupOrderWorld();
    // The fixture has already opened the full world, so the reduced one is opened over it before
    // the dialog is created.
    std::erase_if(world.cities, [](const rec::City& c) { return c.id.starts_with("abc"); });
    Open(world);
    CDlgTrainSpiesLogic logic;
    logic.OnInitDialog();
    EXPECT_TRUE(logic.m_Cities.empty());
    EXPECT_FALSE(logic.Train(-1, "Spy"));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Select City"});
}

}  // namespace
