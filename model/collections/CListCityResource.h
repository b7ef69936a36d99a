#pragma once
// A city's stock: one element per resource with the amount held and the amount
// produced this turn.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/collections/CCityResourceList.h"
#include "model/collections/CObjectPool.h"

class CGameResource;

// Stock, money and food sums saturate at the 32-bit limits instead of wrapping.
inline std::int32_t ClampToInt32(std::int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

struct CityResource {
    // Each city holds a few; a turn base makes them by the ten thousand.
    static void* operator new(std::size_t size) { return CObjectPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { CObjectPool::Free(block, size); }
    std::int32_t m_nQuantity = 0;     // stock
    std::uint16_t m_nProduction = 0;  // produced this turn
    CGameResource* m_pResource = nullptr;
};

class CListCityResource : public CCityResourceList<CityResource> {
public:
    // Reads cityres.dat of the turn folder into the cities of the model. A missing
    // file reads nothing; a record cut short shows the reader's message and gives false.
    static bool InitListCityResources();

    // Appends an element as read (the resource as the model's lookup answered it).
    CityResource* AddRecord(std::int32_t quantity, std::uint16_t production, CGameResource* resource);

    CityResource* Find(const std::string& code) const { return FindElement(code); }
    std::int32_t GetQuantity(const std::string& code) const;
    void AddQuantity(std::int32_t amount, const std::string& code);
    void AddProduction(std::int32_t amount, const std::string& code);
    // Takes from the stock; an element whose stock falls below 1 is removed.
    void Decrease(std::int32_t amount, const std::string& code);
    // Clears the produced amounts and drops the elements without stock.
    void ResetProduction();

private:
    // The element for a code, appended with the code's resource when missing;
    // null when the model knows no resource for the code.
    CityResource* FindOrAdd(const std::string& code);
};
