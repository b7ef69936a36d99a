#pragma once
// What the acceptance window of a trade request shows and checks: the
// requesting city, what each side gives and the path routes from it to this city.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/city/CityStockRules.h"

class CGameCity;
class CGameTradeRoute;

class CRouteAcceptLogic {
public:
    static constexpr const char* kNoPartner = "City not found!";
    static constexpr const char* kNoRoute = "Select caravan route.";

    void Init(const CGameCity& city, const std::string& tradeRouteId);
    std::string Caption() const;
    void FillRoutes();
    // The refusal of "Accept trade route", empty when the order can be made.
    std::string Check() const;

    const CGameCity* City() const;
    const CGameCity* Partner() const;
    const CGameTradeRoute* TradeRoute() const;
    std::uint16_t RouteNumber() const;

    std::string m_strCityId;
    std::string m_strTradeRouteId;
    std::string m_strPartnerName;  // "City-Target of Request" and "from"
    std::string m_strCityName;     // "in"
    std::string m_strResourceOut;  // what this city gives (side B)
    std::string m_strQuantityOut;
    std::string m_strResourceIn;  // what the partner gives (side A)
    std::string m_strQuantityIn;
    std::vector<Choice> m_Routes;
    int m_nRoute = -1;
};
