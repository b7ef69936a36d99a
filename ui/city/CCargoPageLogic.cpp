/*
 * Works out the stock rows, the route rows and the selected load for a city's cargo. Refresh
 * rebuilds m_Rows and settles the selection, and Choose indexes those rows, so a Refresh has to
 * come first. Both set quantity and stock to the same capped figure; SetQuantity then moves the
 * quantity within that stock, and CargoText writes it into the caravan.
 */
#include "ui/city/CCargoPageLogic.h"

#include <algorithm>

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCargoRoute.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameUnit.h"
#include "ui/city/CityStockRules.h"

namespace {

CGameModel* Model() { return Reg().m_pGameModel; }

// Holds a stock in 0..65535: 70000 gives 65535 and -5 gives 0. CargoText relies on this when it
// narrows the quantity to 16 bits.
std::int32_t LoadOf(std::int32_t stock) { return std::clamp<std::int32_t>(stock, 0, CCargoPageLogic::kMostLoad); }

std::string CityName(const std::string& id) {
    const CGameCity* city = Model() ? Model()->GetCity(id) : nullptr;
    return city ? city->m_strName : "City not found!";
}

}  // namespace

std::vector<CCargoPageLogic::ResourceRow> CCargoPageLogic::ResourceRows(const CGameCity& city) {
    std::vector<ResourceRow> rows;
    // Food is a row only while there is some; the resources below are listed even at quantity 0.
    if (city.m_nFood > 0) rows.push_back({kResourcePeople, kFoodName, city.m_nFood, city.m_nFoodBuildings});
    for (const CityResource* entry : city.m_ListCityResource)
        if (entry->m_pResource && IsOfferedCode(entry->m_pResource->m_strCode))
            rows.push_back(
                {entry->m_pResource->m_strCode, entry->m_pResource->m_strName, entry->m_nQuantity, entry->m_nProduction});
    return rows;
}

std::vector<CCargoPageLogic::RouteRow> CCargoPageLogic::RouteRows(const CGameCity& city) {
    std::vector<RouteRow> rows;
    const CGameModel* model = Model();
    if (!model) return rows;
    for (const CGameCargoRoute* route : model->m_MapCargoRoute) {
        // A route is listed when the city is at either end, so incoming and outgoing routes share
        // the table.
        if (route->m_strFromCity != city.m_strId && route->m_strToCity != city.m_strId) continue;
        const CGameResource* resource = model->GetResource(route->m_strResource);
        rows.push_back({route->m_strId,
                        {CityName(route->m_strFromCity), CityName(route->m_strToCity),
                         resource ? resource->m_strName : "Error!",
                         SignedText(route->m_nQuantity),
                         RouteName(route->m_nRouteNumber, "No route path!")}});
    }
    return rows;
}

void CCargoPageLogic::Refresh(const CGameCity& city, CGameUnit* caravan) {
    // Must run before the first row is taken below, so that a used-up selection makes room for a
    // new one.
    if (HasSelection() && city.GetResourceQuantity(m_strCode) <= 0) m_strCode.clear();
    m_nQuantity = 0;
    m_nStock = 0;
    m_Rows = ResourceRows(city);
    if (!HasSelection() && !m_Rows.empty()) m_strCode = m_Rows.front().code;
    for (const ResourceRow& row : m_Rows)
        if (row.code == m_strCode) m_nQuantity = m_nStock = LoadOf(row.quantity);
    if (HasSelection() && caravan && Model()) caravan->SetCargo(Model()->GetResource(m_strCode));
}

bool CCargoPageLogic::Choose(const CGameCity& city, int row, CGameUnit* caravan) {
    if (row < 0 || static_cast<std::size_t>(row) >= m_Rows.size()) return false;
    const ResourceRow& chosen = m_Rows[row];
    m_strCode = chosen.code;
    // The row may be older than the city's stock, so the smaller figure counts: a row of 120 with
    // 80 left gives 80.
    m_nQuantity = m_nStock = LoadOf(std::min(chosen.quantity, city.GetResourceQuantity(chosen.code)));
    if (caravan && Model()) caravan->SetCargo(Model()->GetResource(m_strCode));
    return true;
}

void CCargoPageLogic::SetQuantity(std::int64_t quantity) {
    // Clamped while still 64 bits wide, so a huge typed number ends at the stock instead of
    // wrapping.
    m_nQuantity = static_cast<std::int32_t>(std::clamp<std::int64_t>(quantity, 0, m_nStock));
}

std::string CCargoPageLogic::CargoText(CGameUnit* caravan) const {
    if (!caravan) return "";
    caravan->SetPeople(static_cast<std::uint16_t>(m_nQuantity));
    const CGameResource* resource = Model() ? Model()->GetResource(caravan->m_strArmorCode) : nullptr;
    return resource && resource->m_strCode == caravan->m_strArmorCode ? resource->m_strName : std::string();
}

bool CCargoPageLogic::CanCreate(const CGameCity& city) const { return city.m_bEstablished && HasSelection(); }
