// The logic of the load-ship, caravan-price and buy-caravan dialogs, without
// windows, on the unit and ship world.

#include <gtest/gtest.h>

#include "UnitShipWorld.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameShip.h"
#include "model/objects/CGameUnit.h"
#include "orders/commands/CCommandUnitBuyCaravan.h"
#include "orders/forms/CDlgBuyCaravanLogic.h"
#include "orders/forms/CDlgBuyResourcesLogic.h"
#include "orders/forms/CDlgLoadShipLogic.h"
#include "orders/forms/CDlgSetCaravanPriceLogic.h"

namespace {

using CaravanDialogs = UnitShipTest;

// Puts each dialog's logic object through the steps its window would take. A test sets the unit or
// caravan pointer, calls OnInitDialog to fill the lists and fields, then calls handlers and reads
// the fields back. Refusals show up as a false OnOK and as text in messages. Model objects are
// changed between calls to reach edge cases, so several expectations depend on the steps before
// them. The last test instead runs a command on a prepared prompt answer and opens the market
// logic on the list that the command filled.
TEST_F(CaravanDialogs, LoadShipOffersTheFleetsAroundAndRefusesAFullShip) {
    CDlgLoadShipLogic logic;
    logic.m_pUnit = model->GetUnit("abcu12");
    logic.OnInitDialog();
    ASSERT_EQ(logic.m_Fleets.size(), 1u);  // abcf6 next door, not abcf7 two cells away
    EXPECT_EQ(logic.m_Fleets[0]->m_strId, "abcf6");
    EXPECT_EQ(logic.m_nWeight, 60);
    ASSERT_EQ(logic.m_Ships.size(), 2u);
    EXPECT_EQ(logic.m_Ships[0].m_strLabel, "Boat (100)");
    // The unit weighs 60. The ship labelled 100 can take it, while the one labelled 50 can't and
    // gets the *** mark. A marked ship stays in the list, so OnOK has to refuse it.
    EXPECT_EQ(logic.m_Ships[1].m_strLabel, "*** Boat (50)");
    EXPECT_EQ(logic.m_nShip, 0);

    logic.m_nShip = 1;
    EXPECT_FALSE(logic.OnOK());
    EXPECT_EQ(messages.Texts().back(), "No free cargo for this unit.");
    logic.OnSelectFleet(-1);
    EXPECT_EQ(messages.Texts().back(), "Select your Fleet!");
    logic.OnSelectFleet(0);
    // Picking a fleet clears the ship selection, unlike OnInitDialog, which starts on ship 0. OK
    // is therefore refused until a ship is chosen again.
    EXPECT_EQ(logic.m_nShip, -1);
    EXPECT_FALSE(logic.OnOK());
    logic.m_nShip = 0;
    EXPECT_TRUE(logic.OnOK());
    EXPECT_EQ(logic.m_pShip, model->GetShip("abcs7"));

    // A fleet without ships for the unit says so.
    model->GetShip("abcs7")->m_strFleetId = "abcf7";
    // OnSelectFleet looks the ships up again, so moving both out of abcf6 leaves one text row
    // instead of an empty list.
    model->GetShip("abcs8")->m_strFleetId = "abcf7";
    logic.OnSelectFleet(0);
    ASSERT_EQ(logic.m_Ships.size(), 1u);
    EXPECT_EQ(logic.m_Ships[0].m_strLabel, "No ships with free Cargo for this unit.");
}

TEST_F(CaravanDialogs, CaravanPriceCutsToHundredthsWrapsAndKeeps) {
    CGameUnit* caravan = model->GetUnit("abcc6");
    CDlgSetCaravanPriceLogic logic;
    logic.m_pCaravan = caravan;
    logic.OnInitDialog();
    EXPECT_FALSE(logic.m_bKeeping);
    EXPECT_EQ(logic.PriceText(), "2.50");
    EXPECT_EQ(logic.m_strOwner, "Rome");
    EXPECT_EQ(logic.m_strCargo, "Stone");

    const struct {
        float typed;
        const char* shown;
    } typed[] = {{12.345f, "12.34"}, {0.0f, "9999.99"}, {10000.0f, "0.01"}, {0.5f, "0.50"}};
    for (const auto& t : typed) {
        // Digits past the hundredths are cut, not rounded: 12.345 gives 12.34. Values outside 0.01
        // to 9999.99 wrap to the other end, so 0 becomes the highest price and 10000 the lowest.
        logic.OnPriceEntered(t.typed);
        EXPECT_EQ(logic.PriceText(), t.shown) << t.typed;
    }
    logic.OnPriceEntered(0.01f);
    // One step is 0.01, and stepping down from the lowest price wraps just as typing does.
    logic.OnSpin(false);
    EXPECT_EQ(logic.PriceText(), "9999.99");
    logic.OnSpin(true);
    EXPECT_EQ(logic.PriceText(), "0.01");
    logic.OnSpin(true);
    EXPECT_EQ(logic.PriceText(), "0.02");

    logic.OnPriceEntered(12.345f);
    logic.OnOK();
    EXPECT_FLOAT_EQ(caravan->m_fPrice, 12.34f);
    logic.OnKeeping();
    EXPECT_TRUE(logic.m_bKeeping);
    logic.OnOK();
    // Keeping has no flag on the unit: it is stored as price 0. That is why the next OnInitDialog
    // opens with m_bKeeping set, and why switching it off needs a fresh starting price of 1.00.
    EXPECT_EQ(caravan->m_fPrice, 0.0f);
    logic.OnInitDialog();
    EXPECT_TRUE(logic.m_bKeeping);
    logic.OnKeeping();
    EXPECT_EQ(logic.PriceText(), "1.00");
}

TEST_F(CaravanDialogs, BuyCaravanHoldsTheCostWithinTheBuyersMoney) {
    CGameUnit* caravan = model->GetUnit("qqqc1");  // 50 at 3.00, home Rome
    model->GetCity("abc2")->m_nMoney = 100000;
    CGameGovernment* government = model->GetGovernment("abc");
    CDlgBuyCaravanLogic logic;
    logic.m_pCaravan = caravan;
    logic.OnInitDialog();
    ASSERT_EQ(logic.m_Buyers.size(), 2u);
    EXPECT_EQ(logic.m_Buyers[0].m_strLabel, "Ostia");
    EXPECT_EQ(logic.m_Buyers[1].m_strLabel, "Your Government");
    EXPECT_EQ(logic.m_nQuantity, 50);
    EXPECT_EQ(logic.m_strCaravanPrice, "  3.00");

    government->m_nAvailableMoney = 100;
    logic.OnSelectBuyer(1);
    // 100 money at 3.00 pays for 33 whole pieces, fewer than the 50 the caravan carries.
    EXPECT_EQ(logic.m_nQuantity, 33);
    EXPECT_EQ(logic.CostText(), "    100.00");
    logic.OnQuantityEntered(50);  // more than the money pays lowers the price
    EXPECT_EQ(logic.m_nQuantity, 50);
    // The value just entered wins and the other one gives way: 50 pieces for 100 money force the
    // price to 2.00, and a price of 4.00 then forces the quantity to 25.
    EXPECT_EQ(logic.PriceText(), "2.00");
    logic.OnPriceEntered(4.0f);  // a higher price lowers the quantity
    EXPECT_EQ(logic.m_nQuantity, 25);
    logic.OnQuantityEntered(70);
    EXPECT_EQ(logic.m_nQuantity, 50);

    logic.OnQuantitySpin(true);
    // The quantity wraps between 0 and the caravan's 50 in both directions.
    EXPECT_EQ(logic.m_nQuantity, 0);
    logic.OnQuantitySpin(false);
    EXPECT_EQ(logic.m_nQuantity, 50);
    logic.OnPriceEntered(0.01f);
    logic.OnPriceSpin(false);
    EXPECT_EQ(logic.PriceText(), "9999.99");
    const BuyCaravanChoice choice = logic.Result();
    EXPECT_EQ(choice.m_pBuyer, government);

    // The treasury does not buy from its own caravan.
    CDlgBuyCaravanLogic own;
    own.m_pCaravan = model->GetUnit("abcc7");
    // A support city id equal to the government's own id makes the treasury the owner of the
    // caravan.
    own.m_pCaravan->m_strSupportCityId = "abc";
    own.OnInitDialog();
    for (const auto& buyer : own.m_Buyers) EXPECT_NE(buyer.m_strLabel, "Your Government");
    EXPECT_EQ(own.m_strOwner, "Your government");
}

TEST_F(CaravanDialogs, ACaravanBidIsNoDealOfTheBuyResourcesWindow) {
    prompt.AnswerBuy(BuyCaravanChoice{model->GetCity("abc2"), 10, 2.5f});
    CCommandUnitBuyCaravan(model->GetUnit("qqqc1")).StartCommand();
    ASSERT_EQ(model->m_ListBuyRequest.GetCount(), 1u);
    CDlgBuyResourcesLogic market;
    market.m_pBuyer = model->GetCity("abc2");
    market.Fill();
    // The bid sits in the same m_ListBuyRequest that the market logic reads, and its buyer is the
    // one set here, so Fill has to leave it out.
    EXPECT_TRUE(market.m_Requests.empty());
}

}  // namespace
