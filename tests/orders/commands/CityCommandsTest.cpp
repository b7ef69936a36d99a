// The city and research orders on the city world: what each records and
// changes as the player gives it, and what Apply refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityWorld.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameScience.h"
#include "model/objects/CGameUnit.h"
#include "orders/CGameOrder.h"
#include "orders/commands/CCommandCityChangeName.h"
#include "orders/commands/CCommandCityDestroyResource.h"
#include "orders/commands/CCommandCityEatFood.h"
#include "orders/commands/CCommandCityRemove.h"
#include "orders/commands/CCommandCitySetEconomicScience.h"
#include "orders/commands/CCommandCitySetEngineeringScience.h"
#include "orders/commands/CCommandCitySetMilitaryScience.h"
#include "orders/commands/CCommandCitySetNaturalScience.h"
#include "orders/commands/CCommandCitySetNavyScience.h"
#include "orders/commands/CCommandCitySetResearch.h"
#include "orders/commands/CCommandCitySetSocialScience.h"
#include "orders/commands/CCommandCityStartBuild.h"
#include "orders/commands/CCommandCityTax.h"

namespace {

// Gives the city and research orders on an opened city world and checks what they do to the model,
// to the list of recorded orders and to the views. A command gets its values through a setter or
// from an answer queued in the scripted prompt before it runs; StartCommand then changes the city
// and records the order. Lines writes the recorded orders as text, which shows whether a repeated
// order replaced the earlier one or was added after it. Refusals are mostly tested by passing
// handmade items to Apply. The view log is cleared after opening, so whole-list comparisons start
// from nothing.
class CityCommands : public CityWorldTest {
protected:
    CityCommands() {
        Open();
        views.Clear();
    }

    CGameCity* City(const std::string& id) { return model->GetCity(id); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        // Each order is encoded by a command made from its own code, since the list can hold
        // orders of different kinds.
        for (const auto& item : system.m_OrderList)
            lines.push_back(COrderSystem::CreateCommand(item->m_nCode)->EncodeOrderString(item.get()));
        return lines;
    }
};

TEST_F(CityCommands, TaxMovesTheMoraleAdjustmentByTheChangeAndKeepsOneItem) {
    CGameCity& rome = *City("abc1");
    const std::int32_t adjustment = rome.m_nMoraleAdjustment;
    CCommandCityTax lower(&rome);
    lower.SetRates(20, 5);
    lower.StartCommand();
    // The adjustment moves by the old rate minus the new one: 33 - 20 = +13 here, then 20 - 33 =
    // -13 for the second order, which brings it back to the start.
    EXPECT_EQ(rome.m_nMoraleAdjustment, adjustment + 13);
    EXPECT_EQ(rome.m_nTaxRate, 20);
    EXPECT_EQ(rome.m_nKingdomShare, 5);
    CCommandCityTax back(&rome);
    back.SetRates(33, 5);
    back.StartCommand();
    EXPECT_EQ(rome.m_nMoraleAdjustment, adjustment);
    // The item holds the latest rates and not the change, so going back to 33 still leaves one
    // line.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"51#abc1#33#5\n"}));
    EXPECT_FALSE(system.m_bSaved);
}

TEST_F(CityCommands, KeepingPartOfAStockThrowsTheRestAwayFoodAndMoneyIncluded) {
    struct Case {
        const char* code;
        std::vector<std::int32_t> answers;  // one dialog each; the stock again records nothing
        std::vector<std::string> questions;
        std::int32_t left;
        std::size_t items;
    };
    // An answer is the amount to keep, not the amount to throw away: answering 15 out of 40 leaves
    // 15, and the next dialog on that stock offers 15. Keeping all 40 records no order.
    const Case cases[] = {
        {"wa9", {15}, {"Quantity Resource 40 40"}, 15, 1},
        // A second order on the same stock is an item of its own.
        {"wa9", {15, 0}, {"Quantity Resource 40 40", "Quantity Resource 15 15"}, 0, 2},
        {"wa9", {40}, {"Quantity Resource 40 40"}, 40, 0},
        {"ppppp", {0}, {"Quantity Resource 500 500"}, 0, 1},
        {"ddddd", {0}, {"Quantity Resource 5000 5000"}, 0, 1},
    };
    for (const Case& c : cases) {
        Open();
        system.Clear();
        CGameCity& rome = *City("abc1");
        // A prompt of its own for each case means the questions compared below come from that case
        // alone.
        ScriptedPrompt quantity;
        for (const std::int32_t answer : c.answers) {
            quantity.AnswerNumber(answer);
            CCommandCityDestroyResource command(&rome);
            command.SetResource(model->m_MapResource.Lookup(c.code));
            command.StartCommand();
        }
        EXPECT_EQ(quantity.Questions(), c.questions) << c.code;
        EXPECT_EQ(rome.GetResourceQuantity(c.code), c.left) << c.code;
        EXPECT_EQ(system.m_OrderList.size(), c.items) << c.code;
    }
    // Nothing in store: no dialog.
    ScriptedPrompt none;
    CCommandCityDestroyResource command(City("abc2"));
    command.SetResource(model->m_MapResource.Lookup("wa9"));
    command.StartCommand();
    EXPECT_TRUE(none.Questions().empty());
}

TEST_F(CityCommands, ThePopupRenameKeepsOneItemAndTheWindowsRenameAddsNoRefresh) {
    CGameCity* rome = City("abc1");
    // Only Roma and Urbs rename the city. The empty name, the name it already has and the
    // cancelled dialog change nothing, so five runs give two pairs of view calls, while OnMapPoint
    // returns true each time.
    for (const std::optional<std::string>& answer :
         std::vector<std::optional<std::string>>{"Roma", "", "Roma", std::nullopt, "Urbs"}) {
        prompt.AnswerName(answer);
        CCommandCityChangeName command(rome);
        ASSERT_TRUE(command.IsEnabled());
        EXPECT_TRUE(command.OnMapPoint());
    }
    EXPECT_EQ(rome->m_strName, "Urbs");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"53#abc1#Urbs\n"}));
    EXPECT_EQ(views.Calls(),
              (std::vector<std::string>{"ChangeName abc1", "PostRefresh", "ChangeName abc1", "PostRefresh"}));
    views.Clear();
    // Here the name comes from SetName without a dialog. The order still replaces the one left by
    // the popup, but ChangeName is the sole view call.
    CCommandCityChangeName window(rome);
    window.SetName("Caput");
    window.StartCommand();
    EXPECT_EQ(rome->m_strName, "Caput");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"53#abc1#Caput\n"}));
    EXPECT_EQ(views.Calls(), (std::vector<std::string>{"ChangeName abc1"}));
    // A name the line could not carry whole is refused.
    window.SetName(std::string(26, 'n'));
    window.StartCommand();
    EXPECT_EQ(rome->m_strName, "Caput");
    EXPECT_FALSE(CCommandCityChangeName(City("xyz1")).IsEnabled());
}

TEST_F(CityCommands, TheRationIsOneItemPerCity) {
    // Zero is a ration like any other: it takes the place of the 5 in the recorded item and does
    // not withdraw the order.
    for (const std::int32_t ration : {5, 0}) {
        CCommandCityEatFood command(City("abc1"));
        command.SetRation(ration);
        command.StartCommand();
        EXPECT_EQ(City("abc1")->m_nFoodRation, ration);
    }
    CCommandCityEatFood ostia(City("abc2"));
    ostia.SetRation(3);
    ostia.StartCommand();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"52#abc1#0\n", "52#abc2#3\n"}));
}

TEST_F(CityCommands, StartBuildTakesANewIdEachTimeAndApplyChecksTheCity) {
    CGameBuildingType* odd = model->GetBuildingType("xa1");
    ASSERT_NE(odd, nullptr);
    CGameCity* rome = City("abc1");
    // Read before the builds, because each order takes 3 people out of the free ones: two orders
    // must leave free - 6.
    const std::int32_t free = rome->GetFreePeople();
    for (const char* name : {"Odd One", "Odd Two"}) {
        CCommandCityStartBuild command(rome);
        command.SetParams(odd, 3, name);
        command.StartCommand();
    }
    ASSERT_EQ(system.m_OrderList.size(), 2u);
    const CGameOrder& first = *system.m_OrderList.front();
    const CGameOrder& second = *system.m_OrderList.back();
    EXPECT_NE(first.m_strParam1, second.m_strParam1);
    // The line carries the building id picked when the order was given, between the city and the
    // type.
    EXPECT_EQ(Lines().front(), "55#abc1#" + first.m_strParam1 + "#xa1#Odd One#3\n");
    const CGameBuilding* built = model->GetBuilding(second.m_strParam1);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->m_strName, "Odd Two");
    EXPECT_EQ(built->m_nPeople, 3u);
    EXPECT_FALSE(built->m_bFinished);
    EXPECT_EQ(rome->GetFreePeople(), free - 6);

    struct Case {
        const char* city;
        const char* type;
        std::int32_t people;
        const char* name;
    };
    // The free count was read before the two builds, so free + 1 is seven more than the city has
    // left. In the last row, # would split the name into two fields, and the other name is 26
    // characters, one more than a line carries.
    const Case refused[] = {
        {"abc1", "xa1", 0, "Odd"},        {"abc1", "xa1", -2, "Odd"},
        {"abc1", "xa1", free + 1, "Odd"}, {"abc1", "pa1", 1, "Farm"},  // a type not known
        {"xyz1", "xa1", 1, "Odd"},        {"abc9", "xa1", 1, "Odd"},
        {"abc1", "xa1", 1, "Odd#Two"},    {"abc1", "xa1", 1, "twenty-six characters long"},
    };
    for (const Case& c : refused) {
        CGameOrder item(55);
        item.m_strParam0 = c.city;
        // The same unused id serves each row, since a refused order creates no building; the check
        // after the loop confirms it.
        item.m_strParam1 = "abc150";
        item.m_strParam2 = c.type;
        item.m_strParam3 = c.name;
        item.m_nValue1 = c.people;
        EXPECT_FALSE(CCommandCityStartBuild().Apply(&item)) << c.city << " " << c.type << " " << c.people;
    }
    EXPECT_EQ(model->GetBuilding("abc150"), nullptr);
}

TEST_F(CityCommands, RemovingASmallCityLeavesItsPeopleInAnArmyAndNeverTheCapital) {
    CGameCity* ostia = City("abc2");
    EXPECT_FALSE(CCommandCityRemove(City("abc1")).IsEnabled());  // 1000 people
    EXPECT_FALSE(CCommandCityRemove(City("xyz1")).IsEnabled());
    CCommandCityRemove command(ostia);
    ASSERT_TRUE(command.IsEnabled());
    command.StartCommand();
    EXPECT_TRUE(ostia->IsWithoutOwner());
    EXPECT_EQ(ostia->m_nPopulation, 0);
    // The calls come in a fixed order: the city is deleted, the army added, then its units, and
    // the refresh comes last. That makes three calls plus one for each unit, and this check keeps
    // index 1 below in range.
    ASSERT_GE(views.Calls().size(), 3u);
    EXPECT_EQ(views.Calls().front(), "DeleteObject abc2");
    EXPECT_EQ(views.Calls().back(), "PostRefresh");
    const std::string armyCall = views.Calls()[1];
    ASSERT_EQ(armyCall.substr(0, 13), "AddObject abc");
    // Cutting the 10 characters of "AddObject " leaves the army's id. It has to be taken from the
    // view log because the order line names just the city.
    const CGameArmy* army = model->GetArmy(armyCall.substr(10));
    ASSERT_NE(army, nullptr);
    int units = 0;
    for (const CGameUnit* unit : model->m_MapUnit) units += unit->m_strCarrierId == army->m_strId;
    EXPECT_EQ(views.Calls().size(), 3u + units);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"59#abc2\n"}));

    // The capital stays, whatever its size.
    City("abc1")->m_nPopulation = 50;
    CGameOrder capital(59);
    capital.m_strParam0 = "abc1";
    // This command is built without a city, so Apply has to find the capital through Param0 of the
    // item.
    EXPECT_FALSE(CCommandCityRemove().Apply(&capital));
    EXPECT_FALSE(City("abc1")->IsWithoutOwner());
}

TEST_F(CityCommands, EachResearchLauncherSetsItsBranchAndRecordsEveryChoice) {
    CGameCity* rome = City("abc1");
    EXPECT_FALSE(CCommandCitySetEconomicScience(rome).IsEnabled());  // all known
    EXPECT_FALSE(CCommandCitySetMilitaryScience(rome).IsEnabled());  // none at all
    EXPECT_FALSE(CCommandCitySetNavyScience(rome).IsEnabled());
    EXPECT_FALSE(CCommandCitySetEngineeringScience(rome).IsEnabled());
    // The choice is an index into the offered list, counted from 0, so 1 picks Physics, whose id
    // is sn002.
    prompt.Choose(1);
    CCommandCitySetNaturalScience natural(rome);
    ASSERT_TRUE(natural.IsEnabled());
    natural.StartCommand();
    EXPECT_EQ(prompt.Offered(), (std::vector<std::string>{"Optics (100/60)", "Physics (200/200)"}));
    EXPECT_EQ(rome->GetResearch('n'), "sn002");
    prompt.Choose(0);
    CCommandCitySetSocialScience social(City("abc2"));
    ASSERT_TRUE(social.IsEnabled());
    social.StartCommand();
    EXPECT_EQ(City("abc2")->GetResearch('s'), "ss001");
    prompt.Choose(0);
    // A second choice for the same city and branch is added as a third item, unlike tax, name and
    // ration, where the new order replaces the old. In the model the later choice stands.
    CCommandCitySetNaturalScience(rome).StartCommand();
    EXPECT_EQ(rome->GetResearch('n'), "sn001");
    EXPECT_EQ(prompt.Questions(),
              (std::vector<std::string>{"  Natural Science||info 1", "  Social Science||info 1",
                                        "  Natural Science||info 1"}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"54#abc1#sn002\n", "54#abc2#ss001\n", "54#abc1#sn001\n"}));
    EXPECT_EQ(views.Calls(), (std::vector<std::string>(3, "PostScienceChanged")));
    // A choice of -1 picks nothing from the list: no order is recorded and the count stays at
    // three.
    prompt.Choose(-1);
    CCommandCitySetNaturalScience(rome).StartCommand();
    EXPECT_EQ(system.m_OrderList.size(), 3u);

    // The codec sets the branch of the science's second letter; another letter sets nothing.
    CGameOrder item(54);
    item.m_strParam0 = "abc2";
    item.m_strParam1 = "sn002";
    CCommandCitySetResearch codec;
    EXPECT_TRUE(codec.Apply(&item));
    EXPECT_EQ(City("abc2")->GetResearch('n'), "sn002");
    item.m_strParam1 = "sx001";
    // Apply returns true even for the branch letter x, so its result alone does not tell whether a
    // research was set; the next check looks at the city.
    EXPECT_TRUE(codec.Apply(&item));
    EXPECT_EQ(City("abc2")->GetResearch('n'), "sn002");
}

TEST_F(CityCommands, ForeignAndUnknownCitiesAndValuesOutOfRangeAreRefused) {
    struct Case {
        const char* city;
        std::uint32_t code;
        const char* param;
        std::int32_t value1;
    };
    // Three cities times six codes give 18 cases. Three more use a city of the player's own with a
    // value out of range: a tax above 100, a ration above 10 and a negative amount to keep.
    std::vector<Case> cases;
    for (const char* city : {"xyz1", "qqq1", "abc9"})
        for (const Case& c : {Case{city, 51, "", 20}, Case{city, 52, "", 3}, Case{city, 53, "Mine", 0},
                              Case{city, 54, "sn001", 0}, Case{city, 58, "wa9", 0}, Case{city, 59, "", 0}})
            cases.push_back(c);
    cases.insert(cases.end(), {{"abc1", 51, "", 101}, {"abc1", 52, "", 11}, {"abc1", 58, "wa9", -1}});
    for (const Case& c : cases) {
        CGameOrder item(c.code);
        item.m_strParam0 = c.city;
        item.m_strParam1 = c.param;
        item.m_nValue1 = c.value1;
        EXPECT_FALSE(COrderSystem::CreateCommand(c.code)->Apply(&item)) << c.city << " " << c.code;
        // CreateCommand makes a single command for the code, so a branch launcher is asked
        // separately and must refuse the same items.
        if (c.code == 54) {
            EXPECT_FALSE(CCommandCitySetNaturalScience().Apply(&item)) << c.city;
        }
    }
    // A refused order must leave no trace: the foreign city keeps its name, and the player's city
    // keeps its tax rate of 33 and its stock of 40.
    EXPECT_EQ(City("xyz1")->m_strName, "Carthage");
    EXPECT_EQ(City("xyz1")->GetResourceQuantity("wa9"), 0);
    EXPECT_EQ(City("abc1")->m_nTaxRate, 33);
    EXPECT_EQ(City("abc1")->GetResourceQuantity("wa9"), 40);
}

}  // namespace
