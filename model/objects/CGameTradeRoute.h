#pragma once
// An exchange between two cities: each side delivers a quantity of one resource
// along its own path route. Side A is the requesting city.

#include <cstdint>
#include <string>

#include "model/objects/CGameObject.h"

class CGameTradeRoute : public CGameObject {
public:
    enum State : std::uint16_t {
        STATE_REQUEST_OLD = 0,
        STATE_REQUEST = 1,
        STATE_SET_ACCEPT = 2,
        STATE_ACCEPTED = 3,
    };

    CGameTradeRoute() : CGameObject(KIND_TRADE_ROUTE) {}

    // The government that requested the route.
    std::string GetOwnerId() const override { return OwnerOfId(m_strId); }

    // A request is accepted with the accepting side's route; other states stay.
    void SetAccept(std::uint16_t routeNumber);
    std::string GetStateName() const;

    CText m_strId;
    std::uint16_t m_nState = STATE_REQUEST;
    CText m_strCityA;
    CText m_strResourceA;
    std::uint16_t m_nQuantityA = 0;
    std::uint16_t m_nRouteNumberA = 0;
    CText m_strCityB;
    CText m_strResourceB;
    std::uint16_t m_nQuantityB = 0;
    std::uint16_t m_nRouteNumberB = 0;
};
