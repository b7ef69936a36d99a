#pragma once
// One pending offer of the player to buy a resource from a city at a price.

#include <cstdint>

class CGameCity;
class CGameObject;
class CGameResource;

struct BuyRequest {
    std::int32_t m_nQuantity = 0;  // at least 1 while listed
    float m_fPrice = 0.0f;         // per unit, above 0 while listed
    CGameResource* m_pResource = nullptr;
    CGameObject* m_pSeller = nullptr;  // the city whose offer is answered, or the caravan for sale
    CGameObject* m_pBuyer = nullptr;  // one of the player's cities, or the player's government
};
