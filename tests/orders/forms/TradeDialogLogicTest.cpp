// The buy-resources dialog without its window on the city world: its lists,
// the price and quantity rules under the buyer's money, and the requests it
// places, changes and withdraws.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityWorld.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "orders/CGameOrder.h"
#include "orders/forms/CDlgBuyResourcesLogic.h"

namespace {

using Logic = CDlgBuyResourcesLogic;

// Opens the city world and works the buy dialog through its real handlers. Fill builds the seller,
// buyer and goods lists, and clicking an offer loads it into the price and quantity fields. Edits
// are then held to the buyer's money, and OnBuyRequest writes both a request in the model and an
// order in system. Clicking a request goes the other way and restores the seller, the buyer and
// the resource from it. One test skips Fill and sets the fields by hand, to check the arithmetic
// alone.
class BuyResourcesLogic : public CityWorldTest {
protected:
    BuyResourcesLogic() { Open(); }

    static std::vector<std::string> Texts(const std::vector<Logic::ComboEntry>& entries) {
        std::vector<std::string> texts;
        for (const auto& entry : entries) texts.push_back(entry.text);
        return texts;
    }
    // Finds a row by its resource name, so tests don't depend on the order of the goods. It
    // answers -1 when the resource isn't on offer.
    static int RowOf(const Logic& logic, const std::string& resource) {
        for (std::size_t i = 0; i < logic.m_Goods.size(); ++i)
            if (logic.m_Goods[i].cells[0] == resource) return static_cast<int>(i);
        return -1;
    }
    // Seller and buyer have to be set before Fill, which derives the lists and both combo indexes
    // from them. Null is allowed for either and means nothing is chosen yet.
    Logic Opened(CGameCity* seller, CGameObject* buyer) {
        Logic logic;
        logic.m_pSeller = seller;
        logic.m_pBuyer = buyer;
        logic.Fill();
        return logic;
    }
    CGameGovernment* Home() { return model->GetGovernment("abc"); }
};

TEST_F(BuyResourcesLogic, ListsSellersBuyersAndTheNamedSellersGoods) {
    Logic logic = Opened(model->GetCity("xyz1"), Home());
    EXPECT_EQ(Texts(logic.m_Sellers), (std::vector<std::string>{"Rome", "Carthage", "Sparta"}));
    EXPECT_EQ(Texts(logic.m_Buyers), (std::vector<std::string>{"Your Government", "Rome", "Ostia"}));
    // The indexes follow the objects passed in: Carthage is the second seller, and the government
    // comes first among the buyers.
    EXPECT_EQ(logic.m_nSellerIndex, 1);
    EXPECT_EQ(logic.m_nBuyerIndex, 0);
    ASSERT_EQ(logic.m_Goods.size(), 2u);
    EXPECT_EQ(logic.m_Goods[0].cells, (std::vector<std::string>{"Iron", "30", "  4.00"}));
    EXPECT_EQ(logic.m_Goods[1].cells, (std::vector<std::string>{"Food", "100", "  1.00"}));
    EXPECT_EQ(logic.m_nMoneyLeft, Home()->m_nAvailableMoney);
    // All three buttons stay off until a row is clicked.
    EXPECT_FALSE(logic.m_bBuyEnabled || logic.m_bInfoEnabled || logic.m_bDeleteEnabled);

    World w = CityWorld();
    // Without trades both lists hold one line of text instead of being empty. That line is no
    // offer, so clicking it must not enable buying.
    w.cityTrades.clear();
    Open(w);
    Logic empty = Opened(nullptr, nullptr);
    EXPECT_EQ(Texts(empty.m_Sellers), std::vector<std::string>{"No city with goods for sell."});
    EXPECT_EQ(empty.m_nSellerIndex, -1);
    ASSERT_EQ(empty.m_Goods.size(), 1u);
    EXPECT_EQ(empty.m_Goods[0].cells, std::vector<std::string>{"Not select City-Seller."});
    empty.OnGoodsClick(0);
    EXPECT_FALSE(empty.m_bBuyEnabled);
}

TEST_F(BuyResourcesLogic, AnOfferAboveWhatTheOrderLineCarriesIsBoughtAtMostAtTheLimit) {
    World w = CityWorld();
    // At 0.01 a piece even 10000 cost only 100, so the limit of the order line decides the
    // quantity here and not the buyer's money.
    w.cityTrades.push_back({.city = "xyz1", .resource = "wa001", .quantity = 12000, .price = 0.01f});
    Open(w);
    Logic logic = Opened(model->GetCity("xyz1"), model->GetCity("abc1"));
    logic.OnGoodsClick(RowOf(logic, "Sword"));
    EXPECT_EQ(logic.m_nAvailable, 10000);
    EXPECT_EQ(logic.m_nQuantity, 10000);
    logic.OnBuyRequest();
    ASSERT_EQ(model->m_ListBuyRequest.GetCount(), 1u);
    EXPECT_EQ(model->m_ListBuyRequest.begin()->m_nQuantity, 10000);
}

TEST_F(BuyResourcesLogic, PriceAndQuantityStayWithinTheMoneyLimit) {
    Logic logic;
    logic.m_fMoneyLimit = 50.0f;
    logic.m_nAvailable = 30;
    logic.m_fPrice = 7.5f;
    logic.m_nQuantity = 6;
    // A seventh piece would cost 52.50 against the limit of 50, so the step is refused and 6
    // pieces at 7.50 still need 45.
    logic.OnQuantityStep(+1);
    EXPECT_EQ(logic.m_nQuantity, 6);
    EXPECT_FLOAT_EQ(logic.m_fMoneyNeed, 45.0f);
    logic.OnQuantityStep(-1);
    EXPECT_EQ(logic.m_nQuantity, 5);
    logic.OnQuantityEdited(-4);
    EXPECT_EQ(logic.m_nQuantity, 0);

    // With quantity 0 nothing has to be paid, so only the general ceiling of 9999.99 holds the
    // price.
    logic.OnPriceEdited(20000.0f);
    EXPECT_FLOAT_EQ(logic.m_fPrice, 9999.99f);
    logic.m_nQuantity = 2;
    // With two pieces the money limit comes first: 50 / 2 gives 25.00. A step up from there is
    // refused, while a step down takes off 0.01.
    logic.OnPriceEdited(20000.0f);
    EXPECT_FLOAT_EQ(logic.m_fPrice, 25.0f);
    logic.OnPriceStep(+1);
    EXPECT_FLOAT_EQ(logic.m_fPrice, 25.0f);
    logic.OnPriceStep(-1);
    EXPECT_FLOAT_EQ(logic.m_fPrice, 24.99f);
    logic.OnPriceEdited(-3.0f);
    EXPECT_FLOAT_EQ(logic.m_fPrice, 0.0f);

    // A buyer in debt affords nothing.
    logic.m_fMoneyLimit = -10.0f;
    logic.m_fPrice = 2.0f;
    // Dividing -10 by 2 would give a negative quantity, so the result is held at 0.
    logic.OnQuantityEdited(5);
    EXPECT_EQ(logic.m_nQuantity, 0);
}

TEST_F(BuyResourcesLogic, ARequestIsPlacedFromAnOfferAndAnotherBuyersRequestMovesBothCombos) {
    Logic logic = Opened(model->GetCity("xyz1"), Home());
    logic.OnGoodsClick(RowOf(logic, "Iron"));
    EXPECT_EQ(logic.m_strResourceName, "Iron");
    // A clicked offer proposes its whole quantity at the seller's own price.
    EXPECT_EQ(logic.m_nQuantity, 30);
    EXPECT_FLOAT_EQ(logic.m_fPrice, 4.0f);
    ASSERT_TRUE(logic.m_bBuyEnabled);
    logic.OnQuantityEdited(20);
    logic.OnBuyRequest();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"The deal requested,the result you'll see the next turn."});
    EXPECT_EQ(messages.Requests().back().caption, "  Buy resources");
    ASSERT_EQ(logic.m_Requests.size(), 1u);
    // The request row calls the treasury "Government", while the buyers' combo says "Your
    // Government".
    EXPECT_EQ(logic.m_Requests[0].cells, (std::vector<std::string>{"Carthage", "Government", "Iron", "20", "  4.00"}));

    // Ostia buys food elsewhere; its row brings back its seller and its money.
    logic.OnBuyerSelected(2);
    // The buyer was changed but the seller wasn't, so this food also comes from Carthage.
    logic.OnGoodsClick(RowOf(logic, "Food"));
    logic.OnBuyRequest();
    // The list shows the requests of both buyers, not only those of the one now selected.
    ASSERT_EQ(logic.m_Requests.size(), 2u);
    // Both combos are moved away first. Otherwise the click on the request would find them right
    // already and prove nothing.
    logic.OnSellerSelected(0);
    logic.OnBuyerSelected(0);
    logic.OnRequestClick(1);
    EXPECT_EQ(logic.m_nSellerIndex, 1);
    EXPECT_EQ(logic.m_nBuyerIndex, 2);
    EXPECT_EQ(logic.m_pBuyer, model->GetCity("abc2"));
    // A city's money is its m_nMoneyWithoutOverhead, while the government's is its
    // m_nAvailableMoney.
    EXPECT_EQ(logic.m_nMoneyLeft, model->GetCity("abc2")->m_nMoneyWithoutOverhead);
    EXPECT_EQ(logic.m_strResourceName, "Food");
    EXPECT_TRUE(logic.m_bDeleteEnabled);

    // Delete withdraws the request: its line says 0 of it at 0.
    logic.OnDelete();
    ASSERT_EQ(logic.m_Requests.size(), 1u);
    EXPECT_EQ(model->m_ListBuyRequest.GetCount(), 1u);
    EXPECT_EQ(system.m_OrderList.back()->m_nValue1, 0);
    EXPECT_EQ(system.m_OrderList.back()->m_nValue2, 0);
    // Deleting adds no third order and removes none. The food request's order is rewritten with
    // both values at 0, while the request itself leaves the model's list.
    EXPECT_EQ(system.m_OrderList.size(), 2u);
}

TEST_F(BuyResourcesLogic, TheSameCityOnBothSidesIsRefusedAndABuyerChangeBoundsTheQuantity) {
    World w = CityWorld();
    w.cities[1].money = 40;
    Open(w);
    Logic logic = Opened(model->GetCity("abc1"), model->GetCity("abc1"));
    logic.OnGoodsClick(RowOf(logic, "Iron"));
    logic.OnBuyRequest();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"City-Buyer can't be once City-Seller."});
    // The refusal comes before anything is written, so no order is left behind.
    EXPECT_TRUE(system.m_OrderList.empty());

    logic.OnSellerSelected(1);
    logic.OnGoodsClick(RowOf(logic, "Iron"));
    // The full 30 must be loaded first, or the buyer change would have nothing to cut.
    ASSERT_EQ(logic.m_nQuantity, 30);
    logic.OnBuyerSelected(2);
    // Thirty pieces at 4.00 cost 120, so a limit below that makes sure the money is what cuts the
    // quantity. A limit of 40, for example, would leave 10.
    ASSERT_LT(logic.m_fMoneyLimit, 120.0f);
    EXPECT_EQ(logic.m_nQuantity, std::max(0, static_cast<int>(logic.m_fMoneyLimit / 4.0f)));
}

}  // namespace
