/*
 * Checks the tax and ration arithmetic behind the city window's money and food pages, without
 * opening a window. Typically a test writes settings into the fixture's city, calls Fill to load
 * them into the page logic, changes the proposal there by slider, step or typing, and reads the
 * recomputed figures. The city keeps its own settings meanwhile, so WantsOrder can compare the
 * two. Number clamping and the building lines are checked on their own through static functions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CityPageWorld.h"
#include "ui/city/CFoodPageLogic.h"
#include "ui/city/CMoneyPageLogic.h"
#include "ui/city/TypedNumber.h"

namespace {

using Figures = std::vector<std::pair<int, std::int32_t>>;

class CityEconomyPagesTest : public CityPageWorld {};

TEST_F(CityEconomyPagesTest, TaxSplitsBetweenCityAndKingdom) {
    city.m_nTaxRate = 20;
    city.m_nKingdomShare = 30;
    CMoneyPageLogic money;
    money.Fill(&city);
    EXPECT_EQ(money.m_nTax, 20);
    EXPECT_EQ(money.m_nTaxIncome, 300);  // 1000 x 20 x 150 / 10000
    // 30 % of the 300 goes to the kingdom and the other 210 to the city; the slider shows the
    // city's side, 100 - 30 = 70.
    EXPECT_EQ(money.m_nKingdomPart, 90);
    EXPECT_EQ(money.m_nCityPart, 210);
    EXPECT_EQ(money.SliderPos(), 70);
    // The slider's right end leaves the whole income to the city.
    money.SliderMoved(100);
    EXPECT_EQ(money.m_nKingdomShare, 0);
    EXPECT_EQ(money.m_nKingdomPart, 0);
    EXPECT_EQ(money.m_nCityPart, 300);
    // A money building's output joins the income that is split.
    money.SliderMoved(50);
    Building("abc11", "da1", 40);
    // This Fill reads the share from the city again, so the 50 set on the slider gives way to 30.
    // The split then runs on 300 + 40 = 340.
    money.Fill(&city);
    EXPECT_EQ(money.m_nKingdomShare, 30);
    EXPECT_EQ(money.m_nTaxIncome, 340);
    EXPECT_EQ(money.m_nKingdomPart, 102);
    EXPECT_EQ(money.m_nCityPart, 238);
}

TEST_F(CityEconomyPagesTest, SetTaxWantsAnOrderOnlyForAChangedSettingInRange) {
    city.m_nTaxRate = 20;
    city.m_nKingdomShare = 30;
    CMoneyPageLogic money;
    money.Fill(&city);
    EXPECT_FALSE(money.WantsOrder(city));
    // Position 71 means a share of 29 against the city's 30. Going back to 70 restores the share,
    // so the next order is wanted for the tax alone.
    money.SliderMoved(71);
    EXPECT_TRUE(money.WantsOrder(city));
    money.SliderMoved(70);
    money.TaxStepped(21);
    EXPECT_TRUE(money.WantsOrder(city));
    // 101 differs from the city's 20 and still brings no order, because the range counts as well
    // as the change.
    money.m_nTax = 101;
    EXPECT_FALSE(money.WantsOrder(city));
    // A fill drops the proposal.
    money.TaxStepped(50);
    money.Fill(&city);
    EXPECT_EQ(money.m_nTax, 20);
    EXPECT_FALSE(money.WantsOrder(city));
}

TEST_F(CityEconomyPagesTest, TypedNumbersMeetTheUpperBoundAtOnceAndTheLowerOneWhenFinished) {
    struct Case {
        const char* text;
        int high;
        TypedNumber upTo;
        TypedNumber finished;
    };
    // While typing, only a number above the bound is rewritten, so an empty box or a leading zero
    // survives. Finishing also rewrites text that isn't the number's plain form: an empty one
    // becomes 0 and 05 becomes 5. The eleven-digit entry doesn't fit in 32 bits and must clamp to
    // 10, not wrap.
    const Case cases[] = {
        {"150", 100, {100, true}, {100, true}}, {"7", 100, {7, false}, {7, false}},
        {"", 100, {0, false}, {0, true}},       {"05", 10, {5, false}, {5, true}},
        {"11", 10, {10, true}, {10, true}},     {"99999999999", 10, {10, true}, {10, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TypedNumber upTo = TypedNumber::UpTo(c.text, c.high);
        EXPECT_EQ(upTo.value, c.upTo.value);
        EXPECT_EQ(upTo.rewrite, c.upTo.rewrite);
        const TypedNumber finished = TypedNumber::Finished(c.text, 0, c.high);
        EXPECT_EQ(finished.value, c.finished.value);
        EXPECT_EQ(finished.rewrite, c.finished.rewrite);
    }
}

TEST_F(CityEconomyPagesTest, TypedTaxAndRationRecomputeTheirFigures) {
    city.m_nTaxRate = 20;
    CMoneyPageLogic money;
    money.Fill(&city);
    // The return value tells whether the box needs rewriting. 150 is cut to 100, giving 1000 x 100
    // x 150 / 10000 = 1500; an emptied box counts as 0 at once but stays empty until TaxFinished.
    EXPECT_TRUE(money.TaxTyped("150"));
    EXPECT_EQ(money.m_nTax, 100);
    EXPECT_EQ(money.m_nTaxIncome, 1500);
    EXPECT_FALSE(money.TaxTyped(""));
    EXPECT_EQ(money.m_nTaxIncome, 0);
    EXPECT_TRUE(money.TaxFinished(""));
    EXPECT_EQ(money.m_nTax, 0);

    city.m_nFoodRation = 2;
    CFoodPageLogic food;
    food.Fill(&city);
    EXPECT_EQ(food.m_nNeededFood, 2000);
    EXPECT_FALSE(food.WantsOrder(city));
    EXPECT_TRUE(food.RationTyped("11"));
    EXPECT_EQ(food.m_nRation, 10);
    EXPECT_EQ(food.m_nNeededFood, 10000);
    EXPECT_TRUE(food.WantsOrder(city));
    // Back at the city's own 2 there is nothing to order, while 0 below is a changed setting
    // within range.
    food.RationStepped(2);
    EXPECT_FALSE(food.WantsOrder(city));
    food.RationStepped(0);
    EXPECT_EQ(food.m_nNeededFood, 0);
    EXPECT_TRUE(food.WantsOrder(city));
}

TEST_F(CityEconomyPagesTest, FiguresComeFromTheRecalculatedCity) {
    city.m_nMoney = 5000;
    city.m_nTaxRate = 20;
    city.m_nKingdomShare = 30;
    city.m_nFood = 700;
    city.m_nFoodRation = 2;
    city.m_nFoodForSale = 40;
    Building("abc11", "pa1", 50);  // grows 50
    CMoneyPageLogic money;
    money.Fill(&city);
    const Figures moneyFigures = CMoneyPageLogic::Figures(city);
    // ASSERT ends the test on a shorter list, since the lines below index up to entry 9.
    ASSERT_EQ(moneyFigures.size(), 10u);
    EXPECT_EQ(moneyFigures[0], (std::pair<int, std::int32_t>{1270, 5000}));
    EXPECT_EQ(moneyFigures[8], (std::pair<int, std::int32_t>{1277, 210}));
    EXPECT_EQ(moneyFigures[9].first, 1276);
    EXPECT_EQ(moneyFigures[9].second, city.m_nMoneyWithoutOverhead + 210);

    CFoodPageLogic food;
    food.Fill(&city);
    // Order counts as well as value. 1281 is the consumption, 1000 x 2 with a minus sign, and the
    // sum in 1284 may fall below zero: here -1250.
    EXPECT_EQ(CFoodPageLogic::Figures(city), (Figures{{1280, 700},
                                                      {1283, 50},
                                                      {1282, 0},
                                                      {1281, -2000},
                                                      {1286, 0},
                                                      {1284, 700 - 2000 + 50},
                                                      {1285, 40}}));
}

TEST_F(CityEconomyPagesTest, FinishedBuildingLinesShowTheIconOfTheirKind) {
    struct Case {
        const char* type;
        std::uint32_t people;
        bool money;
        CBuildingLine line;
    };
    // The icon stays even when nothing is made; label and number vanish together. For ma1 and na1
    // the figure is smaller than the output: 60 gives 2, 90 gives 3, and 10 is too little for one.
    const Case cases[] = {
        {"da1", 40, true, {14, "Produce", "40", ""}},
        {"ma1", 60, true, {112, "Produce", "2", ""}},
        {"da1", 0, true, {14, "", "", ""}},
        {"pa1", 25, false, {42, "Produce", "25", ""}},
        {"na1", 90, false, {126, "Produce", "3", ""}},
        {"na1", 10, false, {126, "", "", ""}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const CGameBuilding& building = Building("abc1" + std::to_string(++n), c.type, c.people);
        EXPECT_EQ(c.money ? CMoneyPageLogic::FinishedLine(building) : CFoodPageLogic::FinishedLine(building),
                  c.line);
    }
}

}  // namespace
