#include "ui/city/CMoneyPageLogic.h"

#include <algorithm>
#include <string>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/collections/CListCityResource.h"
#include "model/objects/CGameBuilding.h"
#include "model/objects/CGameCity.h"
#include "ui/city/TypedNumber.h"

void CMoneyPageLogic::Fill(CGameCity* city) {
    m_pCity = city;
    if (city == nullptr) return;
    if (CGameModel* model = TheModel()) model->RecalcCity(city);
    m_nTax = city->m_nTaxRate;
    m_nKingdomShare = city->m_nKingdomShare;
    Recompute();
}

void CMoneyPageLogic::SliderMoved(int position) {
    m_nKingdomShare = 100 - std::clamp(position, 0, 100);
    Recompute();
}

bool CMoneyPageLogic::TaxTyped(std::string_view text) {
    const TypedNumber typed = TypedNumber::UpTo(text, kTaxHigh);
    m_nTax = std::max(typed.value, 0);
    Recompute();
    return typed.rewrite;
}

bool CMoneyPageLogic::TaxFinished(std::string_view text) {
    const TypedNumber typed = TypedNumber::Finished(text, 0, kTaxHigh);
    m_nTax = typed.value;
    Recompute();
    return typed.rewrite;
}

void CMoneyPageLogic::TaxStepped(int position) {
    m_nTax = std::clamp(position, 0, kTaxHigh);
    Recompute();
}

bool CMoneyPageLogic::WantsOrder(const CGameCity& city) const {
    if (m_nTax < 0 || m_nTax > kTaxHigh) return false;
    return m_nTax != city.m_nTaxRate || m_nKingdomShare != city.m_nKingdomShare;
}

void CMoneyPageLogic::Recompute() {
    if (m_pCity == nullptr) return;
    const std::int64_t income = std::int64_t{m_pCity->GetTaxIncome(static_cast<std::uint32_t>(m_nTax))} +
                                m_pCity->m_nMoneyBuildingIncome;
    m_nTaxIncome = ClampToInt32(income);
    m_nKingdomPart = ClampToInt32(std::int64_t{m_nKingdomShare} * m_nTaxIncome / 100);
    m_nCityPart = ClampToInt32(std::int64_t{m_nTaxIncome} - m_nKingdomPart);
}

std::vector<std::pair<int, std::int32_t>> CMoneyPageLogic::Figures(const CGameCity& city) {
    return {{1270, city.m_nMoney},
            {1271, ClampToInt32(std::int64_t{city.m_nMoneySupport} + city.m_nMoneyTerm)},
            {1272, city.m_nMaintenance},
            {1279, city.m_nProductionCosts},
            {1273, city.m_nConstruction},
            {1275, city.m_nTradeMoney},
            {1280, city.m_nMoneyWithoutOverhead},
            {1278, city.m_nCityBuildingIncome},
            {1277, city.m_nCityTaxIncome},
            {1276, city.m_nMoneyBalance}};
}

CBuildingLine CMoneyPageLogic::FinishedLine(const CGameBuilding& building) {
    const bool money = !building.m_strType.empty() && building.m_strType[0] == 'd';
    return CBuildingLine::Produce(money ? 14 : 112, building.GetProduction());
}
