#pragma once
// A city's offers for sale: one element per resource with the quantity offered
// and the price per unit. The list owns its elements; copying a list copies them.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CGameResource;

struct CityTrade {
    std::int32_t m_nQuantity = 0;
    float m_fPrice = 0.0f;  // per unit
    CGameResource* m_pResource = nullptr;
};

class CListCityTrade {
    using Elements = std::vector<std::unique_ptr<CityTrade>>;

public:
    class iterator {
    public:
        explicit iterator(Elements::const_iterator it) : m_It(it) {}
        CityTrade* operator*() const { return m_It->get(); }
        iterator& operator++() {
            ++m_It;
            return *this;
        }
        bool operator==(const iterator& other) const { return m_It == other.m_It; }

    private:
        Elements::const_iterator m_It;
    };

    CListCityTrade() = default;
    CListCityTrade(const CListCityTrade& other) { *this = other; }
    CListCityTrade& operator=(const CListCityTrade& other);

    // Reads citytrd.dat of the turn folder into the cities of the model. A missing
    // file reads nothing; a record cut short shows the reader's message and gives false.
    static bool InitListCityTrades(const std::filesystem::path& turnDir);

    CityTrade* AddRecord(std::int32_t quantity, float price, CGameResource* resource);

    CityTrade* FindTrade(const std::string& code) const;
    // A quantity of at least 1 with a price above 0 sets (or adds) the offer;
    // anything else withdraws it.
    void SetTrade(std::int32_t quantity, float price, const std::string& code);
    void RemoveAll() { m_Elements.clear(); }

    std::size_t GetCount() const { return m_Elements.size(); }
    bool IsEmpty() const { return m_Elements.empty(); }
    iterator begin() const { return iterator(m_Elements.cbegin()); }
    iterator end() const { return iterator(m_Elements.cend()); }

private:
    Elements m_Elements;
};
