#pragma once
// A science: what it costs, what it opens and how far the player's research is.
// The second letter of its code is the research branch (n s e i m v).

#include <cstdint>
#include <string>

#include "model/objects/CGameObject.h"

class CGameScience : public CGameObject {
public:
    CGameScience() : CGameObject(KIND_SCIENCE) {}

    std::string GetId() const override { return m_strCode; }
    std::string GetName() const override { return m_strName; }

    std::string m_strCode;
    std::string m_strName;
    std::int16_t m_nCost = 0;
    std::string m_strNewBuildingType;
    std::string m_strNewResource;
    std::string m_strNewShipType;
    std::string m_strNewMineral;
    std::int16_t m_nPointsNeeded = 0;    // research points still needed before it is known
    std::int16_t m_nState = 0;           // 0 not yet known, 1 known
    std::int16_t m_nResearchPoints = 0;  // points of this turn, computed by the model
};
