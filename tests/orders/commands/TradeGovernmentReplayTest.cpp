// The trade and government orders given live, written, and replayed onto the
// rolled-back turn: the model must come out as the player left it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "CityWorld.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameResource.h"
#include "orders/commands/CCommandCitySetBuyRequest.h"
#include "orders/commands/CCommandCitySetTrade.h"
#include "orders/commands/CCommandGovernmentMoneyCaravan.h"
#include "orders/commands/CCommandGovernmentSetDiplomacy.h"

namespace {

// Gives trade, naming, diplomacy and money orders live, then checks that a replay brings back the
// same economy. Economy writes the state as text, so a single comparison covers names, stances,
// money, requests and offers, and a failure can print the whole state. The text must be taken
// before ExpectReplayKeepsTheTurn and compared after it, because the replay rebuilds the model.
// Sell, Buy and SetStance are short forms of the commands, and they fix the seller to one city
// each.
class TradeGovernmentReplay : public CityWorldTest {
protected:
    TradeGovernmentReplay() { Open(); }

    // What these orders change beyond the groups, units and cities.
    std::string Economy() const {
        std::ostringstream out;
        for (const CGameGovernment* government : model->m_MapGovernment)
            out << government->m_strId << " " << government->m_strName << "/" << government->m_strLeader << " asks "
                << government->m_strDiplomacyStatus << " money " << government->m_nAvailableMoney << "\n";
        // Requests appear in list order, so a replay that made the same requests in another order
        // would also show as a difference.
        for (const BuyRequest& request : model->m_ListBuyRequest)
            out << "buy " << request.m_pBuyer->GetId() << " " << request.m_pSeller->GetId() << " "
                << request.m_pResource->m_strCode << " " << request.m_nQuantity << " at " << request.m_fPrice << "\n";
        for (const CGameCity* city : model->m_MapCity) {
            for (const CityTrade* offer : city->m_ListCityTrade)
                out << "offer " << city->m_strId << " " << offer->m_pResource->m_strCode << " " << offer->m_nQuantity
                    << " at " << offer->m_fPrice << "\n";
            // Written for each city, even at 0, because food on sale is not among the trade offers
            // listed above.
            out << city->m_strId << " food for sale " << city->m_nFoodForSale << "\n";
        }
        return out.str();
    }
    void Sell(const std::string& resource, std::int32_t quantity, float price) {
        CCommandCitySetTrade command(model->GetCity("abc1"));
        command.m_pResource = model->GetResource(resource);
        command.m_nQuantity = quantity;
        command.m_fPrice = price;
        command.StartCommand();
    }
    void Buy(const std::string& buyer, const std::string& resource, std::int32_t quantity, float price) {
        CCommandCitySetBuyRequest command(CCommandCitySetBuyRequest::GetBuyer(buyer));
        command.m_pSeller = model->GetCity("xyz1");
        command.m_pResource = model->GetResource(resource);
        command.m_nQuantity = quantity;
        command.m_fPrice = price;
        command.StartCommand();
    }
    void SetStance(const std::string& government, const std::string& stance) {
        CCommandGovernmentSetDiplomacy command;
        command.m_pGovernment = model->GetGovernment(government);
        // The wanted stance is put on the government before the command starts. The command gets
        // no stance of its own here, so the order of these two lines matters.
        command.m_pGovernment->m_strDiplomacyStatus = stance;
        command.StartCommand();
    }
};

TEST_F(TradeGovernmentReplay, TheReplayedOrderLeavesTheModelAsTheLiveOrders) {
    prompt.AnswerName(std::string("Latium"));
    prompt.AnswerName(std::string("Numa"));
    // Command 83 takes the first queued name for the nation and 84 the second for its leader, as
    // the text Latium/Numa at the end confirms.
    COrderSystem::CreateCommand(83)->StartCommand();
    COrderSystem::CreateCommand(84)->StartCommand();
    Sell("wa9", 500, 3.0f);
    Sell("ppppp", 120, 0.95f);
    Buy("abc", "wa9", 20, 12.34f);
    Buy("abc2", "ppppp", 50, 1.0f);
    // Bids again for the resource of the first Buy with the same buyer, so it rewrites that item
    // and adds none.
    Buy("abc", "wa9", 25, 4.0f);
    // Toward one nation and then toward all: the later request wins in both runs.
    SetStance("xyz", "4");
    // The player's own government stands for all nations here. It turns the 4 just asked of xyz
    // into 2, and qqq moves on to 3 with the next call.
    SetStance("abc", "2");
    SetStance("qqq", "3");
    for (const std::int32_t amount : {100, 250}) {
        CCommandGovernmentMoneyCaravan caravan;
        caravan.SetParams("Gold", amount);
        caravan.StartCommand();
    }
    const std::string economy = Economy();
    ExpectReplayKeepsTheTurn();
    EXPECT_EQ(Economy(), economy);
    // Two names, two sales, two buy requests after the rebid, three stances and two caravans make
    // 11.
    EXPECT_EQ(OrderLines().size(), 11u);
    EXPECT_NE(economy.find("qqq Foe/Leo asks 3"), std::string::npos) << economy;
    EXPECT_NE(economy.find("xyz Far/Hanno asks 2"), std::string::npos) << economy;
    EXPECT_NE(economy.find("abc Latium/Numa"), std::string::npos) << economy;
}

}  // namespace
