#pragma once
// What the Food and Health page computes: the ration proposal with the food
// it needs, the city's turn food figures and the second line of its food and
// health buildings.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/city/CBuildingList.h"

class CGameBuilding;
class CGameCity;

class CFoodPageLogic {
public:
    static constexpr int kRationHigh = 10;
    static constexpr const char* kEmptyText = "No Food Buildings.";
    static constexpr int kNeededFoodId = 1073;
    // The statics of the figures, in the order of the page.
    static constexpr int kFigureIds[] = {1280, 1283, 1282, 1281, 1286, 1284, 1285};

    // The city recalculated, its food balance too; the proposal reset to its ration.
    void Fill(CGameCity* city);
    // Typed text of the ration edit; true when the edit is to be rewritten (above 10).
    bool RationTyped(std::string_view text);
    // The entry finished (or OK): held in 0..10; true when the edit is to be rewritten.
    bool RationFinished(std::string_view text);
    void RationStepped(int position);
    // Set Eat records an order only for a ration in range that differs from the city's.
    bool WantsOrder(const CGameCity& city) const;

    // The values of the statics, by control id, in the order of the page.
    static std::vector<std::pair<int, std::int32_t>> Figures(const CGameCity& city);
    static CBuildingLine FinishedLine(const CGameBuilding& building);

    std::int32_t m_nRation = 0;
    std::int32_t m_nNeededFood = 0;

private:
    void Recompute();

    const CGameCity* m_pCity = nullptr;
};
