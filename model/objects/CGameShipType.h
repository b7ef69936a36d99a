#pragma once
// A saved ship design: a hull and a number of weapons of one kind.

#include <cstdint>
#include <string>

#include "model/objects/CGameObject.h"

class CGameShipType : public CGameObject {
public:
    CGameShipType() : CGameObject(KIND_SHIP_TYPE) {}

    std::string GetName() const override { return m_strName; }

    std::string m_strName;
    std::string m_strHullCode;
    std::uint16_t m_nWeaponCount = 0;
    std::string m_strWeaponCode;
};
