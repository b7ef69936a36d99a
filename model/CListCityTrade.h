#pragma once
// A city's offers for sale: one element per resource with the quantity offered
// and the price per unit.

#include <cstdint>
#include <string>

#include "model/CCityResourceList.h"

class CGameResource;

struct CityTrade {
    std::int32_t m_nQuantity = 0;
    float m_fPrice = 0.0f;  // per unit
    CGameResource* m_pResource = nullptr;
};

class CListCityTrade : public CCityResourceList<CityTrade> {
public:
    // Reads citytrd.dat of the turn folder into the cities of the model. A missing
    // file reads nothing; a record cut short shows the reader's message and gives false.
    static bool InitListCityTrades();

    CityTrade* AddRecord(std::int32_t quantity, float price, CGameResource* resource);

    CityTrade* FindTrade(const std::string& code) const { return FindElement(code); }
    // A quantity of at least 1 with a price above 0 sets (or adds) the offer;
    // anything else withdraws it.
    void SetTrade(std::int32_t quantity, float price, const std::string& code);
};
