// Set Trade and Set Buy Request on the city world, filled and started as the
// trade page and the buy-resources dialog do, and their order lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityWorld.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "orders/CGameOrder.h"
#include "orders/commands/CCommandCitySetBuyRequest.h"
#include "orders/commands/CCommandCitySetTrade.h"

namespace {

// Follows selling offers and buy requests from the fields a dialog would fill to the model, the
// order list and the written line. Sell and Buy run whole commands with prices as floats, while
// items and lines carry the price in hundredths. Other tests call Apply or DecodeOrderString
// directly, to reach values the helpers would not produce. A recurring rule is that an item can
// stay in the list although the model refused it or the offer was withdrawn.
class TradeCommands : public CityWorldTest {
protected:
    TradeCommands() { Open(); }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& item : system.m_OrderList)
            lines.push_back(COrderSystem::CreateCommand(item->m_nCode)->EncodeOrderString(item.get()));
        return lines;
    }
    // The quantity goes in as asked. Cutting it to the stock is left to the command, which is why
    // tests may pass more than the city has.
    void Sell(const std::string& city, const std::string& resource, std::int32_t quantity, float price) {
        CCommandCitySetTrade command(model->GetCity(city));
        command.m_pResource = model->GetResource(resource);
        command.m_nQuantity = quantity;
        command.m_fPrice = price;
        command.StartCommand();
    }
    void Buy(const std::string& buyer, const std::string& seller, const std::string& resource,
             std::int32_t quantity, float price) {
        // GetBuyer takes the id of a government or of a city, so abc buys for the nation and abc2
        // for that one city.
        CCommandCitySetBuyRequest command(CCommandCitySetBuyRequest::GetBuyer(buyer));
        command.m_pSeller = model->GetCity(seller);
        command.m_pResource = model->GetResource(resource);
        command.m_nQuantity = quantity;
        command.m_fPrice = price;
        command.StartCommand();
    }
    // Gives null when the city has no offer for the resource, which the tests use to check for a
    // withdrawn offer. The city itself must exist.
    const CityTrade* Offer(const std::string& city, const std::string& resource) const {
        return model->GetCity(city)->GetTrade(resource);
    }
};

TEST_F(TradeCommands, AnOfferIsCappedByTheStockAndOneItemPerCityAndResourceHoldsTheLatest) {
    Sell("abc1", "wa9", 500, 3.0f);
    ASSERT_NE(Offer("abc1", "wa9"), nullptr);
    // 500 were asked for, but the city has 40 in stock.
    EXPECT_EQ(Offer("abc1", "wa9")->m_nQuantity, 40);
    EXPECT_FLOAT_EQ(Offer("abc1", "wa9")->m_fPrice, 3.0f);
    Sell("abc1", "ppppp", 100, 0.95f);
    // Food, coded ppppp, is kept in a field of the city instead of among its trade offers.
    EXPECT_EQ(model->GetCity("abc1")->m_nFoodForSale, 100);
    // The lines hold the capped 40, not the 500 asked for, and prices times 100: 3.0 becomes 300
    // and 0.95 becomes 95.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"56#abc1#wa9#40#300\n", "56#abc1#ppppp#100#95\n"}));

    // Quantity 0 withdraws the offer. The model drops it, but the item keeps its place at the
    // front and now says 0, so a replay withdraws the offer as well.
    Sell("abc1", "wa9", 0, 0.0f);
    EXPECT_EQ(Offer("abc1", "wa9"), nullptr);
    EXPECT_EQ(Lines().front(), "56#abc1#wa9#0#0\n");
    EXPECT_EQ(system.m_OrderList.size(), 2u);
    // Changing an item already in the list also has to mark the order as unsaved.
    EXPECT_FALSE(system.m_bSaved);
}

TEST_F(TradeCommands, AnOfferAboveWhatTheLineCarriesIsCappedToItAndComesBackFromTheFile) {
    World w = CityWorld();
    // The stock is raised above 10000 so that the limit of the order line, and not the stock, is
    // what cuts the offer.
    w.cityResources[0].stock = 12000;
    Open(w);
    Sell("abc1", "wa9", 12000, 3.0f);
    ASSERT_NE(Offer("abc1", "wa9"), nullptr);
    EXPECT_EQ(Offer("abc1", "wa9")->m_nQuantity, 10000);
    // A line with 10001 is refused when read, so an offer of 12000 written as it stands would be
    // lost on loading. At 10000 it survives the round trip below.
    EXPECT_EQ(Lines(), std::vector<std::string>{"56#abc1#wa9#10000#300\n"});
    ASSERT_TRUE(SaveAndReplay());
    EXPECT_EQ(Lines(), std::vector<std::string>{"56#abc1#wa9#10000#300\n"});
    EXPECT_EQ(Offer("abc1", "wa9")->m_nQuantity, 10000);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Order loaded."});
}

TEST_F(TradeCommands, AnOfferOfWhatTheCityLacksOrOfAForeignCityChangesNothing) {
    Sell("abc1", "wa001", 5, 1.0f);
    Sell("xyz1", "wa9", 5, 1.0f);
    Sell("abc1", "wa9", -3, 1.0f);
    EXPECT_EQ(Offer("abc1", "wa001"), nullptr);
    // The 30 here and the 10 below are the offers the world starts with, so neither refused order
    // has replaced one.
    EXPECT_EQ(Offer("xyz1", "wa9")->m_nQuantity, 30);
    EXPECT_EQ(Offer("abc1", "wa9")->m_nQuantity, 10);
    // The player's items stay in the order even when the model refused them.
    EXPECT_EQ(system.m_OrderList.size(), 3u);
}

TEST_F(TradeCommands, ARebidKeepsOneItemWithItsIdsAndQuantityZeroWithdrawsTheRequest) {
    Buy("abc", "xyz1", "wa9", 20, 12.34f);
    ASSERT_EQ(system.m_OrderList.size(), 1u);
    const CGameOrder& item = *system.m_OrderList.front();
    // Copied as strings, because the checks below need the ids from the first bid after later bids
    // have rewritten the item.
    const std::string caravan = item.m_strParam3, army = item.m_strParam4;
    EXPECT_EQ(caravan.substr(0, 4), "abcc");
    EXPECT_EQ(army.substr(0, 4), "abcg");
    // The price 12.34 is written as 1234. The ids of the caravan and army that would carry the
    // goods are drawn with the bid and travel in the line.
    EXPECT_EQ(Lines().front(), "57#abc#xyz1#wa9#" + caravan + "#" + army + "#20#1234\n");
    ASSERT_EQ(model->m_ListBuyRequest.GetCount(), 1u);
    const BuyRequest& request = *model->m_ListBuyRequest.begin();
    EXPECT_EQ(request.m_pBuyer, model->GetGovernment("abc"));
    EXPECT_EQ(request.m_pSeller, model->GetCity("xyz1"));
    EXPECT_FLOAT_EQ(request.m_fPrice, 12.34f);

    // Same buyer, seller and resource, so this bid replaces the first one. The next comes from
    // city abc2, which counts as another buyer and gets its own item and its own caravan id.
    Buy("abc", "xyz1", "wa9", 7, 2.0f);
    Buy("abc2", "xyz1", "wa9", 3, 1.0f);
    ASSERT_EQ(system.m_OrderList.size(), 2u);
    EXPECT_EQ(Lines().front(), "57#abc#xyz1#wa9#" + caravan + "#" + army + "#7#200\n");
    EXPECT_NE(system.m_OrderList.back()->m_strParam3, caravan);
    EXPECT_EQ(model->m_ListBuyRequest.GetCount(), 2u);

    Buy("abc", "xyz1", "wa9", 0, 2.0f);
    // The model goes from two requests to one, while the item stays in the list with quantity 0.
    EXPECT_EQ(model->m_ListBuyRequest.GetCount(), 1u);
    EXPECT_EQ(Lines().front(), "57#abc#xyz1#wa9#" + caravan + "#" + army + "#0#200\n");
}

TEST_F(TradeCommands, ApplyRefusesEnemiesForeignBuyersTheSellerItselfAndBadNumbers) {
    const struct {
        const char* buyer;
        const char* seller;
        const char* resource;
        std::int32_t quantity, price;
        bool applied;
    } cases[] = {
        {"abc1", "xyz1", "wa9", 10, 400, true},
        {"abc1", "xyz1", "wa9", 10000, 999999, true},
        {"abc1", "qqq1", "wa9", 1, 900, false},  // at war
        {"xyz1", "abc1", "wa9", 1, 100, false},  // a foreign buyer
        {"abc1", "abc1", "wa9", 1, 100, false},  // buyer and seller the same city
        {"abc9", "xyz1", "wa9", 1, 100, false},
        {"abc1", "xyz9", "wa9", 1, 100, false},
        {"abc1", "***1", "wa9", 1, 100, false},  // a city of nobody
        {"abc1", "xyz1", "wa9", -1, 100, false},
        {"abc1", "xyz1", "wa9", 1, -100, false},
        {"abc1", "xyz1", "wa9", 10001, 100, false},
    };
    for (const auto& c : cases) {
        // Each case starts with no requests, so the count after Apply is 1 or 0 for that case
        // alone.
        model->m_ListBuyRequest.DeleteAll();
        CGameOrder item(57);
        item.m_strParam0 = c.buyer;
        item.m_strParam1 = c.seller;
        item.m_strParam2 = c.resource;
        item.m_strParam3 = "abcc9";
        item.m_strParam4 = "abcg9";
        item.m_nValue1 = c.quantity;
        // The price in an item is already in hundredths: 400 stands for 4.00.
        item.m_nValue2 = c.price;
        CCommandCitySetBuyRequest command;
        EXPECT_EQ(command.Apply(&item), c.applied) << c.buyer << " " << c.seller << " " << c.quantity;
        // A refusal must leave no request behind, not merely return false.
        EXPECT_EQ(model->m_ListBuyRequest.GetCount(), c.applied ? 1u : 0u) << c.buyer << " " << c.seller;
    }
    // The player's own government may buy without naming a city, while a city of another nation is
    // not offered the command at all.
    EXPECT_TRUE(CCommandCitySetBuyRequest(model->GetGovernment("abc")).IsEnabled());
    EXPECT_FALSE(CCommandCitySetBuyRequest(model->GetCity("qqq1")).IsEnabled());
}

TEST_F(TradeCommands, LinesKeepTheirLimitsAndTheCaravanIdsMustBeNew) {
    World w = CityWorld();
    // This army and the unit below exist only to occupy ids: the caravan id abcu1 and the army id
    // abcg1 in the cases must clash with something real.
    w.armies.push_back({.id = "abcg1", .name = "Guard", .speed = 2, .x = 8, .y = 4});
    w.units.push_back({.id = "abcu1", .carrier = "abcg1", .supportCity = "abc1", .name = "Guard", .people = 10});
    Open(w);
    const struct {
        std::uint32_t code;
        const char* rest;
        bool read;
    } cases[] = {
        {56, "abc1#wa9#10000#999999", true},
        {56, "abc1#wa9#10001#100", false},
        {56, "abc1#wa9#10#1000000", false},
        {56, "abc1#wa9#-1#100", false},
        {56, "abc123456#wa9#1#100", false},
        {56, "abc1#wa9#1", false},
        {56, "abc1#wa9#1#100#7", false},
        {57, "abc#xyz1#wa9#abcc5#abcg5#10000#999999", true},
        {57, "abc1#xyz1#wa9#abcc5#abcg5#10001#100", false},
        {57, "abc1#xyz1#wa9#abcc5#abcg5#10#1000000", false},
        {57, "abc1#xyz1#wa9#abcu1#abcg5#10#100", false},  // the caravan id is taken
        {57, "abc1#xyz1#wa9#abcc5#abcg1#10#100", false},  // the army id is taken
        {57, "abc1#xyz1#wa9#abcc123456#abcg5#10#100", false},
        {57, "abc1#xyz123456#wa9#abcc5#abcg5#10#100", false},
        {57, "abc1#xyz1#wa9#abcc5#abcg5#10", false},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CCommand> command = COrderSystem::CreateCommand(c.code);
        std::unique_ptr<CGameOrder> item = command->DecodeOrderString(c.rest);
        // Reading checks the form, the ranges and the free ids. With 10000 and 999999 a line is
        // read, and one more in either number refuses it.
        ASSERT_EQ(item != nullptr, c.read) << c.rest;
        if (item) {
            // Lines that are read must also be written back unchanged, with the code in front and
            // a line break at the end.
            EXPECT_EQ(command->EncodeOrderString(item.get()), std::to_string(c.code) + "#" + c.rest + "\n");
        }
    }
}

}  // namespace
