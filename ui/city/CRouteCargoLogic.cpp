/*
 * Collects the choices for a cargo route and tells whether they are complete. Init builds the
 * resource and destination lists from the city and the model, and FillRoutes rebuilds the routes
 * whenever the destination changes, because they belong to that pair of cities. The selections are
 * indexes into these lists, with -1 for none, and the getters turn them into codes, cities or
 * route numbers, which Check tests together.
 */
#include "ui/city/CRouteCargoLogic.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"

void CRouteCargoLogic::Init(const CGameCity& city) {
    const CGameModel* model = Reg().m_pGameModel;
    m_strCityId = city.m_strId;
    m_Resources.clear();
    m_Destinations.clear();
    m_nQuantity = 0;
    // Food is added from the model and not from the stock of the city, so it heads the list even
    // when the city has no entry for it.
    if (const CGameResource* food = model ? model->GetResource(kResourcePeople) : nullptr)
        m_Resources.push_back({food->m_strName, food->m_strCode});
    for (const CityResource* entry : city.m_ListCityResource)
        if (entry->m_pResource && IsOfferedCode(entry->m_pResource->m_strCode))
            m_Resources.push_back({entry->m_pResource->m_strName, entry->m_pResource->m_strCode});
    m_nResource = m_Resources.empty() ? -1 : 0;
    // Destinations are the player's own cities, without the one the route starts from.
    if (model)
        for (const CGameCity* other : model->m_MapCity)
            if (other->GetOwnerId() == GetIDPlayer() && other->m_strId != city.m_strId)
                m_Destinations.push_back({other->m_strName, other->m_strId});
    // Sorted before an index is chosen, since m_nDestination counts in the sorted order.
    SortChoices(&m_Destinations);
    m_nDestination = m_Destinations.empty() ? -1 : 0;
    FillRoutes();
}

std::string CRouteCargoLogic::Caption() const {
    const CGameCity* city = City();
    return "  Set cargo route from " + (city ? city->m_strName : std::string());
}

// An index outside the list changes nothing: the former destination and its routes stay.
bool CRouteCargoLogic::SelectDestination(int index) {
    if (!ChoiceAt(m_Destinations, index)) return false;
    m_nDestination = index;
    FillRoutes();
    return true;
}

void CRouteCargoLogic::FillRoutes() {
    m_Routes.clear();
    const CGameCity* city = City();
    const CGameCity* destination = Destination();
    if (city && destination)
        for (std::uint16_t number : RoutesBetween(*city, *destination))
            m_Routes.push_back({RouteName(number, ""), "", number});
    m_nRoute = m_Routes.empty() ? -1 : 0;
}

// One text covers each missing part; a quantity of 0, as Init leaves it, counts as missing.
std::string CRouteCargoLogic::Check() const {
    if (!Destination() || ResourceCode().empty() || m_nQuantity <= 0 || RouteNumber() == 0) return kIncomplete;
    return "";
}

const CGameCity* CRouteCargoLogic::City() const {
    const CGameModel* model = Reg().m_pGameModel;
    return model ? model->GetCity(m_strCityId) : nullptr;
}

const CGameCity* CRouteCargoLogic::Destination() const {
    const CGameModel* model = Reg().m_pGameModel;
    const Choice* choice = ChoiceAt(m_Destinations, m_nDestination);
    return model && choice ? model->GetCity(choice->key) : nullptr;
}

std::string CRouteCargoLogic::ResourceCode() const {
    const Choice* choice = ChoiceAt(m_Resources, m_nResource);
    return choice ? choice->key : std::string();
}

std::uint16_t CRouteCargoLogic::RouteNumber() const {
    const CGameModel* model = Reg().m_pGameModel;
    const Choice* choice = ChoiceAt(m_Routes, m_nRoute);
    return model && choice && model->GetRoute(choice->number) ? choice->number : 0;
}
