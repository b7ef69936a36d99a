#pragma once
// The player's pending buy requests, in the order they were set; at most one
// per resource, seller and buyer. Owns its elements, not what they point to.

#include <cstddef>
#include <cstdint>
#include <list>

#include "model/objects/BuyRequest.h"

class CListBuyRequest {
public:
    using const_iterator = std::list<BuyRequest>::const_iterator;

    CListBuyRequest() = default;
    CListBuyRequest(const CListBuyRequest&) = delete;
    CListBuyRequest& operator=(const CListBuyRequest&) = delete;
    virtual ~CListBuyRequest() = default;

    const BuyRequest* FindBuyRequest(const CGameResource* resource, const CGameObject* seller,
                                     const CGameObject* buyer) const;
    BuyRequest* FindBuyRequest(const CGameResource* resource, const CGameObject* seller,
                               const CGameObject* buyer);
    // Creates, updates or (quantity below 1 or price not above 0) removes the request.
    void SetBuyRequest(std::int32_t quantity, float price, CGameResource* resource, CGameObject* seller,
                       CGameObject* buyer);
    // Minus the money the buyer holds back for its requests: 0 or negative.
    std::int32_t GetReservedMoney(const CGameObject* buyer) const;
    void DeleteAll() { m_Requests.clear(); }

    std::size_t GetCount() const { return m_Requests.size(); }
    bool IsEmpty() const { return m_Requests.empty(); }
    const_iterator begin() const { return m_Requests.begin(); }
    const_iterator end() const { return m_Requests.end(); }

private:
    std::list<BuyRequest> m_Requests;
};
