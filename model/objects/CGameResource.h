#pragma once
// A resource type of one department (the first letter of its code): weapons,
// armour, equipment, hulls, natural resources and the materials.

#include <cstdint>
#include <string>

#include "model/objects/CGameObject.h"

// Codes that name no resource type of their own.
inline constexpr const char* kResourcePeople = "ppppp";  // people, also food
inline constexpr const char* kResourceMoney = "ddddd";
inline constexpr const char* kResourceNone = "0";

class CGameResource : public CGameObject {
public:
    CGameResource() : CGameObject(KIND_RESOURCE) {}

    std::string GetId() const override { return m_strCode; }
    std::string GetName() const override { return m_strName; }

    bool IsShipHull() const;
    // Natural resources are mined, except food ('p') and science ('y') ones.
    bool IsMinable() const;
    static bool IsMinableCode(const std::string& code);

    std::string m_strCode;
    std::string m_strName;
    // The ten figures; their meaning depends on the department.
    std::int16_t m_nAttack = 0;  // equipment: productivity; hulls: hull strength
    std::int16_t m_nRange = 0;   // equipment: attack
    std::int16_t m_nAmmo = 0;    // equipment: defence
    std::int16_t m_nDefence = 0;
    std::int16_t m_nSpeed = 0;
    std::int16_t m_nWeight = 0;
    std::int16_t m_nCapacity = 0;  // hulls: ship capacity
    std::int16_t m_nCostOfProduction = 0;
    std::int16_t m_nMoneyCost = 0;
    std::int16_t m_nSupportCost = 0;
    std::string m_strComponent;  // the resource needed to produce it
    std::int16_t m_nComponentQuantity = 0;
};
