// The city, building and research orders given live and replayed from the
// saved order file: the turn comes out the same.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "CityWorld.h"
#include "OrderFileBuilder.h"
#include "model/objects/CGameArmy.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameBuildingType.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameScience.h"
#include "model/objects/CGameUnit.h"
#include "orders/commands/CCommandBuildingChangeName.h"
#include "orders/commands/CCommandBuildingChangePeople.h"
#include "orders/commands/CCommandBuildingDestroy.h"
#include "orders/commands/CCommandBuildingSetProduction.h"
#include "orders/commands/CCommandBuildingSetScience.h"
#include "orders/commands/CCommandCityChangeName.h"
#include "orders/commands/CCommandCityDestroyResource.h"
#include "orders/commands/CCommandCityEatFood.h"
#include "orders/commands/CCommandCityRemove.h"
#include "orders/commands/CCommandCitySetNaturalScience.h"
#include "orders/commands/CCommandCityStartBuild.h"
#include "orders/commands/CCommandCityTax.h"

namespace {

// Gives city, building and research orders through their commands, saves them, replays the file
// and compares the world before and after. Cities() turns the state these orders touch into one
// text, so a live turn and a replayed one compare as strings. Orders given live collect in
// system.m_OrderList and reach the file only in SaveAndReplay(); the replay then fills the list
// again with the orders it accepts. The other two tests cover orders that the replay drops, one
// given live and one written straight into the file.
class CityReplay : public CityWorldTest {
protected:
    CityReplay() { Open(); }

    // What these orders change, beside what the move world describes.
    std::string Cities() const {
        std::ostringstream out;
        // The walk order goes into the text as well, so a replay that leaves the same objects in
        // another order fails the comparison too.
        for (const CGameCity* c : model->m_MapCity) {
            out << c->m_strId << " '" << c->m_strName << "' tax " << c->m_nTaxRate << "/"
                << c->m_nKingdomShare << " morale " << c->m_nMoraleAdjustment << " ration "
                << c->m_nFoodRation << " people " << c->m_nPopulation << " " << c->m_nPeopleFood << "/"
                << c->m_nPeopleScience << "/" << c->m_nPeopleOther << " money " << c->m_nMoney << " food "
                << c->m_nFood << " iron " << c->GetResourceQuantity("wa9") << " balance " << c->m_nFoodBalance
                << " research";
            for (const CText& research : c->m_strResearch) out << " " << research;
            out << " science";
            for (const std::int16_t points : c->m_nBranchScience) out << " " << points;
            out << "\n";
        }
        for (const CGameBuilding* b : model->m_MapBuilding)
            out << b->m_strId << " " << b->m_strType << " '" << b->m_strName << "' people " << b->m_nPeople
                << " makes " << b->m_strProductionItem << " cost " << b->m_nBuildCost << " finished "
                << b->m_bFinished << "\n";
        for (const CGameScience* s : model->m_MapScience)
            out << s->m_strCode << " " << s->m_nResearchPoints << "\n";
        return out.str() + Describe();
    }
    CGameBuilding* Building(const std::string& id) { return model->GetBuilding(id); }
    CGameCity* City(const std::string& id) { return model->GetCity(id); }
};

TEST_F(CityReplay, EveryOrderGivenLiveComesBackFromTheFile) {
    // In the order of the replay's passes: the settings and names first, the
    // rest in the order given, the removal of a city last.
    CGameCity* rome = City("abc1");
    // The scripted answers are queued before the command that asks for them, and the next question
    // takes the next answer. An answer left over would reach a later command.
    prompt.AnswerName("Roma");
    CCommandCityChangeName(rome).OnMapPoint();
    prompt.Choose(1);
    CCommandCitySetNaturalScience(rome).StartCommand();
    prompt.AnswerNumber(25);
    CCommandCityDestroyResource keep(rome);
    keep.SetResource(model->GetResource("wa9"));
    keep.StartCommand();
    prompt.AnswerName("Granary");
    CCommandBuildingChangeName(Building("abc101")).StartCommand();
    prompt.AnswerText("sn000");
    CCommandBuildingSetScience(Building("abc103")).StartCommand();
    CCommandCityTax tax(rome);
    tax.SetRates(20, 10);
    tax.StartCommand();
    CCommandCityEatFood ration(City("abc2"));
    ration.SetRation(4);
    ration.StartCommand();
    CCommandCityStartBuild build(rome);
    build.SetParams(model->GetBuildingType("xa1"), 4, "Folly");
    build.StartCommand();
    prompt.AnswerNumber(20);
    CCommandBuildingChangePeople(Building("abc101")).StartCommand();
    prompt.AnswerNumber(1);
    CCommandBuildingChangePeople(Building("abc107")).StartCommand();
    prompt.Answer(true);
    CCommandBuildingDestroy(Building("abc105")).StartCommand();
    prompt.Choose(0);
    CCommandBuildingSetProduction(Building("abc106")).StartCommand();
    CCommandCityRemove(City("abc2")).StartCommand();
    // Without this count a command that quietly did nothing would leave both sides equal, and the
    // comparison below would prove too little.
    ASSERT_EQ(system.m_OrderList.size(), 13u);
    EXPECT_TRUE(messages.Empty());

    const std::string live = Cities();
    ASSERT_TRUE(SaveAndReplay());
    EXPECT_EQ(Cities(), live);
    // A dropped order would add a message of its own, so the single text shows that all 13 were
    // accepted.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Order loaded."}));
    EXPECT_EQ(OrderLines().size(), 13u);
}

TEST_F(CityReplay, AnOrderRefusedLiveStaysInTheFileAndTheReplayDropsIt) {
    prompt.AnswerText("ss000");  // the type the university has
    CCommandBuildingSetScience(Building("abc103")).StartCommand();
    CCommandCityTax tax(City("abc1"));
    tax.SetRates(40, 0);
    tax.StartCommand();
    // Still empty, although the tax order has been given: the list is in memory and the file is
    // written on saving.
    EXPECT_EQ(OrderLines(), std::vector<std::string>{});
    ASSERT_TRUE(SaveAndReplay());
    EXPECT_EQ(OrderLines(), (std::vector<std::string>{"75#abc103#ss000", "51#abc1#40#0"}));
    // The replay drops the refused order from the list only. The file text keeps both lines, 75
    // before 51, as they were given.
    ASSERT_EQ(system.m_OrderList.size(), 1u);
    EXPECT_EQ(system.m_OrderList.front()->m_nCode, 51u);
    EXPECT_EQ(City("abc1")->m_nTaxRate, 40);
    ASSERT_EQ(messages.Texts().size(), 2u);
    EXPECT_NE(messages.Texts()[1].find("Set Building Science"), std::string::npos);
}

TEST_F(CityReplay, AKeepLineForAResourceTheModelDoesNotKnowIsDropped) {
    // Written by hand, since the live command takes a resource object and the model has none for
    // zz999. Both lines have the same shape, so only the resource can explain why the first is
    // dropped.
    ASSERT_TRUE(OrderFileBuilder().Line("58#abc1#zz999#0").Line("58#abc1#wa9#25").Write(OrderPath()));
    ASSERT_TRUE(model->RecalculateTurn(OrderPath()));
    ASSERT_EQ(system.m_OrderList.size(), 1u);
    EXPECT_EQ(system.m_OrderList.front()->m_strParam1, "wa9");
    // The city ends with the 25 the line carries, so the bad line ahead of it did not stop the
    // reading.
    EXPECT_EQ(City("abc1")->GetResourceQuantity("wa9"), 25);
    ASSERT_EQ(messages.Texts().size(), 2u);
    EXPECT_NE(messages.Texts()[1].find("Destroy Resource"), std::string::npos) << messages.Texts()[1];
}

}  // namespace
