#pragma once
// "TradeRoute Request" (code 111): the player asks for an exchange between his
// city A and a city B, each side delivering a quantity of one resource; side
// A's path route goes with the request. The caller fills the parameters before
// StartCommand and reads the new route's id afterwards.

#include <cstdint>
#include <string>

#include "orders/CCommand.h"
#include "orders/CGameOrder.h"

class CCommandTradeRouteRequest : public CCommandAddAtStart {
public:
    static constexpr std::uint32_t kCode = 111;

    CCommandTradeRouteRequest();

    void SetParams(const std::string& cityA, const std::string& cityB, const std::string& resourceA,
                   const std::string& resourceB, std::uint16_t quantityA, std::uint16_t quantityB,
                   std::uint16_t routeNumber);
    // A new route id for each use; none when the id table is full.
    void AddOrder(std::uint32_t argument) override;
    // Sets m_strTradeRouteId when it made the route.
    bool Apply(CGameOrder* order) override;
    std::string EncodeOrderString(const CGameOrder* order) override;
    std::unique_ptr<CGameOrder> DecodeOrderString(std::string_view rest) override;

    std::string m_strTradeRouteId;
    std::string m_strCityA;
    std::string m_strCityB;
    std::string m_strResourceA;
    std::string m_strResourceB;
    std::uint16_t m_nQuantityA = 0;
    std::uint16_t m_nQuantityB = 0;
    std::uint16_t m_nRouteNumber = 0;
};
