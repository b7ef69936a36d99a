#include "ui/city/CFoodPageLogic.h"

#include <algorithm>
#include <string>

#include "model/CGameModel.h"
#include "model/collections/CListCityResource.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "ui/city/TypedNumber.h"

void CFoodPageLogic::Fill(CGameCity* city) {
    m_pCity = city;
    if (city == nullptr) return;
    if (CGameModel* model = TheModel()) model->RecalcCity(city);
    city->CalcFoodBalance();
    m_nRation = city->m_nFoodRation;
    Recompute();
}

bool CFoodPageLogic::RationTyped(std::string_view text) {
    const TypedNumber typed = TypedNumber::UpTo(text, kRationHigh);
    m_nRation = std::max(typed.value, 0);
    Recompute();
    return typed.rewrite;
}

bool CFoodPageLogic::RationFinished(std::string_view text) {
    const TypedNumber typed = TypedNumber::Finished(text, 0, kRationHigh);
    m_nRation = typed.value;
    Recompute();
    return typed.rewrite;
}

void CFoodPageLogic::RationStepped(int position) {
    m_nRation = std::clamp(position, 0, kRationHigh);
    Recompute();
}

bool CFoodPageLogic::WantsOrder(const CGameCity& city) const {
    return m_nRation >= 0 && m_nRation <= kRationHigh && m_nRation != city.m_nFoodRation;
}

void CFoodPageLogic::Recompute() {
    if (m_pCity == nullptr) return;
    m_nNeededFood = ClampToInt32(std::int64_t{m_pCity->m_nPopulation} * m_nRation);
}

std::vector<std::pair<int, std::int32_t>> CFoodPageLogic::Figures(const CGameCity& city) {
    return {{1280, city.m_nFood},
            {1283, city.m_nFoodBuildings},
            {1282, city.m_nFoodCaravan},
            {1281, ClampToInt32(-(std::int64_t{city.m_nPopulation} * city.m_nFoodRation))},
            {1286, city.m_nFoodSupport},
            {1284, city.m_nFoodBalance},
            {1285, city.m_nFoodForSale}};
}

CBuildingLine CFoodPageLogic::FinishedLine(const CGameBuilding& building) {
    const bool food = !building.m_strType.empty() && building.m_strType[0] == 'p';
    return CBuildingLine::Produce(food ? 42 : 126, building.GetProduction());
}
