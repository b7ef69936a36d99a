#pragma once
// A building type: what a building of that code costs, employs and yields.
// The first letter of the code selects the rules that apply.

#include <cstdint>
#include <string>

#include "model/objects/CGameObject.h"

class CGameBuildingType : public CGameObject {
public:
    CGameBuildingType() : CGameObject(KIND_BUILDING_TYPE) {}

    std::string GetId() const override { return m_strCode; }
    std::string GetName() const override { return m_strName; }

    bool IsIndustry() const;
    bool IsNonCityBuilding() const;
    bool IsWonder() const;
    bool IsCapitalBuilding() const;
    int GetBonus() const;

    // The rules of a type code, shared by the types and the buildings of that code.
    static bool IsNonCityCode(const std::string& code);
    // Roads and bridges ease moves by 12 - level; irrigation adds its level; others add nothing.
    static int BonusOf(const std::string& code, int level);

    std::string m_strCode;
    std::string m_strName;
    std::int16_t m_nMaxPeople = 0;
    std::int16_t m_nMaintenance = 0;
    // Productivity per man; the defence of a fortification; the move cost of a road or bridge;
    // the bonus of an irrigation.
    std::int16_t m_nLevel = 0;
    std::int16_t m_nMoneyCost = 0;
    std::int16_t m_nCostOfBuild = 0;
    std::string m_strResourceForBuild;
    std::int16_t m_nResourceQuantity = 0;
    // Carried from the record (the bonus percentages of a wonder).
    std::int16_t m_nValue1 = 0;
    std::int16_t m_nValue2 = 0;
    std::int16_t m_nValue3 = 0;
    std::int16_t m_nValue4 = 0;
};
