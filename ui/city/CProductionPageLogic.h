#pragma once
// What the Production page computes: the rows of the city's production
// resources (what it holds, makes and consumes, or the deposits an industry
// works), the second line of its industrial buildings and the two money
// figures of its costs.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/city/CBuildingList.h"

class CGameBuilding;
class CGameCity;
class CGameResource;

struct ProductionRow {
    std::string code;  // the resource of the row, looked up again when it is used
    std::string cells[5];
    bool operator==(const ProductionRow&) const = default;
};

class CProductionPageLogic {
public:
    static constexpr unsigned kColumns = 61417;
    static constexpr const char* kEmptyText = "No Production Buildings.";

    // The city's production resources in list order (codes beginning with a, c,
    // e, i, v, w or z).
    static std::vector<ProductionRow> Rows(CGameCity& city);
    // What kind of deposit an industry of the code works: "Mount", "Forest" or
    // the name of the mineral of its second letter; "" when there is none.
    static std::string DepositKind(const std::string& code);
    // The resource a building makes; null for none, never a notice.
    static const CGameResource* ItemOf(const CGameBuilding& building);
    // What a finished building makes, or how long its item takes.
    static CBuildingLine FinishedLine(const CGameBuilding& building);
    // The statics 1279 and 1280 of the city recalculated.
    static std::vector<std::pair<int, std::int32_t>> Figures(CGameCity& city);
};
