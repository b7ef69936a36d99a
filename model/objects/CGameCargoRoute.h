#pragma once
// A standing delivery of one resource each turn between two of the player's
// cities, carried by caravans along a path route.

#include <cstdint>
#include <string>

#include "model/objects/CGameObject.h"

class CGameCargoRoute : public CGameObject {
public:
    CGameCargoRoute() : CGameObject(KIND_CARGO_ROUTE) {}

    CText m_strId;
    CText m_strFromCity;
    CText m_strToCity;
    CText m_strResource;
    std::uint16_t m_nQuantity = 0;
    std::uint16_t m_nRouteNumber = 0xFFFF;
};
