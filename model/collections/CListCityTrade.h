#pragma once
// A city's offers for sale: one element per resource with the quantity offered
// and the price per unit.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/collections/CCityResourceList.h"
#include "model/collections/CObjectPool.h"

class CGameResource;

struct CityTrade {
    // Each city holds a few; a turn base makes them by the ten thousand.
    static void* operator new(std::size_t size) { return CObjectPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { CObjectPool::Free(block, size); }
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
