#pragma once
// A saved unit design: the people and the three items new units are made with.

#include <cstdint>
#include <string>

#include "model/objects/CGameObject.h"

class CGameUnitType : public CGameObject {
public:
    CGameUnitType() : CGameObject(KIND_UNIT_TYPE) {}

    std::string GetName() const override { return m_strName; }

    std::string m_strName = "new type of unit";
    std::uint16_t m_nPeople = 0;
    std::string m_strWeaponCode;
    std::string m_strArmorCode;
    std::string m_strEquipmentCode;
};
