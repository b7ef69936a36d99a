/*
 * Holds what a player sees and picks when answering a trade request. Init stores the ids of the
 * city and the request, copies the texts to show and lets FillRoutes list the path routes from the
 * requesting city to this one. City, Partner, TradeRoute and RouteNumber ask the model again on
 * every call, so no pointer is kept between calls. Check then depends on the chosen route alone.
 */
#include "ui/city/CRouteAcceptLogic.h"

#include "model/CGameModel.h"
#include "model/CRegistry.h"
#include "model/objects/CGameCity.h"
#include "model/objects/CGameResource.h"
#include "model/objects/CGameTradeRoute.h"

namespace {

CGameModel* Model() { return Reg().m_pGameModel; }

std::string ResourceName(const std::string& code) {
    const CGameResource* resource = Model() ? Model()->GetResource(code) : nullptr;
    return resource ? resource->m_strName : std::string();
}

}  // namespace

void CRouteAcceptLogic::Init(const CGameCity& city, const std::string& tradeRouteId) {
    m_strCityId = city.m_strId;
    m_strTradeRouteId = tradeRouteId;
    m_strCityName = city.m_strName;
    // Partner goes through the request, so m_strTradeRouteId must be set before this call.
    const CGameCity* partner = Partner();
    m_strPartnerName = partner ? partner->m_strName : kNoPartner;
    // Cleared first, so that a request the model does not find leaves these four texts empty.
    m_strResourceOut = m_strQuantityOut = m_strResourceIn = m_strQuantityIn = "";
    if (const CGameTradeRoute* route = TradeRoute()) {
        m_strResourceOut = ResourceName(route->m_strResourceB);
        // The quantity is read as a signed 16-bit number: a stored 65535 is passed on as -1.
        m_strQuantityOut = SignedText(static_cast<std::int16_t>(route->m_nQuantityB));
        m_strResourceIn = ResourceName(route->m_strResourceA);
        m_strQuantityIn = SignedText(static_cast<std::int16_t>(route->m_nQuantityA));
    }
    FillRoutes();
}

std::string CRouteAcceptLogic::Caption() const { return "  Trade Route Accept in " + m_strCityName; }

void CRouteAcceptLogic::FillRoutes() {
    m_Routes.clear();
    const CGameCity* partner = Partner();
    const CGameCity* city = City();
    if (partner && city)
        for (std::uint16_t number : RoutesBetween(*partner, *city)) m_Routes.push_back({RouteName(number, ""), "", number});
    m_nRoute = m_Routes.empty() ? -1 : 0;
}

std::string CRouteAcceptLogic::Check() const { return RouteNumber() == 0 ? kNoRoute : ""; }

const CGameCity* CRouteAcceptLogic::City() const { return Model() ? Model()->GetCity(m_strCityId) : nullptr; }

const CGameTradeRoute* CRouteAcceptLogic::TradeRoute() const {
    return Model() ? Model()->GetTradeRoute(m_strTradeRouteId) : nullptr;
}

const CGameCity* CRouteAcceptLogic::Partner() const {
    const CGameTradeRoute* route = TradeRoute();
    return route && Model() ? Model()->GetCity(route->m_strCityA) : nullptr;
}

// A listed route that the model no longer finds counts as 0, the same as no choice, and Check
// refuses it.
std::uint16_t CRouteAcceptLogic::RouteNumber() const {
    const Choice* choice = ChoiceAt(m_Routes, m_nRoute);
    return choice && Model() && Model()->GetRoute(choice->number) ? choice->number : 0;
}
