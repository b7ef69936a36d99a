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

class CityCommands : public CityWorldTest {
protected:
    CityCommands() { Open(); }

    CGameCity* City(const std::string& id) { return model->GetCity(id); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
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
    EXPECT_EQ(rome.m_nMoraleAdjustment, adjustment + 13);
    EXPECT_EQ(rome.m_nTaxRate, 20);
    EXPECT_EQ(rome.m_nKingdomShare, 5);
    CCommandCityTax back(&rome);
    back.SetRates(33, 5);
    back.StartCommand();
    EXPECT_EQ(rome.m_nMoraleAdjustment, adjustment);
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

}  // namespace
