#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ui/city/CSetPriceQuantityLogic.h"

namespace {

// The window as the Buy request opens it for a buyer with 50 money and an offer of 10 at 7.5.
CSetPriceQuantityLogic BuyerWithFifty() {
    CSetPriceQuantityLogic logic;
    logic.Init(7.5f, 6, 50.0f, 10);
    return logic;
}

TEST(SetPriceQuantityLogicTest, MoneyLimitHoldsQuantityAndPrice) {
    CSetPriceQuantityLogic logic = BuyerWithFifty();
    EXPECT_EQ(logic.m_nQuantity, 6);
    EXPECT_EQ(logic.CostText(), " 45.00");
    // Up arrow: 7 x 7.5 is over the money.
    logic.StepQuantity(-1);
    EXPECT_EQ(logic.m_nQuantity, 6);
    EXPECT_EQ(logic.CostText(), " 45.00");
    // Price 9 typed: the money allows 50 / 6 = 8.33.
    logic.SetPrice(9.0f);
    EXPECT_EQ(logic.PriceText(), "8.33");
    EXPECT_EQ(logic.CostText(), " 49.98");
    // The down arrow of the quantity frees money; the price stays.
    logic.StepQuantity(1);
    EXPECT_EQ(logic.m_nQuantity, 5);
    EXPECT_EQ(logic.PriceText(), "8.33");
}

TEST(SetPriceQuantityLogicTest, PriceRules) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float money;
        int quantity;
        float typed;
        const char* price;
        const char* cost;
        int quantityAfter;
    } cases[] = {
        {CSetPriceQuantityLogic::kNoLimit, 3, 12345.0f, "9999.99", "29999.97", 3},
        {CSetPriceQuantityLogic::kNoLimit, 3, nan, "0.00", "  0.00", 3},
        {CSetPriceQuantityLogic::kNoLimit, 3, -2.0f, "0.00", "  0.00", 3},
        {CSetPriceQuantityLogic::kNoLimit, 3, 2.5f, "2.50", "  7.50", 3},
        // Rounded down to hundredths: the cost never passes the money.
        {1.0f, 52, 5.0f, "0.01", "  0.52", 52},
        {50.0f, 6, 12345.0f, "8.33", " 49.98", 6},
    };
    for (const Case& c : cases) {
        CSetPriceQuantityLogic logic;
        logic.Init(1.0f, c.quantity, c.money, 100);
        logic.SetPrice(c.typed);
        EXPECT_EQ(logic.PriceText(), c.price) << c.typed << " money " << c.money;
        EXPECT_EQ(logic.CostText(), c.cost) << c.typed << " money " << c.money;
        EXPECT_EQ(logic.m_nQuantity, c.quantityAfter) << c.typed;
    }
}

TEST(SetPriceQuantityLogicTest, QuantityRules) {
    struct Case {
        float money;
        float price;
        int typed;
        int quantity;
    } cases[] = {
        {CSetPriceQuantityLogic::kNoLimit, 1.0f, -4, 0},
        {CSetPriceQuantityLogic::kNoLimit, 1.0f, 30, 10},  // at most the available
        {50.0f, 7.5f, 9, 6},
        {50.0f, 0.01f, 9999, 10},  // the money allows more than is available
    };
    for (const Case& c : cases) {
        CSetPriceQuantityLogic logic;
        logic.Init(c.price, 0, c.money, 10);
        logic.SetQuantity(c.typed);
        EXPECT_EQ(logic.m_nQuantity, c.quantity) << c.typed;
        EXPECT_LE(logic.m_fCost, c.money == CSetPriceQuantityLogic::kNoLimit ? 1e9f : c.money);
    }
    // The price arrows step by a hundredth; up is the negative step.
    CSetPriceQuantityLogic logic;
    logic.Init(1.0f, 1, CSetPriceQuantityLogic::kNoLimit, 10);
    logic.StepPrice(-1);
    EXPECT_EQ(logic.PriceText(), "1.01");
    logic.StepPrice(1);
    logic.StepPrice(1);
    EXPECT_EQ(logic.PriceText(), "0.99");
}

}  // namespace
