/*
 * Keeps the buy requests unique by looking for the same resource, seller and buyer before each
 * change, and adds up the money a buyer's requests hold back. The three keys are compared as
 * pointers, so two objects with equal contents still count as different.
 */
#include "model/collections/CListBuyRequest.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// A price that is not a number fails the comparison too, so it counts as invalid.
bool IsValid(std::int32_t quantity, float price) {
    return quantity >= 1 && price > 0.0f;
}

}  // namespace

const BuyRequest* CListBuyRequest::FindBuyRequest(const CGameResource* resource, const CGameObject* seller,
                                                  const CGameObject* buyer) const {
    for (const BuyRequest& request : m_Requests) {
        if (request.m_pResource == resource && request.m_pSeller == seller && request.m_pBuyer == buyer)
            return &request;
    }
    return nullptr;
}

BuyRequest* CListBuyRequest::FindBuyRequest(const CGameResource* resource, const CGameObject* seller,
                                            const CGameObject* buyer) {
    // as_const selects the const overload; without it this function would call itself without end.
    return const_cast<BuyRequest*>(std::as_const(*this).FindBuyRequest(resource, seller, buyer));
}

void CListBuyRequest::SetBuyRequest(std::int32_t quantity, float price, CGameResource* resource,
                                    CGameObject* seller, CGameObject* buyer) {
    BuyRequest* request = FindBuyRequest(resource, seller, buyer);
    if (request) {
        if (IsValid(quantity, price)) {
            request->m_nQuantity = quantity;
            request->m_fPrice = price;
        } else {
            // Matching by address removes just the element found; the request pointer dangles
            // afterwards.
            m_Requests.remove_if([request](const BuyRequest& r) { return &r == request; });
        }
    } else if (IsValid(quantity, price)) {
        m_Requests.push_back(BuyRequest{quantity, price, resource, seller, buyer});
    }
}

std::int32_t CListBuyRequest::GetReservedMoney(const CGameObject* buyer) const {
    constexpr double kMaxAmount = std::numeric_limits<std::int32_t>::max();
    std::int64_t reserved = 0;
    for (const BuyRequest& request : m_Requests) {
        if (request.m_pBuyer != buyer || request.m_nQuantity == 0 || request.m_fPrice == 0.0f) continue;
        // The product is taken in double precision; an amount that truncates to
        // nothing still holds back one coin.
        double amount = std::trunc(static_cast<double>(request.m_nQuantity) * request.m_fPrice);
        // Three pieces at 0.25 make 0.75, which truncates to 0 and holds back 1; three at 2.5 make
        // 7.5 and hold back 7. Written as a negation, the test also catches a product that is not
        // a number.
        if (!(amount > 0.0)) {
            reserved -= 1;
        } else {
            // The cap comes before the cast, since converting a double too large for 64 bits is
            // undefined.
            reserved -= static_cast<std::int64_t>(std::min(amount, kMaxAmount));
        }
    }
    // Two capped requests already sum to -4294967294, which is raised to -2147483648 to fit the
    // result.
    return static_cast<std::int32_t>(
        std::max<std::int64_t>(reserved, std::numeric_limits<std::int32_t>::min()));
}
