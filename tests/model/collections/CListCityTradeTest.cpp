/*
 * Checks the trade offers of a city and the reader that loads them from citytrd.dat. SetTrade
 * replaces the offer for a resource, or withdraws it when the quantity or price is not valid, so a
 * list holds one offer per resource type. The static reader hangs each record into the list of its
 * city and also copies the quantity of the "ppppp" offer into the city's m_nFoodForSale. Cities,
 * resource types and the turn folder must exist before it is called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CityFixture.h"
#include "RecordBuilder.h"
#include "TempDir.h"
#include "model/collections/CListCityTrade.h"

namespace {

class CityTradeTest : public CityFixture {
protected:
    CityTradeTest() {
        iron = AddResource("xi1", "Iron");
        food = AddResource("ppppp", "People");
        generic = AddResource("00nct", "Natural resource");
    }
    CGameResource* iron;
    CGameResource* food;
    CGameResource* generic;
    CListCityTrade list;
};

// One row of the SetTrade table: the state before, the values passed, and whether an offer is
// left.
struct SetTradeCase {
    const char* what;
    bool offered;  // an offer exists before
    std::int32_t quantity;
    float price;
    bool kept;  // an offer exists after, with the new quantity and price
};

TEST_F(CityTradeTest, SetTradeSetsAValidOfferAndWithdrawsAnyOther) {
    // The last row needs its own check in the code: NaN makes every ordered comparison false, so a
    // test for price <= 0 alone would let it through.
    const SetTradeCase cases[] = {
        {"new valid offer", false, 5, 1.5f, true},
        {"new offer of nothing", false, 0, 1.5f, false},
        {"new offer without price", false, 5, 0.0f, false},
        {"replaced offer", true, 1, 0.01f, true},
        {"price 0 withdraws", true, 5, 0.0f, false},
        {"negative price withdraws", true, 5, -2.0f, false},
        {"quantity 0 withdraws", true, 0, 3.0f, false},
        {"negative quantity withdraws", true, -4, 3.0f, false},
        {"no number as price withdraws", true, 5, std::nanf(""), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new list per row keeps an offer of one row from deciding the next.
        CListCityTrade trades;
        // No row uses 9 at 9.0, so an old offer left unchanged fails the checks below.
        if (c.offered) trades.SetTrade(9, 9.0f, "xi1");
        trades.SetTrade(c.quantity, c.price, "xi1");
        CityTrade* offer = trades.FindTrade("xi1");
        ASSERT_EQ(offer != nullptr, c.kept);
        EXPECT_EQ(trades.GetCount(), c.kept ? 1u : 0u);
        // Rows that expect no offer are done here; below, the pointer would be null.
        if (!offer) continue;
        EXPECT_EQ(offer->m_nQuantity, c.quantity);
        EXPECT_EQ(offer->m_fPrice, c.price);
        EXPECT_EQ(offer->m_pResource, iron);
    }
}

TEST_F(CityTradeTest, OneOfferPerResourceEvenThroughTheDepartmentType) {
    list.SetTrade(3, 2.0f, "xi1");
    list.SetTrade(4, 1.0f, "xq7");  // no type of its own: the generic one
    // This replaces the offer made through "xq7", since both codes mean "00nct": the quantity
    // becomes 6, not 4 + 6 as it would for stock.
    list.SetTrade(6, 0.5f, "xq8");
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.FindTrade("00nct")->m_nQuantity, 6);
    // FindTrade compares with the code of the stored type, so the code used when setting the offer
    // does not find it.
    EXPECT_EQ(list.FindTrade("xq7"), nullptr);

    list.SetTrade(5, 1.0f, "q1");  // no department: no offer
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{
                                    "Error,CMapResource::GetResource() - unknown department of resource q1"});
}

TEST_F(CityTradeTest, CopyHasItsOwnOffers) {
    list.SetTrade(3, 2.0f, "xi1");
    CListCityTrade copy(list);
    // Withdrawing in the original must not reach the copy, which has its own element but points to
    // the same resource.
    list.SetTrade(0, 0.0f, "xi1");
    ASSERT_NE(copy.FindTrade("xi1"), nullptr);
    EXPECT_EQ(copy.FindTrade("xi1")->m_nQuantity, 3);
    EXPECT_EQ(copy.FindTrade("xi1")->m_pResource, iron);
}

// citytrd.dat: 40-byte records {city id at 0 (9), resource code at 9 (7), quantity at 16 (i16),
// 2 unread, price at 20 (f32), 16 unread}.
RecordBuilder& TradeRecord(RecordBuilder& file, const char* city, const char* code, std::int16_t quantity,
                           float price) {
    // Noise fills the two bytes between quantity and price and the last four of the record, so a
    // field read too wide gives a wrong value.
    return file.Record()
        .Text(0, city)
        .Text(9, code)
        .I16(16, quantity)
        .U16(18, 0xBEEF)
        .F32(20, price)
        .U32(36, 0xFFFFFFFF);
}

TEST_F(CityTradeTest, ReaderHangsEachOfferIntoItsCityAndTakesTheFoodOffer) {
    CGameCity* first = AddCity("abc1");
    CGameCity* second = AddCity("abc2");
    TempDir dir;
    RecordBuilder file(40);
    TradeRecord(file, "abc1", "xi1", 40, 2.25f);
    // This offer has two effects: it stays in the list like any other and sets the city's food for
    // sale to 300.
    TradeRecord(file, "abc1", "ppppp", 300, 0.5f);
    TradeRecord(file, "zzz9", "xi1", 10, 1.0f);  // no such city
    // SetTrade would withdraw a quantity of -2, but the reader keeps what the file says.
    TradeRecord(file, "abc2", "xi1", -2, 7.0f);
    file.WriteTo(dir / "citytrd.dat");

    registry->m_strTurnDir = dir.path();

    EXPECT_TRUE(CListCityTrade::InitListCityTrades());
    EXPECT_TRUE(messages.Empty());
    ASSERT_EQ(first->m_ListCityTrade.GetCount(), 2u);
    CityTrade* offer = first->m_ListCityTrade.FindTrade("xi1");
    EXPECT_EQ(offer->m_nQuantity, 40);
    EXPECT_EQ(offer->m_fPrice, 2.25f);
    EXPECT_EQ(first->m_ListCityTrade.FindTrade("ppppp")->m_pResource, food);
    EXPECT_EQ(first->m_nFoodForSale, 300);
    EXPECT_EQ(second->m_nFoodForSale, 0);
    EXPECT_EQ(second->m_ListCityTrade.FindTrade("xi1")->m_nQuantity, -2);
}

TEST_F(CityTradeTest, ReaderWithoutFileReadsNothing) {
    CGameCity* city = AddCity("abc1");
    TempDir dir;
    registry->m_strTurnDir = dir.path();
    EXPECT_TRUE(CListCityTrade::InitListCityTrades());
    EXPECT_TRUE(city->m_ListCityTrade.IsEmpty());
    EXPECT_TRUE(messages.Empty());
}

TEST_F(CityTradeTest, ReaderStopsAtARecordCutShortAndKeepsWhatItRead) {
    CGameCity* city = AddCity("abc1");
    TempDir dir;
    RecordBuilder file(40);
    TradeRecord(file, "abc1", "xi1", 40, 2.25f);
    // The remaining 20 bytes still hold city, code and quantity in full. The food for sale must
    // stay 0 all the same, because a record counts only when it is whole.
    TradeRecord(file, "abc1", "ppppp", 300, 0.5f).Cut(20);
    file.WriteTo(dir / "citytrd.dat");

    registry->m_strTurnDir = dir.path();

    EXPECT_FALSE(CListCityTrade::InitListCityTrades());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error CListCityTrade::InitListCityTrades()."});
    EXPECT_EQ(city->m_ListCityTrade.GetCount(), 1u);
    EXPECT_EQ(city->m_nFoodForSale, 0);
}

}  // namespace
