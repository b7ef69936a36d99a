#pragma once
// A standing delivery of one resource each turn between two of the player's
// cities, carried by caravans along a path route.

#include <cstdint>
#include <string>

#include "model/objects/CGameObject.h"

class CGameCargoRoute : public CGameObject {
public:
    CGameCargoRoute() : CGameObject(KIND_CARGO_ROUTE) {}

    std::string m_strId;
    std::string m_strFromCity;
    std::string m_strToCity;
    std::string m_strResource;
    std::uint16_t m_nQuantity = 0;
    std::uint16_t m_nRouteNumber = 0xFFFF;
};
