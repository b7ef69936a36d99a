#pragma once
// A city's stock: one element per resource with the amount held and the amount
// produced this turn. The list owns its elements; copying a list copies them.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CGameResource;

struct CityResource {
    std::int32_t m_nQuantity = 0;     // stock
    std::uint16_t m_nProduction = 0;  // produced this turn
    CGameResource* m_pResource = nullptr;
};

class CListCityResource {
    using Elements = std::vector<std::unique_ptr<CityResource>>;

public:
    class iterator {
    public:
        explicit iterator(Elements::const_iterator it) : m_It(it) {}
        CityResource* operator*() const { return m_It->get(); }
        iterator& operator++() {
            ++m_It;
            return *this;
        }
        bool operator==(const iterator& other) const { return m_It == other.m_It; }

    private:
        Elements::const_iterator m_It;
    };

    CListCityResource() = default;
    CListCityResource(const CListCityResource& other) { *this = other; }
    CListCityResource& operator=(const CListCityResource& other);

    // Reads cityres.dat of the turn folder into the cities of the model. A missing
    // file reads nothing; a record cut short shows the reader's message and gives false.
    static bool InitListCityResources(const std::filesystem::path& turnDir);

    // Appends an element as read (the resource as the model's lookup answered it).
    CityResource* AddRecord(std::int32_t quantity, std::uint16_t production, CGameResource* resource);

    CityResource* Find(const std::string& code) const;
    std::int32_t GetQuantity(const std::string& code) const;
    void AddQuantity(std::int32_t amount, const std::string& code);
    void AddProduction(std::int32_t amount, const std::string& code);
    // Takes from the stock; an element whose stock falls below 1 is removed.
    void Decrease(std::int32_t amount, const std::string& code);
    // Clears the produced amounts and drops the elements without stock.
    void ResetProduction();
    void RemoveAll() { m_Elements.clear(); }

    std::size_t GetCount() const { return m_Elements.size(); }
    bool IsEmpty() const { return m_Elements.empty(); }
    iterator begin() const { return iterator(m_Elements.cbegin()); }
    iterator end() const { return iterator(m_Elements.cend()); }

private:
    // The element for a code, appended with the code's resource when missing;
    // null when the model knows no resource for the code.
    CityResource* FindOrAdd(const std::string& code);

    Elements m_Elements;
};
