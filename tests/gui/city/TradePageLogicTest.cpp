/*
 * Checks the rules behind the trade page without a window: who may buy, where a purchase or a sale
 * starts, and what the resource and route lists show. Each test sets stocks, money and offers in
 * the world inherited from CityStockWorld and then asks CTradePageLogic. Refresh collects the
 * buyers for the selling city and has to run before BuyRequestStart, which returns a refusal as
 * text or an empty string once the offer is filled in. Selling, settling and the list rows are
 * static and work straight from their arguments and the model.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityStockWorld.h"
#include "ui/city/CTradePageLogic.h"

namespace {

class TradePageLogicTest : public CityStockWorld {
protected:
    // The order of the buyers is kept, so comparing the result checks the sorting along with the
    // names.
    std::vector<std::string> BuyerTexts(const CTradePageLogic& logic) {
        std::vector<std::string> texts;
        for (const auto& b : logic.m_Buyers) texts.push_back(b.text);
        return texts;
    }
};

TEST_F(TradePageLogicTest, BuyersAreTheGovernmentWithACapitalAndTheOtherOwnCities) {
    City("abc3", "Ur");
    City("abc4", "Uruk");
    CTradePageLogic logic;
    // Ostia is the seller here and is therefore missing from its own list of buyers.
    logic.Refresh(ostia);
    EXPECT_EQ(BuyerTexts(logic), (std::vector<std::string>{"Rome", "Ur", "Uruk"}));
    home.m_strCapitalId = "abc1";
    // The buyer list is built by Refresh, so the new capital shows after another call. The
    // government then stands before the cities.
    logic.Refresh(ostia);
    EXPECT_EQ(BuyerTexts(logic), (std::vector<std::string>{"Your Government", "Rome", "Ur", "Uruk"}));
    // Chosen by the item, not by a prefix of its text.
    ASSERT_TRUE(logic.ChooseBuyer(CTradePageLogic::Buyer{KIND_CITY, "abc4", ""}));
    EXPECT_EQ(logic.CurrentBuyer()->text, "Uruk");
    EXPECT_FALSE(logic.ChooseBuyer(CTradePageLogic::Buyer{KIND_CITY, "xyz1", ""}));
    // A buyer city gone from the model is no buyer.
    model.m_MapCity.Remove("abc4");
    // No Refresh has run since the city was removed. The choice is looked up in the model when
    // asked for, so a stale entry in the list can't be used.
    EXPECT_EQ(logic.CurrentBuyer(), nullptr);
    EXPECT_EQ(logic.BuyRequestStart(ostia, "wa001", nullptr), "Select buyer.");
}

TEST_F(TradePageLogicTest, NoBuyerLeavesNothingToSpend) {
    // Rome is left without another own city and without a capital, so nobody can buy from it.
    model.m_MapCity.Remove("abc2");
    CTradePageLogic logic;
    logic.Refresh(rome);
    EXPECT_TRUE(logic.m_Buyers.empty());
    EXPECT_EQ(logic.m_nMoneyLeft, 0);
    EXPECT_EQ(logic.BuyRequestStart(rome, "wa001", nullptr), "Select buyer.");
    // Buyer and resource are both absent here, and the message is about the resource: that check
    // comes first.
    EXPECT_EQ(logic.BuyRequestStart(rome, "", nullptr), "Select resource for buy.");
}

TEST_F(TradePageLogicTest, BuyRequestStartsWithinTheBuyersMoney) {
    Stock(ostia, "wa001", 10);
    rome.m_nMoney = 50;
    CTradePageLogic logic;
    logic.Refresh(ostia);  // Rome buys
    EXPECT_EQ(logic.m_nMoneyLeft, 50);
    CTradePageLogic::Offer offer;
    // A stock of 10 isn't enough; the seller must also have set a price and a quantity.
    EXPECT_EQ(logic.BuyRequestStart(ostia, "wa001", &offer), "Set price and quantity of selling resource.");
    ostia.SetTrade(10, 7.5f, "wa001");
    ASSERT_EQ(logic.BuyRequestStart(ostia, "wa001", &offer), "");
    // 50 / 7.5 = 6.67, cut to 6 whole pieces, although 10 are on offer.
    EXPECT_EQ(offer.quantity, 6);
    EXPECT_EQ(offer.price, 7.5f);
    EXPECT_EQ(offer.available, 10);
    EXPECT_EQ(offer.money, 50.0f);
    // An earlier request: the higher price and the lower quantity, within the
    // money that the request does not hold back already (50 - 30).
    model.m_ListBuyRequest.SetBuyRequest(2, 15.0f, model.GetResource("wa001"), &ostia, &rome);
    ASSERT_EQ(logic.BuyRequestStart(ostia, "wa001", &offer), "");
    EXPECT_EQ(offer.price, 15.0f);
    // The earlier request holds 2 x 15 = 30 of the 50, so 20 are left. At the higher price of 15
    // that pays for one piece, fewer than the 2 asked for before.
    EXPECT_EQ(offer.quantity, 1);
    EXPECT_EQ(offer.money, 20.0f);
    // The request now holds all of the 30, so not one piece can be paid for. The money is read
    // anew without a Refresh.
    rome.m_nMoney = 30;
    EXPECT_EQ(logic.BuyRequestStart(ostia, "wa001", &offer), "Not enough money for deal.");
}

TEST_F(TradePageLogicTest, SettlingAndSellStart) {
    struct Case {
        float price;
        int quantity;
        float priceAfter;
        // Price and quantity stand or fall together: if either is zero, both end as zero.
        int quantityAfter;
    } cases[] = {{0.0f, 5, 0.0f, 0}, {2.5f, 0, 0.0f, 0}, {2.5f, 5, 2.5f, 5}};
    for (const Case& c : cases) {
        float price = c.price;
        std::int32_t quantity = c.quantity;
        CTradePageLogic::Settle(&price, &quantity);
        EXPECT_EQ(price, c.priceAfter);
        EXPECT_EQ(quantity, c.quantityAfter);
    }
    Stock(rome, "wa001", 12);
    auto start = CTradePageLogic::SellStart(rome, "wa001");
    // Without an offer the sale starts at price 1 with the whole stock of 12.
    EXPECT_EQ(start.price, 1.0f);
    EXPECT_EQ(start.quantity, 12);
    EXPECT_EQ(start.money, CSetPriceQuantityLogic::kNoLimit);
    rome.SetTrade(4, 3.5f, "wa001");
    start = CTradePageLogic::SellStart(rome, "wa001");
    EXPECT_EQ(start.price, 3.5f);
    EXPECT_EQ(start.quantity, 4);
    // An offer gives the starting price and quantity, but the stock still sets the upper bound: 4
    // are offered and up to 12 can be.
    EXPECT_EQ(start.available, 12);
}

TEST_F(TradePageLogicTest, TheWindowStartsWithinWhatTheOrderLineCarries) {
    // Stocks and offers above the line's 10000 start the window at 10000.
    Stock(rome, "wa001", 12000);
    CTradePageLogic::Offer start = CTradePageLogic::SellStart(rome, "wa001");
    EXPECT_EQ(start.quantity, 10000);
    EXPECT_EQ(start.available, 10000);
    rome.SetTrade(11000, 0.5f, "wa001");
    start = CTradePageLogic::SellStart(rome, "wa001");
    EXPECT_EQ(start.quantity, 10000);
    EXPECT_EQ(start.available, 10000);

    // Ostia needs 10000 x 0.5 = 5000 and has far more, so the cut to 10000 can't come from its
    // money.
    ostia.m_nMoney = 1000000;
    CTradePageLogic logic;
    logic.Refresh(rome);  // Ostia buys
    CTradePageLogic::Offer offer;
    ASSERT_EQ(logic.BuyRequestStart(rome, "wa001", &offer), "");
    EXPECT_EQ(offer.quantity, 10000);
    EXPECT_EQ(offer.available, 10000);

    CSetPriceQuantityLogic window;
    // The window applies the same bound by itself when it is opened, typed into or stepped,
    // whatever its caller passes.
    window.Init(0.5f, 12000, CSetPriceQuantityLogic::kNoLimit, 12000);
    EXPECT_EQ(window.m_nQuantity, 10000);
    window.SetQuantity(12000);
    EXPECT_EQ(window.m_nQuantity, 10000);
    // The negative step is the up arrow; at the bound it changes nothing.
    window.StepQuantity(-1);
    EXPECT_EQ(window.m_nQuantity, 10000);
}

TEST_F(TradePageLogicTest, ResourceAndRouteRows) {
    rome.m_nFood = 30;
    Stock(rome, "wa001", 12, 2);
    Stock(rome, "aa001", 5);
    rome.SetTrade(4, 3.5f, "wa001");
    const auto rows = CTradePageLogic::ResourceRows(rome);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(rows[1].cells, rows[1].cells + 6),
              (std::vector<std::string>{"Sword", "12", "2", "-", "4", "  3.50"}));
    // A resource without an offer shows a dash for the quantity and another for the price; joined
    // they read "--".
    EXPECT_EQ(rows[2].cells[4] + rows[2].cells[5], "--");
    Path(9, "Ring", rome, carthage);
    Trade("abc1", rome, carthage, 3).m_nRouteNumberA = 9;
    const struct {
        std::uint16_t state;
        const char* sideB;
    } states[] = {{0, ""}, {1, "Request"}, {2, "Set Accept"}, {3, "Set Accept-ERROR!!!"}};
    // The same route is seen from Rome, its side B, in each of the four states. The last text
    // belongs to an accepted route that has no path.
    for (const auto& s : states) {
        // Without clearing, the routes of earlier passes would stay in the list and the row count
        // of one would fail.
        model.m_MapTradeRoute.RemoveAll();
        Trade("xyz1", carthage, rome, s.state);
        const auto seen = CTradePageLogic::RouteRows(rome);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].cells[1], s.sideB);
        // The row names the partner, whichever side it is on: Carthage is side A here.
        EXPECT_EQ(seen[0].cells[0], "Carthage");
        EXPECT_EQ(seen[0].cells[2] + seen[0].cells[3], "Timber7");
        EXPECT_EQ(seen[0].cells[6], "No route path!");
        // Acceptance needs state 1 and the city that was asked. Carthage made the request, so it
        // is refused in every state.
        EXPECT_EQ(CTradePageLogic::CanAccept(*model.GetTradeRoute("xyz1"), rome), s.state == 1);
        EXPECT_FALSE(CTradePageLogic::CanAccept(*model.GetTradeRoute("xyz1"), carthage));
    }
    Trade("abc1", rome, carthage, 3).m_nRouteNumberA = 9;
    const auto own = CTradePageLogic::RouteRows(rome);
    // The route of the last pass is still there and takes row 0; Rome's own route follows. With
    // path 9 set, state 3 reads "Accepted" and the path's name appears.
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(own[1].cells, own[1].cells + 7),
              (std::vector<std::string>{"Carthage", "Accepted", "Sword", "5", "Timber", "7", "Ring"}));
}

}  // namespace
