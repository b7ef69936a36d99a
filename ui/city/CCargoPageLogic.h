#pragma once
// What the Cargo page computes: the stock a caravan can take (food first, then
// the carried departments), the prototype caravan's cargo and quantity, and the
// rows of the city's cargo routes. Rows keep codes and route ids.

#include <cstdint>
#include <string>
#include <vector>

class CGameCity;
class CGameUnit;

class CCargoPageLogic {
public:
    // A caravan carries at most what its 16-bit load holds.
    static constexpr std::int32_t kMostLoad = 65535;
    static constexpr const char* kFoodName = "Food";

    struct ResourceRow {
        std::string code;
        std::string name;
        std::int32_t quantity = 0;
        std::int32_t production = 0;
    };
    struct RouteRow {
        std::string id;
        std::string cells[5];  // from, to, resource, quantity, route
    };

    static std::vector<ResourceRow> ResourceRows(const CGameCity& city);
    static std::vector<RouteRow> RouteRows(const CGameCity& city);

    // The page shown again: a selection whose stock is gone is dropped, the
    // first row taken when nothing is selected; the caravan takes the cargo.
    void Refresh(const CGameCity& city, CGameUnit* caravan);
    // A click on a resource row; false for a row that is not there.
    bool Choose(const CGameCity& city, int row, CGameUnit* caravan);
    // Typed or stepped quantity, held in 0..MostQuantity.
    void SetQuantity(std::int64_t quantity);
    // The stock of the selection, at most kMostLoad.
    std::int32_t MostQuantity() const { return m_nStock; }
    bool HasSelection() const { return !m_strCode.empty(); }
    // Create and New need an established city and a selection.
    bool CanCreate(const CGameCity& city) const;
    // The cargo's name for the "Cargo" field; the caravan's load follows the quantity.
    std::string CargoText(CGameUnit* caravan) const;

    std::vector<ResourceRow> m_Rows;
    std::string m_strCode;  // the selected resource
    std::int32_t m_nQuantity = 0;
    std::int32_t m_nStock = 0;
};
