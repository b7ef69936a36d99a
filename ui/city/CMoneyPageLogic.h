#pragma once
// What the Money and Social page computes: the tax proposal with its split
// between the city and the kingdom, the city's turn money figures and the
// second line of its money and social buildings.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/city/CBuildingList.h"

class CGameBuilding;
class CGameCity;

class CMoneyPageLogic {
public:
    static constexpr int kTaxHigh = 100;
    static constexpr const char* kEmptyText = "No Money & Social Buildings.";
    // The statics of the figures, in the order of the page.
    static constexpr int kFigureIds[] = {1270, 1271, 1272, 1279, 1273, 1275, 1280, 1278, 1277, 1276};

    // The city recalculated; the proposal reset to the city's tax and share.
    void Fill(CGameCity* city);
    // The slider stands at 100 minus the kingdom share.
    int SliderPos() const { return 100 - m_nKingdomShare; }
    void SliderMoved(int position);
    // Typed text of the tax edit; true when the edit is to be rewritten (above 100).
    bool TaxTyped(std::string_view text);
    // The entry finished (or OK): held in 0..100; true when the edit is to be rewritten.
    bool TaxFinished(std::string_view text);
    void TaxStepped(int position);
    // Set Tax records an order only for a tax in range that, with the share,
    // differs from the city's settings.
    bool WantsOrder(const CGameCity& city) const;

    // The values of the statics, by control id, in the order of the page.
    static std::vector<std::pair<int, std::int32_t>> Figures(const CGameCity& city);
    static CBuildingLine FinishedLine(const CGameBuilding& building);

    std::int32_t m_nTax = 0;
    std::int32_t m_nKingdomShare = 0;
    std::int32_t m_nTaxIncome = 0;
    std::int32_t m_nKingdomPart = 0;
    std::int32_t m_nCityPart = 0;

private:
    void Recompute();

    const CGameCity* m_pCity = nullptr;
};
