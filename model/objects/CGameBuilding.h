#pragma once
// A building inside a city or on the map outside the cities (roads, bridges,
// irrigation and the like). Its type code's first letter selects its rules.

#include <cstdint>
#include <string>

#include "model/objects/CGameObject.h"

class CGameCity;

class CGameBuilding : public CGameObject {
public:
    CGameBuilding() : CGameObject(KIND_BUILDING) {}

    std::string GetId() const override { return m_strId; }
    // A building belongs to the owner of its city; one outside the cities has none.
    std::string GetOwnerId() const override;
    std::string GetName() const override { return m_strName; }
    short GetX() const override { return m_nX; }
    short GetY() const override { return m_nY; }

    bool IsNonCityBuilding() const;
    bool IsCapitalBuilding() const;
    bool IsProductionBuilding() const;
    bool IsCurrentInfo() const;
    int GetDefence() const;
    int GetBonus() const;
    int GetMaxPeople() const;
    // Output per turn; 0 when its city is not in the model.
    int GetProduction() const;

    CText m_strId;
    CText m_strType;
    CText m_strName;
    CText m_strCityId;          // "" outside the cities
    CText m_strProductionItem;  // resource code a production building makes
    std::uint32_t m_nPeople = 0;
    short m_nX = 0;
    short m_nY = 0;
    std::int32_t m_bFinished = 0;
    std::int32_t m_nBuildCost = 0;
    CText m_strBuilderId;
    std::uint16_t m_nLevel = 0;
    // Carried from the record.
    std::uint16_t m_nValue1 = 0;
    std::uint16_t m_nValue2 = 0;
    std::uint16_t m_nValue3 = 0;
    std::uint16_t m_nValue4 = 0;
    // 0 for a city building an order created this turn: it cannot be renamed.
    std::int32_t m_bReady = 1;
    // The turn whose report described the building.
    std::int32_t m_nInfoTurn = -1;
};
