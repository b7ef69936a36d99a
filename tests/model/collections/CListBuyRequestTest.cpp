/*
 * Checks the list of buy requests, where resource, seller and buyer together form the key.
 * SetBuyRequest adds, changes or removes a request depending on the quantity and price it gets,
 * and GetReservedMoney adds up what one buyer's requests would cost, as a negative amount. The
 * parties are passed by address, and the list hands the same addresses back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "model/objects/CGameCity.h"
#include "model/objects/CGameGovernment.h"
#include "model/objects/CGameResource.h"
#include "model/collections/CListBuyRequest.h"

namespace {

class ListBuyRequestTest : public ::testing::Test {
protected:
    CListBuyRequest list;
    CGameResource iron, wood;
    CGameCity seller, otherSeller, myCity;
    CGameGovernment myGovernment;
};

TEST_F(ListBuyRequestTest, SetCreatesUpdatesAndRemoves) {
    // Each call breaks one condition only: price 0, quantity 0, quantity -3, price -1.
    list.SetBuyRequest(5, 0.0f, &iron, &seller, &myCity);
    list.SetBuyRequest(0, 2.0f, &iron, &seller, &myCity);
    list.SetBuyRequest(-3, 2.0f, &iron, &seller, &myCity);
    list.SetBuyRequest(3, -1.0f, &iron, &seller, &myCity);
    EXPECT_TRUE(list.IsEmpty()) << "only a quantity of 1 or more at a price above 0 is listed";

    // The next three calls each change one part of this key, so they add requests; the fifth
    // repeats the key and updates this one.
    list.SetBuyRequest(4, 1.5f, &iron, &seller, &myCity);
    list.SetBuyRequest(2, 3.0f, &iron, &otherSeller, &myCity);
    list.SetBuyRequest(1, 1.0f, &iron, &seller, &myGovernment);
    list.SetBuyRequest(7, 0.5f, &wood, &seller, &myCity);
    list.SetBuyRequest(9, 2.25f, &iron, &seller, &myCity);
    ASSERT_EQ(list.GetCount(), 4u) << "one request per resource, seller and buyer";
    const BuyRequest* request = list.FindBuyRequest(&iron, &seller, &myCity);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->m_nQuantity, 9);
    EXPECT_EQ(request->m_fPrice, 2.25f);
    EXPECT_EQ(list.begin()->m_pResource, &iron) << "an update keeps the request's place";
    EXPECT_EQ(list.FindBuyRequest(&wood, &otherSeller, &myCity), nullptr);

    // A zero quantity and a zero price both remove a request; the two with another seller or buyer
    // stay.
    list.SetBuyRequest(0, 2.25f, &iron, &seller, &myCity);
    list.SetBuyRequest(2, 0.0f, &wood, &seller, &myCity);
    EXPECT_EQ(list.FindBuyRequest(&iron, &seller, &myCity), nullptr);
    EXPECT_EQ(list.FindBuyRequest(&wood, &seller, &myCity), nullptr);
    EXPECT_NE(list.FindBuyRequest(&iron, &otherSeller, &myCity), nullptr);
    EXPECT_EQ(list.GetCount(), 2u);

    list.DeleteAll();
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(ListBuyRequestTest, ReservedMoneyCountsEveryRequestAtLeastOne) {
    EXPECT_EQ(list.GetReservedMoney(&myCity), 0);
    list.SetBuyRequest(3, 0.2f, &iron, &seller, &myCity);  // 0.6: holds back 1
    list.SetBuyRequest(3, 2.5f, &wood, &seller, &myCity);  // 7.5: holds back 7
    list.SetBuyRequest(100, 4.0f, &iron, &seller, &myGovernment);
    // Each cost is cut to a whole number, with a minimum of 1, before adding: 1 + 7 = 8.
    EXPECT_EQ(list.GetReservedMoney(&myCity), -8);
    EXPECT_EQ(list.GetReservedMoney(&myGovernment), -400);
    EXPECT_EQ(list.GetReservedMoney(&otherSeller), 0);
}

TEST_F(ListBuyRequestTest, ReservedMoneyDoesNotOverflow) {
    list.SetBuyRequest(2'000'000'000, 3.0f, &iron, &seller, &myCity);
    // 6,000,000,000 does not fit, so a single request is capped at 2147483647 before the sign is
    // turned.
    EXPECT_EQ(list.GetReservedMoney(&myCity), -std::numeric_limits<std::int32_t>::max());
    list.SetBuyRequest(1'500'000'000, 1.0f, &wood, &seller, &myCity);
    // The capped request plus 1,500,000,000 passes the lower limit, so the sum stops at
    // -2147483648.
    EXPECT_EQ(list.GetReservedMoney(&myCity), std::numeric_limits<std::int32_t>::min());
}

}  // namespace
