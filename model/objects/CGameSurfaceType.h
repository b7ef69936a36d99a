#pragma once
// A terrain type: move costs, defence, the yields of a cell of that terrain and
// where its tile lies in the terrain picture.

#include <cstdint>
#include <string>

#include "model/objects/CGameObject.h"

class CGameSurfaceType : public CGameObject {
public:
    CGameSurfaceType() : CGameObject(KIND_SURFACE_TYPE) {}

    std::string GetName() const override { return m_strName; }

    // Picks the tile from the second character of the code.
    void SetPictureOffset();

    std::string m_strCode;
    std::int16_t m_nGroundMoveCost = 0;  // -1 impassable
    std::int16_t m_nNavyMoveCost = 0;    // -1 impassable
    std::int16_t m_nDefence = 0;
    std::string m_strName;
    std::int16_t m_nFood = 0;  // production percentages
    std::int16_t m_nMoney = 0;
    std::int16_t m_nIndustry = 0;
    std::int16_t m_nScience = 0;
    std::int32_t m_nPictureX = 0;  // pixel offsets into the terrain picture
    std::int32_t m_nPictureY = 0;
};
